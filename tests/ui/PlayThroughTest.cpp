// The screens played the way a player plays them: the mouse and the keys
// go through the game's own input, dispatch, drawing and end-of-frame
// steps. Pictures of the title, the settings, the main screen with the
// opening report and an order-menu tooltip are left in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "GameDriver.h"
#include "sim/Choices.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
#include "sim/Reports.h"
#include "sim/ResearchEvents.h"
#include "ui/CommandOrderObj.h"
#include "screens/EventMessageWindow.h"
#include "screens/MainWindows.h"
#include "ui/PopUps.h"
#include "screens/SettingEffects.h"
#include "screens/StatePages.h"
#include "ui/RefusalNotice.h"
#include "ui/TextFit.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsSettings.h"
#include "ui/WidgetsText.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

using ui_test::GameDriverTest;

template <class T>
T* FindWidget(const Window& window, const std::string& label = {}) {
    for (const auto& o : window.objects)
        if (auto* w = dynamic_cast<T*>(o.get()); w && (label.empty() || w->label == label)) return w;
    return nullptr;
}

OnGameMainWindow* MainScreen() {
    SceneMng& scenes = SceneMng::Get();
    return scenes.windows.empty() ? nullptr : dynamic_cast<OnGameMainWindow*>(scenes.windows.front().get());
}

// ---- title and settings -----------------------------------------------------------

TEST_F(GameDriverTest, SettingsChosenStayChosenAcrossReturnsToTheTitle) {
    Step();
    Screenshot("screen_title.png");
    Click(400, 310);  // New Game
    ASSERT_EQ(SceneMng::Get().currentSceneId, kSceneSettings);
    const Window& settings = *SceneMng::Get().windows.front();

    std::vector<std::string> current;
    for (const auto& o : settings.objects)
        if (auto* option = dynamic_cast<SelectOptionObj*>(o.get()); option && option->IsCurrent())
            current.push_back(option->label);
    EXPECT_EQ(current, (std::vector<std::string>{"　　普通", "男3:女1", "最速", "止める", "なし", "日本語"}));

    Click(100 + 356 + 10, 50 + 148 + 7);  // 遅い
    Click(100 + 156 + 10, 50 + 200 + 7);  // 止めない
    EXPECT_EQ(GameSetting::Get().gameSpeed, 30);
    EXPECT_FALSE(GameSetting::Get().stopOnReport);
    MoveTo(400, 465);  // over この設定でゲームを始める
    Screenshot("screen_settings.png");

    Click(400, 489);  // タイトル画面に戻る
    ASSERT_EQ(SceneMng::Get().currentSceneId, kSceneTitle);
    Click(400, 310);
    ASSERT_EQ(SceneMng::Get().currentSceneId, kSceneSettings);
    EXPECT_TRUE(FindWidget<SelectGameSpeedObj>(*SceneMng::Get().windows.front(), "遅い")->IsCurrent());
    EXPECT_EQ(GameSetting::Get().gameSpeed, 30);
}

TEST_F(GameDriverTest, LoadingAMissingSaveReturnsToTheTitleAndExitEndsWithEleven) {
    // A slot saved by someone playing from the build folder is put aside.
    const std::string slot = BuildPath("data/save/savedata3.sav");
    std::error_code ignored;
    std::filesystem::rename(slot, slot + ".aside", ignored);
    struct Restore {
        std::string slot;
        ~Restore() {
            std::error_code ignored;
            std::filesystem::rename(slot + ".aside", slot, ignored);
        }
    } restore{slot};

    SceneMng::Get().Restart();  // the title as it reads the slots now
    Click(400, 405 + 12);       // Load Game 3: an empty slot takes no click
    Step();
    EXPECT_EQ(SceneMng::Get().currentSceneId, kSceneTitle);
    EXPECT_EQ(SceneMng::Get().CountWindows("ReportPopUpWindow"), 0);
    // A save that vanished between the title and the click: back to the
    // title, which says so, with the slot in use as it was.
    LoadFileEffect("data/save/savedata3.sav").Execute();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(SceneMng::Get().currentSceneId, kSceneTitle);
    EXPECT_EQ(SceneMng::Get().CountWindows("StartMainWindow"), 1);
    EXPECT_EQ(SceneMng::Get().CountWindows("ReportPopUpWindow"), 1);
    EXPECT_EQ(GameSetting::Get().saveFilePath, "data/save/savedata1.sav");

    Click(400, 512);  // Exit Game
    EXPECT_TRUE(GameExit::Get().quit);
    EXPECT_EQ(GameExit::Get().code, 11);
}

// ---- the main screen ---------------------------------------------------------------

TEST_F(GameDriverTest, NewGameShowsTheOpeningReportAndSpaceStartsTime) {
    Click(400, 310);
    Click(100 + 356 + 10, 50 + 148 + 7);  // 遅い: 30 frames a day
    StartNewGame();
    SceneMng& scenes = SceneMng::Get();
    WorldState& world = WorldState::Get();
    ASSERT_EQ(scenes.windows.size(), 2u);
    const Window& report = *scenes.windows.back();
    EXPECT_STREQ(report.ClassName(), "ReportPopUpWindow");
    EXPECT_EQ(report.x, 20);
    EXPECT_EQ(report.y, 20);
    EXPECT_EQ(report.width, 350);
    EXPECT_FALSE(world.running);

    OnGameMainWindow* main = MainScreen();
    ASSERT_NE(main, nullptr);
    auto* messages = static_cast<EventMessageWindow*>(main->Child("EventMessageWindow"));
    ASSERT_EQ(messages->rows.size(), 1u);
    EXPECT_EQ(messages->rows[0]->message, "元帥に就任しました");
    auto* date = FindWidget<ShowDateObj>(*main->Child("InformationWindow"));
    EXPECT_EQ(date->ShownColor(), Yellow()) << "time stands still";
    Screenshot("screen_main_report.png");

    Tap(platform::kKeySpace);
    EXPECT_TRUE(world.running);
    EXPECT_EQ(date->ShownColor(), White());
    // Every frame is one sub-tick of a 30-frame day.
    const std::uint32_t before = world.day * 30 + static_cast<std::uint32_t>(world.subTick);
    Step(59);
    EXPECT_EQ(world.day * 30 + static_cast<std::uint32_t>(world.subTick), before + 59);
    EXPECT_EQ(world.dateText, WorldState::FormatDate(world.day, true));

    Tap(platform::kKeyEscape);
    EXPECT_EQ(scenes.CountWindows("ReportPopUpWindow"), 0);
    EXPECT_EQ(scenes.windows.size(), 1u);
}

TEST_F(GameDriverTest, ReportsAreDraggedWithinTheScreenAndClosedByRightClickOrEscape) {
    StartNewGame();
    SceneMng& scenes = SceneMng::Get();
    Window* opening = scenes.windows.back().get();
    Drag(100, 100, 799, 599);
    EXPECT_EQ(opening->x, 795 - 350);
    EXPECT_EQ(opening->y, 595 - opening->height);
    Drag(600, 500, 0, 0);
    EXPECT_EQ(opening->x, 5);
    EXPECT_EQ(opening->y, 5);

    // A report about a person: a right click on the portrait opens the
    // person's page and leaves the report; away from it the report closes.
    Character* king = CentralOrgan::Get().king;
    ReportPopUpWindow* about = RaiseReport(0, "報告", "国王の報告", {king});
    Step();
    const Object& portrait = *FindWidget<CharacterGraphObj>(*about);
    RightClick(static_cast<int>(about->x + portrait.x + 10), static_cast<int>(about->y + portrait.y + 10));
    EXPECT_EQ(scenes.CountWindows("ReportPopUpWindow"), 2);
    ASSERT_NE(CharacterStateWindowControler::Find(), nullptr);
    EXPECT_EQ(CharacterStateWindowControler::Find()->current->character, king);
    RightClick(650, 500);  // an empty spot of the person page closes it
    ASSERT_EQ(CharacterStateWindowControler::Find(), nullptr);
    RightClick(static_cast<int>(about->x + about->width - 10), static_cast<int>(about->y + 8));
    EXPECT_EQ(scenes.CountWindows("ReportPopUpWindow"), 1);

    RaiseReport(1, "報告", "二つ目");
    Step();
    Tap(platform::kKeyEscape);
    EXPECT_EQ(scenes.CountWindows("ReportPopUpWindow"), 0) << "Escape closes every report";
}

TEST_F(GameDriverTest, OfficesAreReadLiveAndTheGridWaitsWhileASubWindowIsOpen) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    OnGameMainWindow* main = MainScreen();
    const Window& center = *main->Child("CenterAreaWindow");
    auto* kingName = FindWidget<ShowExponentNameObj>(center);
    ASSERT_NE(kingName, nullptr);
    EXPECT_EQ(kingName->Shown(center.width), CutWithEllipsis(CentralOrgan::Get().king->fullName, kingName->font, 200 - 65 - 5));
    // The office changes hands: the window shows the new holder as it is.
    Character* minister = CentralOrgan::Get().primeMinister;
    Character* king = CentralOrgan::Get().king;
    CentralOrgan::Get().king = minister;
    EXPECT_EQ(kingName->Shown(800), minister->fullName);
    CentralOrgan::Get().king = king;

    for (const char* name : {"EastAreaWindow", "WestAreaWindow", "SouthAreaWindow"}) {
        const auto& area = static_cast<const AreaWindow&>(*main->Child(name));
        EXPECT_EQ(area.backgroundImage, InterfaceImage(area.area.terrain)) << name;
    }

    // The person page of the king: while it is open the grid ignores the
    // mouse, but the message log still scrolls.
    RightClick(430, 60);
    ASSERT_NE(CharacterStateWindowControler::Find(), nullptr);
    EXPECT_EQ(main->HitTest(), nullptr);
    MouseAt(100, 300);
    EXPECT_EQ(main->HitTest(), main->Child("EventMessageWindow"));
}

// A wheel turn in the middle of a drag, on the message log or on the central
// government: afterwards a right click on the west area opens the west
// area's page, not the page of where the drag began (or nothing at all).
TEST_F(GameDriverTest, AWheelTurnDuringADragLeavesTheMouseWorking) {
    bool first = true;
    for (const auto& [name, x, y] : {std::tuple{"message log", 100, 300}, std::tuple{"central government", 500, 250}}) {
        if (!first) {  // each script in a game of its own
            TearDown();
            SetUp();
        }
        first = false;
        StartNewGame();
        Tap(platform::kKeyEscape);
        SceneMng& scenes = SceneMng::Get();
        MoveTo(x, y);
        raw_.buttons |= 1;
        Step();
        MoveTo(x + 10, y);
        MoveTo(x + 12, y);
        raw_.wheel = 1;
        Step();
        raw_.wheel = 0;
        raw_.buttons &= ~1;
        Step();
        for (int i = 0; i < 2; ++i) {
            RightClick(300, 420);  // an empty spot of the west area
            EXPECT_EQ(scenes.CountWindows("SomeRegionStateWindow"), 1) << name;
            EXPECT_EQ(scenes.CountWindows("CenterStateWindow"), 0) << name;
            RightClick(650, 500);  // and the page closes again
            EXPECT_EQ(scenes.CountWindows("SomeRegionStateWindow"), 0) << name;
        }
    }
}

// ---- choices ----------------------------------------------------------------------

TEST_F(GameDriverTest, TheDoctrineProposalHoldsTimeUntilAnswered) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    Tap(platform::kKeySpace);
    WorldState& world = WorldState::Get();
    std::vector<Character*> generals = CharacterMng::Get().CollectBySubType(kRankGeneral);
    ASSERT_FALSE(generals.empty());
    Choices::Raise(MakeDoctrineProposal(*generals[0], 1));
    Step();
    SceneMng& scenes = SceneMng::Get();
    ASSERT_EQ(scenes.CountWindows("SelectOrderPopUpWindow"), 1);
    auto& choice = static_cast<SelectOrderPopUpWindow&>(*scenes.windows.back());
    EXPECT_EQ(choice.title, "提案");
    EXPECT_EQ(world.timeStop, 1);
    const std::uint32_t day = world.day;
    const int subTick = world.subTick;
    Step(30);
    EXPECT_EQ(world.day, day);
    EXPECT_EQ(world.subTick, subTick);

    // Neither a right click nor Escape ends a choice.
    RightClick(static_cast<int>(choice.x + 20), static_cast<int>(choice.y + 30));
    Tap(platform::kKeyEscape);
    ASSERT_EQ(scenes.CountWindows("SelectOrderPopUpWindow"), 1);

    // The first answer is drawn lowest; the second orders the research.
    auto* order = FindWidget<CommandOrderObj>(choice, "新戦術の研究を命じる");
    ASSERT_NE(order, nullptr);
    EXPECT_LT(order->y, FindWidget<CommandOrderObj>(choice, "戦術を研究しない")->y);
    Click(static_cast<int>(choice.x + order->x + 5), static_cast<int>(choice.y + order->y + 5));
    Step();
    EXPECT_EQ(scenes.CountWindows("SelectOrderPopUpWindow"), 0);
    EXPECT_EQ(world.timeStop, 0);
    EXPECT_EQ(ResearchMng::Get().doctrine, 1);
    Step(12);
    EXPECT_GT(world.day * 12 + static_cast<std::uint32_t>(world.subTick),
              day * 12 + static_cast<std::uint32_t>(subTick));
}

// ---- the order menu ---------------------------------------------------------------

int g_prices_fired = 0;
int g_prices_deleted = 0;

class PriceProbe : public Event {
public:
    static constexpr int kTypeId = 900;  // a test class: never saved
    PriceProbe() { Setup(kTypeId, 0, 6); }
    ~PriceProbe() override { ++g_prices_deleted; }
    void fire() override {
        ++g_prices_fired;
        PostOwnRemoval();
    }
    int cost() const override { return 10; }
    void describe(std::vector<DescribeLine>& out) const override {
        out.push_back({"国王に褒美を与えます", Colors().lightGreen});
        out.push_back({"国王の友好度が上昇します", Colors().orangeRed});
    }
};

// The king's portrait opens a menu of one order priced 10.
class OpenProbeMenu : public Effect {
public:
    explicit OpenProbeMenu(Window* window) : window(window) {}
    void Bind(Object* widget) override { portrait = widget; }
    void Execute() override {
        SelectOrderWindow& menu = SelectOrderWindow::Get();
        menu.Clear();
        CommandOrderObj* entry = menu.AddEntry("褒美を与える");
        entry->AddLeftAction(std::make_unique<RegistPreparedCommand>(std::make_unique<PriceProbe>()))->Prepare(entry);
        entry->AddLeftAction(std::make_unique<UseFloorPoint>())->Bind(entry);
        entry->AddLeftAction(std::make_unique<CloseOrderWindowEffect>());
        menu.AddEntry("罷免する");
        menu.OpenBeside(*window, *portrait);
    }
    Window* window;
    Object* portrait = nullptr;
};

class PortraitOrderMenuTest : public GameDriverTest {
protected:
    void SetUp() override {
        GameDriverTest::SetUp();
        g_prices_fired = g_prices_deleted = 0;
    }
    // A new game whose king's portrait opens the probe menu instead of the
    // king's own orders.
    void StartNewGameWithProbeMenu() {
        StartNewGame();
        Window* center = MainScreen()->Child("CenterAreaWindow");
        for (const auto& o : center->objects)
            if (o->officeSlot == &CentralOrgan::Get().king && !o->leftActions.empty()) {
                o->leftActions.clear();
                o->AddLeftAction(std::make_unique<OpenProbeMenu>(center))->Bind(o.get());
            }
    }
};

TEST_F(PortraitOrderMenuTest, PriceIsRefusedAtLowInfluenceAndARightClickDismissesTheMenu) {
    StartNewGameWithProbeMenu();
    Tap(platform::kKeyEscape);
    SceneMng& scenes = SceneMng::Get();
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    MarshalState& marshal = MarshalState::Get();

    Click(430, 60);  // the king's portrait
    ASSERT_EQ(scenes.modalWindow, &menu);
    EXPECT_EQ(menu.x, 406 + 54 + 5);
    EXPECT_EQ(menu.y, 25 - 5);
    EXPECT_EQ(menu.height, 2 * 19 + 5);
    MoveTo(475, 30);
    Screenshot("screen_order_menu_tooltip.png");

    Click(475, 30);  // 5 influence short
    EXPECT_EQ(scenes.modalWindow, &menu);
    EXPECT_DOUBLE_EQ(marshal.influence, 0);
    EXPECT_EQ(g_prices_fired, 0);

    RightClick(100, 400);  // anywhere: the menu takes every click
    EXPECT_EQ(scenes.modalWindow, nullptr);
    EXPECT_EQ(g_prices_deleted, 1) << "the order never chosen is deleted with its entry";
    EXPECT_EQ(scenes.CountWindows("CharacterStateWindowControler"), 0);

    marshal.influence = 25;
    Click(430, 60);
    Click(475, 30);
    EXPECT_DOUBLE_EQ(marshal.influence, 15);
    EXPECT_EQ(scenes.modalWindow, nullptr);
    EXPECT_EQ(menu.objects.size(), 0u);
    Step();
    EXPECT_EQ(g_prices_fired, 1);
}

// A click the price refuses says why beside the entry, and the menu stays
// open; anywhere along the entry's row counts, not only on its text.
TEST_F(PortraitOrderMenuTest, ARefusedOrderSaysWhyBesideTheEntry) {
    StartNewGameWithProbeMenu();
    Tap(platform::kKeyEscape);
    SceneMng& scenes = SceneMng::Get();
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    Click(430, 60);
    ASSERT_EQ(scenes.modalWindow, &menu);
    auto* entry = FindWidget<CommandOrderObj>(menu, "褒美を与える");
    auto* shorter = FindWidget<CommandOrderObj>(menu, "罷免する");
    ASSERT_NE(shorter, nullptr);
    EXPECT_EQ(shorter->width, entry->width) << "every entry spans the menu's row";
    // Right of the shorter label, still on its row.
    const int rowEnd = static_cast<int>(menu.x + menu.width - 7);
    MoveTo(rowEnd, static_cast<int>(menu.y + shorter->y + 7));
    EXPECT_EQ(scenes.hoveredObject, shorter);

    const int entryY = static_cast<int>(menu.y + entry->y + 7);
    Click(rowEnd, entryY);  // 10 influence, none held
    EXPECT_EQ(scenes.modalWindow, &menu) << "the menu stays open";
    EXPECT_EQ(g_prices_fired, 0);
    auto* notice = FindWidget<RefusalNoticeObj>(menu);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->label, "発言力が足りません");
    // Beside the entry, outside the menu, on the entry's row.
    EXPECT_LE(menu.x + notice->x + notice->width, menu.x);
    EXPECT_NEAR(notice->y, entry->y, 5);
    Screenshot("screen_order_refused.png");
    Click(rowEnd, entryY);
    EXPECT_EQ(std::count_if(menu.objects.begin(), menu.objects.end(),
                            [](const auto& o) { return dynamic_cast<RefusalNoticeObj*>(o.get()) != nullptr; }),
              1)
        << "a second refusal renews the notice";
    Step(RefusalNoticeObj::kFrames + 1);
    EXPECT_FALSE(notice->visible) << "the notice goes after a while";

    MarshalState::Get().influence = 10;
    Click(rowEnd, entryY);
    EXPECT_EQ(scenes.modalWindow, nullptr);
    Step();
    EXPECT_EQ(g_prices_fired, 1);
}

// Escape, a left click outside the menu and a right click all close it; a
// click outside closes only the menu, and Escape leaves the reports for the
// next press.
TEST_F(PortraitOrderMenuTest, EscapeOrAClickOutsideClosesTheMenu) {
    StartNewGame();
    SceneMng& scenes = SceneMng::Get();
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    ASSERT_EQ(scenes.CountWindows("ReportPopUpWindow"), 1);
    Click(430, 60);
    ASSERT_EQ(scenes.modalWindow, &menu);
    Tap(platform::kKeyEscape);
    EXPECT_EQ(scenes.modalWindow, nullptr);
    EXPECT_EQ(scenes.CountWindows("ReportPopUpWindow"), 1) << "the report waits for its own Escape";
    Tap(platform::kKeyEscape);
    EXPECT_EQ(scenes.CountWindows("ReportPopUpWindow"), 0);

    Click(430, 60);
    ASSERT_EQ(scenes.modalWindow, &menu);
    Click(215, 13);  // outside, over the menu entry 予算配分
    EXPECT_EQ(scenes.modalWindow, nullptr);
    EXPECT_EQ(menu.objects.size(), 0u);
    EXPECT_EQ(g_prices_fired, 0);
    EXPECT_EQ(scenes.CountWindows("DistributeBudgetWindow"), 0) << "the click went no further";

    Click(430, 60);
    RightClick(430, 300);
    EXPECT_EQ(scenes.modalWindow, nullptr);
}

TEST_F(PortraitOrderMenuTest, AChoiceClosesTheMenuAndItsClicksWaitForTheAnswer) {
    StartNewGameWithProbeMenu();
    Tap(platform::kKeyEscape);
    MarshalState::Get().influence = 100;
    SceneMng& scenes = SceneMng::Get();
    Click(430, 60);
    ASSERT_EQ(scenes.modalWindow, &SelectOrderWindow::Get());

    std::vector<Character*> generals = CharacterMng::Get().CollectBySubType(kRankGeneral);
    Choices::Raise(MakeDoctrineProposal(*generals[0], 1));
    // The menu still takes this frame's click, but refuses it while the
    // choice holds time, and is gone by the next frame.
    Click(475, 30);
    EXPECT_EQ(g_prices_fired, 0);
    EXPECT_DOUBLE_EQ(MarshalState::Get().influence, 100);
    EXPECT_EQ(scenes.modalWindow, nullptr);
    EXPECT_EQ(SelectOrderWindow::Get().objects.size(), 0u);
}

}  // namespace

// ---- the end of a game ---------------------------------------------------------------

TEST_F(GameDriverTest, AnEndingIsRevealedStepByStepAndEscapeLeadsBackToTheTitle) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    Endings::Show(BuildEnding(kEndingFall));
    Step();
    SceneMng& scenes = SceneMng::Get();
    ASSERT_EQ(scenes.currentSceneId, kSceneEnding);
    ASSERT_EQ(scenes.windows.size(), 1u);
    const Window& screen = *scenes.windows.front();
    auto shown = [&] {
        return std::count_if(screen.objects.begin(), screen.objects.end(), [](const auto& o) { return o->visible; });
    };
    EXPECT_EQ(shown(), 0);
    // From the first frame a grey line at the bottom tells the way out.
    int hint = 0;
    for (int y = 570; y < 590; ++y)
        for (int x = 300; x < 500; ++x) hint += platform::ReadPixel(x, y) != 0;
    EXPECT_GT(hint, 50) << "the Escape hint is drawn";
    Step(121);
    EXPECT_EQ(shown(), 1) << "the first paragraph after 120 frames";
    Step(120 * 5);
    EXPECT_EQ(shown(), static_cast<long>(screen.objects.size())) << "the last item after five steps";
    Screenshot("screen_ending.png");
    Tap(platform::kKeyEscape);
    EXPECT_EQ(scenes.currentSceneId, kSceneTitle);
}
