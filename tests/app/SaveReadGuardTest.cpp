// Save files that would load an impossible world, a save path that names
// another file, and what the player is told of a refused file.
#include <climits>
#include <cstring>
#include <limits>
#include <functional>

#include "app/Autoplay.h"
#include "app/SaveFileSupport.h"
#include "sim/GameState.h"
#include "screens/SettingEffects.h"
#include "sim/NewGame.h"
#include "world/Character.h"
#include "world/DevilKingdomState.h"
#include "world/GameExit.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

namespace {

using save_test::SavedGameTest;
namespace fs = std::filesystem;

Character* FirstKingdomPerson(const std::function<bool(const Character&)>& which) {
    for (const auto& c : WorldState::Get().kingdom)
        if (which(*c)) return c.get();
    return nullptr;
}

// Each case spoils one thing in the game in play and saves it: the writer
// checks nothing, so the file holds exactly that damage. Reading it back
// must refuse it, name the part, stop nothing and change nothing.
TEST_F(SavedGameTest, FilesHoldingAnImpossibleWorldAreRefused) {
    const std::string good = Slot("good.sav");
    PlayAndSave(good);

    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* part;
    };
    const Case cases[] = {
        {"game speed 0", [] { GameSetting::Get().gameSpeed = 0; }, "設定"},
        {"game speed -1", [] { GameSetting::Get().gameSpeed = -1; }, "設定"},
        {"game speed 100000", [] { GameSetting::Get().gameSpeed = 100000; }, "設定"},
        {"a sub-tick past the day", [] { WorldState::Get().subTick = INT_MAX; }, "日付"},
        {"friendliness base -2147483648",
         [] { WorldState::Get().kingdom[3]->friendlinessBase = INT_MIN; }, "人物"},
        {"role kind 2147483647", [] { WorldState::Get().kingdom[5]->role->roleKind = INT_MAX; }, "人物"},
        {"a tie to nobody (stopped the game days later)",
         [] { WorldState::Get().kingdom[7]->ties.push_back(Tie{99999, kTiePersonal, 2}); }, "人物"},
        {"a one-sided spouse tie",
         [] {
             Character* wife = FirstKingdomPerson([](const Character& c) { return c.SpouseId() != -1; });
             ASSERT_NE(wife, nullptr);
             std::erase_if(wife->ties, [](const Tie& t) { return t.kind == kTieSpouse; });
         },
         "人物"},
        {"the player married to his own daughter",
         [] {
             Character* lady = FirstKingdomPerson(
                 [](const Character& c) { return c.sex == kSexFemale && c.SpouseId() == -1 && !c.HasLeft(); });
             ASSERT_NE(lady, nullptr);
             MarshalState::Get().relations.push_back(Tie{lady->id, kTieMarshalChild, kLevelNormal});
             MarshalState::Get().relations.push_back(Tie{lady->id, kTieMarshalSpouse, kLevelNormal});
         },
         "人物"},
        // Fame times assets weighs a camp: a fame below zero turned an
        // area's share of it negative.
        {"a person of the east with fame below zero",
         [] {
             Character* easterner = FirstKingdomPerson(
                 [](const Character& c) { return c.region == kRegionEast && c.assets > 0; });
             ASSERT_NE(easterner, nullptr);
             easterner->fame = -1000000;
         },
         "官職と部隊"},
        {"a departed merchant neither dead nor retired",
         [] {
             Character* merchant =
                 FirstKingdomPerson([](const Character& c) { return c.RoleKind() == kRoleMerchant; });
             ASSERT_NE(merchant, nullptr);
             WorldState::Get().MoveCharacter(merchant, WorldState::Get().departed);
         },
         "人物"},
        {"a governor of the wrong region", [] { std::swap(EastArea().governor, WestArea().governor); }, "官職と部隊"},
        {"a regiment listing a stranger as officer",
         [] {
             ASSERT_FALSE(EastArea().regiments.empty());
             EastArea().regiments[0]->officers.push_back(WorldState::Get().kingdom[0]->id);
         },
         "官職と部隊"},
        {"loss above 100 %", [] { EastArea().regiments[0]->loss = 10001; }, "地方"},
        {"a demon strength below 5", [] { DevilKingdomState::Get().strength[1] = 4; }, "魔王領"},
        {"an infinite treasury", [] { FinanceState::Get().treasury = std::numeric_limits<double>::infinity(); }, "財政"},
        // The refresh after reading found no equipment row for infantry at
        // technology level 0 and stopped the program with exit code 2.
        {"infantry technology at level 0", [] { ResearchMng::Get().points[kStoreInfantry] = 100; }, "部隊と技術"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string problem;
        GameSetting::Get().saveFilePath = good;
        ASSERT_TRUE(LoadGame(problem)) << problem;
        k.spoil();
        const std::string path = Slot("spoilt.sav");
        GameSetting::Get().saveFilePath = path;
        ASSERT_TRUE(SaveGame());
        SceneMng::Get().DestroyAllWindows();
        // A sound game in play (the spoilt one could overflow in the dump).
        GameSetting::Get().saveFilePath = good;
        ASSERT_TRUE(LoadGame(problem)) << problem;
        GameSetting::Get().saveFilePath = path;
        const GameSetting settings = GameSetting::Get();
        const nlohmann::json world = World();
        const std::string bytes = Bytes(path);

        LoadFailure failure;
        EXPECT_FALSE(LoadGame(failure));
        EXPECT_EQ(failure.part, k.part) << failure.detail;
        EXPECT_NE(failure.detail.find(path), std::string::npos) << failure.detail;
        EXPECT_FALSE(GameExit::Get().quit) << GameExit::Get().reason;
        EXPECT_TRUE(World() == world) << "the game in play is the one before the load";
        EXPECT_EQ(GameSetting::Get().gameSpeed, settings.gameSpeed);
        EXPECT_EQ(GameSetting::Get().saveFilePath, path);
        EXPECT_EQ(Bytes(path), bytes) << "the file is left as it was";
        GameExit::Get().Reset();
    }
}

// The settings at the front of the file name a save path; later saves go
// back to the file that was loaded whatever it says, so a file cannot aim
// the next save at a data list, a folder outside the game's, a missing
// folder or another slot (which the player expects untouched).
TEST_F(SavedGameTest, LaterSavesGoToTheFileThatWasLoaded) {
    const std::string slot = Slot("savedata4.sav");
    PlayAndSave(slot);
    const std::string bytes = Bytes(slot);
    // The path is the settings' last field: 6 ints and a byte before it.
    constexpr size_t kPathAt = 4 + 4 + 1 + 4 + 4 + 4;
    std::int32_t length = 0;
    std::memcpy(&length, bytes.data() + kPathAt, 4);
    ASSERT_EQ(static_cast<size_t>(length), slot.size());
    const std::string list = BuildPath("data/list/familynamelist.csv");
    const std::string listBytes = Bytes(list);
    ASSERT_FALSE(listBytes.empty());

    for (const std::string& named : {std::string("data/list/familynamelist.csv"), list, Slot("elsewhere.sav"),
                                     std::string("data/save/savedata2.sav"), Slot("no_such_folder/x.sav")}) {
        SCOPED_TRACE(named);
        std::string crafted = bytes.substr(0, kPathAt);
        const std::int32_t size = static_cast<std::int32_t>(named.size());
        crafted.append(reinterpret_cast<const char*>(&size), 4);
        crafted += named;
        crafted += bytes.substr(kPathAt + 4 + slot.size());
        Write(slot, crafted);

        GameSetting::Get().saveFilePath = slot;
        std::string problem;
        ASSERT_TRUE(LoadGame(problem)) << problem;
        EXPECT_EQ(GameSetting::Get().saveFilePath, slot);
        ASSERT_TRUE(SaveGame());
        EXPECT_EQ(Bytes(slot), bytes) << "saved back where it came from, naming itself";
        SceneMng::Get().DestroyAllWindows();
    }
    EXPECT_EQ(Bytes(list), listBytes);
    EXPECT_FALSE(fs::exists(Slot("elsewhere.sav")));
}

// What the player reads: the slot and the damaged part in Japanese, the
// technical detail on standard error only.
TEST_F(SavedGameTest, ARefusalSaysWhichPartIsDamaged) {
    const std::string good = Slot("good.sav");
    PlayAndSave(good);
    const std::string bytes = Bytes(good);
    // Spoils a person's friendliness base where the writer put it.
    const std::string spoiltPerson = [&] {
        std::string problem;
        EXPECT_TRUE(LoadGame(problem)) << problem;
        WorldState::Get().kingdom[1]->friendlinessBase = 101;
        GameSetting::Get().saveFilePath = Slot("person.sav");
        EXPECT_TRUE(SaveGame());
        SceneMng::Get().DestroyAllWindows();
        return Bytes(Slot("person.sav"));
    }();

    struct Case {
        const char* what;
        std::string content;
        std::string told;
    };
    const Case cases[] = {
        {"empty", "", "ファイルが空です。"},
        {"cut inside the settings", bytes.substr(0, 10), "ファイルが設定のデータの途中で切れています。"},
        {"cut inside the events", bytes.substr(0, save_test::BlockStart(bytes) - 2),
         "ファイルがイベントのデータの途中で切れています。"},
        {"a damaged person", spoiltPerson, "人物のデータが壊れています。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = Slot("damaged.sav");
        Write(path, k.content);
        GameSetting::Get().saveFilePath = "data/save/savedata3.sav";
        RequestLoad(path);
        SceneMng::Get().requestedSceneId = SceneMng::Get().currentSceneId;
        std::string notice;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadRequestedGame(notice));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(notice, path + "のセーブデータを読み込めませんでした。\n" + k.told);
        EXPECT_NE(log.find("cannot load " + path), std::string::npos) << log;
        EXPECT_EQ(GameSetting::Get().saveFilePath, "data/save/savedata3.sav");
    }
}

// The whole way a player meets it: the load asked for while a game runs, a
// damaged file, then the title with the report; the slot file and the
// game in memory are as they were.
TEST_F(SavedGameTest, ARefusedLoadGoesBackToTheTitleAndChangesNothing) {
    const std::string path = Slot("savedata2.sav");
    PlayAndSave(path);
    std::string bytes = Bytes(path);
    bytes.resize(bytes.size() * 2 / 3);
    Write(path, bytes);
    const auto inMemory = [] {
        nlohmann::json world = World();
        world.erase("scene");
        return world;
    };
    const nlohmann::json world = inMemory();
    const std::uint32_t day = WorldState::Get().day;

    testing::internal::CaptureStderr();
    RequestLoad(path);
    SceneMng& scenes = SceneMng::Get();
    for (int i = 0; i < 10 && !(scenes.currentSceneId == kSceneTitle && scenes.CountWindows("ReportPopUpWindow")); ++i)
        Step();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(scenes.currentSceneId, kSceneTitle);
    ASSERT_EQ(scenes.CountWindows("ReportPopUpWindow"), 1);
    const auto& report = static_cast<const ReportPopUpWindow&>(*scenes.windows.back());
    EXPECT_EQ(report.body.rfind(path + "のセーブデータを読み込めませんでした。\n", 0), 0u) << report.body;
    EXPECT_EQ(report.body.find("("), std::string::npos) << "no technical detail in the box";
    EXPECT_EQ(Bytes(path), bytes);
    EXPECT_EQ(WorldState::Get().day, day);
    EXPECT_TRUE(inMemory() == world);
    EXPECT_FALSE(GameExit::Get().quit);
}

// The checks must never refuse a file the game wrote. A save can come at any
// frame of a day (the system window's save between frames, the autosave in
// the middle of one), with orders and choices under way: a game played with
// orders is saved every few frames and each file read into a game of its
// own, while the game in play waits aside and goes on.
TEST_F(SavedGameTest, SavesMadeAtAnyFrameOfAGameWithOrdersLoad) {
    StartNewGame();
    MarshalState::Get().influence = 100000;  // orders every day
    GameSetting::Get().stopOnReport = false;
    Autoplayer player(11, AutoplayMode::kOrders);
    const std::string path = Slot("any_frame.sav");
    SceneMng& scenes = SceneMng::Get();
    int loads = 0;
    for (long frame = 0; frame < 100000 && WorldState::Get().day < 240; ++frame) {
        Input().Update(player.NextFrame());
        scenes.DispatchInput();
        if (scenes.currentScene) scenes.currentScene->Update();
        scenes.UpdateWindows();
        scenes.EndOfFrame();
        scenes.SwitchSceneIfRequested();
        if (frame % 11 != 0 || scenes.currentSceneId != kSceneInGame) continue;
        GameSetting::Get().saveFilePath = path;
        ASSERT_TRUE(SaveGame());
        std::unique_ptr<GameState> inPlay = GameState::StartFreshKeepingOld();
        LoadFailure failure;
        const bool loaded = LoadGame(failure);
        GameState::PutBack(std::move(inPlay));
        ASSERT_TRUE(loaded) << "day " << WorldState::Get().day << ", sub-tick " << WorldState::Get().subTick << ": "
                            << failure.detail;
        ++loads;
    }
    EXPECT_GE(loads, 240 * 12 / 11 - 10);
    EXPECT_GE(player.chosenOrders(), 30);
}

}  // namespace
