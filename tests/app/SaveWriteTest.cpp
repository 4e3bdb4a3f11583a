// Writing saves: the steps that keep the old slot whole until the new one
// is on the disk, and a failed save that tells the player and plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "sim/SaveGame.h"
#include "ui/GameDriver.h"
#include "ui/PopUps.h"
#include "world/FileReplace.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The machine's files with every step written down, and one step made to
// fail with a chosen error (a full disk, a refused folder) before it runs.
class RecordingFiles final : public platform::FileSystem {
public:
    std::vector<std::string> steps;
    std::map<std::string, std::errc> failAt;  // step name → error it gives

    std::error_code RemoveFile(const std::string& path) override {
        return Run("remove " + Name(path), [&] { return real().RemoveFile(path); });
    }
    std::error_code CreateNewFile(const std::string& path, int& handle) override {
        return Run("create " + Name(path), [&] { return real().CreateNewFile(path, handle); });
    }
    std::error_code WriteFile(int handle, std::string_view bytes) override {
        return Run("write", [&] { return real().WriteFile(handle, bytes); });
    }
    std::error_code SyncFile(int handle) override {
        return Run("sync", [&] { return real().SyncFile(handle); });
    }
    std::error_code CloseFile(int handle) override {
        return Run("close", [&] { return real().CloseFile(handle); });
    }
    std::error_code RenameFile(const std::string& from, const std::string& to) override {
        return Run("rename " + Name(from) + " " + Name(to), [&] { return real().RenameFile(from, to); });
    }
    std::error_code SyncFolder(const std::string& folder) override {
        return Run("sync folder " + Name(folder), [&] { return real().SyncFolder(folder); });
    }

private:
    static platform::FileSystem& real() { return platform::RealFileSystem(); }
    static std::string Name(const std::string& path) { return fs::path(path).filename().string(); }
    template <class Step>
    std::error_code Run(const std::string& step, Step&& step_) {
        steps.push_back(step);
        // The first word or two name the step: "write", "sync folder", "remove".
        for (const auto& [name, error] : failAt)
            if (step.rfind(name, 0) == 0) {
                // A failed close still gives the handle back, as the system does.
                if (name == "close") step_();
                return std::make_error_code(error);
            }
        return step_();
    }
};

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(VK_TEST_BINARY_DIR) / ("replace_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    fs::path dir_;
};

TEST_F(ReplaceFileTest, TheNewFileIsOnTheDiskBeforeItTakesTheOldOnesPlace) {
    const fs::path slot = dir_ / "savedata1.sav";
    WriteAll(slot, "old");
    // A save killed half-way left its temporary file behind.
    WriteAll(dir_ / "savedata1.sav.part", "half a save");
    RecordingFiles files;
    FileReplaceFailure failure;
    ASSERT_TRUE(ReplaceFile(slot.string(), "new", failure, files)) << failure.Describe();
    const std::string folder = dir_.filename().string();
    EXPECT_EQ(files.steps, (std::vector<std::string>{"remove savedata1.sav.part", "create savedata1.sav.part", "write",
                                                     "sync", "close", "rename savedata1.sav.part savedata1.sav",
                                                     "sync folder " + folder}));
    EXPECT_EQ(ReadAll(slot), "new");
    EXPECT_FALSE(fs::exists(dir_ / "savedata1.sav.part"));
}

// Whichever step fails, the slot holds the old game or, once renamed, the
// whole new one; no temporary file is left.
TEST_F(ReplaceFileTest, AFailedStepLeavesTheOldFileOrTheWholeNewOne) {
    struct Case {
        const char* step;
        FileStep failed;
        const char* slotAfter;
    };
    const Case cases[] = {
        {"remove", FileStep::RemoveStale, "old"}, {"create", FileStep::Create, "old"},
        {"write", FileStep::Write, "old"},        {"sync", FileStep::SyncFile, "old"},
        {"close", FileStep::Close, "old"},        {"rename", FileStep::Rename, "old"},
        {"sync folder", FileStep::SyncFolder, "new"},
    };
    for (const Case& k : cases) {
        const fs::path slot = dir_ / "savedata2.sav";
        WriteAll(slot, "old");
        RecordingFiles files;
        files.failAt[k.step] = std::errc::io_error;
        FileReplaceFailure failure;
        EXPECT_FALSE(ReplaceFile(slot.string(), "new", failure, files)) << k.step;
        EXPECT_EQ(failure.step, k.failed) << k.step;
        EXPECT_EQ(failure.error, std::errc::io_error) << k.step;
        EXPECT_NE(failure.Describe().find(dir_.filename().string()), std::string::npos) << failure.Describe();
        EXPECT_EQ(ReadAll(slot), k.slotAfter) << k.step;
        if (k.failed != FileStep::RemoveStale) {
            EXPECT_FALSE(fs::exists(dir_ / "savedata2.sav.part")) << k.step;
        }
    }
}

// A save played through the game's own screen, into the five slots of a
// folder of the test's own, standing in for the game's data folder.
class SaveWriteTest : public ui_test::GameDriverTest {
protected:
    void SetUp() override {
        GameDriverTest::SetUp();
        root_ = fs::path(VK_TEST_BINARY_DIR) / ("save_write_test_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "data/save");
    }
    void TearDown() override {
        platform::SetCurrentDir(VK_TEST_BINARY_DIR);
        platform::UseGameFolders({});
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        GameDriverTest::TearDown();
    }
    // A new game on the main screen, its opening report closed, time
    // running through reports; the slots are then the test's.
    void StartPlaying() {
        StartNewGame();
        Tap(platform::kKeyEscape);
        GameSetting::Get().stopOnReport = false;
        GameSetting::Get().autosaveSpan = 0;
        ASSERT_TRUE(platform::SetCurrentDir(root_.string()));
    }
    static std::vector<std::string> ReportBodies() {
        std::vector<std::string> bodies;
        for (const auto& w : SceneMng::Get().windows)
            if (auto* report = dynamic_cast<ReportPopUpWindow*>(w.get())) bodies.push_back(report->body);
        return bodies;
    }
    static void CloseReports() {
        for (const auto& w : SceneMng::Get().windows)
            if (auto* report = dynamic_cast<ReportPopUpWindow*>(w.get())) SceneMng::Get().CloseWindow(report);
    }
    // Days pass while reports stay open: the failure stops nothing.
    void PlayDays(std::uint32_t days) {
        WorldState& world = WorldState::Get();
        const std::uint32_t until = world.day + days;
        world.running = true;
        for (int i = 0; i < 40 * static_cast<int>(days) && world.day < until; ++i) StepPastChoices();
        world.running = false;
    }

    fs::path root_;
};

TEST_F(SaveWriteTest, AFailedSaveNamesTheSlotAndWhyAndTheGamePlaysOn) {
    StartPlaying();
    GameSetting::Get().saveFilePath = "data/save/savedata3.sav";
    ASSERT_TRUE(SaveGame());
    const std::string saved = ReadAll(root_ / "data/save/savedata3.sav");
    ASSERT_FALSE(saved.empty());

    struct Case {
        const char* what;
        std::function<void()> spoil;  // what happened to the folder since
        std::map<std::string, std::errc> failAt;
        const char* reason;
        bool oldSlotKept;
    };
    const fs::path save = root_ / "data/save";
    const Case cases[] = {
        {"a folder in the way of the temporary file",
         [&] { fs::create_directories(save / "savedata3.sav.part/inside"); }, {},
         "一時ファイルの場所にフォルダがあります。", true},
        {"a full disk", [] {}, {{"write", std::errc::no_space_on_device}}, "ディスクの空きが足りません。", true},
        {"a folder it may not write", [] {}, {{"create", std::errc::permission_denied}},
         "セーブフォルダに書き込む権限がありません。", true},
        {"a read-only disk", [] {}, {{"create", std::errc::read_only_file_system}}, "書き込みのできないディスクです。",
         true},
        {"the save folder replaced by a file",
         [&] {
             fs::remove_all(save);
             WriteAll(save, "not a folder");
         },
         {}, "セーブフォルダの場所にファイルがあります。", false},
        {"the save folder gone", [&] { fs::remove_all(save); }, {}, "セーブフォルダがありません。", false},
    };
    for (const Case& k : cases) {
        std::error_code ignored;
        fs::remove_all(save, ignored);
        fs::create_directories(save);
        WriteAll(save / "savedata3.sav", saved);
        k.spoil();
        CloseReports();
        Step();
        RecordingFiles files;
        files.failAt = k.failAt;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveGame(files)) << k.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("data/save/savedata3.sav"), std::string::npos) << k.what << ": " << log;

        EXPECT_EQ(ReportBodies(), std::vector<std::string>{std::string("スロット3にセーブできませんでした。\n") + k.reason})
            << k.what;
        if (k.oldSlotKept) {
            EXPECT_EQ(ReadAll(save / "savedata3.sav"), saved) << k.what;
        }
        EXPECT_FALSE(fs::is_regular_file(save / "savedata3.sav.part")) << k.what;
        const std::uint32_t day = WorldState::Get().day;
        PlayDays(3);
        EXPECT_EQ(WorldState::Get().day, day + 3) << k.what;
        EXPECT_FALSE(GameExit::Get().quit) << k.what;
    }
}

// An installed game: the slots live in the player's own folder, made on the
// first save; the paths the game shows and keeps stay the slots' names, and
// nothing lands beside the data.
TEST_F(SaveWriteTest, AnInstalledGameSavesIntoThePlayersOwnFolder) {
    StartPlaying();
    const fs::path user = root_ / "home/.local/share/vantor-keep";
    platform::UseGameFolders({root_.string(), user.string(), true});
    GameSetting::Get().saveFilePath = "data/save/savedata2.sav";
    EXPECT_FALSE(ReadSaveSlotSummary("data/save/savedata2.sav").present);

    ASSERT_TRUE(SaveGame());
    const fs::path slot = user / "save/savedata2.sav";
    const std::string saved = ReadAll(slot);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(fs::status(user / "save").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(user).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(root_ / "data/save/savedata2.sav"));
    EXPECT_NE(saved.find("data/save/savedata2.sav"), std::string::npos) << "the file names its slot as before";

    const std::uint32_t day = WorldState::Get().day;
    const SaveSlotSummary summary = ReadSaveSlotSummary("data/save/savedata2.sav");
    EXPECT_TRUE(summary.present && summary.readable);
    EXPECT_EQ(summary.day, day);

    // A killed save's leftover is cleared from there at the next start.
    WriteAll(user / "save/savedata2.sav.part", "half");
    RemoveStaleSaveFiles();
    EXPECT_FALSE(fs::exists(user / "save/savedata2.sav.part"));

    // A folder that cannot be made: the player is told, the game plays on.
    fs::rename(user, root_ / "kept");
    WriteAll(user, "a file where the folder belongs");
    CloseReports();
    Step();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveGame());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("making the folder " + (user / "save").string()), std::string::npos) << log;
    EXPECT_EQ(ReportBodies(),
              std::vector<std::string>{"スロット2にセーブできませんでした。\nセーブフォルダの場所にファイルがあります。"});
    PlayDays(2);
    EXPECT_EQ(WorldState::Get().day, day + 2);
    EXPECT_FALSE(GameExit::Get().quit);

    // The slot saved before loads back from the player's folder.
    fs::remove(user);
    fs::rename(root_ / "kept", user);
    std::string problem;
    ASSERT_TRUE(LoadGame(problem)) << problem;
    SceneMng::Get().DestroyAllWindows();
    EXPECT_EQ(WorldState::Get().day, day);
    EXPECT_EQ(GameSetting::Get().saveFilePath, "data/save/savedata2.sav");
}

// The autosave goes the same way: on its day the player hears of it.
TEST_F(SaveWriteTest, AFailedAutosaveIsReportedAndTheGamePlaysOn) {
    StartPlaying();
    GameSetting::Get().saveFilePath = "data/save/savedata5.sav";
    fs::remove_all(root_ / "data/save");
    GameSetting::Get().autosaveSpan = 30;
    PlayDays(31 - WorldState::Get().day);
    ASSERT_GE(WorldState::Get().day, 31u);
    const std::vector<std::string> bodies = ReportBodies();
    EXPECT_NE(std::find(bodies.begin(), bodies.end(), "スロット5にセーブできませんでした。\nセーブフォルダがありません。"),
              bodies.end());
    EXPECT_FALSE(GameExit::Get().quit);
}

}  // namespace
