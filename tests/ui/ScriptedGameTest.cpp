// The game binary driven by an input script, as a player would: through the
// title and the settings into a new game, then the report and the keys.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestWorld.h"

namespace {

// The process id keeps two suites run side by side (the normal and the
// sanitizer build) from writing each other's files.
std::string ScriptTemp(const std::string& name) { return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name; }

int Play(const std::string& script, const std::string& args) {
    // Tests run as parallel processes: each needs a script file of its own.
    const std::string path = ScriptTemp("play" + std::to_string(::getpid()) + ".script");
    std::ofstream(path) << script;
    const std::string cmd = BuildPath("vantor-keep") + " --headless --seed 7 --input " + path + " " + args +
                            " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    std::remove(path.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json Dump(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// Title → settings (遅い) → start; frames 0-20.
const char* kToTheGame =
    "2 click 400 310\n"   // New Game
    "6 click 466 205\n"   // 遅い
    "9 click 400 459\n";  // この設定でゲームを始める

TEST(ScriptedGameTest, TheOpeningReportIsDraggedAndClosedAndSpaceStartsTime) {
    const std::string dump = ScriptTemp("dragged.json");
    std::string script = kToTheGame;
    script += "30 move 100 100\n31 down left\n32 move 104 104\n33 move 108 108\n34 move 799 599\n35 up left\n";
    ASSERT_EQ(Play(script, "--frames 40 --dump " + dump), 0);
    auto j = Dump(dump);
    EXPECT_EQ(j["scene"], 3);
    EXPECT_EQ(j["settings"]["game_speed"], 30);
    ASSERT_EQ(j["windows"].size(), 2u);
    const auto& report = j["windows"][1];
    EXPECT_EQ(report["class"], "ReportPopUpWindow");
    EXPECT_EQ(report["x"], 795 - 350);
    EXPECT_EQ(report["y"], 595 - report["h"].get<double>());
    EXPECT_EQ(j["running"], false);

    script = kToTheGame;
    script += "30 tap escape\n32 tap space\n";
    ASSERT_EQ(Play(script, "--frames 200 --dump " + dump), 0);
    j = Dump(dump);
    EXPECT_EQ(j["windows"].size(), 1u) << "Escape closed the report";
    EXPECT_EQ(j["running"], true);
    EXPECT_GE(j["day"], 5);  // 167 frames of 30
    EXPECT_EQ(j["date"], "王国歴 600年 1月 " + std::to_string(j["day"].get<int>() + 1) + "日");
    std::remove(dump.c_str());
}

// The dump lists what each window shows, line by line as drawn: the opening
// report wrapped into its lines, the main screen's titles, date and log.
TEST(ScriptedGameTest, TheDumpListsTheTextsEachWindowShows) {
    const std::string dump = ScriptTemp("lines.json");
    ASSERT_EQ(Play("", "--new-game --no-draw --frames 20 --dump " + dump), 0);
    const auto j = Dump(dump);
    ASSERT_EQ(j["windows"].size(), 2u);
    const auto& main = j["windows"][0]["lines"];
    for (const char* text : {"イベント", "元帥に就任しました", "中央政府", "東部地方", "情報", "予算配分"})
        EXPECT_NE(std::find(main.begin(), main.end(), text), main.end()) << text;
    EXPECT_NE(std::find(main.begin(), main.end(), j["date"]), main.end()) << "the date as shown";

    const auto& report = j["windows"][1];
    ASSERT_EQ(report["class"], "ReportPopUpWindow");
    const auto& lines = report["lines"];
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "報告") << "the title is drawn after the body";
    EXPECT_EQ(lines[0].get<std::string>().rfind("　元帥就任おめでとうございます。", 0), 0u);
    for (size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_NE(lines[i].get<std::string>().rfind("。", 0), 0u) << "a line starts with 。: " << lines[i];
    std::remove(dump.c_str());
}

TEST(ScriptedGameTest, ExitGameEndsWithElevenAndAMissingSaveLeadsBackToTheTitle) {
    EXPECT_EQ(Play("2 click 400 512\n", "--frames 10"), 11);

    // An empty slot's entry is grey and takes no click; loading it anyway
    // leads back to the title, which says why, and the slot in use stays.
    const std::string dump = ScriptTemp("load.json");
    ASSERT_EQ(Play("2 click 400 447\n", "--frames 12 --dump " + dump), 0);  // Load Game 4
    auto j = Dump(dump);
    EXPECT_EQ(j["scene"], 0);
    EXPECT_EQ(j["settings"]["save_path"], "data/save/savedata1.sav");
    ASSERT_EQ(j["windows"].size(), 1u);
    EXPECT_EQ(j["windows"][0]["class"], "StartMainWindow");

    ASSERT_EQ(Play("", "--load 4 --frames 12 --dump " + dump), 0);
    j = Dump(dump);
    EXPECT_EQ(j["scene"], 0);
    EXPECT_EQ(j["settings"]["save_path"], "data/save/savedata1.sav");
    ASSERT_EQ(j["windows"].size(), 2u);
    EXPECT_EQ(j["windows"][1]["class"], "ReportPopUpWindow");
    std::remove(dump.c_str());
}

}  // namespace
