/*
 * Keeps the capital's government inside the current GameWorld. The three top posts are plain
 * pointers chosen by post number, and the capital's growth is pooled with the three areas'.
 */
#include "world/CentralOrgan.h"

#include "world/CharacterClass.h"
#include "world/GameWorld.h"

CentralOrgan& CentralOrgan::Get() { return GameWorld::Current().central; }

Character* CentralOrgan::Holder(int post) const {
    switch (post) {
        case kPostKing: return king;
        case kPostPrimeMinister: return primeMinister;
        case kPostResearchDirector: return researchDirector;
        default: return nullptr;
    }
}

void CentralOrgan::SetHolder(int post, Character* holder) {
    switch (post) {
        case kPostKing: king = holder; break;
        case kPostPrimeMinister: primeMinister = holder; break;
        case kPostResearchDirector: researchDirector = holder; break;
        default: break;
    }
}

double CentralOrgan::AverageGrowth() {
    // Growth of 1.0, 1.2, 0.8 and 1.0 gives 4.0 × 0.25 = 1.0.
    return (Get().growth + EastArea().growth + WestArea().growth + SouthArea().growth) * 0.25;
}
