// The central government in the capital: the king, the prime minister and
// the research director, the capital's development and its ideological
// climate.
#pragma once

#include "world/RegionOrgan.h"

class Character;

class CentralOrgan {
public:
    // The current game's (see GameWorld).
    static CentralOrgan& Get();

    Character* king = nullptr;
    Character* primeMinister = nullptr;
    Character* researchDirector = nullptr;
    int development = 2000;
    int developmentLast = 2000;
    double growth = 1.0;
    IdeologyWeights ideologyWeights{};
    IdeologyShares ideologyShares{};

    void Reset() { *this = CentralOrgan(); }

    // The holder of post 0, 1 or 5; null for any other post.
    Character* Holder(int post) const;
    void SetHolder(int post, Character* holder);

    void RecomputeIdeology() {
        ideologyWeights = SumIdeologyWeights(0);
        ideologyShares = SharesOf(ideologyWeights);
    }

    // Growth of the capital and the three areas, averaged.
    static double AverageGrowth();

private:
    friend class GameWorld;
    CentralOrgan() = default;
};
