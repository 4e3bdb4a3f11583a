/*
 * Settles the fighting at the fronts. Weigh sets Leadership times KingdomStrength against
 * DemonStrength, draws the outcome from their shares, shifts both fronts' strategic advantages and
 * records the result; StrategicAdvantageEvent runs it on one day in seven. CombatHappenCheckEvent
 * gives each area a one-in-ten daily chance and lets BattleScaleFor turn both stances, a draw and
 * the leaders' command into a battle scale, if any.
 */
#include "sim/WarfareEvents.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/Battle.h"
#include "platform/Random.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

namespace {

int BestAttack(const Regiment& r) { return std::max({r.melee, r.shooting, r.magic}); }

// A regiment's weight in the weighing before the side's own factors.
double Weight(const Regiment& r, int terrain) {
    // Attack 80, a mobility factor of 1, command control 5000 and loss 2000 give 80 × 1 × 0.5 ×
    // 0.8 = 32; a regiment whose loss is 10000 weighs nothing.
    return BestAttack(r) * TerrainMobility(terrain, r.mobility) * (r.commandControl / 10000.0) *
           ((10000 - r.loss) / 10000.0);
}

// An advantage is at least 50 wherever it is kept, but one set by hand or
// read from a damaged file must not divide by zero.
double Advantage(int value) { return std::max(value, 1); }

void LimitAdvantage(RegimentList& list, int upper) {
    for (const auto& r : list) r->strategicAdvantage = std::clamp(r->strategicAdvantage, 50, upper);
}

// Nothing bounds the result here; LimitAdvantage pulls the values back into range after each
// weighing.
void ShiftAdvantage(RegimentList& list, int by, bool frontOnly) {
    for (const auto& r : list)
        if (!frontOnly || r->rear == kRegimentFront) r->strategicAdvantage += by;
}

}  // namespace

namespace warfare {

// The kingdom spec and the doctrine effects are applied to the front regiments in place before
// anything is summed. The ratio is real, not truncated: 100 over 150 gives about 0.67. The
// territory factor shrinks as territory grows: 7500 / 2500 = 3 at territory 0, 1.5 at 2500.
double KingdomStrength(RegionOrgan& area, int demonAdvantage) {
    std::vector<Regiment*> front;
    for (const auto& r : area.regiments)
        if (r->rear == kRegimentFront) {
            r->ApplyKingdomSpec();
            front.push_back(r.get());
        }
    ResearchMng::Get().ApplyDoctrineEffects(area, front);
    const double k = FairyKingdomState::Get().flags[kFairyBattleSupport] ? 2.0 : 1.0;
    const double ratio = demonAdvantage / Advantage(area.strategicAdvantage);
    double sum = 0.0;
    for (const Regiment* r : front)
        sum += ratio * Weight(*r, area.terrain) * 7500.0 / (area.territory + 2500.0) * k;
    return sum;
}

// Command 7 with the trait gives 10 / 5 = 2; no front commander gives 1 / 5 = 0.2. The judgement
// counts only with all three posts filled, and the floor of 1 keeps the factor at 0.2 or more.
double Leadership(const RegionOrgan& area) {
    const Character* front = area.frontCommander;
    int g = front ? front->EffectiveCommand() : 1;
    if (front && front->HasTrait(kTraitBattleCommand)) g += 3;
    if (front && area.areaCommander && area.governor)
        g += CharacterMng::Get().ThreePartyJudgement(area.areaCommander, front, area.governor);
    return std::max(g, 1) / 5.0;
}

// The ratio is inverted and the territory factor runs the other way: 7500 / 12500 = 0.6 at
// territory 0, 0.75 at 2500. Each regiment carries its own commander's command / 5 (0.2 without
// one) in place of Leadership.
double DemonStrength(const RegionOrgan& area, int demonAdvantage) {
    const double k = FairyKingdomState::Get().flags[kFairyObstruction] ? 2.0 : 1.0;
    const double ratio = area.strategicAdvantage / Advantage(demonAdvantage);
    double sum = 0.0;
    for (const auto& r : DevilKingdomState::Get().Front(area.RegionId())) {
        if (r->rear != kRegimentFront) continue;
        const int command = r->commander ? r->commander->EffectiveCommand() : 1;
        sum += ratio * Weight(*r, area.terrain) * 7500.0 / (10000 - area.territory + 2500.0) * k * (command / 5.0);
    }
    return sum;
}

int Weigh(RegionOrgan& area) {
    DevilKingdomState& devil = DevilKingdomState::Get();
    RegimentList& demonFront = devil.Front(area.RegionId());
    const int d = devil.AverageStrategicAdvantage(area.RegionId());
    const double g = Leadership(area) * KingdomStrength(area, d);
    const double sd = DemonStrength(area, d);

    int result;
    // A side with zero strength cannot win; with both at zero nobody engages and no advantage
    // moves.
    if (g == 0.0) {
        result = sd == 0.0 ? kNoEngagement : kDemonWins;
    } else if (sd == 0.0) {
        result = kKingdomWins;
    } else {
        // r is one of 0..99, so g 3 against sd 1 gives 75, and the kingdom wins on r 0..74, 75
        // draws in 100.
        const int r = platform::Draw(99);
        result = g / (g + sd) * 100.0 > r ? kKingdomWins : kDemonWins;
        const int by = result == kKingdomWins ? 1 : -1;
        ShiftAdvantage(area.regiments, by, true);
        ShiftAdvantage(demonFront, -by, true);
    }
    // The clamp runs on every weighing, contested or not, and covers the area's rear regiments
    // too.
    LimitAdvantage(area.regiments, area.doctrine == 12 ? 300 : 150);
    LimitAdvantage(demonFront, 150);
    area.PushBattleRecord(result);

    if (IntelligenceCheck() && area.frontCommander) {
        area.frontCommander->AddKnowledge(3, 1);
        area.frontCommander->AddKnowledge(1, 1);
    }
    return result;
}

// Both attacking: r 0..2 large, 3..12 medium, 13..62 small, a battle on 63 draws in 100. Both
// defending: 2 draws medium, 15 small, never large.
int BattleScaleFor(int g, int h, int r, const Character* frontCommander, const Character* frontLeader) {
    if (g == kStanceAttack && h == kStanceAttack) {
        if (r < 3) return kBattleLarge;
        if (r < 13) return kBattleMedium;
        if (r < 63) return kBattleSmall;
        return -1;
    }
    if (g == kStanceDefence && h == kStanceDefence) {
        if (r < 2) return kBattleMedium;
        if (r < 17) return kBattleSmall;
        return -1;
    }
    if ((g != kStanceAttack && g != kStanceDefence) || (h != kStanceAttack && h != kStanceDefence)) return -1;
    // An attacking leader seeks battle in proportion to his command, a
    // defending one avoids it in the same proportion.
    const double ours = (frontCommander ? frontCommander->EffectiveCommand() : 1) / 5.0;
    const double theirs = (frontLeader ? frontLeader->EffectiveCommand() : 1) / 5.0;
    double o = r;
    // Truncation follows each step. Command 10 attacking (factor 2) against command 5 defending
    // (factor 1): r 2 gives 4, medium; r 17 gives 34, small; r 18 gives 36, none.
    o = std::trunc(g == kStanceAttack ? o * ours : o / ours);
    o = std::trunc(h == kStanceAttack ? o * theirs : o / theirs);
    if (o < 0) return kBattleLarge;
    if (o < 5) return kBattleMedium;
    if (o < 35) return kBattleSmall;
    return -1;
}

}  // namespace warfare

void StrategicAdvantageEvent::fire() {
    if (platform::Draw(6) != 0) return;
    warfare::Weigh(*area_);
}

void StrategicAdvantageEvent::dumpOwn(nlohmann::json& j) const { j["area"] = area_->RegionId(); }

EastStrategicAdvantageEvent::EastStrategicAdvantageEvent() : StrategicAdvantageEvent(EastArea()) {
    Setup(kTypeId, 0, 3);
}
WestStrategicAdvantageEvent::WestStrategicAdvantageEvent() : StrategicAdvantageEvent(WestArea()) {
    Setup(kTypeId, 0, 3);
}
SouthStrategicAdvantageEvent::SouthStrategicAdvantageEvent() : StrategicAdvantageEvent(SouthArea()) {
    Setup(kTypeId, 0, 3);
}

// With both sides attacking, a battle comes on 1/10 × 63/100 of days, about 6 in 100 for each
// area.
void CombatHappenCheckEvent::fire() {
    DevilKingdomState& devil = DevilKingdomState::Get();
    for (RegionOrgan* area : Areas()) {
        if (platform::Draw(9) != 0) continue;
        const int region = area->RegionId();
        const int h = devil.frontStance[static_cast<size_t>(DevilKingdomState::FrontIndex(region))];
        const int r = platform::Draw(99);
        Character* leader = devil.FrontLeader(region);
        const int scale = warfare::BattleScaleFor(area->stance, h, r, area->frontCommander, leader);
        if (scale >= 0) BattleMng::Of(scale).Fight(*area, leader);
    }
}
