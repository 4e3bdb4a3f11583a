// The order menus: which lines each one shows, in which order, in its main
// states; what the recurring entries carry and cost; clicking through the
// menu; and menus opened and closed many times over.
#include <functional>

#include "ui/SceneMng.h"
#include "commands/CommandFixture.h"
#include "screens/OrderMenus.h"
#include "ui/CommandOrderObj.h"
#include "screens/MainScreen.h"
#include "ui/PopUps.h"
#include "world/WorldRecords.h"

using namespace command_test;

namespace {

using MenuTexts = std::vector<std::string>;

// The menu's lines; a grey line is shown in brackets.
MenuTexts MenuLines() {
    // Only CommandOrderObj entries can be chosen. Any other object in the window is a grey line,
    // which is wrapped in brackets so cases can tell the two apart.
    MenuTexts lines;
    for (const auto& o : SelectOrderWindow::Get().objects)
        lines.push_back(dynamic_cast<const CommandOrderObj*>(o.get()) ? o->label : "(" + o->label + ")");
    return lines;
}

// Returns the first selectable entry with the label. A grey or absent line gives nullptr, which
// tests use to assert that an order is not offered.
CommandOrderObj* Entry(const std::string& label) {
    for (const auto& o : SelectOrderWindow::Get().objects)
        if (auto* entry = dynamic_cast<CommandOrderObj*>(o.get()); entry && entry->label == label) return entry;
    return nullptr;
}

// Type ids of the commands the entry would queue when chosen, in order, for comparison with
// TypeIds<...>.
std::vector<int> CommandTypes(const CommandOrderObj& entry) {
    std::vector<int> types;
    for (const Event* e : entry.Commands()) types.push_back(e->typeId);
    return types;
}

// Builds the opening effect, lets the case set its target fields, and runs Execute, which fills
// SelectOrderWindow. The overload without a filler is for menus whose target comes from
// CentralOrgan.
template <class Open, class Fill>
void OpenMenu(Fill&& fill) {
    Open open;
    fill(open);
    open.Execute();
}
template <class Open>
void OpenMenu() {
    OpenMenu<Open>([](Open&) {});
}

// MakePersonOrderAction gives nullptr for a person with no menu. The ASSERT returns only from this
// helper, so the calling test goes on after the failure is recorded.
void OpenFor(Character& person) {
    std::unique_ptr<OpenOrderWindowEffect> open = MakePersonOrderAction(&person);
    ASSERT_NE(open, nullptr) << person.fullName;
    open->Execute();
}

class OrderMenuTest : public CommandTest {
protected:
    // The menu is a singleton and influence is shared, so both are reset to keep one test's
    // entries and points out of the next.
    void SetUp() override {
        CommandTest::SetUp();
        SelectOrderWindow::Get().Close();
        MarshalState::Get().influence = 0;
    }
    // hoveredObject may still point at an entry that Close destroyed, so it is cleared as well.
    void TearDown() override {
        SelectOrderWindow::Get().Close();
        SceneMng::Get().hoveredObject = nullptr;
        CommandTest::TearDown();
    }

    // A general holding a post of the area.
    static Character& Commander(RegionOrgan& area, int post, const std::string& name) {
        Character& c = Person(WithPost(std::make_unique<Military>(kRankGeneral), post), name, area.RegionId());
        c.age = 40;
        area.SetHolder(post, &c);
        return c;
    }
    // No area holds an official. The tests put each one into CentralOrgan or an area themselves.
    static Character& Official(std::unique_ptr<CharacterClass> role, int post, const std::string& name) {
        Character& c = Person(WithPost(std::move(role), post), name);
        c.age = 40;
        return c;
    }
};

}  // namespace

// The side the regiment is already on is greyed. Its own area is left out of the area moves. A
// regiment that is moving shows only one grey line.
TEST_F(OrderMenuTest, RegimentMenuOffersTheMovesItCanMake) {
    struct Case {
        RegionOrgan* area;
        int rear;
        bool moving;
        MenuTexts lines;
    };
    const std::vector<Case> cases = {
        {&SouthArea(),
         kRegimentFront,
         false,
         {"(前線へ移動させる)", "後方へ移動させる", "東部地方へ移動する", "西部地方へ移動する", "連隊を解散する"}},
        {&WestArea(),
         kRegimentRear,
         false,
         {"前線へ移動させる", "(後方へ移動させる)", "東部地方へ移動する", "南部地方へ移動する", "連隊を解散する"}},
        {&EastArea(),
         kRegimentFront,
         false,
         {"(前線へ移動させる)", "後方へ移動させる", "西部地方へ移動する", "南部地方へ移動する", "連隊を解散する"}},
        {&EastArea(), kRegimentRear, true, {"(現在、移動中です)"}},
    };
    // Each case adds a fresh regiment. Opening the menu again replaces the previous entries.
    for (const Case& k : cases) {
        Regiment& regiment = AddRegiment(*k.area, kClassInfantry, k.rear);
        regiment.advanceScheduled = k.moving;
        OpenMenu<OpenRegimentOrderWindow>([&](auto& open) {
            open.regiment = &regiment;
            open.area = k.area;
        });
        EXPECT_EQ(MenuLines(), k.lines) << k.area->Name();
        EXPECT_TRUE(SelectOrderWindow::Get().IsOpen());
    }

    // Prices at face value; the list window is rebuilt only when one opened the menu.
    Regiment& regiment = AddRegiment(SouthArea(), kClassCavalry, kRegimentRear);
    Window list;
    // Opened once without a list window and once with one, so the difference lies only in the
    // commands the entries carry.
    for (Window* window : {static_cast<Window*>(nullptr), &list}) {
        OpenMenu<OpenRegimentOrderWindow>([&](auto& open) {
            open.regiment = &regiment;
            open.area = &SouthArea();
            open.window = window;
        });
        EXPECT_EQ(Entry("前線へ移動させる")->GetValue(), 5);
        EXPECT_EQ(Entry("東部地方へ移動する")->GetValue(), 10);
        EXPECT_EQ(Entry("連隊を解散する")->GetValue(), 10);
        // When a list window opened the menu, the move also carries WindowInit to rebuild that
        // list. Disbanding carries WindowRefleshEvent in both passes.
        const std::vector<int> move = window ? TypeIds<MoveRegiment, WindowInit>() : TypeIds<MoveRegiment>();
        EXPECT_EQ(CommandTypes(*Entry("東部地方へ移動する")), move);
        EXPECT_EQ(CommandTypes(*Entry("連隊を解散する")), (TypeIds<BreakRegiment, WindowRefleshEvent>()));
    }

    // The entry costs 5, so influence 5 drops to 0. The click queues the move, and the regiment
    // counts as moving from then on.
    MarshalState::Get().influence = 5;
    Entry("前線へ移動させる")->OnLeftClick();
    EXPECT_EQ(MarshalState::Get().influence, 0);
    OpenMenu<OpenRegimentOrderWindow>([&](auto& open) { open.regiment = &regiment; });
    EXPECT_EQ(MenuLines(), MenuTexts{"(現在、移動中です)"}) << "waiting from the click until the move is made";
}

TEST_F(OrderMenuTest, AreaCommanderMenuFollowsResearchDoctrineAndForming) {
    Character& commander = Commander(SouthArea(), kPostAreaCommander, "方面");
    ResearchMng& research = ResearchMng::Get();
    const std::string adopt3 = ResearchMng::DoctrineName(3) + "を採用させる";

    // Summon technology below level 1 gives no summon line, and no doctrine has progress, so no
    // doctrine lines are shown.
    OpenMenu<OpenCaptainGeneralOrderWindow>([](auto& open) { open.area = &SouthArea(); });
    EXPECT_EQ(MenuLines(), (MenuTexts{"歩兵連隊の編成を命じる", "騎兵連隊の編成を命じる", "法兵連隊の編成を命じる",
                                  "罷免する", "会談する"}))
        << "summon technology below level 1";
    const CommandOrderObj& cavalry = *Entry("騎兵連隊の編成を命じる");
    // Ordering cavalry costs 20 influence. It pairs CreateNewRegiment with a ChangeGold that takes
    // the area's cavalry upkeep from the budget.
    EXPECT_EQ(cavalry.GetValue(), 20);
    ASSERT_EQ(CommandTypes(cavalry), (TypeIds<CreateNewRegiment, ChangeGold>()));
    EXPECT_EQ(static_cast<const ChangeGold*>(cavalry.Commands()[1])->amount,
              -static_cast<int>(SouthArea().Upkeep(kClassCavalry)));

    // Doctrines 3 and 5 reach 20000 progress, and 6 stops one short at 19999. Doctrine 5 is the
    // area's current one, so it is offered to be abandoned rather than adopted, and only 3 is
    // offered for adoption.
    research.points[kStoreSummon] = 20000;
    research.progress[3] = 20000;
    research.progress[5] = 20000;
    research.progress[6] = 19999;
    SouthArea().doctrine = 5;
    OpenMenu<OpenCaptainGeneralOrderWindow>([](auto& open) { open.area = &SouthArea(); });
    EXPECT_EQ(MenuLines(), (MenuTexts{"歩兵連隊の編成を命じる", "騎兵連隊の編成を命じる", "法兵連隊の編成を命じる",
                                  "召喚連隊の編成を命じる", "戦術を放棄させる", adopt3, "罷免する", "会談する"}));
    EXPECT_EQ(Entry(adopt3)->GetValue(), 30);

    // A pending regiment replaces all four forming lines with one grey line. With doctrine 0
    // nothing can be abandoned, so both 3 and 5 are offered.
    SouthArea().newRegimentPending = true;
    SouthArea().doctrine = 0;
    OpenMenu<OpenCaptainGeneralOrderWindow>([](auto& open) { open.area = &SouthArea(); });
    EXPECT_EQ(MenuLines(), (MenuTexts{"(連隊を編成中です)", adopt3, ResearchMng::DoctrineName(5) + "を採用させる",
                                  "罷免する", "会談する"}));

    // Without an area commander, Execute opens no menu.
    SouthArea().areaCommander = nullptr;
    OpenMenu<OpenCaptainGeneralOrderWindow>([](auto& open) { open.area = &SouthArea(); });
    EXPECT_FALSE(SelectOrderWindow::Get().IsOpen()) << "a vacant office opens nothing";
    (void)commander;
}

TEST_F(OrderMenuTest, FrontCommanderMenuFollowsStanceAndWaitingRegiments) {
    Commander(EastArea(), kPostAreaCommander, "方面");
    Commander(EastArea(), kPostFrontCommander, "前線");
    struct Case {
        int stance;
        bool pending;
        std::vector<std::pair<int, bool>> regiments;  // rear, moving
        MenuTexts lines;
    };
    // In these cases, attack greys the attack line and offers 全軍退却, and defence greys the defence
    // line and offers 全部隊進軍. A pending stance change replaces all three with a single grey line.
    const std::vector<Case> cases = {
        {kStanceAttack,
         false,
         {{1, false}, {0, false}, {0, false}},
         {"(攻勢を命じる)", "防勢を命じる", "全軍退却", "方面司令官に任命する", "罷免する", "会談する"}},
        {kStanceDefence,
         false,
         {{1, false}, {1, false}, {0, false}},
         {"攻勢を命じる", "(防勢を命じる)", "全部隊進軍", "方面司令官に任命する", "罷免する", "会談する"}},
        {kStanceDefence,
         true,
         {{1, false}, {1, true}, {0, true}, {0, true}},
         {"(作戦変更中です)", "方面司令官に任命する", "罷免する", "会談する"}},
    };
    for (const Case& k : cases) {
        // Regiments left from the previous case are cleared so only this case's pairs of (rear,
        // moving) count.
        EastArea().regiments.clear();
        for (const auto& [rear, moving] : k.regiments)
            AddRegiment(EastArea(), kClassInfantry, rear).advanceScheduled = moving;
        EastArea().stance = k.stance;
        EastArea().stancePending = k.pending;
        OpenMenu<OpenFrontGeneralOrderWindow>([](auto& open) { open.area = &EastArea(); });
        EXPECT_EQ(MenuLines(), k.lines) << "stance " << k.stance;
    }
}

TEST_F(OrderMenuTest, EachPersonGetsTheMenuOfHisRole) {
    Commander(SouthArea(), kPostAreaCommander, "方面");
    Commander(SouthArea(), kPostFrontCommander, "前線");
    Character& general = Person(std::make_unique<Military>(kRankGeneral), "将軍", kRegionSouth);
    Character& colonel = Officer(AddRegiment(SouthArea(), kClassInfantry), kRankColonel, kRegionSouth, "大佐");
    // His regiment was disbanded: there is nothing to promote him from.
    Character& disbanded = Person(std::make_unique<Military>(kRankColonel), "元連隊長");
    Character& major = Person(std::make_unique<Military>(kRankLieutenantColonel), "中佐");
    // Forbidding transfers turns the 異動を禁止する line into 異動を許可する.
    major.role->SetTransferAllowed(false);
    Character& researcher = Person(std::make_unique<Investigator>(kSubjectCavalry), "研究");
    Character& director = Official(std::make_unique<Investigator>(), kPostResearchDirector, "所長");
    CentralOrgan::Get().researchDirector = &director;
    Character& scholar = Person(std::make_unique<Scholar>(), "学者");
    Character& governor = Official(std::make_unique<Politician>(), kPostGovernor, "総督");
    governor.region = kRegionSouth;
    SouthArea().governor = &governor;

    struct Case {
        Character* person;
        MenuTexts lines;
    };
    const std::vector<Case> cases = {
        {&general,
         {"方面司令官に任命する", "前線司令官に任命する", "東部地方に異動させる", "西部地方に異動させる", "罷免する",
          "会談する"}},
        {&colonel, {"昇進させる", "異動を禁止する", "会談する"}},
        {&disbanded, {"異動を禁止する", "会談する"}},
        {&major, {"異動を許可する", "会談する"}},
        {&researcher,
         {"歩兵技術を研究させる", "召喚技術を研究させる", "法兵技術を研究させる", "結界技術を研究させる",
          "所長に任命する", "会談する"}},
        {&director, {"罷免する", "会談する"}},
        {&scholar, {"会談する"}},
        {&governor, {"賞賛する", "非難する", "会談する"}},
    };
    for (const Case& k : cases) {
        OpenFor(*k.person);
        EXPECT_EQ(MenuLines(), k.lines) << k.person->fullName;
    }
    // A politician who holds no post has no menu, and the factory returns nullptr.
    EXPECT_EQ(MakePersonOrderAction(&Person(std::make_unique<Politician>(), "平")), nullptr);
}

TEST_F(OrderMenuTest, KingAndMinisterMenusFollowFacilitiesAndTheRate) {
    Character& king = Official(std::make_unique<King>(), kPostKing, "王");
    CentralOrgan::Get().king = &king;
    struct FacilityCase {
        int academy, temple;
        MenuTexts lines;
    };
    // Academy or temple state 0 offers founding, 1 (being built) offers nothing, 2 offers closing
    // and 3 offers reopening. For example, {1, 2} leaves only the temple's closing line.
    const std::vector<FacilityCase> facilities = {
        {0, 0, {"士官学校の設立を求める", "巨大神殿の建設を求める", "会談する"}},
        {1, 2, {"巨大神殿の閉鎖を求める", "会談する"}},
        {2, 3, {"士官学校の閉鎖を求める", "巨大神殿の稼働を求める", "会談する"}},
        {3, 1, {"士官学校の開校を求める", "会談する"}},
    };
    for (const FacilityCase& k : facilities) {
        FacilityState::Get().academy = k.academy;
        FacilityState::Get().temple = k.temple;
        OpenMenu<OpenKingOrderWindow>();
        EXPECT_EQ(MenuLines(), k.lines) << k.academy << "/" << k.temple;
    }

    Character& minister = Official(std::make_unique<Politician>(), kPostPrimeMinister, "宰相");
    CentralOrgan::Get().primeMinister = &minister;
    struct PriceCase {
        int ideology, raise, lower;
    };
    // The minister's ideology sets both prices at a rate of 1.0. For example, ideology 1 asks 50
    // for a raise and 3 for a cut.
    for (const PriceCase k : {PriceCase{0, 20, 6}, PriceCase{1, 50, 3}, PriceCase{2, 40, 4}, PriceCase{3, 30, 5}}) {
        minister.ideology = k.ideology;
        FinanceState::Get().militaryRate = 1.0;
        OpenMenu<OpenMinisterOrderWindow>();
        EXPECT_EQ(MenuLines(), (MenuTexts{"軍事費率の引き上げを要求する", "軍事費率の低下を提案する", "賞賛する",
                                      "非難する", "会談する"}));
        EXPECT_EQ(Entry("軍事費率の引き上げを要求する")->GetValue(), k.raise) << "ideology " << k.ideology;
        EXPECT_EQ(Entry("軍事費率の低下を提案する")->GetValue(), k.lower) << "ideology " << k.ideology;
    }
    // With the rate at 0.3, the cut entry is absent, not greyed, so Entry returns nullptr.
    FinanceState::Get().militaryRate = 0.3;
    OpenMenu<OpenMinisterOrderWindow>();
    EXPECT_EQ(Entry("軍事費率の低下を提案する"), nullptr) << "no cut once the rate is 0.3";
}

TEST_F(OrderMenuTest, TheOldRetireForNothingAndWithoutGrudge) {
    Character& director = Official(std::make_unique<Investigator>(), kPostResearchDirector, "所長");
    director.fame = 450;
    CentralOrgan::Get().researchDirector = &director;

    // At 59 with fame 450, dismissal costs 30, costs him 3 friendliness and costs his camp -4 - 3
    // = -7.
    director.age = 59;
    OpenMenu<OpenDirectorOrderWindow>();
    const CommandOrderObj* dismissal = Entry("罷免する");
    ASSERT_NE(dismissal, nullptr);
    EXPECT_EQ(dismissal->GetValue(), 30);
    ASSERT_EQ(CommandTypes(*dismissal),
              (TypeIds<DismissAppointment, ChangeFriendly, ChangeFriendlyThinking, WindowRefleshEvent>()));
    EXPECT_EQ(static_cast<const ChangeFriendly*>(dismissal->Commands()[1])->amount, -3);
    EXPECT_EQ(static_cast<const ChangeFriendlyThinking*>(dismissal->Commands()[2])->amount, -4 - 3);

    // At 60 the dismissal line becomes a free retirement that carries no friendliness commands.
    director.age = 60;
    OpenMenu<OpenDirectorOrderWindow>();
    EXPECT_EQ(Entry("罷免する"), nullptr);
    ASSERT_NE(Entry("引退させる"), nullptr);
    EXPECT_EQ(Entry("引退させる")->GetValue(), 0);
    EXPECT_EQ(CommandTypes(*Entry("引退させる")), (TypeIds<DismissAppointment, WindowRefleshEvent>()));
}

TEST_F(OrderMenuTest, AppointmentsLeaveResentmentAcrossCampsOnly) {
    Character& holder = Commander(WestArea(), kPostAreaCommander, "旧");
    holder.fame = 250;
    Commander(WestArea(), kPostFrontCommander, "前線");
    Character& general = Person(std::make_unique<Military>(kRankGeneral), "新", kRegionWest);

    // Within one camp, the appointment carries two ChangeFriendly commands, for the new general
    // and for the replaced holder (-3), and no camp-wide change.
    holder.ideology = general.ideology = kIdeologyWarlike;
    OpenFor(general);
    const CommandOrderObj& same = *Entry("方面司令官に任命する");
    EXPECT_EQ(same.GetValue(), 30);
    ASSERT_EQ(CommandTypes(same), (TypeIds<ChangeNormalGeneral, ChangeFriendly, ChangeFriendly, WindowRefleshEvent>()));
    EXPECT_EQ(static_cast<const ChangeFriendly*>(same.Commands()[1])->character, &general);
    EXPECT_EQ(static_cast<const ChangeFriendly*>(same.Commands()[2])->character, &holder);
    EXPECT_EQ(static_cast<const ChangeFriendly*>(same.Commands()[2])->amount, -3);

    // Across camps, two ChangeFriendlyThinking are added: +3 for the new general's camp, and -2 -
    // 3 = -5 for the holder's camp, a figure that follows the holder's fame of 250.
    holder.ideology = kIdeologyPacifism;
    OpenFor(general);
    const CommandOrderObj& across = *Entry("方面司令官に任命する");
    ASSERT_EQ(CommandTypes(across), (TypeIds<ChangeNormalGeneral, ChangeFriendly, ChangeFriendly, ChangeFriendlyThinking,
                                             ChangeFriendlyThinking, WindowRefleshEvent>()));
    EXPECT_EQ(static_cast<const ChangeFriendlyThinking*>(across.Commands()[3])->amount, 3);
    EXPECT_EQ(static_cast<const ChangeFriendlyThinking*>(across.Commands()[4])->amount, -2 - 3) << "by fame";

    Character& director = Official(std::make_unique<Investigator>(), kPostResearchDirector, "所長");
    director.fame = 900;
    director.ideology = kIdeologyModerate;
    CentralOrgan::Get().researchDirector = &director;
    Character& researcher = Person(std::make_unique<Investigator>(kSubjectInfantry), "研究");
    researcher.ideology = kIdeologyWarlike;
    OpenFor(researcher);
    const CommandOrderObj& appointment = *Entry("所長に任命する");
    ASSERT_EQ(CommandTypes(appointment), (TypeIds<ChangeDirector, ChangeFriendly, ChangeFriendly, ChangeFriendlyThinking,
                                                  ChangeFriendlyThinking, WindowRefleshEvent>()));
    // The old director's fame of 900 does not change the amount. His camp resents by 3.
    EXPECT_EQ(static_cast<const ChangeFriendlyThinking*>(appointment.Commands()[4])->amount, -3)
        << "the old director's camp resents by a fixed amount";
}

TEST_F(OrderMenuTest, PraiseCostsByTheGovernorsFriendliness) {
    Character& governor = Official(std::make_unique<Politician>(), kPostGovernor, "総督");
    governor.ideology = kIdeologyExtermination;  // alone in his camp
    SouthArea().governor = &governor;
    struct Case {
        int base, friendliness, price;
    };
    // Base 25, 50 and 75 give friendliness 0, 50 and 100, and the price falls from 20 to 10 to 6.
    // Praise and blame cost the same.
    for (const Case k : {Case{25, 0, 20}, Case{50, 50, 10}, Case{75, 100, 6}}) {
        governor.friendlinessBase = k.base;
        ASSERT_EQ(governor.Friendliness(), k.friendliness);
        OpenMenu<OpenGovernorOrderWindow>([](auto& open) { open.area = &SouthArea(); });
        EXPECT_EQ(Entry("賞賛する")->GetValue(), k.price) << "friendliness " << k.friendliness;
        EXPECT_EQ(Entry("非難する")->GetValue(), k.price);
        EXPECT_EQ(CommandTypes(*Entry("賞賛する")), (TypeIds<ChangeFame, ChangeFriendly, ChangeFriendlyThinking,
                                                             ChangeFriendlyNotThinking, WindowRefleshEvent>()));
    }
}

TEST_F(OrderMenuTest, AChosenOrderFiresOnTheNextFrameWhileTimeStandsStill) {
    Character& governor = Official(std::make_unique<Politician>(), kPostGovernor, "総督");
    governor.fame = 100;
    SouthArea().governor = &governor;
    WorldState::Get().running = false;
    SceneMng& scenes = SceneMng::Get();
    SelectOrderWindow& menu = SelectOrderWindow::Get();

    OpenMenu<OpenGovernorOrderWindow>([](auto& open) { open.area = &SouthArea(); });
    scenes.hoveredObject = Entry("賞賛する");
    MarshalState::Get().influence = 9;
    // OnLeftClick acts on the hovered entry. Influence 9 is one short of the price of 10, so
    // nothing is queued and no close is requested.
    menu.OnLeftClick();
    EXPECT_TRUE(EventMng::Get().incoming.empty()) << "one point short";
    EXPECT_FALSE(scenes.closeMenuRequest);

    MarshalState::Get().influence = 10;
    // A nonzero timeStop holds the menu, so even with enough influence the click queues nothing.
    WorldState::Get().timeStop = 1;
    menu.OnLeftClick();
    EXPECT_TRUE(EventMng::Get().incoming.empty()) << "a choice holds the menu";
    WorldState::Get().timeStop = 0;

    // The click spends all 10 points and requests the menu's close. The commands wait in incoming
    // until the next frame.
    menu.OnLeftClick();
    EXPECT_EQ(MarshalState::Get().influence, 0);
    EXPECT_TRUE(scenes.closeMenuRequest);
    EXPECT_EQ(governor.friendlinessBase, 50) << "nothing has fired yet";
    // One frame fires them although running is false: +3 for the governor himself and +1 through
    // his camp, and fame 100 rises to 120, while the day stays 0.
    Frames(1);
    EXPECT_EQ(governor.friendlinessBase, 50 + 3 + 1) << "pleased himself, and as one of his camp";
    EXPECT_EQ(governor.fame, 120);
    EXPECT_EQ(WorldState::Get().day, 0u);
}

TEST_F(OrderMenuTest, MenusOpenedAndClosedManyTimesLeaveNothingBehind) {
    Commander(EastArea(), kPostAreaCommander, "方面");
    Commander(EastArea(), kPostFrontCommander, "前線");
    Character& general = Person(std::make_unique<Military>(kRankGeneral), "将軍", kRegionEast);
    Character& colonel = Officer(AddRegiment(SouthArea(), kClassInfantry), kRankColonel, kRegionSouth, "大佐");
    Character& researcher = Person(std::make_unique<Investigator>(kSubjectCavalry), "研究");
    Character& scholar = Person(std::make_unique<Scholar>(), "学者");
    CentralOrgan::Get().king = &Official(std::make_unique<King>(), kPostKing, "王");
    CentralOrgan::Get().primeMinister = &Official(std::make_unique<Politician>(), kPostPrimeMinister, "宰相");
    CentralOrgan::Get().researchDirector = &Official(std::make_unique<Investigator>(), kPostResearchDirector, "所長");
    EastArea().governor = &Official(std::make_unique<Politician>(), kPostGovernor, "総督");
    Regiment& regiment = AddRegiment(EastArea(), kClassInfantry);

    const std::vector<std::function<void()>> opens = {
        [&] { OpenMenu<OpenRegimentOrderWindow>([&](auto& o) { o.regiment = &regiment; }); },
        [&] { OpenMenu<OpenCaptainGeneralOrderWindow>([](auto& o) { o.area = &EastArea(); }); },
        [&] { OpenMenu<OpenFrontGeneralOrderWindow>([](auto& o) { o.area = &EastArea(); }); },
        [&] { OpenMenu<OpenGovernorOrderWindow>([](auto& o) { o.area = &EastArea(); }); },
        [&] { OpenFor(general); },
        [&] { OpenFor(colonel); },
        [&] { OpenFor(researcher); },
        [&] { OpenFor(scholar); },
        [&] { OpenMenu<OpenKingOrderWindow>(); },
        [&] { OpenMenu<OpenMinisterOrderWindow>(); },
        [&] { OpenMenu<OpenDirectorOrderWindow>(); },
    };
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    // Each opening builds its entries' commands, and each command takes an id, so after 200 rounds
    // of 11 menus NextId has moved past firstId + 2200.
    const std::int32_t firstId = EventMng::Get().NextId();
    for (int round = 0; round < 200; ++round)
        for (const auto& open : opens) {
            open();
            ASSERT_TRUE(menu.IsOpen());
            // A right click closes the menu without queueing any command, so incoming stays empty
            // after every round.
            menu.OnRightClick();
            ASSERT_FALSE(menu.IsOpen());
        }
    EXPECT_GT(EventMng::Get().NextId(), firstId + 200 * 11) << "every opening built its commands";
    EXPECT_TRUE(EventMng::Get().incoming.empty());

    // Reopening a menu while it is open replaces its entries.
    for (const auto& open : opens) open();
    EXPECT_EQ(MenuLines(), (MenuTexts{"罷免する", "会談する"}));
    menu.Close();
    EXPECT_TRUE(menu.objects.empty());
}

TEST_F(OrderMenuTest, OfficePortraitsOfTheMainScreenOpenTheirMenus) {
    Character& minister = Official(std::make_unique<Politician>(), kPostPrimeMinister, "宰相");
    CentralOrgan::Get().primeMinister = &minister;
    // Init builds the portraits. The one whose office slot is the prime minister's and has a left
    // action is the one the order menus supplied.
    CenterAreaWindow center;
    center.x = 400;
    center.width = 200;
    center.height = 300;
    center.Init();
    Object* portrait = nullptr;
    for (const auto& o : center.objects)
        if (o->officeSlot == &CentralOrgan::Get().primeMinister && !o->leftActions.empty()) portrait = o.get();
    ASSERT_NE(portrait, nullptr) << "the order menus give the main screen its office actions";

    SceneMng::Get().hoveredObject = portrait;
    SceneMng::Get().inputTarget = &center;
    portrait->OnLeftClick();
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(MenuLines().front(), "軍事費率の引き上げを要求する");
    // The menu sits 5 pixels right of the portrait, in window coordinates offset by center.x =
    // 400, and 5 pixels above its top.
    EXPECT_EQ(menu.x, 400 + portrait->x + portrait->width + 5) << "beside the portrait";
    EXPECT_EQ(menu.y, portrait->y - 5);
    // center is local to this test, so the input target is cleared before it is destroyed.
    SceneMng::Get().inputTarget = nullptr;
}

TEST_F(OrderMenuTest, ListWindowsOpenMenusBesideTheirWidgetsAndAreRebuiltAfterwards) {
    Character& commander = Commander(WestArea(), kPostAreaCommander, "方面");
    Regiment& regiment = AddRegiment(WestArea(), kClassInfantry);
    Window list;
    list.x = 100;
    list.y = 50;
    Object name;
    name.x = 71;
    name.y = 200;
    name.width = 80;
    name.height = 14;
    // Bind ties the action to the widget, so the menu is placed beside it: x = 100 + 71 + 80 + 5 =
    // 256, y = 50 + 200 - 5 = 245.
    name.AddLeftAction(MakeRegimentOrderAction(&regiment, &WestArea(), &list))->Bind(&name);
    name.OnLeftClick();
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.x, 100 + 71 + 80 + 5);
    EXPECT_EQ(menu.y, 50 + 200 - 5);
    EXPECT_EQ(CommandTypes(*Entry("東部地方へ移動する")), (TypeIds<MoveRegiment, WindowInit>()))
        << "the list is rebuilt for the area";

    // A commander's dismissal rebuilds the list that showed him; from the
    // main screen, which reads its offices live, it need not.
    for (Window* shown : {static_cast<Window*>(nullptr), &list}) {
        // A person action given a list window adds WindowRefleshEvent at the end of the dismissal.
        // The office action from the main screen, given no window, does not.
        std::unique_ptr<OpenOrderWindowEffect> open =
            shown ? MakePersonOrderAction(&commander, shown)
                  : MakeOfficeOrderAction(kOfficeAreaCommander, &WestArea(), nullptr);
        open->Execute();
        EXPECT_EQ(CommandTypes(*Entry("罷免する")).back() == WindowRefleshEvent::kTypeId, shown != nullptr);
    }
}
