// The yearly figures of a long run: a line at each year mark of the game in
// play, none between, and a last one when the run ends between two marks.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/YearlyStats.h"
#include "sim/History.h"
#include "ui/GameDriver.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

class YearlyStatsTest : public ui_test::GameDriverTest {};

std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST_F(YearlyStatsTest, ALineAtEveryYearMarkAndOneAtTheEnd) {
    StartNewGame();
    const std::string path = (std::filesystem::temp_directory_path() / "vk-yearly-stats-test.jsonl").string();
    {
        YearlyStatsWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(path, error)) << error;
        for (std::uint32_t day : {0u, 100u, 359u, 360u, 361u, 500u, 720u, 725u, 800u}) {
            WorldState::Get().day = day;
            writer.AfterFrame();
        }
        writer.Finish();
    }
    const std::vector<nlohmann::json> lines = ReadLines(path);
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["day"], 360);
    EXPECT_EQ(lines[1]["day"], 720);
    EXPECT_EQ(lines[2]["day"], 800) << "the end between two marks";
    EXPECT_EQ(lines[2]["ending"], -1);
    EXPECT_EQ(lines[0]["territory"].size(), 3u);
    for (const char* key : {"fame", "influence", "battles_won", "battles_lost", "officers_killed", "territory_mean",
                            "marriages", "children", "children_come_of_age"})
        EXPECT_TRUE(lines[0].contains(key)) << key;
}

TEST_F(YearlyStatsTest, AGameLoadedLateCountsFromItsOwnYear) {
    StartNewGame();
    const std::string path = (std::filesystem::temp_directory_path() / "vk-yearly-stats-late.jsonl").string();
    {
        YearlyStatsWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(path, error)) << error;
        for (std::uint32_t day : {3700u, 3959u, 3960u, 4000u}) {
            WorldState::Get().day = day;
            writer.AfterFrame();
        }
        writer.Finish();
    }
    const std::vector<nlohmann::json> lines = ReadLines(path);
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["day"], 3960);
    EXPECT_EQ(lines[1]["day"], 4000);
}

// The figures come from the game's history: a year mark's line is the
// sample taken as that day began (whatever happened later that day), the
// war counted over every month so far; the line at the end is the game as
// it stands, with the running month's war.
TEST_F(YearlyStatsTest, TheLinesReadTheHistory) {
    StartNewGame();
    History& history = History::Get();
    ASSERT_EQ(history.samples.size(), 1u);
    HistorySample mark = history.samples[0];
    mark.day = 360;
    mark.fame = 77;
    mark.treasury = -12.5;
    mark.war.won = {1, 2, 3};
    mark.war.lost = {4, 0, 0};
    mark.war.officersKilled = 6;
    mark.war.kingdomDamage = 3e9;  // beyond the int range, as a long run's total may be
    history.samples.push_back(mark);
    MarshalState::Get().fame = -5;

    const std::string path = (std::filesystem::temp_directory_path() / "vk-yearly-stats-history.jsonl").string();
    {
        YearlyStatsWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(path, error)) << error;
        writer.AfterFrame();  // day 0: the game starts
        WorldState::Get().day = 360;
        writer.AfterFrame();
        history.month.won[0] = 5;
        history.month.officersKilled = 1;
        WorldState::Get().day = 400;
        writer.Finish();
    }
    const std::vector<nlohmann::json> lines = ReadLines(path);
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["fame"], 77);
    EXPECT_EQ(lines[0]["treasury"], -12.5);
    EXPECT_EQ(lines[0]["battles_won"], 6);
    EXPECT_EQ(lines[0]["won_by_scale"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(lines[0]["battles_lost"], 4);
    EXPECT_EQ(lines[0]["officers_killed"], 6);
    EXPECT_EQ(lines[0]["damage_dealt"]["kingdom"], 3000000000LL);
    EXPECT_EQ(lines[1]["fame"], -5) << "the end: the game as it stands";
    EXPECT_EQ(lines[1]["battles_won"], 11);
    EXPECT_EQ(lines[1]["officers_killed"], 7);
}

}  // namespace
