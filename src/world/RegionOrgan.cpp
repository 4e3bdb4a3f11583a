/*
 * Keeps an area's government: its posts, development, stance, regiments and battle record. From
 * these it derives ideology shares, strategic advantage, fairy ratios and upkeep. Ideology weights
 * are summed per region in one pass over WorldState's kingdom and departed characters. Region 0
 * goes to the capital and each area takes its own slot. AveragedShare then blends the area's
 * shares with the capital's. RecomputeFairySentiment combines the three areas' territory percents
 * and hostility ratios into the fairy kingdom's sentiment.
 */
#include "world/RegionOrgan.h"

#include <algorithm>

#include "platform/Translate.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/GameWorld.h"
#include "world/WorldNotices.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

std::array<IdeologyWeights, kRegionCount> SumIdeologyWeightsByRegion() {
    std::array<IdeologyWeights, kRegionCount> weights{};
    auto add = [&weights](const Character& c, std::int64_t weight) {
        // A character whose region is outside 0..kRegionCount−1, or whose ideology is outside
        // 0..3, adds nothing.
        if (c.region >= 0 && c.region < kRegionCount && c.ideology >= 0 && c.ideology <= 3)
            weights[static_cast<size_t>(c.region)][static_cast<size_t>(c.ideology)] += weight;
    };
    const WorldState& world = WorldState::Get();
    for (const auto& c : world.kingdom) add(*c, c->Weight());
    // Departed characters count half, with integer division, so a weight of 7 adds 3.
    for (const auto& c : world.departed) add(*c, c->Weight() / 2);
    return weights;
}

IdeologyWeights SumIdeologyWeights(int region) {
    if (region < 0 || region >= kRegionCount) return {};
    return SumIdeologyWeightsByRegion()[static_cast<size_t>(region)];
}

void RecomputeAllIdeologies() {
    // One walk over the people for the capital and the three areas: the
    // departed list grows all game long, and this runs every day.
    const auto weights = SumIdeologyWeightsByRegion();
    CentralOrgan& capital = CentralOrgan::Get();
    capital.ideologyWeights = weights[0];
    capital.ideologyShares = SharesOf(capital.ideologyWeights);
    for (RegionOrgan* area : Areas()) {
        area->ideologyWeights = weights[static_cast<size_t>(area->RegionId())];
        area->RecomputeShares();
    }
}

IdeologyShares SharesOf(const IdeologyWeights& weights) {
    double sum = 0.0;
    for (std::int64_t w : weights) sum += static_cast<double>(w);
    IdeologyShares shares{};
    for (size_t i = 0; i < shares.size(); ++i)
        shares[i] = sum == 0.0 ? kNobodysShare : static_cast<double>(weights[i]) / sum * 100.0;
    return shares;
}

void RegionOrgan::Reset() {
    governor = areaCommander = frontCommander = nullptr;
    development = developmentLast = 1000;
    growth = 1.0;
    regiments.clear();
    disbanded.clear();
    stance = kStanceDefence;
    stancePending = newRegimentPending = false;
    doctrine = 0;
    terrain = kTerrainPlain;
    ideologyWeights = {};
    ideologyShares = {};
    territory = 5000;
    territoryPercent = 0.0;
    strategicAdvantage = 100;
    // The record starts full: kBattleRecordSize entries, each 2.
    battleRecord.assign(kBattleRecordSize, 2);
}

Character* RegionOrgan::Holder(int post) const {
    switch (post) {
        case kPostGovernor: return governor;
        case kPostAreaCommander: return areaCommander;
        case kPostFrontCommander: return frontCommander;
        default: return nullptr;
    }
}

void RegionOrgan::SetHolder(int post, Character* holder) {
    switch (post) {
        case kPostGovernor: governor = holder; break;
        case kPostAreaCommander: areaCommander = holder; break;
        case kPostFrontCommander: frontCommander = holder; break;
        default: break;
    }
}

void RegionOrgan::RefreshStrategicAdvantage() {
    long long sum = 0, count = 0;
    for (const auto& r : regiments)
        if (r->rear == kRegimentFront) {
            sum += r->strategicAdvantage;
            ++count;
        }
    // Integer average over front regiments only, so 100 and 151 give 125. With nobody at the front
    // it is 100.
    strategicAdvantage = count ? static_cast<int>(sum / count) : 100;
}

double RegionOrgan::AveragedShare(int ideology) const {
    if (ideology < 0 || ideology > 3) return 0.0;
    const size_t i = static_cast<size_t>(ideology);
    // Halfway between the area's share and the capital's: 30 locally and 10 in the capital give
    // 20.
    return (ideologyShares[i] + CentralOrgan::Get().ideologyShares[i]) / 2.0;
}

double RegionOrgan::FairyHostilityRatio() const {
    // Extermination weighs ten times warlike, and pacifism ten times moderate. The 50s keep the
    // ratio finite and pull it toward 1, so all-zero shares give exactly 1.
    return (AveragedShare(kIdeologyWarlike) + AveragedShare(kIdeologyExtermination) * 10.0 + 50.0) /
           (AveragedShare(kIdeologyPacifism) * 10.0 + AveragedShare(kIdeologyModerate) + 50.0);
}

double RegionOrgan::PeaceRatio() const {
    return (AveragedShare(kIdeologyPacifism) * 10.0 + AveragedShare(kIdeologyModerate) * 3.0 + 50.0) /
           (AveragedShare(kIdeologyWarlike) + AveragedShare(kIdeologyExtermination) * 5.0 + 50.0);
}

double RegionOrgan::Upkeep(int regimentClass) const {
    double base = 2500.0;
    if (regimentClass == kClassInfantry) base = 1500.0;
    if (regimentClass == kClassSummon) base = 4000.0;
    // The extermination-minus-pacifism lead, clamped to ±25 points, lowers or raises the cost by
    // that percent. Infantry 1500 with a lead of 10 costs 1350; a lead of 40 is capped at 25,
    // giving 1125.
    const double f =
        std::clamp(AveragedShare(kIdeologyExtermination) - AveragedShare(kIdeologyPacifism), -25.0, 25.0);
    return base - f / 100.0 * base;
}

std::string EastAreaOrgan::Name() const { return Tr("東部地方"); }
std::string WestAreaOrgan::Name() const { return Tr("西部地方"); }
std::string SouthAreaOrgan::Name() const { return Tr("南部地方"); }

std::string TerrainName(int terrain) {
    switch (terrain) {
        case kTerrainPlain: return Tr("平原地帯");
        case kTerrainMountain: return Tr("山岳地帯");
        case kTerrainForest: return Tr("森林地帯");
        case kTerrainRiver: return Tr("河川地帯");
        case kTerrainSwamp: return Tr("湿地帯");
        default: return {};
    }
}

double RegionOrgan::TerrainFactorOf(int t) {
    switch (t) {
        case kTerrainMountain: return 0.6;
        case kTerrainForest: return 0.8;
        case kTerrainRiver: return 1.3;
        case kTerrainSwamp: return 1.15;
        default: return 1.0;
    }
}

void RegionOrgan::RecordBattleResult(int a, int b, int c, int scale) {
    // A draw changes nothing and posts no notice.
    if (a == b) return;
    const bool won = a > b;
    if (won) {
        // 電撃戦 doubles the ground a victory takes.
        if (doctrine == 12) territory += c;
        // With doctrine 12 the first add is unclamped and the second clamps the total, so a gain
        // of 600 from 5000 ends at 6200.
        territory = std::min(territory + c, kTerritoryMax);
    } else {
        territory = std::max(territory - c, 0);
    }
    // Only scale 1 (medium) and scale 2 (large) post a message; other scales change the ground
    // silently.
    if (scale == 1 || scale == 2) {
        const char* key = scale == 1 ? (won ? TrNoop("{region}の中規模戦で勝利しました")
                                            : TrNoop("{region}の中規模戦で敗北しました"))
                                     : (won ? TrNoop("{region}の大規模戦で勝利しました")
                                            : TrNoop("{region}の大規模戦で敗北しました"));
        WorldNotices::Get().Message(FillPlaceholders(Tr(key), {{"region", Name()}}));
    }
}

void RegionOrgan::PushBattleRecord(int result) {
    battleRecord.push_back(result);
    while (battleRecord.size() > kBattleRecordSize) battleRecord.pop_front();
}

Regiment* RegionOrgan::AddRegiment(std::unique_ptr<Regiment> regiment) {
    regiments.push_back(std::move(regiment));
    return regiments.back().get();
}

RegionOrgan& EastArea() { return GameWorld::Current().east; }
RegionOrgan& WestArea() { return GameWorld::Current().west; }
RegionOrgan& SouthArea() { return GameWorld::Current().south; }

std::array<RegionOrgan*, 3> Areas() { return {&EastArea(), &WestArea(), &SouthArea()}; }

RegionOrgan* AreaOf(int regionId) {
    switch (regionId) {
        case kRegionEast: return &EastArea();
        case kRegionWest: return &WestArea();
        case kRegionSouth: return &SouthArea();
        default: return nullptr;
    }
}

// East, west and south save as 1..3. A null pointer or a non-area gives 0, and AreaOfSaveIndex
// reverses the mapping.
int AreaSaveIndex(const RegionOrgan* area) {
    if (!area) return 0;
    switch (area->RegionId()) {
        case kRegionEast: return 1;
        case kRegionWest: return 2;
        case kRegionSouth: return 3;
        default: return 0;
    }
}

RegionOrgan* AreaOfSaveIndex(int index) {
    switch (index) {
        case 1: return &EastArea();
        case 2: return &WestArea();
        case 3: return &SouthArea();
        default: return nullptr;
    }
}

double AverageTerritoryPercent() {
    return (EastArea().territoryPercent + WestArea().territoryPercent + SouthArea().territoryPercent) / 3.0;
}

void RecomputeFairySentiment() {
    const double p = AverageTerritoryPercent();
    double base = 50.0;
    // The base moves 2 points for each percent away from 50: an average territory of 60 gives 30,
    // and 40 gives 70.
    if (p > 50.0) base = 50.0 - (p - 50.0) * 2.0;
    if (p < 50.0) base = 50.0 + (50.0 - p) * 2.0;
    // q averages the three hostility ratios with 1 as a fourth term, so neutral ratios give q = 1.
    // Higher hostility raises q and lowers the result before the offset is added and the sum is
    // clamped to 0..100.
    const double q = (EastArea().FairyHostilityRatio() + WestArea().FairyHostilityRatio() +
                      SouthArea().FairyHostilityRatio() + 1.0) *
                     0.25;
    FairyKingdomState& fairy = FairyKingdomState::Get();
    fairy.sentiment = std::clamp(base / q + fairy.sentimentOffset, 0.0, 100.0);
}
