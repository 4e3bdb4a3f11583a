/*
 * Starts the game binary as a child process with headless command-line options, then checks its
 * exit code and the JSON dump it writes. Input scripts are also tested on their own through
 * ScriptedInput. Each process test follows the same steps: build an argument string, run it
 * through the shell with all output thrown away, read the dump from a temporary file, and remove
 * the file. The clock tests tie the dump's day and sub-tick to the number of frames that ran and
 * the game speed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "app/Automation.h"
#include "support/TestWorld.h"

namespace {

// Both output streams go to /dev/null, so only the exit code comes back. That code is -1 when the
// process did not exit normally, for example when a signal killed it.
int RunGameBinary(const std::string& args) {
    const std::string cmd = BuildPath("vantor-keep") + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing, empty or half-written dump makes the parse throw, and that fails the test.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// The process id keeps two suites run side by side (the normal and the
// sanitizer build) from writing each other's files.
std::string Temp(const std::string& name) { return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name; }

}  // namespace

// A state set on one frame lasts until a later line changes it. Some commands last only one frame:
// click, wheel and tap. A line starting with '#' is a comment, and text after '#' on a line is
// ignored.
TEST(ScriptedInput, LinesBecomeFrameStatesThatLastUntilChanged) {
    ScriptedInput s;
    std::string message;
    ASSERT_TRUE(s.Parse("# comment\n"
                        "0 move 10 20\n"
                        "2 down left   # press\n"
                        "4 up left\n"
                        "5 click 100 200 right\n"
                        "7 wheel -1\n"
                        "8 tap space\n"
                        "9 key 0x01 down\n"
                        "10 key escape up\n",
                        message))
        << message;
    // Trace: "down left" at frame 2 sets bit 1 on frames 2 and 3, and "up left" clears it at frame
    // 4. The right click at frame 5 sets bit 2 on that frame only. "tap space" sets key 0x39 on
    // frame 8 only. "key 0x01 down" at frame 9 holds until "key escape up" at frame 10, so
    // "escape" names the same key code.
    RawInput f0 = s.Frame(0);
    EXPECT_EQ(f0.x, 10);
    EXPECT_EQ(f0.y, 20);
    EXPECT_EQ(s.Frame(1).buttons, 0);
    EXPECT_EQ(s.Frame(2).buttons, 1);
    EXPECT_EQ(s.Frame(3).buttons, 1);
    EXPECT_EQ(s.Frame(4).buttons, 0);
    RawInput f5 = s.Frame(5);
    EXPECT_EQ(f5.buttons, 2);
    EXPECT_EQ(f5.x, 100);
    EXPECT_EQ(s.Frame(6).buttons, 0);
    EXPECT_EQ(s.Frame(7).wheel, -1);
    RawInput f8 = s.Frame(8);
    EXPECT_EQ(f8.wheel, 0);
    EXPECT_NE(f8.keys[0x39], 0);
    RawInput f9 = s.Frame(9);
    EXPECT_EQ(f9.keys[0x39], 0);
    EXPECT_NE(f9.keys[0x01], 0);
    EXPECT_EQ(s.Frame(10).keys[0x01], 0);
}

TEST(ScriptedInput, BadLinesAreNamed) {
    const char* bad[] = {"x move 1 2", "3 jump", "3 move 1", "3 down middle", "3 key space sideways",
                         "3 key 300 down", "-1 move 1 2", "3 click 1 2 up", "3 wheel"};
    for (const char* line : bad) {
        ScriptedInput s;
        std::string message;
        EXPECT_FALSE(s.Parse(std::string("0 move 1 1\n") + line + "\n", message)) << line;
        EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    }
}

TEST(Automation, DayAndDateFollowTheFramesThatRanInTheGameScene) {
    const std::string dump = Temp("run.json");
    // The opening report would stop the clock on the first frame; keep it
    // running. A choice stops it whatever the setting: this seed's first one
    // (an offensive proposed in the east) comes after frame 1150.
    ASSERT_EQ(RunGameBinary("--headless --no-draw --seed 5 --new-game --run --setting stop_on_report=false "
                            "--frames 1000 --dump " +
                            dump),
              0);
    const auto j = ReadJson(dump);
    EXPECT_EQ(j["frame"], 1000);
    EXPECT_EQ(j["scene"], 3);
    EXPECT_EQ(j["seed"], 5);
    // Frames 0-3 pass through the title and the new-game preparation.
    const int gameFrames = 1000 - 4;
    const int speed = j["settings"]["game_speed"];
    EXPECT_EQ(j["day"].get<int>() * speed + j["sub_tick"].get<int>(), gameFrames);
    const int day = j["day"];
    // Worked example: day 83 gives year 600 + 83/360 = 600, month 83/30 % 12 + 1 = 3, and day 83 %
    // 30 + 1 = 24. The expected text is then "王国歴 600年 3月 24日".
    const std::string date = "王国歴 " + std::to_string(600 + day / 360) + "年 " + std::to_string(day / 30 % 12 + 1) +
                             "月 " + std::to_string(day % 30 + 1) + "日";
    EXPECT_EQ(j["date"], date);
    // List 0 ticks in phase 6: once a day, counting today's tick once it has run.
    const int ticks = day + (j["sub_tick"].get<int>() >= 6 ? 1 : 0);
    for (const auto& e : j["events"]["group"][0]) {
        if (e["type"] == 6) {
            EXPECT_EQ(e["counter"], ticks);  // yearly, not yet fired
        }
        if (e["type"] == 9) {
            EXPECT_EQ(e["counter"], 0);  // daily
        }
    }
    std::remove(dump.c_str());
}

// The dump a bug report carries comes from a game that draws, where the
// message window shows the log: the dump lists it all the same, oldest
// first, as a run without drawing does.
TEST(Automation, TheDumpListsTheMessageLogWhetherTheGameDrawsOrNot) {
    // The two runs differ only in --no-draw. Both use the same seed and frame count, so their
    // message lists must be equal.
    const std::string drawn = Temp("drawn.json"), undrawn = Temp("undrawn.json");
    const std::string args = "--headless --seed 5 --new-game --run --setting stop_on_report=false --frames 1000 ";
    ASSERT_EQ(RunGameBinary(args + "--dump " + drawn), 0);
    ASSERT_EQ(RunGameBinary(args + "--no-draw --dump " + undrawn), 0);
    const auto withWindow = ReadJson(drawn)["events"]["messages"];
    const auto without = ReadJson(undrawn)["events"]["messages"];
    ASSERT_FALSE(without.empty());
    EXPECT_EQ(withWindow, without);
    // Oldest first means the day never decreases from one message to the next. Equal days are
    // allowed.
    for (size_t i = 1; i < without.size(); ++i) EXPECT_LE(without[i - 1]["day"], without[i]["day"]) << i;
    std::remove(drawn.c_str());
    std::remove(undrawn.c_str());
}

TEST(Automation, WithoutRunTheClockStaysAtDayZero) {
    const std::string dump = Temp("still.json");
    // Without --run the clock is never started. After 300 frames the dump must still show day 0 at
    // sub-tick 0, and the first day of year 600.
    ASSERT_EQ(RunGameBinary("--headless --no-draw --new-game --frames 300 --dump " + dump), 0);
    const auto j = ReadJson(dump);
    EXPECT_EQ(j["day"], 0);
    EXPECT_EQ(j["sub_tick"], 0);
    EXPECT_EQ(j["running"], false);
    EXPECT_EQ(j["date"], "王国歴 600年 1月 1日");
    std::remove(dump.c_str());
}

TEST(Automation, BadOptionsAndScriptsExitWithTwo) {
    // Each invalid invocation must exit with code 2: an unknown option, a negative frame count, a
    // screenshot path with no "@frame", --no-draw without --headless, and a script line with an
    // unknown command.
    EXPECT_EQ(RunGameBinary("--headless --bogus"), 2);
    EXPECT_EQ(RunGameBinary("--headless --frames -3"), 2);
    EXPECT_EQ(RunGameBinary("--headless --screenshot nofram.png"), 2);
    EXPECT_EQ(RunGameBinary("--no-draw"), 2);
    const std::string script = Temp("bad.script");
    std::ofstream(script) << "0 move 1 1\n1 fly away\n";
    EXPECT_EQ(RunGameBinary("--headless --frames 5 --input " + script), 2);
    std::remove(script.c_str());
}

TEST(Automation, ScreenshotIsWrittenAfterItsFrameIsDrawn) {
    const std::string png = Temp("shot.png");
    std::remove(png.c_str());
    // "@1" asks for a shot of frame 1. The run lasts 3 frames, so the file must exist once the
    // process exits.
    ASSERT_EQ(RunGameBinary("--headless --frames 3 --screenshot " + png + "@1"), 0);
    std::ifstream in(png, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // The PNG signature starts with one non-text byte followed by "PNG", so the check skips byte
    // 0.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove(png.c_str());
}

TEST(Automation, SettingsByDumpNameAndUntilDay) {
    const std::string dump = Temp("until.json");
    ASSERT_EQ(RunGameBinary("--headless --no-draw --new-game --run --setting game_speed=30 --setting "
                            "autosave_span=90 --setting stop_on_report=false --until-day 5 --frames 100000 --dump " +
                            dump),
              0);
    const auto j = ReadJson(dump);
    EXPECT_EQ(j["day"], 5);
    EXPECT_EQ(j["sub_tick"], 0);
    EXPECT_EQ(j["settings"]["game_speed"], 30);
    EXPECT_EQ(j["settings"]["autosave_span"], 90);
    EXPECT_EQ(j["settings"]["stop_on_report"], false);
    // The run stops as soon as day 5 begins. That is 4 setup frames plus 5 days of 30 frames each,
    // 154 frames in all, well under the --frames cap.
    EXPECT_EQ(j["frame"], 4 + 5 * 30);
    std::remove(dump.c_str());

    // Each bad setting must exit with code 2: a speed that is not allowed, an unknown name, a name
    // without a value, a setting that cannot be set, and a value that is not a number.
    for (const char* bad : {"game_speed=13", "speed=12", "female_rate", "save_path=/etc/passwd", "difficulty=x"})
        EXPECT_EQ(RunGameBinary(std::string("--headless --frames 1 --setting ") + bad), 2) << bad;
}

// An unattended game stops at its ending; with --keep-playing the ending is
// only recorded and the same game runs on to the day asked for.
TEST(Automation, AnEndingStopsAnAutoplayedGameUnlessAskedToKeepPlaying) {
    const std::string stopped = Temp("ending_stop.json"), kept = Temp("ending_kept.json");
    const std::string run = "--headless --no-draw --seed 5 --new-game --run --autoplay --until-day 7200 --frames 10000000";
    ASSERT_EQ(RunGameBinary(run + " --dump " + stopped), 0);
    ASSERT_EQ(RunGameBinary(run + " --keep-playing --dump " + kept), 0);
    const auto a = ReadJson(stopped), b = ReadJson(kept);
    // Both runs use the same seed, so they reach the same ending. With --keep-playing the game
    // still runs on to day 7200.
    EXPECT_EQ(b["day"], 7200);
    EXPECT_EQ(b["ending"], a["ending"]) << "the same game, the same ending";
    // An ending of 0 or more means one was reached. The run without --keep-playing then stops
    // before day 7200, with the ending window first in the window list. A negative ending means
    // none was reached, and both runs end at day 7200.
    if (a["ending"] >= 0) {
        EXPECT_LT(a["day"], 7200);
        EXPECT_EQ(a["windows"][0]["class"], "EndingMainWindow");
    } else {
        EXPECT_EQ(a["day"], 7200);
    }
    std::remove(stopped.c_str());
    std::remove(kept.c_str());
}
