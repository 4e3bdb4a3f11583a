#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "app/WorldDump.h"
#include "sim/Battle.h"
#include "sim/Choices.h"
#include "sim/CoreEvents.h"
#include "sim/Endings.h"
#include "sim/GameState.h"
#include "sim/GameUi.h"
#include "sim/History.h"
#include "sim/Reports.h"
#include "support/TestWorld.h"
#include "ui/Screens.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/DevilKingdomState.h"
#include "world/PostHolders.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldNotices.h"

namespace {

// A game in which every record has moved away from its start.
void PlayAWhile() {
    WorldState& world = WorldState::Get();
    world.kingdom.push_back(std::make_unique<Character>());
    world.kingdom.back()->SetRole(std::make_unique<Politician>());
    world.day = 777;
    world.subTick = 5;
    world.running = true;
    world.timeStop = 2;
    MarshalState::Get().fame = 40;
    FinanceState::Get().treasury = 1.0;
    FairyKingdomState::Get().sentimentOffset = 9;
    FacilityState::Get().academy = 2;
    ResearchMng::Get().doctrine = 4;
    ResearchMng::Get().points[0] = 1.0;
    CentralOrgan::Get().development = 1;
    for (RegionOrgan* area : Areas()) {
        area->territory = 1;
        area->AddRegiment(std::make_unique<Regiment>());
    }
    DevilKingdomState::Get().strength[0] = 1;
    EventMng::Get().Add<DebugEvent>();
    EventMng::Get().AddMessage("old");
    EventMng::Get().PostRemoval(3);
    Choices::Pending().push_back(std::make_unique<ChoiceRequest>());
    Endings::Show(BuildEnding(kEndingFall));
    BattleMng::Of(kBattleLarge).kingdom.push_back(EastArea().regiments.front().get());
    History::Get().samples.push_back(History::Get().TakeSample());
    CurrentWarTally().won[0] = 1;
    PostHolders::Install(nullptr);
}

}  // namespace

// The tests' reset and a new game or a load take the same road: whatever
// record a game changed, the next one starts without it. Only the event id
// counter runs on, so no id of the old game is handed out again.
TEST(GameStateTest, AFreshGameKeepsNothingOfTheLastButTheEventIdCounter) {
    ResetGameState();
    const nlohmann::json pristine = DumpWorld(DumpContext{});
    PlayAWhile();
    ASSERT_NE(DumpWorld(DumpContext{}), pristine);
    const std::int32_t nextId = EventMng::Get().NextId();

    ResetGameState();
    EXPECT_EQ(DumpWorld(DumpContext{}), pristine);
    EXPECT_TRUE(Choices::Pending().empty());
    EXPECT_EQ(Endings::Reached(), -1);
    EXPECT_TRUE(BattleMng::Of(kBattleLarge).kingdom.empty());
    EXPECT_EQ(CurrentWarTally().Won(), 0);
    EXPECT_EQ(dynamic_cast<RealmPostHolders*>(&PostHolders::Get()), &GameState::Current().world.realm)
        << "the realm answers again";
    EXPECT_EQ(EventMng::Get().NextId(), nextId);
}

// What the lower layers ask of the higher ones has no silent default: a
// missing screen, scene set or world listener stops the program and names
// what is missing.
TEST(GameLayersDeathTest, AnInterfaceNobodyInstalledStopsTheProgramNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ResetGameState();
    EXPECT_DEATH(
        {
            GameUi::Install(nullptr);
            Reports::Raise(0, "報告");
        },
        "GameUi");
    EXPECT_DEATH(
        {
            Screens::Install(nullptr);
            SceneMng& scenes = SceneMng::Get();
            scenes.RequestScene(kSceneSettings);
            scenes.SwitchSceneIfRequested();
        },
        "Screens");
    EXPECT_DEATH(
        {
            GameState::Current().world.notices = nullptr;
            WorldNotices::Get().Message("old");
        },
        "WorldNotices");
}
