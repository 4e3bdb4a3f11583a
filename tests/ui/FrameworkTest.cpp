/*
 * Tests the window framework built on SceneMng, Window, Object and Effect. The tests cover how
 * mouse positions hit widgets, how clicks and hovers are routed and drawn, and when windows close
 * and are destroyed. Probe widgets, effects and windows append to one shared event list when they
 * draw, run, hover-draw or are destroyed. Each test can therefore check both which things happened
 * and their order. Destruction is deferred to EndOfFrame, so several tests call it before checking
 * what was destroyed and which references SceneMng has dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "ui/Effect.h"
#include "ui/Object.h"
#include "screens/OpenEffects.h"
#include "screens/SubWindows.h"
#include "ui/PopUps.h"
#include "ui/RefusalNotice.h"
#include "ui/Window.h"
#include "world/WorldState.h"

namespace {

using ui_test::UiTest;

// The shared event log. SetUp clears it, and looped cases clear it again, because probes destroyed
// at the end of one case also write here.
std::vector<std::string> g_events;

// A widget that counts its plain draws and its destruction.
class ProbeObj : public Object {
public:
    // All four flags start on, so a probe takes hover and both clicks unless a test turns one off.
    explicit ProbeObj(std::string name, double px = 0, double py = 0, double w = 20, double h = 20)
        : name(std::move(name)) {
        x = px;
        y = py;
        width = w;
        height = h;
        visible = hoverable = leftClickable = rightClickable = true;
    }
    ~ProbeObj() override { g_events.push_back(name + ":destroyed"); }
    // Records only plain draws; hover drawing goes through effects, so a missing ":draw" shows
    // that the hover path took its place.
    void Draw(double, double, double, double) override { g_events.push_back(name + ":draw"); }
    std::string name;
};

class RecordEffect : public Effect {
public:
    explicit RecordEffect(std::string text) : text(std::move(text)) {}
    void Execute() override { g_events.push_back(text); }
    void HoverDraw(double, double, double, double) override { g_events.push_back(text + ":hover"); }
    std::string text;
};

// Runs any code as an action, so a test can make a click rebuild or close the window that owns the
// button.
class CallEffect : public Effect {
public:
    explicit CallEffect(std::function<void()> fn) : fn(std::move(fn)) {}
    void Execute() override { fn(); }
    std::function<void()> fn;
};

class ProbeWindow : public Window {
public:
    explicit ProbeWindow(std::string name = "w") : name(std::move(name)) {}
    ~ProbeWindow() override { g_events.push_back(name + ":window destroyed"); }
    std::string name;
};

class FrameworkTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_events.clear();
    }
    // SceneMng takes ownership; the returned pointer stays valid until the window is destroyed at
    // the end of a frame.
    Window* Open(std::unique_ptr<Window> w, double x, double y, double width, double height) {
        return SceneMng::Get().OpenWindow(std::move(w), x, y, width, height);
    }
    // One frame's routing of a mouse event at (mx, my).
    static void Dispatch(int event, int mx, int my) {
        MouseAt(mx, my);
        Input().mouseEvent = event;
        Input().button = kButtonNone;
        SceneMng::Get().DispatchInput();
    }
};

TEST_F(FrameworkTest, ClosedRectanglesIncludeEveryEdge) {
    ProbeWindow window;
    window.x = 100;
    window.y = 50;
    window.width = 200;
    window.height = 100;
    ProbeObj widget("o", 10, 20, 30, 40);  // covers 110..140 x 70..110 on screen
    struct Case {
        int mx, my;
        bool widgetHit, windowHit;
    };
    // The window covers 100..300 x 50..150 and every edge counts: (300, 150) hits it, while (301,
    // 150) and (99, 50) miss. The widget's edges behave the same way.
    const Case cases[] = {
        {110, 70, true, true},     {140, 110, true, true},     {125, 90, true, true},
        {109, 90, false, true},    {141, 90, false, true},     {125, 69, false, true},
        {125, 111, false, true},   {100, 50, false, true},     {300, 150, false, true},
        {301, 150, false, false},  {300, 151, false, false},   {99, 50, false, false},
    };
    for (const Case& c : cases) {
        MouseAt(c.mx, c.my);
        EXPECT_EQ(widget.HitTest(window.x, window.y, window.width, window.height) != nullptr, c.widgetHit)
            << c.mx << "," << c.my;
        EXPECT_EQ(window.HitTest() != nullptr, c.windowHit) << c.mx << "," << c.my;
    }

    MouseAt(110, 70);
    // A widget with zero width or zero height is never hit, even at its own corner.
    ProbeObj flat("flat", 10, 20, 30, 0), thin("thin", 10, 20, 0, 40);
    EXPECT_EQ(flat.HitTest(100, 50, 200, 100), nullptr);
    EXPECT_EQ(thin.HitTest(100, 50, 200, 100), nullptr);
}

TEST_F(FrameworkTest, FirstHoverableWidgetInListOrderWins) {
    ProbeWindow window;
    window.x = 100;
    window.y = 100;
    window.width = 300;
    window.height = 300;
    // The plain widget covers every point but is skipped because it is not hoverable; the
    // zero-size one covers nothing.
    auto* plain = window.Add(std::make_unique<ProbeObj>("plain", 0, 0, 100, 100));
    plain->hoverable = false;
    window.Add(std::make_unique<ProbeObj>("zero", 0, 0, 0, 0));
    auto* small = window.Add(std::make_unique<ProbeObj>("small", 10, 10, 50, 50));
    auto* big = window.Add(std::make_unique<ProbeObj>("big", 0, 0, 100, 100));

    // Both small (110..160) and big (100..200) cover this point. Small comes first in the list, so
    // it wins.
    MouseAt(120, 120);
    EXPECT_EQ(window.FindHovered(), small);
    MouseAt(105, 105);  // only the big one covers this among the hoverable
    EXPECT_EQ(window.FindHovered(), big);
    MouseAt(350, 350);
    EXPECT_EQ(window.FindHovered(), nullptr);
}

TEST_F(FrameworkTest, ClicksReachOnlyWidgetsThatTakeThatButton) {
    struct Case {
        bool left, right;
        int event;
        const char* expected;  // "" when nothing runs
    };
    // A drop fires the left action like a click, and a drag fires nothing. Each button needs its
    // own flag set.
    const Case cases[] = {
        {true, false, kMouseLeftClick, "left"},   {false, true, kMouseLeftClick, ""},
        {true, true, kMouseRightClick, "right"},  {true, false, kMouseRightClick, ""},
        {true, false, kMouseDrop, "left"},        {true, true, kMouseDrag, ""},
    };
    for (const Case& c : cases) {
        // A fresh window each case, so a button from an earlier case cannot catch the click.
        SceneMng::Get().DestroyAllWindows();
        g_events.clear();
        Window* w = Open(std::make_unique<Window>(), 0, 0, 800, 600);
        auto* button = w->Add(std::make_unique<ProbeObj>("b", 10, 10));
        button->leftClickable = c.left;
        button->rightClickable = c.right;
        button->AddLeftAction(std::make_unique<RecordEffect>("left"));
        button->AddRightAction(std::make_unique<RecordEffect>("right"));
        Dispatch(c.event, 15, 15);
        // Cleared so that a drag case cannot leave the manager dragging into the next case.
        SceneMng::Get().dragging = false;
        std::vector<std::string> expected;
        if (*c.expected) expected.push_back(c.expected);
        EXPECT_EQ(g_events, expected) << "flags " << c.left << c.right << " event " << c.event;
    }
}

TEST_F(FrameworkTest, ActionsRunInListOrder) {
    Window* w = Open(std::make_unique<Window>(), 0, 0, 800, 600);
    auto* button = w->Add(std::make_unique<ProbeObj>("b", 10, 10));
    for (const char* name : {"first", "second", "third"}) button->AddLeftAction(std::make_unique<RecordEffect>(name));
    Dispatch(kMouseLeftClick, 15, 15);
    EXPECT_EQ(g_events, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(FrameworkTest, HoveredWidgetIsDrawnOnlyThroughItsHoverActions) {
    Window* w = Open(std::make_unique<Window>(), 0, 0, 800, 600);
    auto* silent = w->Add(std::make_unique<ProbeObj>("silent", 10, 10));
    auto* tipped = w->Add(std::make_unique<ProbeObj>("tipped", 100, 10));
    tipped->AddHoverAction(std::make_unique<RecordEffect>("tip"));
    auto* hidden = w->Add(std::make_unique<ProbeObj>("hidden", 200, 10));
    hidden->visible = false;
    hidden->AddHoverAction(std::make_unique<RecordEffect>("hidden tip"));
    SceneMng& scenes = SceneMng::Get();

    scenes.hoveredObject = silent;  // no hover actions: not drawn at all
    scenes.DrawWindows();
    EXPECT_EQ(g_events, (std::vector<std::string>{"tipped:draw"}));

    g_events.clear();
    scenes.hoveredObject = tipped;
    scenes.DrawWindows();
    // The hovered widget gets no plain draw; its hover effect is drawn instead.
    EXPECT_EQ(g_events, (std::vector<std::string>{"silent:draw", "tip:hover"}));

    g_events.clear();
    scenes.hoveredObject = hidden;
    scenes.DrawWindows();
    // A hidden widget is neither drawn nor hover-drawn, even while hovered.
    EXPECT_EQ(g_events, (std::vector<std::string>{"silent:draw", "tipped:draw"}));
}

TEST_F(FrameworkTest, RightClickCloseRules) {
    enum Hover { kNothing, kPlainWidget, kRightClickable };
    struct Case {
        bool unlessClickable;  // false: close only when nothing is hovered
        Hover hover;
        bool closes;
        bool runs;
    };
    // The nothing-hovered rule keeps the window open over any widget. The unless-clickable rule
    // closes it over a widget that does not take right clicks. Under both rules, a hovered
    // right-clickable widget runs its action and the window stays open.
    const Case cases[] = {
        {false, kNothing, true, false},       {false, kPlainWidget, false, false},
        {false, kRightClickable, false, true}, {true, kNothing, true, false},
        {true, kPlainWidget, true, false},     {true, kRightClickable, false, true},
    };
    for (const Case& c : cases) {
        SceneMng& scenes = SceneMng::Get();
        g_events.clear();
        // This window is never opened: the calls only set windowToClose, so the manager destroys
        // nothing.
        ProbeWindow window;
        auto* widget = window.Add(std::make_unique<ProbeObj>("o"));
        widget->rightClickable = c.hover == kRightClickable;
        widget->AddRightAction(std::make_unique<RecordEffect>("ran"));
        scenes.hoveredObject = c.hover == kNothing ? nullptr : widget;
        scenes.windowToClose = nullptr;
        if (c.unlessClickable)
            RightClickOrCloseUnlessClickable(window);
        else
            RightClickOrCloseWhenNothingHovered(window);
        EXPECT_EQ(scenes.windowToClose == &window, c.closes) << c.unlessClickable << " " << c.hover;
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "ran") == 1, c.runs)
            << c.unlessClickable << " " << c.hover;
        // Reset so the manager keeps no pointer to this stack window once it goes out of scope.
        scenes.windowToClose = nullptr;
        scenes.hoveredObject = nullptr;
    }
}

TEST_F(FrameworkTest, ClosedWindowIsDestroyedOnceAndForgottenEverywhere) {
    SceneMng& scenes = SceneMng::Get();
    Window* keep = Open(std::make_unique<ProbeWindow>("keep"), 0, 0, 800, 600);
    Window* doomed = Open(std::make_unique<ProbeWindow>("doomed"), 100, 100, 200, 200);
    Object* widget = doomed->Add(std::make_unique<ProbeObj>("o", 10, 10));
    scenes.hoveredObject = widget;
    scenes.inputTarget = doomed;
    scenes.dragging = true;
    scenes.windowToClose = doomed;
    // A second close of the same window must still lead to one destruction.
    scenes.CloseWindow(doomed);
    scenes.CloseWindow(doomed);

    scenes.EndOfFrame();

    // The window's destructor body runs before its widgets are destroyed, which fixes this order.
    EXPECT_EQ(g_events, (std::vector<std::string>{"doomed:window destroyed", "o:destroyed"}));
    // Every reference the manager held to the window or its widget is dropped.
    EXPECT_EQ(scenes.hoveredObject, nullptr);
    EXPECT_EQ(scenes.inputTarget, nullptr);
    EXPECT_FALSE(scenes.dragging);
    EXPECT_EQ(scenes.windowToClose, nullptr);
    ASSERT_EQ(scenes.windows.size(), 1u);
    EXPECT_EQ(scenes.windows[0].get(), keep);
    // The next frame runs over what is left without touching the dead window.
    Dispatch(kMouseLeftClick, 150, 150);
    scenes.DrawWindows();
}

// A window whose only button rebuilds the window, then keeps running actions
// of the widget that the rebuild removed.
class RebuildingWindow : public ProbeWindow {
public:
    void Init() override {
        ClearObjects();
        ++builds;
        auto button = std::make_unique<ProbeObj>("button" + std::to_string(builds), 10, 10);
        // This first action rebuilds the window and removes the button whose actions are running.
        // The second action must still run afterwards.
        button->AddLeftAction(std::make_unique<CallEffect>([this] { Init(); }));
        button->AddLeftAction(std::make_unique<CallEffect>([this] { g_events.push_back("after rebuild"); }));
        AddObject(std::move(button));
    }
    int builds = 0;
};

TEST_F(FrameworkTest, ActionMayRebuildItsOwnWindowDuringTheClick) {
    SceneMng& scenes = SceneMng::Get();
    auto* window = static_cast<RebuildingWindow*>(Open(std::make_unique<RebuildingWindow>(), 0, 0, 400, 400));
    Dispatch(kMouseLeftClick, 15, 15);

    EXPECT_EQ(window->builds, 2);
    // The old button is destroyed only after its click has finished, still inside Dispatch. The
    // hover pointer to it is cleared.
    EXPECT_EQ(g_events, (std::vector<std::string>{"after rebuild", "button1:destroyed"}));
    EXPECT_EQ(scenes.hoveredObject, nullptr);
    ASSERT_EQ(window->objects.size(), 1u);

    // The rebuilt button works like the first one.
    g_events.clear();
    Dispatch(kMouseLeftClick, 15, 15);
    // The rebuilt button carries the same actions, so each click rebuilds again.
    EXPECT_EQ(window->builds, 3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"after rebuild", "button2:destroyed"}));
}

TEST_F(FrameworkTest, ActionMayCloseItsOwnWindow) {
    SceneMng& scenes = SceneMng::Get();
    Window* window = Open(std::make_unique<ProbeWindow>("pop"), 0, 0, 400, 400);
    auto* button = window->Add(std::make_unique<ProbeObj>("button", 10, 10));
    // Closing only marks the window, so later actions still run and the button stays hovered until
    // EndOfFrame.
    button->AddLeftAction(std::make_unique<CallEffect>([window] { SceneMng::Get().CloseWindow(window); }));
    button->AddLeftAction(std::make_unique<RecordEffect>("still running"));

    Dispatch(kMouseLeftClick, 15, 15);
    EXPECT_EQ(scenes.hoveredObject, button);
    scenes.EndOfFrame();

    EXPECT_EQ(g_events, (std::vector<std::string>{"still running", "pop:window destroyed", "button:destroyed"}));
    EXPECT_TRUE(scenes.windows.empty());
    EXPECT_EQ(scenes.hoveredObject, nullptr);
}

TEST_F(FrameworkTest, OpenActionsOpenCountedSubWindows) {
    struct Case {
        std::function<std::unique_ptr<Effect>()> make;
        const char* cls;
        int timeStopWhileOpen;
    };
    // Each window opens at (100, 50) and counts as one sub-window. Only the system window stops
    // time while it is open.
    const Case cases[] = {
        {[] { return std::make_unique<OpenDistributeBudgetWindowEffect>(); }, "DistributeBudgetWindow", 0},
        {[] { return std::make_unique<OpenSystemWindowEffect>(); }, "SystemWindow", 1},
        {[] { return std::make_unique<OpenRegimentListWindowEffect>(); }, "RegimentListWindow", 0},
        {[] { return std::make_unique<OpenFamilyListWindowEffect>(); }, "FamilyStateWindow", 0},
    };
    SceneMng& scenes = SceneMng::Get();
    for (const Case& c : cases) {
        c.make()->Execute();
        ASSERT_EQ(scenes.windows.size(), 1u) << c.cls;
        Window* w = scenes.windows.back().get();
        EXPECT_STREQ(w->ClassName(), c.cls);
        EXPECT_EQ(w->x, 100);
        EXPECT_EQ(w->y, 50);
        EXPECT_EQ(scenes.openSubWindows, 1) << c.cls;
        EXPECT_EQ(WorldState::Get().timeStop, c.timeStopWhileOpen) << c.cls;

        // A right click on an empty spot closes every one of them.
        MouseAt(110, 300);
        Input().mouseEvent = kMouseRightClick;
        scenes.DispatchInput();
        // The close takes effect here, and the sub-window count and time stop are restored with
        // it.
        scenes.EndOfFrame();
        EXPECT_TRUE(scenes.windows.empty()) << c.cls;
        EXPECT_EQ(scenes.openSubWindows, 0) << c.cls;
        EXPECT_EQ(WorldState::Get().timeStop, 0) << c.cls;
    }
}

// Drawing only paints. The order menu lets go when a choice holds time, and
// a refusal notice counts its frames, in the frame's update, which runs
// whether or not the frame is then drawn; drawing alone changes neither.
TEST_F(FrameworkTest, TheMenuAndItsNoticeChangeInTheFramesUpdateNotInItsDrawing) {
    SceneMng& scenes = SceneMng::Get();
    const int scene = scenes.currentSceneId;
    scenes.currentSceneId = kSceneInGame;
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    menu.Clear();
    menu.AddEntry("命令");
    menu.Open(100, 100, 50);
    RefusalNoticeObj* notice = ShowRefusalNotice(menu, *menu.objects.front(), "発言力が足りません");
    // One frame left: drawing keeps it at 1, the first update brings it to 0 while still shown,
    // and the second update hides it.
    notice->framesLeft = 1;

    scenes.DrawWindows();
    EXPECT_EQ(notice->framesLeft, 1);
    scenes.UpdateWindows();
    EXPECT_EQ(notice->framesLeft, 0);
    EXPECT_TRUE(notice->visible) << "shown through its last frame";
    scenes.UpdateWindows();
    EXPECT_FALSE(notice->visible);

    WorldState::Get().timeStop = 1;  // a choice has opened
    scenes.DrawWindows();
    scenes.DrawWindows();
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.objects.size(), 2u);
    // The update empties the menu at once; the menu is only marked as closed at EndOfFrame.
    scenes.UpdateWindows();
    EXPECT_TRUE(menu.objects.empty()) << "emptied at once: it takes no click meanwhile";
    scenes.EndOfFrame();
    EXPECT_FALSE(menu.IsOpen());

    WorldState::Get().timeStop = 0;
    scenes.currentSceneId = scene;
}

TEST_F(FrameworkTest, SystemWindowStaysShutWhileAChoiceHoldsTime) {
    // While a choice holds time, the system window refuses to open.
    WorldState::Get().timeStop = 1;
    OpenSystemWindowEffect().Execute();
    EXPECT_TRUE(SceneMng::Get().windows.empty());
    WorldState::Get().timeStop = -1;  // more closes than opens still counts as flowing
    OpenSystemWindowEffect().Execute();
    EXPECT_EQ(SceneMng::Get().CountWindows("SystemWindow"), 1);
}

TEST_F(FrameworkTest, RegimentPageNeedsARegiment) {
    // With no regiment, nothing opens and the sub-window count stays at 0.
    OpenRegimentStateEffect().Execute();
    EXPECT_TRUE(SceneMng::Get().windows.empty());
    EXPECT_EQ(SceneMng::Get().openSubWindows, 0);
}

}  // namespace
