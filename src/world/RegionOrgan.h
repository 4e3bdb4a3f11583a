// The three area governments on the border with the Demon King's realm:
// their posts, development, stance, doctrine, terrain, ideological climate,
// territory, battle record and regiments.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "world/Regiment.h"

class Character;

enum Terrain : int {
    kTerrainPlain = 0,     // 平原地帯
    kTerrainMountain = 1,  // 山岳地帯
    kTerrainForest = 2,    // 森林地帯
    kTerrainRiver = 3,     // 河川地帯
    kTerrainSwamp = 4,     // 湿地帯
};

// 平原地帯 .. 湿地帯; "" for anything else.
std::string TerrainName(int terrain);

enum Stance : int { kStanceAttack = 0, kStanceDefence = 1 };

constexpr int kTerritoryMax = 10000;
constexpr int kBattleRecordSize = 10;

// Weights per ideology (fame × assets summed over people; 64 bits, since a
// few rich and famous people overflow 32) and the shares made from them.
using IdeologyWeights = std::array<std::int64_t, 4>;
using IdeologyShares = std::array<double, 4>;

// The weights of the people of one region: the kingdom people count whole,
// the departed by half.
IdeologyWeights SumIdeologyWeights(int region);
// The same for the capital (0) and the three areas (1..3) at once.
constexpr int kRegionCount = 4;
std::array<IdeologyWeights, kRegionCount> SumIdeologyWeightsByRegion();
// The weights and shares of the capital and the three areas, from one walk
// over the people.
void RecomputeAllIdeologies();
// Percent per ideology; kNobodysShare for all four when the weights are all 0.
inline constexpr double kNobodysShare = 99999.0;
IdeologyShares SharesOf(const IdeologyWeights& weights);

class RegionOrgan {
public:
    virtual ~RegionOrgan() = default;
    RegionOrgan(const RegionOrgan&) = delete;
    RegionOrgan& operator=(const RegionOrgan&) = delete;

    // In the player's language.
    virtual std::string Name() const = 0;
    virtual int RegionId() const = 0;
    virtual void RecomputeIdeologyWeights() = 0;

    Character* governor = nullptr;
    Character* areaCommander = nullptr;
    Character* frontCommander = nullptr;
    int development = 1000;
    int developmentLast = 1000;
    double growth = 1.0;
    RegimentList regiments;
    RegimentList disbanded;
    int stance = kStanceDefence;
    bool stancePending = false;
    bool newRegimentPending = false;
    int doctrine = 0;
    int terrain = kTerrainPlain;
    IdeologyWeights ideologyWeights{};
    IdeologyShares ideologyShares{};
    int territory = 5000;
    double territoryPercent = 0.0;
    int strategicAdvantage = 100;
    std::deque<int> battleRecord;

    // Everything back to the start values; the regiments are destroyed.
    void Reset();

    // The holder of post 2, 3 or 4; null for any other post.
    Character* Holder(int post) const;
    void SetHolder(int post, Character* holder);

    void RecomputeShares() { ideologyShares = SharesOf(ideologyWeights); }
    void RecomputeIdeology() {
        RecomputeIdeologyWeights();
        RecomputeShares();
    }
    // Average of the front regiments' strategic advantage; 100 with none.
    void RefreshStrategicAdvantage();
    void RefreshTerritoryPercent() { territoryPercent = territory / 100.0; }

    // The share of an ideology averaged between this area and the capital.
    double AveragedShare(int ideology) const;
    double FairyHostilityRatio() const;
    double PeaceRatio() const;
    // Yearly upkeep of a regiment of the class here: warlike areas pay less.
    double Upkeep(int regimentClass) const;
    double TerrainFactor() const { return TerrainFactorOf(terrain); }
    static double TerrainFactorOf(int terrain);

    // A battle ends with strengths a and b and a territory change c at scale
    // 0 small, 1 medium, 2 large; medium and large ones are logged.
    void RecordBattleResult(int a, int b, int c, int scale);
    // Appends a result to the last ten; the oldest drops out.
    void PushBattleRecord(int result);

    // Takes the regiment into the area's list; returns it.
    Regiment* AddRegiment(std::unique_ptr<Regiment> regiment);

protected:
    RegionOrgan() { Reset(); }
    void SumWeightsOfRegion() { ideologyWeights = SumIdeologyWeights(RegionId()); }
};

class EastAreaOrgan : public RegionOrgan {
public:
    std::string Name() const override;
    int RegionId() const override { return 3; }
    void RecomputeIdeologyWeights() override { SumWeightsOfRegion(); }
};

class WestAreaOrgan : public RegionOrgan {
public:
    std::string Name() const override;
    int RegionId() const override { return 2; }
    void RecomputeIdeologyWeights() override { SumWeightsOfRegion(); }
};

class SouthAreaOrgan : public RegionOrgan {
public:
    std::string Name() const override;
    int RegionId() const override { return 1; }
    void RecomputeIdeologyWeights() override { SumWeightsOfRegion(); }
};

// The three areas of the current game (see GameWorld).
RegionOrgan& EastArea();
RegionOrgan& WestArea();
RegionOrgan& SouthArea();
// East, west, south: the order of every walk over the areas.
std::array<RegionOrgan*, 3> Areas();
// The area of region id 1..3; null for the capital or anything else.
RegionOrgan* AreaOf(int regionId);
// Save records name an area by 1 east, 2 west, 3 south; 0 for none, so a
// record without an area keeps its length.
int AreaSaveIndex(const RegionOrgan* area);
RegionOrgan* AreaOfSaveIndex(int index);

// Territory of the three areas in percent, averaged.
double AverageTerritoryPercent();
// The Fairy Kingdom's sentiment from the war and the ideological climate,
// stored in FairyKingdomState.
void RecomputeFairySentiment();
