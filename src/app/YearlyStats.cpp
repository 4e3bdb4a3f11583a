#include "app/YearlyStats.h"

#include <array>

#include "sim/Endings.h"
#include "sim/HouseholdTally.h"
#include "sim/WarTally.h"
#include "ui/SceneMng.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

using nlohmann::json;

namespace {

// How many regiments stand at the front and in the rear, and the mean loss
// (in percent) of those at the front: -1 when none is there.
json SideFigures(const std::vector<const Regiment*>& regiments) {
    int front = 0, rear = 0;
    double frontLoss = 0.0;
    for (const Regiment* r : regiments) {
        if (r->rear == kRegimentFront) {
            ++front;
            frontLoss += r->loss / 100.0;
        } else {
            ++rear;
        }
    }
    return {{"front", front}, {"rear", rear}, {"front_loss_mean", front ? frontLoss / front : -1.0}};
}

}  // namespace

json YearlyStatsLine() {
    const std::uint32_t day = WorldState::Get().day;
    json territory = json::array();
    double sum = 0.0;
    std::vector<const Regiment*> kingdom, demon;
    for (RegionOrgan* area : Areas()) {
        territory.push_back(area->territory / 100.0);
        sum += area->territory / 100.0;
        for (const auto& r : area->regiments) kingdom.push_back(r.get());
    }
    for (const auto& front : DevilKingdomState::Get().fronts)
        for (const auto& r : front) demon.push_back(r.get());
    const WarTally& tally = CurrentWarTally();
    const MarshalState& marshal = MarshalState::Get();
    const FinanceState& finance = FinanceState::Get();
    json levels = json::array();
    for (int storage = 0; storage < kTechnologyCount; ++storage) levels.push_back(ResearchMng::Get().LevelOfStorage(storage));
    const int doctrines = ResearchMng::Get().ResearchedDoctrineCount();
    const HouseholdTally& household = CurrentHouseholdTally();
    return {{"year", day / 360},
            {"day", day},
            {"territory", territory},
            {"territory_mean", sum / 3.0},
            {"fame", marshal.fame},
            {"influence", marshal.influence},
            {"battles_won", tally.Won()},
            {"battles_lost", tally.Lost()},
            {"won_by_scale", tally.won},
            {"lost_by_scale", tally.lost},
            {"officers_killed", tally.officersKilled},
            {"front_commanders_killed", tally.frontCommandersKilled},
            {"damage_dealt", {{"kingdom", tally.kingdomDamage}, {"demon", tally.demonDamage}}},
            {"regiment_battles", {{"kingdom", tally.kingdomRegimentBattles}, {"demon", tally.demonRegimentBattles}}},
            {"kingdom_regiments", SideFigures(kingdom)},
            {"demon_regiments", SideFigures(demon)},
            {"treasury", finance.treasury},
            {"annual_budget", finance.annualBudget},
            {"military_rate", finance.militaryRate},
            {"tech_levels", levels},
            {"doctrines_researched", doctrines},
            {"marriages", household.marriages},
            {"children", household.children},
            {"children_come_of_age", household.comeOfAge},
            {"ending", Endings::Reached()}};
}

bool YearlyStatsWriter::Open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write the yearly statistics to " + path;
        return false;
    }
    return true;
}

void YearlyStatsWriter::AfterFrame() {
    if (!out_.is_open() || SceneMng::Get().currentSceneId != kSceneInGame) return;
    const std::uint32_t day = WorldState::Get().day;
    // A load may start beyond the first marks: count from its year on.
    if (!sawGame_) nextDay_ = (day / 360 + 1) * 360;
    sawGame_ = true;
    if (day < nextDay_) return;
    Write();
    nextDay_ = (day / 360 + 1) * 360;
}

void YearlyStatsWriter::Finish() {
    if (!out_.is_open() || !sawGame_) return;
    if (lastWrittenDay_ != static_cast<std::int64_t>(WorldState::Get().day)) Write();
}

void YearlyStatsWriter::Write() {
    lastWrittenDay_ = WorldState::Get().day;
    out_ << YearlyStatsLine().dump() << '\n';
    out_.flush();
}
