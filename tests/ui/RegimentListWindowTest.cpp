/*
 * Starts a game, dismisses the opening report with Escape and opens the regiment list from the
 * menu, then checks the list's shape and mouse handling. The list holds one header per area and
 * one row per regiment. A left click on a regiment's name opens the order menu, a right click away
 * closes it, and a right click on the name opens the regiment's page. After thirty more regiments
 * are added and the list is refreshed, the wheel scrolls until the last row is in view and no
 * further.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameDriver.h"
#include "ui/SceneMng.h"
#include "screens/RegimentListWindow.h"
#include "ui/Widgets.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"

namespace {

class RegimentListWindowTest : public ui_test::GameDriverTest {
protected:
    // Returns null when no RegimentListWindow is among the open windows after the menu click;
    // callers guard this with ASSERT_NE.
    RegimentListWindow* OpenFromTheMenu() {
        StartNewGame();
        Tap(platform::kKeyEscape);
        Click(230, 51);  // 連隊リスト
        for (const auto& w : SceneMng::Get().windows)
            if (auto* list = dynamic_cast<RegimentListWindow*>(w.get())) return list;
        return nullptr;
    }
};

TEST_F(RegimentListWindowTest, NamesOpenTheMenuAndThePageAndTheWheelStopsAtTheLastRows) {
    RegimentListWindow* list = OpenFromTheMenu();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SceneMng::Get().openSubWindows, 1);
    // A header per area and a row per regiment.
    size_t regiments = 0;
    for (RegionOrgan* area : Areas()) regiments += area->regiments.size();
    ASSERT_EQ(list->rows.size(), 3 + regiments);

    // Row 1 is the first regiment under the first header, and its first object is the name label,
    // so this also checks that the East area comes first.
    const SeparateWindow& first = *list->rows[1];
    const Object& name = *first.objects.front();
    ASSERT_EQ(name.label, EastArea().regiments.front()->name);
    // The window origin plus the widget offset gives the label's corner on screen, and the extra
    // (2, 5) lands the click inside the text.
    Click(static_cast<int>(first.x + name.x + 2), static_cast<int>(first.y + name.y + 5));
    EXPECT_TRUE(SelectOrderWindow::Get().IsOpen());
    RightClick(5, 5);  // away with the menu
    EXPECT_FALSE(SelectOrderWindow::Get().IsOpen());
    Click(static_cast<int>(first.x + name.x + 2), static_cast<int>(first.y + name.y + 5), 2);
    EXPECT_EQ(SceneMng::Get().CountWindows("RegimentStateWindow"), 1);
    // The regiment page is closed so that only the list remains to take the wheel below.
    SceneMng::Get().CloseWindow(SceneMng::Get().windows.back().get());
    Step();

    // Enough regiments for a long list: the wheel goes down to the row
    // count less the twenty rows on view.
    for (int i = 0; i < 30; ++i) {
        // Ids 900 to 929 give thirty extra rows, enough for the list to run past its twenty
        // visible rows.
        auto r = std::make_unique<Regiment>(900 + i);
        r->name = "第" + std::to_string(900 + i) + "歩兵連隊";
        SouthArea().AddRegiment(std::move(r));
    }
    SceneMng::Get().RequestRefresh();
    Step();
    MoveTo(400, 300);
    // Sixty wheel steps are more than the list needs, so the offset must stop at the row count
    // less 20.
    for (int i = 0; i < 60; ++i) {
        raw_.wheel = -1;
        Step();
    }
    raw_.wheel = 0;
    EXPECT_EQ(list->offset, static_cast<int>(list->rows.size()) - 20);
    EXPECT_TRUE(list->rows.back()->InBand());
}

}  // namespace
