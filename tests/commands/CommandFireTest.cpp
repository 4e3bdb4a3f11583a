// What the commands do when they fire: bounds and floors, the walks over
// ideologies, random traits, promotion, forming and moving regiments, and
// the orders whose people or regiments have changed since they were built.
#include "ui/SceneMng.h"
#include "commands/CommandFixture.h"
#include "sim/FrontUpkeepEvents.h"
#include "ui/ScreenGameUi.h"
#include "ui/Window.h"
#include "world/CharacterMng.h"

using namespace command_test;

// With running false the clock is stopped, yet the order still fires on the next frame. The
// treasury goes 100 + 250 = 350 while the day stays 0. The incoming list is expected to be empty
// after that single frame.
TEST_F(CommandTest, OrdersFireOnTheNextFrameWhileTimeStandsStill) {
    WorldState::Get().running = false;
    FinanceState::Get().treasury = 100;
    ChangeGold* gold = Register<ChangeGold>([](ChangeGold& c) { c.setAmount(250); });
    // The id is kept so the command can be looked up after frames have passed.
    const int goldId = gold->id;

    Frames(1);
    // 100 in the treasury plus the 250 of the order.
    EXPECT_DOUBLE_EQ(FinanceState::Get().treasury, 350);
    EXPECT_EQ(WorldState::Get().day, 0u);
    EXPECT_TRUE(EventMng::Get().incoming.empty());
    // It waits in the immediate list, with its removal posted, until the
    // clock runs again; it never fires twice.
    EXPECT_EQ(EventMng::Get().Find(goldId), gold);
    // The command's own id is the only removal posted. It is still found in the immediate list
    // until the removal is applied.
    EXPECT_EQ(EventMng::Get().removals, std::vector<std::int32_t>{goldId});
    // Thirty more frames with the clock stopped, and the treasury stays at 350. The order did not
    // fire a second time while it waited.
    Frames(30);
    EXPECT_DOUBLE_EQ(FinanceState::Get().treasury, 350);

    WorldState::Get().running = true;
    // Once the clock runs for a day, the posted removal has taken effect and Find no longer
    // returns the command.
    Days(1);
    EXPECT_EQ(EventMng::Get().Find(goldId), nullptr);
}

// Three cases are traced: 95 + 10 is clamped to 100, 5 - 10 is clamped to 0, and 50 + 3 gives 53
// unclamped. In each, knowledge[0] starts at 65535 and must be unchanged after firing.
TEST_F(CommandTest, FriendlinessStaysWithinItsBoundsAndKnowledgeSaturates) {
    struct Case {
        int before, amount, after;
    };
    for (const Case& k : {Case{95, 10, 100}, Case{5, -10, 0}, Case{50, 3, 53}}) {
        // A new person for each case, so no case starts from an earlier result.
        Character& c = Person(std::make_unique<Politician>(), "甲");
        c.friendlinessBase = k.before;
        c.knowledge[0] = 65535;
        ChangeFriendly command;
        command.setCharacter(&c);
        command.setAmount(k.amount);
        command.fire();
        EXPECT_EQ(c.friendlinessBase, k.after) << k.before << " + " << k.amount;
        EXPECT_EQ(c.knowledge[0], 65535);
    }
}

// The representative holds extermination, and one person at 50 is made for each of ideologies 0 to
// 3. An amount of -5 is applied in steps of distance from extermination. Pacifism falls by two
// steps to 40, moderate by one step to 45, warlike and extermination stay at 50, and the
// representative himself is untouched.
TEST_F(CommandTest, OpposedIdeologiesMoveByTheirSteps) {
    Character& rep = Person(std::make_unique<Politician>(), "代表");
    rep.ideology = kIdeologyExtermination;
    Character* people[4];
    // The loop takes the indices 0 to 3 as the four ideologies, matching the kIdeology names
    // checked below.
    for (int ideology = 0; ideology < 4; ++ideology) {
        people[ideology] = &Person(std::make_unique<Politician>(), "人" + std::to_string(ideology));
        people[ideology]->ideology = ideology;
        people[ideology]->friendlinessBase = 50;
    }
    rep.friendlinessBase = 50;
    ChangeFriendlyNotThinking command;
    command.setCharacter(&rep);
    command.setAmount(-5);
    command.fire();
    EXPECT_EQ(people[kIdeologyPacifism]->friendlinessBase, 40);   // two steps
    EXPECT_EQ(people[kIdeologyModerate]->friendlinessBase, 45);   // one step
    EXPECT_EQ(people[kIdeologyWarlike]->friendlinessBase, 50);
    EXPECT_EQ(people[kIdeologyExtermination]->friendlinessBase, 50);
    EXPECT_EQ(rep.friendlinessBase, 50);
}

// A fame of 3 minus 10 would be negative, so the floor keeps it at 1. An asset total of 10 minus
// 50 likewise ends at 1.
TEST_F(CommandTest, FameAndAssetsKeepAFloorOfOne) {
    Character& c = Person(std::make_unique<Politician>(), "甲");
    c.fame = 3;
    ChangeFame byAmount;
    byAmount.setCharacter(&c);
    byAmount.setAmount(-10);
    byAmount.fire();
    EXPECT_EQ(c.fame, 1);

    // Halving a fame of 1 may round it to 0; the floor brings it back.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Halving may round either way depending on the game's random numbers. Twenty seeds are
        // tried so the floor is checked whichever way the rounding goes.
        platform::GameRandom().Seed(seed);
        c.fame = 1;
        ChangeFame halve;
        halve.setCharacter(&c);
        halve.setFactor(0.5);
        halve.fire();
        EXPECT_EQ(c.fame, 1);
    }

    c.assets = 10;
    ChangeResource assets;
    assets.setCharacter(&c);
    assets.setAmount(-50);
    assets.fire();
    EXPECT_EQ(c.assets, 1);
}

// The chances add up in a running sum: humble covers draws 0 to 29, robust covers 30 to 49, and 50
// to 99 give nothing. The six cases sit on both edges of each band.
TEST_F(CommandTest, ARandomTraitFollowsTheRunningSumOfChances) {
    struct Case {
        int draw;
        int trait;  // -1: none
    };
    std::vector<int> chances(28, 0);
    chances[kTraitHumble] = 30;
    chances[kTraitRobust] = 20;
    for (const Case& k : {Case{0, kTraitHumble}, Case{29, kTraitHumble}, Case{30, kTraitRobust},
                          Case{49, kTraitRobust}, Case{50, -1}, Case{99, -1}}) {
        SCOPED_TRACE(k.draw);
        Character& c = Person(std::make_unique<Military>(kRankCaptain), "甲");
        EventMng::Get().messages.clear();
        // The seed comes from SeedForFirstDraw with 99 and the wanted value. The cases expect the
        // command's draw to come out as k.draw.
        platform::GameRandom().Seed(SeedForFirstDraw(99, k.draw));
        ChangeTraitRandomEvent command;
        command.setCharacter(&c);
        command.setTraitChances(chances);
        command.fire();
        // The traits are a bitmask with one bit for each trait index, so gaining only trait t
        // leaves exactly 1 << t.
        EXPECT_EQ(c.traits, k.trait < 0 ? 0u : 1u << k.trait);
        // A message appears only when a trait was gained. The messages are cleared before each
        // case so this count is for this firing alone.
        ASSERT_EQ(EventMng::Get().messages.size(), k.trait < 0 ? 0u : 1u);
        if (k.trait >= 0) {
            EXPECT_EQ(EventMng::Get().messages[0].text,
                      c.Title() + "が" + kTraitNames[static_cast<size_t>(k.trait)] + "を得ました");
        }
    }
}

// A rate of 0.2 cut by 0.3 would be -0.1, so it stops at 0.
TEST_F(CommandTest, ABudgetCutNeverTurnsTheMilitaryRateNegative) {
    FinanceState::Get().militaryRate = 0.2;
    ChangeBudgetPercent cut;
    cut.setFactor(-0.3);
    cut.fire();
    EXPECT_DOUBLE_EQ(FinanceState::Get().militaryRate, 0.0);
}

// The regiment has a colonel, a lieutenant colonel, 2 majors and 6 captains, which is 10 officers.
// After the colonel is promoted out, the counts by rank come out as 0, 1, 1, 2, 6. That only holds
// if each gap is filled from the rank below and one new captain joins at the bottom, keeping 10
// officers.
TEST_F(CommandTest, PromotionRefillsTheRegimentRankByRank) {
    Regiment& r = AddRegiment(EastArea(), kClassInfantry);
    Character& colonel = Officer(r, kRankColonel, kRegionEast, "大佐");
    Officer(r, kRankLieutenantColonel, kRegionEast, "中佐");
    for (int i = 0; i < 2; ++i) Officer(r, kRankMajor, kRegionEast, "少佐" + std::to_string(i));
    for (int i = 0; i < 6; ++i) Officer(r, kRankCaptain, kRegionEast, "大尉" + std::to_string(i));
    // The commander is set to the colonel before promotion, so the later checks show that it moved
    // to the new colonel.
    r.RefreshCommander();

    ChangeMilitary promote;
    promote.setCharacter(&colonel);
    promote.fire();

    int counts[5] = {};
    // Every officer left on the list must still exist and still belong to this regiment.
    for (int id : r.officers) {
        Character* c = WorldState::Get().FindCharacter(id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->RegimentId(), r.id);
        ++counts[c->SubType()];
    }
    EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{0, 1, 1, 2, 6}));
    EXPECT_EQ(colonel.SubType(), kRankGeneral);
    // The promoted general no longer belongs to any regiment.
    EXPECT_EQ(colonel.RegimentId(), 0);
    ASSERT_NE(r.commander, nullptr);
    EXPECT_EQ(r.commander->SubType(), kRankColonel);
    EXPECT_NE(r.commander, &colonel);
}

// A colonel with no regiment is expected to stay a colonel. A regiment of a colonel alone is
// expected to promote him and take in one captain of the regiment's region. Neither case may ask
// the game to exit.
TEST_F(CommandTest, PromotionWithoutARegimentOrLowerRanksStaysSafe) {
    // A colonel whose regiment is gone is left as he is.
    Character& loose = Person(std::make_unique<Military>(kRankColonel), "浮");
    ChangeMilitary alone;
    alone.setCharacter(&loose);
    alone.fire();
    EXPECT_EQ(loose.SubType(), kRankColonel);

    // A regiment of a colonel only: nobody to draw from, one captain joins.
    Regiment& r = AddRegiment(WestArea(), kClassCavalry);
    Character& colonel = Officer(r, kRankColonel, kRegionWest, "大佐");
    ChangeMilitary promote;
    promote.setCharacter(&colonel);
    promote.fire();
    EXPECT_EQ(colonel.SubType(), kRankGeneral);
    ASSERT_EQ(r.officers.size(), 1u);
    Character* joined = WorldState::Get().FindCharacter(r.officers[0]);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->SubType(), kRankCaptain);
    // The joining captain takes the regiment's region, west here.
    EXPECT_EQ(joined->region, kRegionWest);
    EXPECT_EQ(GameExit::Get().code, 0);
}

// The area is marked as waiting for a new regiment before the order is registered. After 181 days
// there is still none. One more day forms it, and the arrival message is stamped day 181.
TEST_F(CommandTest, ANewRegimentIsFormedOnThe181stDay) {
    WorldState::Get().running = true;
    EastArea().newRegimentPending = true;
    Register<CreateNewRegiment>([](CreateNewRegiment& c) {
        c.setArea(&EastArea());
        c.setRegimentClass(kClassCavalry);
    });
    Days(181);
    EXPECT_TRUE(EastArea().regiments.empty());
    Days(1);
    ASSERT_EQ(EastArea().regiments.size(), 1u);
    const Regiment& r = *EastArea().regiments[0];
    EXPECT_EQ(r.regimentClass, kClassCavalry);
    // The number is 1 because this is the east's first cavalry regiment.
    EXPECT_EQ(r.name, "第1騎兵連隊");
    EXPECT_FALSE(EastArea().newRegimentPending);
    std::vector<int> ranks;
    for (int id : r.officers) {
        Character* c = WorldState::Get().FindCharacter(id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->region, kRegionEast);
        EXPECT_EQ(c->RegimentId(), r.id);
        ranks.push_back(c->SubType());
    }
    // The ranks by sub type are one colonel, one lieutenant colonel, two majors and six captains,
    // all from the east.
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 3, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(MessageDays("東部地方で連隊が編成されました"), std::vector<std::uint32_t>{181});
    EXPECT_EQ(LastReport().body, "東部地方で新しい騎兵連隊が編成されました。");
}

// There are three regiments: one at the front, one in the rear, and one in the rear already marked
// as advancing. An advance must order only the free rear regiment and mark it. A second advance
// adds nothing. A retreat then orders the front regiment to the rear and marks it too.
TEST_F(CommandTest, AllRegimentOrdersMoveOnlyRegimentsNotAlreadyUnderway) {
    Regiment& front = AddRegiment(EastArea(), kClassInfantry, kRegimentFront);
    Regiment& rear = AddRegiment(EastArea(), kClassInfantry, kRegimentRear);
    Regiment& underway = AddRegiment(EastArea(), kClassCavalry, kRegimentRear);
    underway.advanceScheduled = true;

    // The incoming list is scanned for ReplaceRegiment orders only, recording each target regiment
    // and its toRear value.
    auto movesOrdered = [] {
        std::vector<std::pair<Regiment*, int>> moves;
        // The dynamic_cast skips any other kind of event in the incoming list.
        for (const auto& e : EventMng::Get().incoming)
            if (auto* r = dynamic_cast<ReplaceRegiment*>(e.get())) moves.emplace_back(r->regiment, r->toRear);
        return moves;
    };
    AllRegimentAdvance advance;
    advance.setArea(&EastArea());
    advance.fire();
    EXPECT_EQ(movesOrdered(), (std::vector<std::pair<Regiment*, int>>{{&rear, kRegimentFront}}));
    // Marking the rear regiment is what keeps the second advance from ordering it again.
    EXPECT_TRUE(rear.advanceScheduled);

    // Every rear regiment is now underway: a second order adds nothing.
    AllRegimentAdvance again;
    again.setArea(&EastArea());
    again.fire();
    EXPECT_EQ(movesOrdered().size(), 1u);

    AllRegimentDefence retreat;
    retreat.setArea(&EastArea());
    retreat.fire();
    EXPECT_EQ(movesOrdered(), (std::vector<std::pair<Regiment*, int>>{{&rear, kRegimentFront}, {&front, kRegimentRear}}));
    EXPECT_TRUE(front.advanceScheduled);
}

// The regiment starts in the south, already marked as advancing, with a strategic advantage of 40.
// After the move it must be in the west with its officer, unmarked, at an advantage of 100, with
// the screen refreshed and the arrival message stamped day 30.
TEST_F(CommandTest, AMovedRegimentArrivesWithItsOfficers) {
    WorldState::Get().running = true;
    Regiment& r = AddRegiment(SouthArea(), kClassInfantry);
    Character& officer = Officer(r, kRankCaptain, kRegionSouth, "大尉");
    r.advanceScheduled = true;
    r.strategicAdvantage = 40;
    Register<MoveRegiment>([&](MoveRegiment& c) {
        c.setRegiment(&r);
        c.setArea(&WestArea());
    });
    // Day 30 has begun; the move fires in that day's group-3 phase.
    Days(30);
    // After the days alone it is still in the south. The frames that follow run the phase in which
    // the move fires.
    EXPECT_EQ(SouthArea().regiments.size(), 1u);
    Frames(3);
    ASSERT_EQ(WestArea().regiments.size(), 1u);
    EXPECT_EQ(WestArea().regiments[0].get(), &r);
    EXPECT_TRUE(SouthArea().regiments.empty());
    EXPECT_EQ(officer.region, kRegionWest);
    EXPECT_FALSE(r.advanceScheduled);
    EXPECT_EQ(r.strategicAdvantage, 100);
    EXPECT_GT(RecordedUi().refreshes, 0);
    EXPECT_EQ(MessageDays("西部地方に連隊が到着しました"), std::vector<std::uint32_t>{30});
}

// A move is ordered, and two days later the regiment is disbanded. It goes to the disbanded list
// and its officer is freed. A new cavalry regiment then takes the same id. Forty more days must
// pass with the successor still in the east and no arrival in the south.
TEST_F(CommandTest, ADisbandedRegimentsPendingMoveDoesNothing) {
    WorldState::Get().running = true;
    Regiment& doomed = AddRegiment(EastArea(), kClassInfantry);
    Character& officer = Officer(doomed, kRankCaptain, kRegionEast, "大尉");
    const int oldId = doomed.id;
    Register<MoveRegiment>([&](MoveRegiment& c) {
        c.setRegiment(&doomed);
        c.setArea(&SouthArea());
    });
    Days(2);
    Register<BreakRegiment>([&](BreakRegiment& c) {
        c.setRegiment(&doomed);
        c.setArea(&EastArea());
    });
    Frames(1);
    EXPECT_TRUE(EastArea().regiments.empty());
    ASSERT_EQ(EastArea().disbanded.size(), 1u);
    EXPECT_EQ(officer.RegimentId(), 0);

    // A new regiment takes the freed id; the old order must not move it.
    Regiment& successor = AddRegiment(EastArea(), kClassCavalry);
    // The successor really has the old id, so the order cannot be told apart from it by id alone.
    EXPECT_EQ(successor.id, oldId);
    Days(40);
    EXPECT_EQ(EastArea().regiments.size(), 1u);
    EXPECT_TRUE(SouthArea().regiments.empty());
    EXPECT_TRUE(MessageDays("南部地方に連隊が到着しました").empty());
}

// The general helper gives a general his post and records him as that post's holder in the east.
// Both orders are built while 前線 holds the front. He loses the post and 新 takes it before they
// fire, and both orders are expected to leave everything as it is.
TEST_F(CommandTest, PostOrdersActOnlyWhileTheirPeopleHoldThePosts) {
    RegionOrgan& east = EastArea();
    auto general = [&](const std::string& name, int post) -> Character& {
        Character& c = Person(WithPost(std::make_unique<Military>(kRankGeneral), post), name, kRegionEast);
        east.SetHolder(post, &c);
        return c;
    };
    Character& captain = general("方面", kPostAreaCommander);
    Character& front = general("前線", kPostFrontCommander);
    Character& plain = Person(std::make_unique<Military>(kRankGeneral), "無任", kRegionEast);

    // Built while 前線 commands the front; 新 takes over before the answer.
    ChangeCaptainFront swap;
    swap.setArea(&east);
    ChangeNormalGeneral appoint;
    appoint.setArea(&east);
    appoint.setCharacter(&plain);
    appoint.setPostSlot(kPostFrontCommander);
    // His post is cleared directly, and the area's record is then overwritten when 新 is made front
    // commander.
    front.role->post = kPostNone;
    Character& newcomer = general("新", kPostFrontCommander);

    swap.fire();
    appoint.fire();
    EXPECT_EQ(east.areaCommander, &captain);
    EXPECT_EQ(east.frontCommander, &newcomer);
    EXPECT_EQ(plain.PostOf(), kPostNone);

    // Built and fired with the holders in place, both act.
    ChangeNormalGeneral fresh;
    fresh.setArea(&east);
    fresh.setCharacter(&plain);
    fresh.setPostSlot(kPostFrontCommander);
    fresh.fire();
    EXPECT_EQ(east.frontCommander, &plain);
    EXPECT_EQ(plain.PostOf(), kPostFrontCommander);
    EXPECT_EQ(newcomer.PostOf(), kPostNone);

    // The swap exchanges the two posts: plain, now at the front, becomes area commander, and the
    // captain goes to the front.
    ChangeCaptainFront swapNow;
    swapNow.setArea(&east);
    swapNow.fire();
    EXPECT_EQ(east.areaCommander, &plain);
    EXPECT_EQ(east.frontCommander, &captain);
    EXPECT_EQ(plain.PostOf(), kPostAreaCommander);
    EXPECT_EQ(captain.PostOf(), kPostFrontCommander);
}

// The old director has subject 0, the new researcher cavalry, and the other summon. stale is built
// before the change of director. When the order fires, the old director is given the newcomer's
// cavalry subject and the newcomer's subject becomes 0.
TEST_F(CommandTest, ANewDirectorHandsTheOldOneHisSubject) {
    Character& old = Person(WithPost(std::make_unique<Investigator>(0), kPostResearchDirector), "旧");
    CentralOrgan::Get().researchDirector = &old;
    Character& researcher = Person(std::make_unique<Investigator>(kSubjectCavalry), "新");
    Character& other = Person(std::make_unique<Investigator>(kSubjectSummon), "他");

    ChangeDirector stale;
    stale.setCharacter(&other);
    ChangeDirector order;
    order.setCharacter(&researcher);
    order.fire();
    EXPECT_EQ(CentralOrgan::Get().researchDirector, &researcher);
    EXPECT_EQ(researcher.PostOf(), kPostResearchDirector);
    EXPECT_EQ(researcher.role->ResearchSubject(), 0);
    EXPECT_EQ(old.PostOf(), kPostNone);
    EXPECT_EQ(old.role->ResearchSubject(), kSubjectCavalry);

    // Built under the old director, it no longer applies.
    stale.fire();
    EXPECT_EQ(CentralOrgan::Get().researchDirector, &researcher);
    EXPECT_EQ(other.PostOf(), kPostNone);
}

namespace {

// A window that only counts its Init calls and records each area passed to SetRegion, so the test
// can see what WindowInit did to it.
class ReportProbeWindow : public Window {
public:
    void Init() override { ++inits; }
    void SetRegion(RegionOrgan* area) override { regions.push_back(area); }
    const char* ClassName() const override { return "ReportProbeWindow"; }
    int inits = 0;
    std::vector<RegionOrgan*> regions;
};

}  // namespace

// The Restore destructor puts the recorded UI back when the test body ends, including when an
// ASSERT returns early. Firing the two inits gives one SetRegion with the west and one Init in
// all. After the window is closed, LiveWindow is expected to give nothing, so the late init has no
// window to act on.
TEST_F(CommandTest, WindowInitRebuildsOnlyAWindowStillOpen) {
    // The game's own screen follows the window keys.
    GameUi::Install(&ScreenGameUi::Instance());
    struct Restore {
        ~Restore() { GameUi::Install(&RecordedUi()); }
    } restore;
    SceneMng& scenes = SceneMng::Get();
    // AppendWindow returns the window just appended through its base type, so it is cast back to
    // reach the counters.
    auto* probe = static_cast<ReportProbeWindow*>(scenes.AppendWindow(std::make_unique<ReportProbeWindow>()));

    WindowInit forArea;
    forArea.setWindow(probe);
    forArea.setArea(&WestArea());
    WindowInit plain;
    plain.setWindow(probe);
    plain.setArea(nullptr);
    forArea.fire();
    plain.fire();
    EXPECT_EQ(probe->regions, std::vector<RegionOrgan*>{&WestArea()});
    EXPECT_EQ(probe->inits, 1);

    WindowInit late;
    late.setWindow(probe);
    scenes.CloseWindow(probe);
    // The frame is ended before LiveWindow is checked, and the test expects the window gone by
    // then.
    scenes.EndOfFrame();
    EXPECT_EQ(late.LiveWindow(), nullptr);
    late.fire();  // must not touch the destroyed window
}
