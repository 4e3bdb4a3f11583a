/*
 * Checks how SceneMng routes mouse and keyboard input to windows, buttons and the clock. Probe
 * windows write each handler call, tagged with their name, to a shared log. Buttons carry a
 * LogEffect that writes its action's name when it runs. Each test compares that log, or the scene
 * manager's pointers, with the expected result. Every simulated frame first feeds a RawInput to
 * Input().Update and then calls DispatchInput, in that order. The fixture resets the game and the
 * scene manager before each test, and clears the modal window and all windows after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "support/TestWorld.h"
#include "ui/Effect.h"
#include "ui/Object.h"
#include "ui/Window.h"
#include "world/WorldState.h"

namespace {

// Shared by every probe window and effect. SetUp clears it.
std::vector<std::string> g_log;

class StackProbeWindow : public Window {
public:
    // The class name is settable so a probe can pose as a ReportPopUpWindow. Escape handling and
    // CountWindows go by that name.
    explicit StackProbeWindow(std::string name, const char* cls = "StackProbeWindow") : name_(std::move(name)), cls_(cls) {}
    void OnLeftClick() override {
        g_log.push_back(name_ + ":left");
        // The base handler runs too, which is how a button's action reaches the log right after
        // the window's own "left" entry.
        Window::OnLeftClick();
    }
    // These handlers only log. They do not call the base class.
    void OnRightClick() override { g_log.push_back(name_ + ":right"); }
    void OnDrag() override { g_log.push_back(name_ + ":drag"); }
    void OnDrop() override { g_log.push_back(name_ + ":drop"); }
    void OnWheelUp() override { g_log.push_back(name_ + ":wheelup"); }
    const char* ClassName() const override { return cls_; }

private:
    std::string name_;
    const char* cls_;
};

class LogEffect : public Effect {
public:
    explicit LogEffect(std::string text) : text_(std::move(text)) {}
    void Execute() override { g_log.push_back(text_); }

private:
    std::string text_;
};

// Ownership passes to SceneMng. The returned pointer stays good only until the window is
// destroyed.
Window* Open(std::unique_ptr<Window> w, double x, double y, double width, double height) {
    return SceneMng::Get().OpenWindow(std::move(w), x, y, width, height);
}

// The position is relative to the window. A button at 10,10 in a window at 300,0 covers x from 310
// to 330, so a click at 315,15 hits it.
Object* AddButton(Window* w, double x, double y, const std::string& action) {
    auto o = std::make_unique<Object>();
    o->x = x;
    o->y = y;
    o->width = 20;
    o->height = 20;
    o->visible = o->hoverable = o->leftClickable = true;
    o->leftActions.push_back(std::make_unique<LogEffect>(action));
    return w->AddObject(std::move(o));
}

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        SceneMng& s = SceneMng::Get();
        s.Restart();
        s.DestroyAllWindows();
        g_log.clear();
    }
    // The modal pointer is cleared first, because one test's modal window is a local that dies
    // when the test ends.
    void TearDown() override {
        SceneMng& s = SceneMng::Get();
        s.modalWindow = nullptr;
        s.DestroyAllWindows();
    }
    // Runs one frame of input: reading, then routing.
    void Frame(int x, int y, int buttons, int wheel = 0) {
        RawInput r;
        r.x = x;
        r.y = y;
        r.buttons = buttons;
        r.wheel = wheel;
        // The key array is copied every frame, so a key stays held until the test sets its entry
        // back to 0.
        r.keys = keys;
        Input().Update(r);
        SceneMng::Get().DispatchInput();
    }
    void Click(int x, int y) {
        Frame(x, y, 1);
        Frame(x, y, 0);
    }
    std::array<std::uint8_t, 256> keys{};
};

}  // namespace

TEST_F(DispatchTest, TopmostWindowUnderTheMouseGetsTheClick) {
    Open(std::make_unique<StackProbeWindow>("bottom"), 0, 0, 400, 400);
    Open(std::make_unique<StackProbeWindow>("top"), 100, 100, 100, 100);
    // The window opened last is on top. It takes the click at 150,150, and the click at 50,50
    // falls through to the bottom window.
    Click(150, 150);
    Click(50, 50);
    EXPECT_EQ(g_log, (std::vector<std::string>{"top:left", "bottom:left"}));
}

TEST_F(DispatchTest, ModalWindowTakesEveryEventEvenOverOtherWindows) {
    Open(std::make_unique<StackProbeWindow>("main"), 0, 0, 800, 600);
    StackProbeWindow menu("menu");
    menu.x = 600;
    menu.y = 500;
    menu.width = 10;
    menu.height = 10;
    // The modal window was never opened through SceneMng and does not lie under the click. It must
    // still receive the click.
    SceneMng::Get().SetModal(&menu);
    Click(50, 50);
    SceneMng::Get().modalWindow = nullptr;
    EXPECT_EQ(g_log, (std::vector<std::string>{"menu:left"}));
}

TEST_F(DispatchTest, NothingIsDispatchedWithoutWindowsOrDuringNewGamePreparation) {
    Click(50, 50);  // no window: must not crash
    Open(std::make_unique<StackProbeWindow>("w"), 0, 0, 800, 600);
    // Input is dropped when either the current scene or the requested scene is new-game
    // preparation.
    SceneMng::Get().currentSceneId = kSceneNewGame;
    Click(50, 50);
    SceneMng::Get().currentSceneId = kSceneTitle;
    SceneMng::Get().requestedSceneId = kSceneNewGame;
    Click(50, 50);
    SceneMng::Get().requestedSceneId = kSceneTitle;
    EXPECT_TRUE(g_log.empty());
}

// While a new world is being built nothing the player presses counts: Space
// would otherwise start time before the game is there to see.
TEST_F(DispatchTest, KeysAreIgnoredDuringNewGamePreparation) {
    WorldState& world = WorldState::Get();
    Open(std::make_unique<StackProbeWindow>("report", "ReportPopUpWindow"), 0, 0, 100, 100);
    SceneMng& s = SceneMng::Get();
    for (int scene : {0, 1}) {
        (scene == 0 ? s.currentSceneId : s.requestedSceneId) = kSceneNewGame;
        for (int key : {0x39, 0x01}) {
            // 0x39 is Space and 0x01 is Escape. Each key gets one frame pressed and one frame
            // released, since release is what acts, as shown in the Space test below.
            keys[static_cast<size_t>(key)] = 0x80;
            Frame(50, 50, 0);
            keys[static_cast<size_t>(key)] = 0;
            Frame(50, 50, 0);
        }
        // Window closes take effect at the end of the frame. The report must still be there, and
        // time must not have started.
        s.EndOfFrame();
        EXPECT_FALSE(world.running) << "scene " << scene;
        EXPECT_EQ(s.CountWindows("ReportPopUpWindow"), 1) << "scene " << scene;
        s.currentSceneId = s.requestedSceneId = kSceneTitle;
    }
}

TEST_F(DispatchTest, DragStaysWithItsWindowAndTheDropClicksOnlyWhatIsUnderTheMouse) {
    Window* a = Open(std::make_unique<StackProbeWindow>("a"), 0, 0, 200, 200);
    AddButton(a, 10, 10, "button");
    Open(std::make_unique<StackProbeWindow>("b"), 300, 0, 200, 200);
    Frame(15, 15, 1);
    Frame(25, 15, 1);   // drag begins
    Frame(30, 15, 1);   // the drag continues on a
    Frame(350, 15, 1);  // over window b: the drag stays with a
    EXPECT_EQ(SceneMng::Get().inputTarget, a);
    EXPECT_TRUE(SceneMng::Get().dragging);
    Frame(350, 15, 0);  // drop far from the button
    EXPECT_FALSE(SceneMng::Get().dragging);
    // The log shows no click and no button action, because a drop away from the button clicks
    // nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:drag", "a:drag", "a:drop"}));
}

// Whatever happens during a drag (a wheel turn, the other button, a release
// on the very frame the wheel turns), the release ends it and the next click
// goes to what is under the mouse.
TEST_F(DispatchTest, EveryReleaseEndsADragAndLaterClicksReachTheirWindow) {
    struct Script {
        const char* name;
        // A buttons value of 3 means left and right held together. The wheel value applies to
        // every repeated frame.
        std::vector<std::array<int, 3>> duringDrag;  // buttons, wheel, repeated frames
    };
    const std::vector<Script> scripts = {
        {"wheel, then release", {{1, 1, 1}, {1, 0, 1}, {0, 0, 1}}},
        {"wheel on the release frame", {{1, -1, 1}, {0, 1, 1}}},
        {"right button joins, both released", {{3, 0, 1}, {0, 0, 1}}},
    };
    for (const Script& script : scripts) {
        SetUp();
        Open(std::make_unique<StackProbeWindow>("a"), 0, 0, 200, 200);
        Window* b = Open(std::make_unique<StackProbeWindow>("b"), 300, 0, 200, 200);
        AddButton(b, 10, 10, "b-button");
        Frame(15, 15, 1);
        Frame(25, 15, 1);  // drag begins
        Frame(30, 15, 1);  // and continues: a holds the mouse
        ASSERT_TRUE(SceneMng::Get().dragging) << script.name;
        // All three scripts end with every button released, so each must leave dragging false.
        for (const auto& [buttons, wheel, count] : script.duringDrag)
            for (int i = 0; i < count; ++i) Frame(30, 15, buttons, wheel);
        EXPECT_FALSE(SceneMng::Get().dragging) << script.name;
        g_log.clear();
        Click(315, 15);
        EXPECT_EQ(SceneMng::Get().inputTarget, b) << script.name;
        EXPECT_EQ(g_log, (std::vector<std::string>{"b:left", "b-button"})) << script.name;
        TearDown();
    }
}

TEST_F(DispatchTest, HoveredObjectIsKeptOverNoWindow) {
    Window* a = Open(std::make_unique<StackProbeWindow>("a"), 0, 0, 100, 100);
    Object* button = AddButton(a, 10, 10, "button");
    Frame(15, 15, 0);
    EXPECT_EQ(SceneMng::Get().hoveredObject, button);
    Frame(500, 500, 0);
    // The mouse at 500,500 is over no window, yet the hovered object stays as it was.
    EXPECT_EQ(SceneMng::Get().hoveredObject, button);
    Click(15, 15);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:left", "button"}));
}

TEST_F(DispatchTest, ClosingAWindowClearsEveryPointerIntoIt) {
    Window* a = Open(std::make_unique<StackProbeWindow>("a"), 0, 0, 100, 100);
    AddButton(a, 10, 10, "button");
    Frame(15, 15, 1);
    Frame(25, 15, 1);
    Frame(30, 15, 1);
    SceneMng& s = SceneMng::Get();
    ASSERT_TRUE(s.dragging);
    s.CloseWindow(a);
    // The same window is requested twice, once directly and once as the pending close. EndOfFrame
    // must destroy it once and clear every pointer that led into it.
    s.windowToClose = a;  // asked twice: destroyed once
    s.EndOfFrame();
    EXPECT_TRUE(s.windows.empty());
    EXPECT_EQ(s.hoveredObject, nullptr);
    EXPECT_EQ(s.inputTarget, nullptr);
    EXPECT_FALSE(s.dragging);
    EXPECT_EQ(s.windowToClose, nullptr);
}

TEST_F(DispatchTest, SpaceTogglesTimeInEverySceneAndEscapeClosesReports) {
    WorldState& world = WorldState::Get();
    Open(std::make_unique<StackProbeWindow>("report1", "ReportPopUpWindow"), 0, 0, 100, 100);
    Open(std::make_unique<StackProbeWindow>("other"), 200, 0, 100, 100);
    Open(std::make_unique<StackProbeWindow>("report2", "ReportPopUpWindow"), 400, 0, 100, 100);
    keys[0x39] = 0x80;
    Frame(700, 500, 0);
    // Space acts on release. While the key is only held, time is still stopped.
    EXPECT_FALSE(world.running);
    keys[0x39] = 0;
    Frame(700, 500, 0);
    EXPECT_TRUE(world.running);
    // With the pause key disabled, a full press and release leaves time running.
    world.pauseKeyEnabled = false;
    keys[0x39] = 0x80;
    Frame(700, 500, 0);
    keys[0x39] = 0;
    Frame(700, 500, 0);
    EXPECT_TRUE(world.running);

    keys[0x01] = 0x80;
    Frame(700, 500, 0);
    keys[0x01] = 0;
    Frame(700, 500, 0);
    // Escape asks every ReportPopUpWindow to close, and EndOfFrame carries that out. Only the
    // other window is left. The mouse at 700,500 is over no window, so nothing is clicked.
    SceneMng::Get().EndOfFrame();
    ASSERT_EQ(SceneMng::Get().windows.size(), 1u);
    EXPECT_STREQ(SceneMng::Get().windows[0]->ClassName(), "StackProbeWindow");
}

TEST_F(DispatchTest, WheelGoesToTheWindowUnderTheMouse) {
    Open(std::make_unique<StackProbeWindow>("list"), 0, 0, 100, 100);
    // A wheel value of 1 reaches the handler as a wheel-up event.
    Frame(50, 50, 0, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"list:wheelup"}));
}
