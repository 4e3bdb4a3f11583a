// The autoplayer that gives orders: how the command line asks for it, and
// a year of play in which it opens menus and picks orders by clicking them.
#include <string>
#include <vector>

#include "app/Automation.h"
#include "support/CommandLine.h"
#include "app/Autoplay.h"
#include "app/SensiblePlayer.h"
#include "sim/ChoiceBuilder.h"
#include "sim/Choices.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
#include "sim/ResearchEvents.h"
#include "ui/GameDriver.h"
#include "world/Character.h"
#include "world/CentralOrgan.h"
#include "world/CharacterClass.h"
#include "world/CharacterMng.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

TEST(AutoplayOptions, OrdersAreAskedForByValueAndThePlainFlagStaysPassive) {
    struct Case {
        std::vector<std::string> args;
        bool ok, autoplay, orders;
        bool sensible = false;
    };
    const std::vector<Case> cases = {
        {{}, true, false, false},
        {{"--autoplay"}, true, true, false},
        {{"--autoplay=passive"}, true, true, false},
        {{"--autoplay=orders"}, true, true, true},
        {{"--autoplay=sensible"}, true, true, false, true},
        {{"--autoplay=everything"}, false, false, false},
        {{"--autoplay=orders", "--input", "/dev/null"}, false, false, false},
    };
    for (const Case& k : cases) {
        Options options;
        std::string message;
        const bool ok = ParseCommandLine(k.args, options, message);
        const std::string what = k.args.empty() ? "(none)" : k.args.front();
        ASSERT_EQ(ok, k.ok) << what << ": " << message;
        if (!ok) continue;
        EXPECT_EQ(options.autoplay, k.autoplay) << what;
        EXPECT_EQ(options.autoplayMode, k.sensible ? AutoplayMode::kSensible
                                        : k.orders ? AutoplayMode::kOrders
                                                   : AutoplayMode::kPassive)
            << what;
    }
}

class AutoplayOrdersTest : public ui_test::GameDriverTest {
protected:
    // The frame loop without drawing, fed by the autoplayer.
    static void Play(Autoplayer& player, std::uint32_t days) {
        SceneMng& scenes = SceneMng::Get();
        const std::uint32_t until = WorldState::Get().day + days;
        for (long frame = 0; frame < 100000 && WorldState::Get().day < until; ++frame) {
            Input().Update(player.NextFrame());
            scenes.DispatchInput();
            if (scenes.currentScene) scenes.currentScene->Update();
            scenes.UpdateWindows();
            scenes.EndOfFrame();
            scenes.SwitchSceneIfRequested();
        }
    }
};

TEST_F(AutoplayOrdersTest, AYearOfOrdersGoesThroughTheMenus) {
    StartNewGame();
    MarshalState::Get().influence = 100000;  // every entry affordable: the picks are what is tested

    Autoplayer passive(3, AutoplayMode::kPassive);
    Play(passive, 30);
    EXPECT_EQ(passive.openedMenus(), 0);
    ASSERT_EQ(WorldState::Get().day, 30u) << "the passive player keeps time running";

    Autoplayer player(3, AutoplayMode::kOrders);
    Play(player, 360);
    EXPECT_EQ(WorldState::Get().day, 390u) << "orders never hold time";
    EXPECT_GE(player.openedMenus(), 60);
    // With influence to spare an order is picked, unless a choice shuts the menu first.
    EXPECT_GE(player.chosenOrders() * 5, player.openedMenus() * 4);
    EXPECT_LT(MarshalState::Get().influence, 100000 - 10 * 60) << "the orders were paid for";
    EXPECT_FALSE(SelectOrderWindow::Get().IsOpen() && WorldState::Get().timeStop > 0);
}

TEST_F(AutoplayOrdersTest, AYoungSuitorSeeksOutAKnownLadyAndMeetsHer) {
    StartNewGame();
    // One lady of his age, known, an officer in an area; nothing of her learnt yet.
    Character* lady = nullptr;
    for (const auto& c : WorldState::Get().kingdom)
        if (!lady && c->sex == kSexFemale && c->RoleKind() == kRoleMilitary && c->SubType() != kRankGeneral)
            lady = c.get();
    ASSERT_NE(lady, nullptr);
    for (const auto& c : WorldState::Get().kingdom)
        if (c->sex == kSexFemale && c.get() != lady) c->knowledge[0] = 0;
    lady->age = MarshalState::Get().age;
    lady->knowledge.fill(0);
    lady->knowledge[0] = 100;
    lady->knowledge[7] = 100;
    MarshalState::Get().influence = 25;  // enough for a meeting or two, not for much else

    Autoplayer player(5, AutoplayMode::kOrders);
    Play(player, 120);
    int learnt = 0;
    for (int item = 1; item <= 6; ++item) learnt += lady->IsKnown(item);
    EXPECT_GE(learnt, 1) << "he met her";
}

TEST(SensibleAnswers, TheTextsOfAChoiceDecide) {
    struct Case {
        const char* body;
        const char* better;
        const char* worse;
    };
    const Case cases[] = {
        // A proposal of new tactics is taken up.
        {"将軍の1人が、新しい戦術の研究を提案しています。", "新戦術の研究を命じる", "戦術を研究しない"},
        // A worn regiment is let go to rest.
        {"損耗した連隊を後方で休ませることを求めております。", "希望を叶える", "我慢させる"},
        // A demand on the money is refused.
        {"軍事費の増額を要求しております。", "要求を拒否する", "要求を受け入れる"},
    };
    for (const Case& k : cases)
        EXPECT_GT(SensiblePlayer::ScoreAnswer(k.body, k.better), SensiblePlayer::ScoreAnswer(k.body, k.worse))
            << k.body;
    // Nothing in the texts: neither answer is preferred by them.
    EXPECT_EQ(SensiblePlayer::ScoreAnswer("陛下がお呼びです。", "はい"), 0);
}

// The careful player reads the pop-up itself: a general's proposal of new
// tactics, raised on the screen, is taken up.
TEST_F(AutoplayOrdersTest, TheSensiblePlayerReadsTheChoiceOnTheScreen) {
    StartNewGame();
    MarshalState::Get().influence = 1000;
    std::vector<Character*> generals = CharacterMng::Get().CollectBySubType(kRankGeneral);
    ASSERT_FALSE(generals.empty());
    Choices::Raise(MakeDoctrineProposal(*generals[0], 1));
    Autoplayer player(9, AutoplayMode::kSensible);
    Play(player, 3);
    EXPECT_EQ(ResearchMng::Get().doctrine, 1) << "the research was ordered";
}

// Unmarried, the careful player meets a lady he may court once the war
// allows, and takes the court's suggestion of a courtship.
TEST_F(AutoplayOrdersTest, TheSensiblePlayerSeeksAWife) {
    StartNewGame();
    // One known lady, an officer in an area (her page lists her), young and
    // well disposed; every other woman unknown.
    Character* lady = nullptr;
    for (const auto& c : WorldState::Get().kingdom) {
        if (c->sex != kSexFemale) continue;
        if (!lady && c->RoleKind() == kRoleMilitary && c->SubType() != kRankGeneral) lady = c.get();
        c->knowledge[0] = c.get() == lady ? 100 : 0;
    }
    ASSERT_NE(lady, nullptr);
    lady->age = 20;
    lady->friendlinessBase = 100;
    MarshalState::Get().fame = 10000;  // she surely accepts
    MarshalState::Get().influence = 1000;

    Autoplayer player(9, AutoplayMode::kSensible);
    Play(player, 120);
    EXPECT_TRUE(MarshalState::Get().HasGoodRelation(lady) || MarshalState::Get().IsSpouse(lady))
        << "the courtship began";
}

// The careful player answers the court's counsel on a courtship: warmer is
// better, a proposed marriage is taken unless it would cost him his post,
// and he never elopes.
TEST_F(AutoplayOrdersTest, TheSensiblePlayerAnswersTheCourtship) {
    StartNewGame();
    Character* lady = nullptr;
    for (const auto& c : WorldState::Get().kingdom)
        if (!lady && c->sex == kSexFemale && CharacterMng::Get().Courtable(c.get())) lady = c.get();
    ASSERT_NE(lady, nullptr);
    lady->knowledge[0] = 100;
    Character* king = CentralOrgan::Get().king;
    using namespace court;
    struct Case {
        const char* what;
        int fame;
        ChoiceOption first, second;
        int levelAfter;  // 3: no personal relation left
        bool married;
    };
    Case cases[] = {
        {"the party", 50, Answer("今は祝宴どころではない", Close, Influence(10)),
         Answer("気に入ってもらえるといいが", Close, Relation(lady, 1), Friendly(lady, 2)), 1, false},
        {"no marriage: elope or give up", 50, Answer("愛を捨てるより国を捨てよう", Close, Elope(lady)),
         Answer("･･･分かった･･･あきらめよう", Close, Relation(lady, 4), Friendly(lady, -25), Friendly(king, 3)), 4,
         false},
        {"a marriage that costs 100 fame of 50", 50,
         Answer("だからどうした", Close, Friendly(lady, 3), MarshalFame(-100), Marry(lady)),
         Answer("王家に生まれたのが悔やまれる", Close, Relation(lady, 4), Friendly(lady, -25)), 4, false},
        {"the marriage", 50, Answer("今は妻を迎えている場合ではない", Close, Friendly(lady, -3), Relation(lady, 4)),
         Answer("祝宴の準備を頼む", Close, Friendly(lady, 3), MarshalFame(12), Marry(lady)), 3, true},
    };
    Autoplayer player(9, AutoplayMode::kSensible);
    for (Case& k : cases) {
        SCOPED_TRACE(k.what);
        MarshalState::Get().fame = k.fame;
        std::erase_if(MarshalState::Get().relations, [](const Tie& t) { return t.kind == kTiePersonal; });
        MarshalState::Get().relations.push_back(Tie{lady->id, kTiePersonal, 0});
        Ask("提案", k.what, {lady}, "", std::move(k.first), std::move(k.second));
        Play(player, 3);
        EXPECT_EQ(MarshalState::Get().RelationLevel(lady), k.levelAfter);
        EXPECT_EQ(MarshalState::Get().IsSpouse(lady), k.married);
        EXPECT_NE(Endings::Reached(), kEndingElopement);
    }
}

TEST_F(AutoplayOrdersTest, TheSensiblePlayerSendsFreshRegimentsForwardAndFormsNewOnes) {
    StartNewGame();
    MarshalState::Get().influence = 1000;
    FinanceState::Get().treasury = 100000;
    // One area with a fresh regiment held in the rear.
    RegionOrgan& area = *Areas().front();
    ASSERT_FALSE(area.regiments.empty());
    Regiment& held = *area.regiments.front();
    held.rear = kRegimentRear;
    held.loss = 0;

    Autoplayer player(9, AutoplayMode::kSensible);
    ASSERT_NE(player.sensible(), nullptr);
    Play(player, 60);
    EXPECT_EQ(held.rear, kRegimentFront) << "the fresh regiment went forward";
    bool forming = false;
    for (RegionOrgan* a : Areas()) forming = forming || a->newRegimentPending || a->regiments.size() > 1;
    EXPECT_TRUE(forming) << "a regiment was formed with the money in the treasury";
    EXPECT_GT(player.openedMenus(), 0);
}

}  // namespace
