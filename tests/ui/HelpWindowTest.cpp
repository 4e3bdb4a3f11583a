// The help as a player uses it: F1, the system window's entry, turning the
// pages, closing it; time holds while it is open; every page fits.
#include <gtest/gtest.h>

#include "GameDriver.h"
#include "HelpPageFit.h"
#include "screens/HelpWindow.h"
#include "ui/Widgets.h"
#include "ui/WidgetsText.h"
#include "world/WorldState.h"

namespace {

using ui_test::GameDriverTest;

HelpWindow* OpenHelp() {
    for (const auto& w : SceneMng::Get().windows)
        if (auto* help = dynamic_cast<HelpWindow*>(w.get())) return help;
    return nullptr;
}

const Object* Labelled(const Window& window, const std::string& label) {
    for (const auto& o : window.objects)
        if (o->label == label) return o.get();
    return nullptr;
}

TEST_F(GameDriverTest, TheHelpOpensWithF1AndFromTheSystemWindowAndHoldsTime) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    Tap(platform::kKeySpace);
    WorldState& world = WorldState::Get();
    ASSERT_TRUE(world.running);

    Tap(platform::kKeyF1);
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->page, 0);
    const std::uint32_t day = world.day;
    const int subTick = world.subTick;
    Step(30);
    EXPECT_EQ(world.day * 12 + static_cast<std::uint32_t>(world.subTick), day * 12 + static_cast<std::uint32_t>(subTick))
        << "time holds while the help is open";
    Screenshot("screen_help.png");

    // The arrows and the wheel turn the pages, never past either end.
    const Object* next = Labelled(*help, "次のページ →");
    ASSERT_NE(next, nullptr);
    Click(static_cast<int>(help->x + next->x + 5), static_cast<int>(help->y + next->y + 5));
    EXPECT_EQ(help->page, 1);
    const Object* back = Labelled(*help, "← 前のページ");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->leftClickable);
    for (int i = 0; i < 20; ++i) help->OnWheelDown();
    EXPECT_EQ(help->page, static_cast<int>(HelpPages().size()) - 1);
    EXPECT_FALSE(Labelled(*help, "次のページ →")->leftClickable) << "no page after the last";
    Step();
    Screenshot("screen_help_last.png");
    for (int i = 0; i < 20; ++i) help->OnWheelUp();
    EXPECT_EQ(help->page, 0);

    Tap(platform::kKeyF1);
    EXPECT_EQ(OpenHelp(), nullptr) << "F1 closes it again";
    Step(2);
    EXPECT_NE(world.day * 12 + static_cast<std::uint32_t>(world.subTick), day * 12 + static_cast<std::uint32_t>(subTick));

    // From the system window: its entry opens the help above it; Escape
    // and a right click away from the entries close the help alone.
    Click(215, 127);  // システム
    ASSERT_EQ(SceneMng::Get().CountWindows("SystemWindow"), 1);
    Click(400, 50 + 370 + 9);  // ヘルプ
    ASSERT_NE(OpenHelp(), nullptr);
    Tap(platform::kKeyEscape);
    EXPECT_EQ(OpenHelp(), nullptr);
    EXPECT_EQ(SceneMng::Get().CountWindows("SystemWindow"), 1);
    Click(400, 50 + 370 + 9);
    ASSERT_NE(OpenHelp(), nullptr);
    RightClick(400, 300);
    EXPECT_EQ(OpenHelp(), nullptr);
    EXPECT_EQ(SceneMng::Get().CountWindows("SystemWindow"), 1);
}

// Every page's text ends above the arrows, and nothing on it is wider than
// the window.
TEST_F(GameDriverTest, EveryHelpPageFitsItsWindow) {
    StartNewGame();
    Tap(platform::kKeyF1);
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    for (int page = 0; page < static_cast<int>(HelpPages().size()); ++page) {
        help->ShowPage(page);
        Step();
        Screenshot("screen_help_" + std::to_string(page + 1) + ".png");
        const double bottom = ExpectHelpPageFits(*help, page);
        EXPECT_GT(bottom, HelpWindow::kTextTop) << "page " << page + 1 << " is empty";
    }
}

}  // namespace
