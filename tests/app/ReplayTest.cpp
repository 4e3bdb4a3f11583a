/*
 * Tests the recording and reading of replays. A recorded session must read back as the same header
 * and per-frame input, survive being cut off mid-write, have damage refused with the offending
 * line named, keep only the newest files, and fail softly on a failing disk. ReplayRecorder writes
 * the text through a platform::FileSystem, ParseReplay turns text into a Replay holding a header
 * and a script, and ScriptedInput turns that script back into one RawInput per frame. The last
 * tests run the built game as a child process and compare the state dumps of a recorded session
 * and its replay.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Automation.h"
#include "app/Replay.h"
#include "platform/Platform.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps the normal and the sanitizer suites apart.
fs::path TempFolder(const std::string& name) {
    // Wiped and recreated, so files from an earlier run cannot count in this one.
    const fs::path folder = fs::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs the game; the exit code, with standard error in `errors`.
int RunGame(const std::string& args, std::string* errors = nullptr) {
    // The log folder is recreated on every call, so errors from a previous run never show up in
    // this one's text.
    const fs::path log = TempFolder("replay-run-log") / "stderr";
    // Standard output is discarded and standard error goes to the log file, which is read back
    // only when the caller asks for it.
    const std::string cmd = BuildPath("vantor-keep") + " " + args + " >/dev/null 2>" + log.string();
    const int status = std::system(cmd.c_str());
    if (errors) *errors = ReadAll(log);
    // A child that ends by a signal gives -1, which cannot be mistaken for any exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

RawInput Reading(int x, int y, int buttons, int wheel, std::initializer_list<int> keys) {
    RawInput raw;
    raw.x = x;
    raw.y = y;
    raw.buttons = buttons;
    raw.wheel = wheel;
    // Each listed key gets 0x80; the other entries stay as a default RawInput has them.
    for (int key : keys) raw.keys[static_cast<size_t>(key)] = 0x80;
    return raw;
}

// A disk that fails from its Nth write on.
class FailingFiles final : public platform::FileSystem {
public:
    // Writes are counted from 0. The write whose count reaches writesBeforeFailure fails, and so
    // does every later one: 1 lets the first write through, while 0 fails it.
    int writesBeforeFailure = 0;
    std::error_code failure = std::make_error_code(std::errc::no_space_on_device);
    int writes = 0;

    // Every operation other than writing is forwarded to the real file system, so only writes can
    // fail.
    std::error_code RemoveFile(const std::string& path) override { return real().RemoveFile(path); }
    std::error_code CreateNewFile(const std::string& path, int& handle) override {
        return real().CreateNewFile(path, handle);
    }
    std::error_code WriteFile(int handle, std::string_view bytes) override {
        // The post-increment counts the failing call too, so the failure persists once it has
        // started.
        if (writes++ >= writesBeforeFailure) return failure;
        return real().WriteFile(handle, bytes);
    }
    std::error_code SyncFile(int handle) override { return real().SyncFile(handle); }
    std::error_code CloseFile(int handle) override { return real().CloseFile(handle); }
    std::error_code RenameFile(const std::string& from, const std::string& to) override {
        return real().RenameFile(from, to);
    }
    std::error_code SyncFolder(const std::string& folder) override { return real().SyncFolder(folder); }

private:
    static platform::FileSystem& real() { return platform::RealFileSystem(); }
};

// Uses extreme values throughout: the largest seed, a save path with slashes among the settings,
// and all five slots.
ReplayHeader SampleHeader() {
    ReplayHeader header;
    header.version = 104;
    header.seed = UINT64_MAX;
    header.language = "en";
    header.settings = {{"game_speed", "30"}, {"stop_on_report", "false"}, {"save_path", "data/save/savedata3.sav"}};
    header.loadSlot = 3;
    header.run = true;
    header.keepPlaying = true;
    // Every byte value, the lengths base64 pads differently, and an empty file.
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    header.slots = {{1, every}, {2, "a"}, {3, "ab"}, {4, "abc"}, {5, ""}};
    return header;
}

// A replay's text, header and marks included, written by the recorder.
std::string Recorded(const std::vector<RawInput>& frames, bool finish) {
    // The recorder lives in its own block, so whatever it does when destroyed happens before
    // ReadAll.
    const fs::path file = TempFolder("replay-recorded") / "session.txt";
    {
        ReplayRecorder recorder;
        EXPECT_TRUE(recorder.Open(file.string(), SampleHeader()));
        // Frame numbers are the vector indices. Finish is given the frame count when the session
        // is to end properly; leaving it out imitates a session that was stopped.
        for (size_t f = 0; f < frames.size(); ++f) recorder.Note(static_cast<long>(f), frames[f]);
        if (finish) recorder.Finish(static_cast<long>(frames.size()));
    }
    return ReadAll(file);
}

}  // namespace

// The readings include a negative x, simultaneous button and wheel changes, and key sets that grow
// and shrink, so every difference between frames must survive the text.
TEST(Replay, TheRecordedInputAndHeaderReadBackAsTheyWere) {
    // Every kind of change the devices can show, several in one frame,
    // frames without any, a one-frame tap and a held key.
    const std::vector<RawInput> frames = {
        Reading(0, 0, 0, 0, {}),
        Reading(400, 300, 0, 0, {}),
        Reading(400, 300, 1, 0, {}),
        Reading(404, 301, 1, 0, {}),
        Reading(404, 301, 3, 0, {}),
        Reading(404, 301, 2, 0, {}),
        Reading(404, 301, 0, 2, {}),
        Reading(404, 301, 0, -1, {}),
        Reading(404, 301, 0, 0, {0x39}),
        Reading(404, 301, 0, 0, {}),
        Reading(799, 599, 0, 0, {0x01, 0x3B, 0xC8}),
        Reading(799, 599, 0, 0, {0xC8}),
        Reading(799, 599, 0, 0, {0xC8}),
        Reading(-3, 0, 1, 1, {}),
    };
    const std::string text = Recorded(frames, true);
    Replay replay;
    std::string message;
    ASSERT_TRUE(ParseReplay(text, replay, message)) << message;
    EXPECT_TRUE(replay.ended);
    // A finished recording reports exactly as many frames as were noted.
    EXPECT_EQ(replay.frames, static_cast<long>(frames.size()));

    ScriptedInput input;
    ASSERT_TRUE(input.Parse(replay.script, message)) << message;
    for (size_t f = 0; f < frames.size(); ++f) {
        const RawInput got = input.Frame(static_cast<long>(f));
        EXPECT_EQ(got.x, frames[f].x) << "frame " << f;
        EXPECT_EQ(got.y, frames[f].y) << "frame " << f;
        EXPECT_EQ(got.buttons, frames[f].buttons) << "frame " << f;
        EXPECT_EQ(got.wheel, frames[f].wheel) << "frame " << f;
        EXPECT_EQ(got.keys, frames[f].keys) << "frame " << f;
    }

    const ReplayHeader expected = SampleHeader();
    EXPECT_EQ(replay.header.version, expected.version);
    EXPECT_EQ(replay.header.seed, expected.seed);
    EXPECT_EQ(replay.header.language, expected.language);
    EXPECT_EQ(replay.header.settings, expected.settings);
    // The sample header never sets newGame, so it must read back false alongside the load slot.
    EXPECT_FALSE(replay.header.newGame);
    EXPECT_EQ(replay.header.loadSlot, expected.loadSlot);
    EXPECT_TRUE(replay.header.run);
    EXPECT_TRUE(replay.header.keepPlaying);
    EXPECT_EQ(replay.header.slots, expected.slots);
    // The replay is a script as it stands: --input reads it too.
    ScriptedInput asScript;
    // The header and mark lines must be something ScriptedInput accepts as well, since the whole
    // recorded text parses as a script.
    EXPECT_TRUE(asScript.Parse(text, message)) << message;
}

// Only input up to the last complete reached mark counts. In the first text, the mark is at 3, so
// the "3 up left" after it is dropped and the button pressed at frame 2 is still held at frame 5.
TEST(Replay, ACutOffSessionKeepsTheInputUpToItsLastMark) {
    const std::string head = "#! replay 1\n#! version 104\n#! seed 5\n";
    Replay replay;
    std::string message;
    // Killed in the middle of writing a line, after a mark at frame 3.
    ASSERT_TRUE(ParseReplay(head + "0 move 1 1\n2 down left\n#! reached 3\n3 up left\n4 mo", replay, message))
        << message;
    EXPECT_FALSE(replay.ended);
    EXPECT_EQ(replay.frames, 3);
    ScriptedInput input;
    ASSERT_TRUE(input.Parse(replay.script, message)) << message;
    // Frames 0 to 4 are read in order, as the game would read them, before frame 5 is checked.
    for (long f = 0; f < 5; ++f) input.Frame(f);
    EXPECT_EQ(input.Frame(5).buttons, 1) << "the release after the last mark was never confirmed";

    // Killed inside the mark itself: the mark before it counts.
    ASSERT_TRUE(ParseReplay(head + "0 move 1 1\n#! reached 2\n2 down left\n#! reached 1", replay, message)) << message;
    EXPECT_EQ(replay.frames, 2);
    // Killed before the first second: the header, and no frame.
    ASSERT_TRUE(ParseReplay(head + "0 move 1 1\n", replay, message)) << message;
    EXPECT_EQ(replay.frames, 0);
}

TEST(Replay, ADamagedReplayIsRefusedNamingItsLine) {
    const std::string head = "#! replay 1\n#! version 104\n#! seed 5\n";
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {"#! replay 2\n#! version 104\n#! seed 5\n", "line 1"},
        {"#! replay 1\n#! version 104\n#! seed -5\n", "line 3"},
        {"#! replay 1\n#! version 104\n#! seed 18446744073709551616\n", "line 3"},
        {head + "#! setting game_speed=13\n", "line 4"},
        {head + "#! setting nonsense\n", "line 4"},
        {head + "#! option load 6\n", "line 4"},
        {head + "#! option fly\n", "line 4"},
        {head + "#! language fr\n", "line 4"},
        {head + "#! slot 1 QUJD!A==\n", "line 4"},
        {head + "#! slot 1 QUJ\n", "line 4"},
        {head + "#! slot 1 QQ==QQ==\n", "line 4"},
        {head + "#! slot 0 QUJD\n", "line 4"},
        {head + "#! reached 10\n#! end 4\n", "line 5"},
        {head + "#! frobnicate\n", "line 4"},
        {head + "#!\n", "line 4"},
        {head + "0 move 1 1\n1 jump\n#! end 3\n", "line 5"},
        {"0 move 1 1\n#! end 3\n", "not a replay"},
        {"", "not a replay"},
        {head + "#! option new-game\n#! option load 1\n", "a new game and a load"},
    };
    for (const auto& c : cases) {
        Replay replay;
        std::string message;
        EXPECT_FALSE(ParseReplay(c.text, replay, message)) << c.text;
        EXPECT_NE(message.find(c.named), std::string::npos) << c.text << " -> " << message;
    }
}

// Numbers 1, 2, 3, 5, 6, 7 and 12 exist. The new file takes 13, one past the highest, rather than
// filling the gap at 4, and with a limit of 5 only 5, 6, 7, 12 and 13 remain. Names that differ
// from the numbered pattern, even slightly, survive.
TEST(Replay, OnlyTheNewestReplaysStayInTheFolder) {
    const fs::path folder = TempFolder("replay-keep");
    for (int n : {1, 2, 3, 5, 6, 7, 12}) WriteAll(folder / ReplayFileName(n), "old\n");
    // Not replays: never touched.
    for (const char* other : {"savedata1.sav", "replay-notes.txt", "replay-000004.txt.part", "replay-.txt"})
        WriteAll(folder / other, "keep\n");
    ReplayRecorder recorder;
    ASSERT_TRUE(recorder.OpenNext(folder.string(), SampleHeader(), 5));
    EXPECT_EQ(fs::path(recorder.path()).filename(), ReplayFileName(13));
    // An empty recording finished at frame 0 must still load.
    recorder.Finish(0);

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"replay-.txt", "replay-000004.txt.part", ReplayFileName(5),
                                               ReplayFileName(6), ReplayFileName(7), ReplayFileName(12),
                                               ReplayFileName(13), "replay-notes.txt", "savedata1.sav"}));
    Replay replay;
    std::string message;
    EXPECT_TRUE(LoadReplay(recorder.path(), replay, message)) << message;
}

// Three ways for recording to fail. After the failure the game keeps calling Note, Flush and
// Finish for 100 frames, and those calls must not add to the report: exactly one line, containing
// the phrase, and recording() false at the end.
TEST(Replay, AFailedRecordingIsReportedOnceAndLetsPlayGoOn) {
    const fs::path folder = TempFolder("replay-failing");
    struct {
        const char* what;
        int writesBeforeFailure;
        std::string folder;
    } cases[] = {
        {"a full disk after the header", 1, folder.string()},
        {"a full disk at once", 0, folder.string()},
        {"a folder that is not there", 1, (folder / "missing").string()},
    };
    for (const auto& c : cases) {
        FailingFiles files;
        files.writesBeforeFailure = c.writesBeforeFailure;
        std::ostringstream report;
        ReplayRecorder recorder(files, &report);
        recorder.OpenNext(c.folder, SampleHeader(), 5);
        for (long f = 0; f < 100; ++f) {
            recorder.Note(f, Reading(static_cast<int>(f), 0, 0, 0, {}));
            recorder.Flush();
        }
        recorder.Finish(100);
        EXPECT_FALSE(recorder.recording()) << c.what;
        const std::string said = report.str();
        EXPECT_NE(said.find("goes on without recording"), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    }
}

TEST(ReplayDeathTest, ACrashNamesTheReplayLast) {
    // The handler writes the prepared text and passes the signal on to the
    // handler before it: the default kills the process, a sanitizer's
    // reports and exits with a failure.
    const auto diedOfIt = [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); };
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
        // The notice must appear on standard error for each of the three signals.
        EXPECT_EXIT(
            {
                platform::SetCrashNotice("this session's replay is /tmp/replay-000001.txt\n");
                ::raise(signal);
            },
            diedOfIt, "replay is /tmp/replay-000001.txt")
            << signal;
    }
}

TEST(Replay, ReplayOptionsThatWouldFightTheRecordingAreRefused) {
    // Each list holds the words after the program name, and the third word names the conflicting
    // option in failure messages.
    const std::vector<std::vector<std::string>> refused = {
        {"--replay", "r.txt", "--seed", "3"},     {"--replay", "r.txt", "--new-game"},
        {"--replay", "r.txt", "--load", "2"},     {"--replay", "r.txt", "--autoplay"},
        {"--replay", "r.txt", "--setting", "game_speed=30"},
        {"--record", "r.txt", "--no-record"},
    };
    for (const auto& words : refused) {
        std::vector<std::string> args = {"vantor-keep"};
        args.insert(args.end(), words.begin(), words.end());
        std::vector<char*> argv;
        // argv points into the strings held by args, which live until the end of the loop body,
        // past the ParseOptions call.
        for (std::string& a : args) argv.push_back(a.data());
        Options options;
        std::string message;
        bool help = false;
        // ParseOptions takes argc and argv as main receives them, with the program name first.
        EXPECT_FALSE(ParseOptions(static_cast<int>(argv.size()), argv.data(), options, message, help)) << words[2];
        EXPECT_NE(message.find("cannot be used"), std::string::npos) << message;
    }
}

TEST(Replay, AHeadlessSessionReplaysToTheSameWorldOnSlotsOfItsOwn) {
    // The session saves in slot 2 (system window, slot 2, セーブ), plays on
    // and loads it again from the title; the replay plays in another start
    // folder whose slot 2 holds something else entirely.
    const fs::path work = TempFolder("replay-headless");
    // Two start folders whose data entries link to the build's data, except save, which is a real
    // empty folder in each, so saves stay apart.
    for (const char* root : {"a", "b"}) {
        fs::create_directories(work / root / "data" / "save");
        for (const auto& entry : fs::directory_iterator(BuildPath("data")))
            if (entry.path().filename() != "save") fs::create_symlink(entry.path(), work / root / "data" / entry.path().filename());
    }
    WriteAll(work / "script", "20 tap escape\n"
                              "80 click 220 127\n"
                              "90 click 256 304\n"
                              "95 click 400 459\n"
                              "100 tap escape\n"
                              "110 click 300 480\n"
                              "140 click 400 390\n"
                              "240 tap escape\n"
                              "250 tap space\n");
    const std::string session = (work / "session.txt").string();
    // The recording run: seed 9, a new game, scripted input for 400 frames, the replay written to
    // session, and the world dumped at the end.
    ASSERT_EQ(RunGame("--headless --no-draw --root " + (work / "a").string() +
                      " --seed 9 --new-game --run --input " + (work / "script").string() + " --record " + session +
                      " --frames 400 --dump " + (work / "recorded.json").string()),
              0);
    // Folder b's slot 2 holds junk, so the replay's load can match the recording only if it uses
    // the slot contents stored in the replay rather than the local file.
    WriteAll(work / "b" / "data" / "save" / "savedata2.sav", "not a save");
    std::string errors;
    ASSERT_EQ(RunGame("--headless --no-draw --root " + (work / "b").string() + " --replay " + session + " --dump " +
                          (work / "replayed.json").string(),
                      &errors),
              0)
        << errors;
    // The two dumps must be equal byte for byte.
    EXPECT_EQ(ReadAll(work / "recorded.json"), ReadAll(work / "replayed.json"));
    // The replay must not have written its save into the local slot.
    EXPECT_EQ(ReadAll(work / "b" / "data" / "save" / "savedata2.sav"), "not a save") << "the replay wrote a slot";

    // Another version plays, and says so; a damaged file does not.
    std::string text = ReadAll(session);
    const auto version = text.find("#! version ");
    ASSERT_NE(version, std::string::npos);
    // Replaces the version line up to, but not including, its line feed, so the lines after it
    // stay intact.
    text.replace(version, text.find('\n', version) - version, "#! version 99");
    WriteAll(work / "other-version.txt", text);
    ASSERT_EQ(RunGame("--headless --no-draw --root " + (work / "b").string() + " --replay " +
                          (work / "other-version.txt").string() + " --dump " + (work / "other.json").string(),
                      &errors),
              0);
    // A replay from another version still plays, names that version on standard error, and reaches
    // the same world.
    EXPECT_NE(errors.find("version 99"), std::string::npos) << errors;
    EXPECT_EQ(ReadAll(work / "recorded.json"), ReadAll(work / "other.json"));
    // An unknown action after the header makes the replay fail to load. The run exits with status
    // 2, and the message names the line.
    WriteAll(work / "damaged.txt", text + "401 jump\n");
    EXPECT_EQ(RunGame("--headless --no-draw --replay " + (work / "damaged.txt").string(), &errors), 2);
    EXPECT_NE(errors.find("line "), std::string::npos) << errors;
}
