/*
 * Keeps the Demon side of the current world: the four leaders, the strengths, each front's stance,
 * and a regiment list for each of the east, west and south fronts. Reset clears this state.
 * CreateNewWorld fills it by adding the leaders and nine officers to WorldState's demon list and
 * then building ten regiments for each front. The front methods map a region to its slot, and any
 * other region gets an empty list or a null leader. Battle code reads the regiments that stand in
 * the front position through CollectFrontRegiments and AverageStrategicAdvantage.
 */
#include "world/DevilKingdomState.h"

#include "platform/Translate.h"
#include "world/Character.h"
#include "world/DataLists.h"
#include "world/GameWorld.h"
#include "world/Portraits.h"
#include "world/RegionOrgan.h"
#include "world/WorldState.h"

// Not a singleton of its own: the state lives in the current GameWorld and changes with it.
DevilKingdomState& DevilKingdomState::Get() { return GameWorld::Current().demons; }

void DevilKingdomState::Reset() {
    // Clears the leader pointers but not the demon people in WorldState; that list is kept
    // elsewhere.
    leaders = {};
    strength = {2000, 1000, 1000, 1000};
    frontStance = {1, 1, 1};
    for (RegimentList& front : fronts) front.clear();
}

int DevilKingdomState::FrontIndex(int regionId) {
    switch (regionId) {
        case kRegionEast: return 0;
        case kRegionWest: return 1;
        case kRegionSouth: return 2;
        default: return -1;
    }
}

// The non-const form returns a shared empty list for an unknown region. It is cleared on each such
// call, so regiments pushed into it are lost.
RegimentList& DevilKingdomState::Front(int regionId) {
    static RegimentList none;
    const int i = FrontIndex(regionId);
    if (i < 0) {
        none.clear();
        return none;
    }
    return fronts[static_cast<size_t>(i)];
}

const RegimentList& DevilKingdomState::Front(int regionId) const {
    static const RegimentList none;
    const int i = FrontIndex(regionId);
    return i < 0 ? none : fronts[static_cast<size_t>(i)];
}

Character* DevilKingdomState::FrontLeader(int regionId) const {
    switch (regionId) {
        case kRegionEast: return leaders[kLeaderDragons];
        case kRegionWest: return leaders[kLeaderDead];
        case kRegionSouth: return leaders[kLeaderBeastmen];
        default: return nullptr;
    }
}

// Besides collecting, it sets lastResult of each front-line regiment to 0; rear regiments are
// neither touched nor collected.
void DevilKingdomState::CollectFrontRegiments(int regionId, std::vector<Regiment*>& out) {
    for (const auto& r : Front(regionId))
        if (r->rear == kRegimentFront) {
            r->lastResult = 0;
            out.push_back(r.get());
        }
}

int DevilKingdomState::AverageStrategicAdvantage(int regionId) const {
    long long sum = 0, count = 0;
    for (const auto& r : Front(regionId))
        if (r->rear == kRegimentFront) {
            sum += r->strategicAdvantage;
            ++count;
        }
    // With nobody on the front this gives 100. The division truncates, so advantages of 90 and 101
    // average to 95.
    return count ? static_cast<int>(sum / count) : 100;
}

namespace {

Character& AddDemon(int post, const std::string& fullName, int ideology, int fameAndAssets) {
    CharacterList& demons = WorldState::Get().demons;
    // Each demon is held by a unique_ptr, so the reference returned stays valid when later demons
    // make the list grow. The leaders array relies on this.
    demons.push_back(std::make_unique<Character>());
    Character& c = *demons.back();
    c.SetRole(std::make_unique<Monster>(post));
    c.fullName = fullName;
    c.ideology = ideology;
    // One value serves as both fame and assets.
    c.fame = fameAndAssets;
    c.assets = fameAndAssets;
    return c;
}

// One front's ten regiments: spec row, position and the grade of the demon
// officer who commands it (0: the front's leader).
struct DemonRegimentPlan {
    int row;
    int rear;
    int grade;
};

// Rows that depend on the terrain of the kingdom area facing the front.
int LesserTerrainRow(int terrain) {
    static constexpr int kRows[5] = {51, 33, 45, 46, 49};
    // A terrain outside 0 to 4 falls back to the row for terrain 0. Terrain 2, for example, gives
    // row 45 here and row 44 in GreaterTerrainRow.
    return terrain >= 0 && terrain < 5 ? kRows[terrain] : kRows[0];
}

int GreaterTerrainRow(int terrain) {
    static constexpr int kRows[5] = {50, 34, 44, 47, 48};
    return terrain >= 0 && terrain < 5 ? kRows[terrain] : kRows[0];
}

}  // namespace

void DevilKingdomState::CreateNewWorld() {
    // Only names 0 to 3 are used here; the fifth name is not used.
    const auto& names = NameLists::Get().LeaderNames();
    Character& demonKing = AddDemon(kPostDemonKing, names[0], kIdeologyWarlike, 1000);
    PickLeaderPortrait(demonKing, "devil");
    leaders[kLeaderDemonKing] = &demonKing;
    leaders[kLeaderDragons] = &AddDemon(kPostDragonKing, names[1], kIdeologyWarlike, 500);
    leaders[kLeaderDead] = &AddDemon(kPostCountOfTheDead, names[2], kIdeologyWarlike, 400);
    leaders[kLeaderBeastmen] = &AddDemon(kPostBeastChief, names[3], kIdeologyExtermination, 300);
    frontStance = {1, 1, 1};

    // The nine officers are added before the regiments, because DrawDemonOfficer is called with
    // grades 1 to 3 when each front is filled.
    for (int i = 0; i < 3; ++i) AddDemon(kPostDemonOfficerLow, TrNoop("低級仕官"), kIdeologyExtermination, 5);
    for (int i = 0; i < 3; ++i) AddDemon(kPostDemonOfficerMiddle, TrNoop("中級仕官"), kIdeologyExtermination, 15);
    for (int i = 0; i < 3; ++i) AddDemon(kPostDemonOfficerHigh, TrNoop("上級仕官"), kIdeologyWarlike, 50);

    // Elite rows of the east, west and south fronts.
    static constexpr int kEliteRows[3][3] = {{36, 35, 37}, {40, 39, 38}, {43, 42, 41}};
    const int regions[3] = {kRegionEast, kRegionWest, kRegionSouth};
    for (size_t f = 0; f < 3; ++f) {
        const int terrain = AreaOf(regions[f])->terrain;
        // Only row 28 stands at the front; the other nine start in the rear. Grade 0 on the last
        // elite row gives that regiment to the front's leader: dragons in the east, the dead in
        // the west, beastmen in the south.
        const DemonRegimentPlan plan[10] = {
            {28, kRegimentFront, 1},
            {29, kRegimentRear, 1},
            {32, kRegimentRear, 1},
            {LesserTerrainRow(terrain), kRegimentRear, 1},
            {31, kRegimentRear, 2},
            {30, kRegimentRear, 2},
            {GreaterTerrainRow(terrain), kRegimentRear, 2},
            {kEliteRows[f][0], kRegimentRear, 3},
            {kEliteRows[f][1], kRegimentRear, 3},
            {kEliteRows[f][2], kRegimentRear, 0},
        };
        for (const DemonRegimentPlan& p : plan) {
            auto regiment = std::make_unique<Regiment>();
            regiment->rear = p.rear;
            regiment->ApplySpecRow(p.row);
            regiment->commandControl = 10000;
            regiment->commander = p.grade ? DrawDemonOfficer(p.grade) : FrontLeader(regions[f]);
            fronts[f].push_back(std::move(regiment));
        }
    }

    // Set here as in Reset, so a new world does not depend on Reset having run first.
    strength = {2000, 1000, 1000, 1000};
    // Covers every person in the demon list, leaders included, so these three values end at 5 for
    // all of them.
    for (const auto& c : WorldState::Get().demons) c->command = c->intellect = c->stamina = 5;
}
