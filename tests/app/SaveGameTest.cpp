#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "screens/SettingEffects.h"
#include "sim/Choices.h"
#include "sim/GameState.h"
#include "sim/Invariants.h"
#include "sim/NewGame.h"
#include "sim/ResearchEvents.h"
#include "sim/WarfareEvents.h"
#include "sim/SaveGame.h"
#include "ui/SceneMng.h"
#include "app/WorldDump.h"
#include "app/SaveFileSupport.h"
#include "ui/GameDriver.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/NewWorld.h"
#include "world/DataLists.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

namespace fs = std::filesystem;

// A named pipe in a slot's place, watched: should the game open it for
// reading (and wait there for a writer for ever), the watch opens it for
// writing, so the test goes on and says so instead of hanging.
class PipeWatch {
public:
    explicit PipeWatch(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        thread_ = std::thread([this] {
            while (!done_) {
                // Succeeds only while a reader holds the pipe open.
                const int handle = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (handle >= 0) {
                    struct stat what {};
                    if (::fstat(handle, &what) == 0 && S_ISFIFO(what.st_mode)) opened_ = true;
                    ::close(handle);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~PipeWatch() {
        done_ = true;
        thread_.join();
    }
    bool Made() const { return made_; }
    bool OpenedByTheGame() const { return opened_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

// What else may stand in a slot's place: a folder, a loop of links, a link
// to nothing. The game can read none of them.
void MakeOddSlots(const std::string& folder, const std::string& loop, const std::string& dangling) {
    fs::create_directories(folder);
    fs::create_symlink(fs::path(loop).filename(), loop);
    fs::create_symlink("gone.sav", dangling);
}

// `look` run by a player without the superuser's right to read every
// file: itself when the tests run as such a player, else in a child process
// that becomes "nobody". Gives what `look` gives (0-99).
int AsAPlayer(const std::function<int()>& look) {
    if (::geteuid() != 0) return look();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(look());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 101;
    return WEXITSTATUS(status);
}

class SaveGameTest : public save_test::SavedGameTest {
protected:
    // A game some months in (longer than the reading tests' game), saved to
    // `slot`.
    void PlayAndSave(const std::string& slot) {
        StartNewGame();
        Tap(platform::kKeyEscape);
        GameSetting::Get().stopOnReport = false;
        WorldState::Get().running = true;
        for (int i = 0; i < 12 * 120 && WorldState::Get().day < 100; ++i) Step();
        WorldState::Get().running = false;
        GameSetting::Get().saveFilePath = slot;
        ASSERT_TRUE(SaveGame());
        // A load replaces every record the windows point into; the loading
        // scene starts from an empty screen, and so do the loads here.
        SceneMng::Get().DestroyAllWindows();
    }
    // The world without what belongs to the screen (open windows hold
    // time), without the areas' strategic advantage, which a load
    // recomputes from the regiments, and without the message log, which a
    // save does not keep (a loaded game starts a log of its own).
    static nlohmann::json World() {
        nlohmann::json world = DumpWorld(DumpContext{});
        for (const char* key : {"windows", "modal", "frame", "seed", "running", "time_stop"}) world.erase(key);
        for (auto& area : world["areas"]) area.erase("strategic_advantage");
        world["events"].erase("messages");
        return world;
    }
};

TEST_F(SaveGameTest, AGameComesBackAsItWasSaved) {
    const std::string slot = Slot("savedata1.sav");
    PlayAndSave(slot);
    const nlohmann::json before = World();
    ASSERT_GT(WorldState::Get().day, 0u);

    GameSetting::Get().autosaveSpan = 0;
    GameSetting::Get().saveFilePath = slot;
    std::string problem;
    ASSERT_TRUE(LoadGame(problem)) << problem;
    EXPECT_EQ(problem, "");
    const nlohmann::json after = World();
    for (const auto& [key, value] : before.items()) EXPECT_EQ(after[key], value) << "section " << key;
    EXPECT_FALSE(fs::exists(slot + ".part")) << "the file is moved into place";

    // Saving what was loaded gives the same bytes.
    const std::string again = Slot("savedata2.sav");
    GameSetting::Get().saveFilePath = again;
    ASSERT_TRUE(SaveGame());
    const std::string bytesA = Bytes(slot), bytesB = Bytes(again);
    // The settings at the front name the slot; the rest must agree.
    EXPECT_EQ(bytesA.size() - slot.size(), bytesB.size() - again.size());
    EXPECT_EQ(bytesA.substr(bytesA.size() - 2000), bytesB.substr(bytesB.size() - 2000));
}

// A regiment changes its table row only when it is weighed at the front, and
// the doctrines work only there: after the technology and a doctrine moved
// on, a resting regiment keeps its old row and a front one its doctrine
// bonus, and a load gives both back as they were, not as today's research
// would make them.
TEST_F(SaveGameTest, RegimentsComeBackWithTheRowsAndBonusesTheyHad) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    GameSetting::Get().stopOnReport = false;
    WorldState::Get().running = true;
    for (int i = 0; i < 12 * 120 && WorldState::Get().day < 30; ++i) Step();
    // The east's first regiment rests (as if it had marched back), on the
    // row of the first infantry level.
    Regiment& resting = *EastArea().regiments.front();
    ASSERT_EQ(resting.regimentClass, kClassInfantry);
    resting.rear = kRegimentRear;
    ResearchMng& research = ResearchMng::Get();
    research.points[kStoreInfantry] = 3.0 * kPointsPerLevel;
    research.progress[1] = kDoctrineDone;  // 戦列戦闘: the infantry's blows x 1.1
    WorldState::Get().running = false;
    // The day's weighing of each front, as play does it.
    for (RegionOrgan* area : Areas()) warfare::KingdomStrength(*area, 100);

    bool oldRowAtRest = false, bonusAtFront = false;
    for (RegionOrgan* area : Areas())
        for (const auto& r : area->regiments) {
            if (r->regimentClass != kClassInfantry) continue;
            if (r->rear == kRegimentRear && r->specIndex < research.RowForClass(kClassInfantry, 3)) oldRowAtRest = true;
            if (r->rear == kRegimentFront && r->melee != RegimentSpecTable::Get().Row(r->specIndex).melee)
                bonusAtFront = true;
        }
    ASSERT_TRUE(oldRowAtRest) << "no infantry regiment rests with an older row";
    ASSERT_TRUE(bonusAtFront) << "no infantry regiment at the front carries the doctrine";

    const std::string slot = Slot("savedata1.sav");
    GameSetting::Get().saveFilePath = slot;
    ASSERT_TRUE(SaveGame());
    SceneMng::Get().DestroyAllWindows();
    const nlohmann::json before = World();
    std::string problem;
    ASSERT_TRUE(LoadGame(problem)) << problem;
    const nlohmann::json after = World();
    EXPECT_EQ(after["areas"], before["areas"]);
}

// A choice open when the game is saved holds time; the save keeps neither
// the choice nor the hold, so the loaded game runs on.
TEST_F(SaveGameTest, AGameSavedWithAChoiceOpenLoadsRunning) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    GameSetting::Get().stopOnReport = false;
    WorldState::Get().running = true;
    Step(24);
    GameSetting::Get().saveFilePath = Slot("savedata1.sav");
    std::vector<Character*> generals = CharacterMng::Get().CollectBySubType(kRankGeneral);
    ASSERT_FALSE(generals.empty());
    Choices::Raise(MakeDoctrineProposal(*generals[0], 1));
    Step();
    ASSERT_GE(SceneMng::Get().CountWindows("SelectOrderPopUpWindow"), 1);
    ASSERT_GT(WorldState::Get().timeStop, 0);
    ASSERT_TRUE(SaveGame());
    SceneMng::Get().DestroyAllWindows();

    std::string problem;
    ASSERT_TRUE(LoadGame(problem)) << problem;
    EXPECT_EQ(WorldState::Get().timeStop, 0);
    EXPECT_TRUE(Choices::Pending().empty());
}

TEST_F(SaveGameTest, ACourtshipAndTheChildrenComeBackWithTheGame) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    WorldState& world = WorldState::Get();
    std::vector<Character*> women;
    for (const auto& c : world.kingdom)
        if (c->sex == kSexFemale && c->PostOf() == kPostNone && c->RoleKind() == kRolePolitician) women.push_back(c.get());
    ASSERT_GE(women.size(), 2u);
    Character& lateWife = *women[0];
    Character& lady = *women[1];
    // A widower courting again: two children of his late wife, and a lady at 友好.
    MarshalState& marshal = MarshalState::Get();
    marshal.relations.push_back(Tie{lateWife.id, kTieMarshalSpouse, 3});
    Character& son = *CreateMarshalChildCharacter(lateWife);
    Character& daughter = *CreateMarshalChildCharacter(lateWife);
    son.age = 7;
    daughter.age = 13;
    lateWife.SetTrait(kTraitDead);
    lateWife.RemoveFromPlay();
    ASSERT_EQ(marshal.Spouse(), nullptr);
    marshal.relations.push_back(Tie{lady.id, kTiePersonal, 1});
    const std::vector<int> childIds{son.id, daughter.id};
    const int lateWifeId = lateWife.id, ladyId = lady.id;  // the load makes new people

    // Some days on, short of the first month's love event.
    GameSetting::Get().stopOnReport = false;
    world.running = true;
    for (int i = 0; i < 12 * 40 && world.day < 20; ++i) Step();
    world.running = false;
    const std::string slot = Slot("savedata3.sav");
    GameSetting::Get().saveFilePath = slot;
    ASSERT_TRUE(SaveGame());
    SceneMng::Get().DestroyAllWindows();  // the loading scene starts from an empty screen
    const nlohmann::json before = World();
    std::string problem;
    ASSERT_TRUE(LoadGame(problem)) << problem;
    const nlohmann::json after = World();
    for (const auto& [key, value] : before.items()) EXPECT_EQ(after[key], value) << "section " << key;

    const MarshalState& loaded = MarshalState::Get();
    ASSERT_EQ(WorldState::Get().children.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Character& child = *WorldState::Get().children[i];
        EXPECT_EQ(child.id, childIds[i]);
        EXPECT_EQ(child.RoleKind(), kRoleMarshalChild);
        EXPECT_EQ(child.MotherId(), lateWifeId);
        EXPECT_EQ(loaded.FamilyKind(&child), kTieMarshalChild);
    }
    const Character* courted = WorldState::Get().FindCharacter(ladyId);
    ASSERT_NE(courted, nullptr);
    EXPECT_EQ(loaded.RelationLevel(courted), 1);
    EXPECT_EQ(loaded.Spouse(), nullptr);
    EXPECT_EQ(after["lists"]["children"], nlohmann::json(childIds));
}

TEST_F(SaveGameTest, DamagedOrMissingFilesLoadNothingAndKeepTheSettings) {
    const std::string slot = Slot("savedata1.sav");
    PlayAndSave(slot);
    const std::string bytes = Bytes(slot);

    struct Case {
        const char* what;
        std::string content;
    };
    const size_t people = WorldState::Get().kingdom.size();
    const Case cases[] = {
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"cut inside the settings", bytes.substr(0, 10)},
        {"empty", ""},
    };
    for (const Case& k : cases) {
        const std::string path = Slot(std::string("damaged_") + std::to_string(&k - cases) + ".sav");
        Write(path, k.content);
        GameSetting::Get().saveFilePath = path;
        GameSetting::Get().gameSpeed = 18;
        std::string problem;
        EXPECT_FALSE(LoadGame(problem)) << k.what;
        EXPECT_NE(problem, "") << k.what;
        EXPECT_EQ(GameSetting::Get().saveFilePath, path) << k.what;
        EXPECT_EQ(GameSetting::Get().gameSpeed, 18) << k.what;
        EXPECT_FALSE(GameExit::Get().quit) << k.what << ": a damaged file does not stop the game";
        EXPECT_EQ(WorldState::Get().kingdom.size(), people) << k.what << ": the game in play stays, not the half-read one";
    }

    GameSetting::Get().saveFilePath = Slot("nothing_here.sav");
    std::string problem;
    EXPECT_FALSE(LoadGame(problem));
    EXPECT_EQ(problem, "") << "a missing slot is no error";
    EXPECT_FALSE(fs::exists(Slot("nothing_here.sav")));
}

// The title reads only the start of each slot: whether a file is there,
// and the date it was saved on when that much can be read.
TEST_F(SaveGameTest, ASlotSummaryReadsTheDateFromTheStartOfTheFile) {
    const std::string slot = Slot("savedata1.sav");
    PlayAndSave(slot);
    const std::uint32_t day = WorldState::Get().day;
    const std::string bytes = Bytes(slot);
    Write(Slot("half.sav"), bytes.substr(0, bytes.size() / 2));
    Write(Slot("ten.sav"), bytes.substr(0, 10));

    struct Case {
        std::string path;
        bool present, readable;
        std::uint32_t day;
    };
    PipeWatch pipe(Slot("pipe.sav"));
    ASSERT_TRUE(pipe.Made());
    MakeOddSlots(Slot("folder.sav"), Slot("loop.sav"), Slot("dangling.sav"));
    // Anything that stands in a slot's place but cannot be read is shown as
    // such, never as an empty slot that a save could fill unawares.
    const Case cases[] = {
        {slot, true, true, day},
        {Slot("half.sav"), true, true, day},  // damaged further on: the load will say so
        {Slot("ten.sav"), true, false, 0},
        {Slot("none.sav"), false, false, 0},
        {Slot("pipe.sav"), true, false, 0},
        {Slot("folder.sav"), true, false, 0},
        {Slot("loop.sav"), true, false, 0},
        {Slot("dangling.sav"), true, false, 0},
    };
    for (const Case& k : cases) {
        testing::internal::CaptureStderr();
        const SaveSlotSummary summary = ReadSaveSlotSummary(k.path);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(summary.present, k.present) << k.path;
        EXPECT_EQ(summary.readable, k.readable) << k.path;
        if (k.readable) {
            EXPECT_EQ(summary.day, k.day) << k.path;
        }
        // Why a slot cannot be opened is for a bug report.
        const bool refused = k.present && k.path != Slot("ten.sav") && !k.readable;
        EXPECT_EQ(told.find(k.path) != std::string::npos, refused) << k.path << ": " << told;
    }
    EXPECT_FALSE(pipe.OpenedByTheGame()) << "the title waited on a named pipe";

    // A save the player may not read is there all the same: shown as
    // "空き", a save to it would replace a game unawares.
    Write(Slot("locked.sav"), bytes);
    fs::permissions(Slot("locked.sav"), fs::perms::none);
    const int seen = AsAPlayer([&] {
        const SaveSlotSummary summary = ReadSaveSlotSummary(Slot("locked.sav"));
        GameSetting::Get().saveFilePath = Slot("locked.sav");
        LoadFailure failure;
        const bool loaded = LoadGame(failure);
        return (summary.present ? 1 : 0) | (summary.readable ? 2 : 0) | (loaded ? 4 : 0) |
               (failure.refusal == platform::ReadRefusal::kDenied ? 8 : 0);
    });
    EXPECT_EQ(seen, 1 | 8) << "present 1, readable 2, loaded 4, refused for want of the right 8";
}

// A save over something that is not a file replaces it (a named pipe, a
// link) or fails and says so (a folder); it never writes through it.
TEST_F(SaveGameTest, ASaveReplacesWhatStandsInItsSlotWithoutWritingThroughIt) {
    const std::string slot = Slot("savedata1.sav");
    PlayAndSave(slot);
    const std::string bytes = Bytes(slot);
    PipeWatch pipe(Slot("pipe.sav"));
    ASSERT_TRUE(pipe.Made());
    MakeOddSlots(Slot("folder.sav"), Slot("loop.sav"), Slot("dangling.sav"));
    for (const char* name : {"pipe.sav", "loop.sav", "dangling.sav"}) {
        GameSetting::Get().saveFilePath = Slot(name);
        EXPECT_TRUE(SaveGame()) << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Slot(name)))) << name;
        // The whole game; only the path it names at its front differs.
        EXPECT_EQ(Bytes(Slot(name)).size() - Slot(name).size(), bytes.size() - slot.size()) << name;
    }
    EXPECT_FALSE(fs::exists(Slot("gone.sav"))) << "the link was replaced, not followed";
    EXPECT_FALSE(pipe.OpenedByTheGame());
    GameSetting::Get().saveFilePath = Slot("folder.sav");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveGame());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_directory(Slot("folder.sav")));
}

// A load that fails, whether the file is missing or damaged, puts back the
// slot that was in use and has a message for the player; one that works
// keeps the loaded slot.
TEST_F(SaveGameTest, AFailedLoadKeepsTheSlotInUse) {
    const std::string slot = Slot("savedata1.sav");
    PlayAndSave(slot);
    const std::string bytes = Bytes(slot);
    Write(Slot("half.sav"), bytes.substr(0, bytes.size() / 2));

    PipeWatch pipe(Slot("pipe.sav"));
    ASSERT_TRUE(pipe.Made());
    MakeOddSlots(Slot("folder.sav"), Slot("loop.sav"), Slot("dangling.sav"));

    struct Case {
        std::string path;
        const char* notice;  // what the title's report says
    };
    const Case cases[] = {
        {Slot("half.sav"), "のデータの途中で切れています"},
        {Slot("none.sav"), "にセーブデータがありません"},
        // Something there that cannot be read is not "no save".
        {Slot("pipe.sav"), "ファイルではありません"},
        {Slot("folder.sav"), "フォルダがあります"},
        {Slot("loop.sav"), "ファイルを開けませんでした"},
        {Slot("dangling.sav"), "ファイルではありません"},
    };
    for (const Case& k : cases) {
        GameSetting::Get().saveFilePath = "data/save/savedata3.sav";
        RequestLoad(k.path);
        EXPECT_EQ(SceneMng::Get().requestedSceneId, kSceneLoadGame);
        SceneMng::Get().requestedSceneId = SceneMng::Get().currentSceneId;
        std::string notice;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadRequestedGame(notice)) << k.path;
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(GameSetting::Get().saveFilePath, "data/save/savedata3.sav") << k.path;
        EXPECT_NE(notice.find(k.notice), std::string::npos) << k.path << ": " << notice;
        EXPECT_EQ(told.find(k.path) != std::string::npos, k.path != Slot("none.sav")) << told;
    }
    EXPECT_FALSE(pipe.OpenedByTheGame()) << "the load waited on a named pipe";
    RequestLoad(slot);
    SceneMng::Get().requestedSceneId = SceneMng::Get().currentSceneId;
    std::string notice;
    ASSERT_TRUE(LoadRequestedGame(notice));
    EXPECT_EQ(GameSetting::Get().saveFilePath, slot);
    EXPECT_EQ(notice, "");
}

// --check-invariants watches one checker over a whole session: a new game
// or an earlier save put in play is another game, whose people may bear the
// same ids with smaller knowledge counters than the last game's. Within one
// game a counter that falls is still caught.
TEST_F(SaveGameTest, TheInvariantCheckerWatchesTheGameInPlay) {
    const std::string slot = Slot("savedata1.sav");
    PlayAndSave(slot);
    struct Case {
        const char* what;
        std::function<void()> putInPlay;
        bool broken;
    };
    const Case cases[] = {
        {"an earlier save loaded",
         [&] {
             GameSetting::Get().saveFilePath = slot;
             std::string problem;
             ASSERT_TRUE(LoadGame(problem)) << problem;
         },
         false},
        {"a new game",
         [] {
             GameState::StartFresh();
             BuildNewWorld();
         },
         false},
        {"the same game, a counter lowered", [] { WorldState::Get().kingdom.front()->knowledge[0] -= 1; }, true},
    };
    for (const Case& k : cases) {
        GameSetting::Get().saveFilePath = slot;
        std::string problem;
        ASSERT_TRUE(LoadGame(problem)) << problem;
        InvariantChecker checker;
        ASSERT_EQ(checker.Check(), "") << k.what;
        // The player learns about everyone in this game.
        for (const auto& c : WorldState::Get().kingdom) c->knowledge[0] += 50;
        ASSERT_EQ(checker.Check(), "") << k.what;
        k.putInPlay();
        const std::string found = checker.Check();
        EXPECT_EQ(found.find("knowledge counter 0 fell") != std::string::npos, k.broken) << k.what << ": " << found;
    }
}

TEST_F(SaveGameTest, ASlotThatCannotBeWrittenKeepsItsOldFile) {
    const std::string slot = Slot("savedata1.sav");
    PlayAndSave(slot);
    const auto size = fs::file_size(slot);
    GameSetting::Get().saveFilePath = Slot("no_such_folder/savedata1.sav");
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(fs::file_size(slot), size);
}

}  // namespace
