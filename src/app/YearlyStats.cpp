/*
 * Turns the game's history into one JSON line per game year and appends them to a file.
 * YearlyStatsLine joins a sample's own figures with the war tally and the household tally as they
 * stand now. The writer is opened first and then called after every frame; it writes when the
 * in-game day reaches the next multiple of 360. Finish adds a closing line, and the day stored by
 * Write stops it from repeating a line written on that same day.
 */
#include "app/YearlyStats.h"

#include <array>

#include "sim/Endings.h"
#include "sim/History.h"
#include "sim/HouseholdTally.h"
#include "ui/SceneMng.h"
#include "world/WorldState.h"

using nlohmann::json;

namespace {

// Front and rear regiment figures, with the mean loss at the front.
json Force(const ForceSample& f) {
    return {{"front", f.front}, {"rear", f.rear}, {"front_loss_mean", f.frontLoss}};
}

}  // namespace

json YearlyStatsLine(const HistorySample& s) {
    json territory = json::array();
    for (const AreaSample& a : s.areas) territory.push_back(a.TerritoryPercent());
    // The war tally is taken now, whatever day the sample is from.
    const WarTally war = History::Get().WarSoFar();
    const HouseholdTally& household = CurrentHouseholdTally();
    // Years are whole 360-day spans: day 725 is year 2.
    return {{"year", s.day / 360},
            {"day", s.day},
            {"territory", territory},
            {"territory_mean", s.TerritoryMean()},
            {"fame", s.fame},
            {"influence", s.influence},
            {"battles_won", war.Won()},
            {"battles_lost", war.Lost()},
            {"won_by_scale", war.won},
            {"lost_by_scale", war.lost},
            {"officers_killed", war.officersKilled},
            {"front_commanders_killed", war.frontCommandersKilled},
            {"damage_dealt",
             {{"kingdom", static_cast<long long>(war.kingdomDamage)},
              {"demon", static_cast<long long>(war.demonDamage)}}},
            {"regiment_battles", {{"kingdom", war.kingdomRegimentBattles}, {"demon", war.demonRegimentBattles}}},
            {"kingdom_regiments", Force(s.kingdom)},
            {"demon_regiments", Force(s.demon)},
            {"treasury", s.treasury},
            {"annual_budget", s.annualBudget},
            {"military_rate", s.militaryRate},
            {"tech_levels", s.techLevels},
            {"doctrines_researched", s.doctrines},
            {"marriages", household.marriages},
            {"children", household.children},
            {"children_come_of_age", household.comeOfAge},
            {"ending", Endings::Reached()}};
}

// Takes a fresh sample of the game as it stands.
json YearlyStatsLine() { return YearlyStatsLine(History::Get().TakeSample()); }

bool YearlyStatsWriter::Open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write the yearly statistics to " + path;
        return false;
    }
    return true;
}

void YearlyStatsWriter::AfterFrame() {
    // Frames outside the in-game scene are skipped without setting sawGame_, so the first mark is
    // counted from the first day in play.
    if (!out_.is_open() || SceneMng::Get().currentSceneId != kSceneInGame) return;
    const std::uint32_t day = WorldState::Get().day;
    // A load may start beyond the first marks: count from its year on.
    if (!sawGame_) nextDay_ = (day / 360 + 1) * 360;
    sawGame_ = true;
    if (day < nextDay_) return;
    // The mark's own sample, taken as the day began; a game whose clock
    // jumped past the 1st has none, and is measured as it stands.
    const HistorySample* sample = History::Get().SampleOn(day);
    Write(sample ? YearlyStatsLine(*sample) : YearlyStatsLine());
    // The next mark is counted from the day written, so day 1085 gives 1440 and any mark the clock
    // jumped past gets no line.
    nextDay_ = (day / 360 + 1) * 360;
}

void YearlyStatsWriter::Finish() {
    if (!out_.is_open() || !sawGame_) return;
    // lastWrittenDay_ starts at -1, so a run with no line written yet always gets this final line.
    if (lastWrittenDay_ != static_cast<std::int64_t>(WorldState::Get().day)) Write(YearlyStatsLine());
}

void YearlyStatsWriter::Write(const json& line) {
    lastWrittenDay_ = WorldState::Get().day;
    out_ << line.dump() << '\n';
    // Flushing after every line keeps each finished year on disk even if the run stops abruptly.
    out_.flush();
}
