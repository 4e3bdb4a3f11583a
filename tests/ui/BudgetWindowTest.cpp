/*
 * Tests of the research budget window. A fixture opens DistributeBudgetWindow through SceneMng and
 * resets ResearchMng before and after each test. The tests check which research labels turn white
 * at the point thresholds and how time left and points are shown. They also check the tooltip
 * lines and that the raise buttons keep the shares to a total of 100. Finally they send whole
 * mouse frames through Input and DispatchInput to check where a dragged slider's drop lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "screens/BudgetWindow.h"
#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "ui/Widgets.h"
#include "ui/WidgetsBudget.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"

namespace {

class BudgetWindowTest : public ui_test::UiTest {
protected:
    // Research points are global, so the reset here and in TearDown keeps one test's progress from
    // colouring another test's labels.
    void SetUp() override {
        UiTest::SetUp();
        ResearchMng::Get().Reset();
    }
    void TearDown() override {
        ResearchMng::Get().Reset();
        UiTest::TearDown();
    }
    // The window is placed at 100,50 and sized 600 by 500; the slider test computes its mouse
    // positions from w.x and w.y.
    static DistributeBudgetWindow& Open() {
        Window* w = SceneMng::Get().OpenWindow(std::make_unique<DistributeBudgetWindow>(), 100, 50, 600, 500);
        return static_cast<DistributeBudgetWindow&>(*w);
    }
    // The colour of the n-th widget with this label.
    static int ColorOf(const Window& w, const std::string& label, int n = 0) {
        // n counts down on each match, so n = 1 picks the second widget with that label. A missing
        // label records a failure and returns -1, which equals no colour.
        for (const auto& o : w.objects)
            if (o->label == label && n-- == 0) return o->color0;
        ADD_FAILURE() << "no " << label;
        return -1;
    }
};

TEST_F(BudgetWindowTest, ResearchTurnsWhiteExactlyAtItsThresholds) {
    ResearchMng& research = ResearchMng::Get();
    struct Case {
        double doctrinePoints;
        double infantryPoints;
        bool doctrineWhite;
        bool level1White, level2White;
    };
    // The doctrine label turns white only at 20000: 19999 stays grey. 1LV turns white at 20000
    // infantry points and 2LV at 40000, so 39999 gives white then grey, and 19999 leaves both
    // grey.
    for (const Case& k : {Case{19999, 39999, false, true, false}, Case{20000, 40000, true, true, true},
                          Case{0, 19999, false, false, false}}) {
        research.progress[1] = k.doctrinePoints;
        research.points[kStoreInfantry] = k.infantryPoints;
        DistributeBudgetWindow& w = Open();
        EXPECT_EQ(ColorOf(w, "戦列戦闘"), k.doctrineWhite ? White() : Grey()) << k.doctrinePoints;
        // The 歩兵 row's labels come first among the LV labels.
        EXPECT_EQ(ColorOf(w, "1LV"), k.level1White ? White() : Grey()) << k.infantryPoints;
        EXPECT_EQ(ColorOf(w, "2LV"), k.level2White ? White() : Grey()) << k.infantryPoints;
        // Each round opens a new window from the new points; without this, ColorOf would find the
        // labels of an earlier window.
        SceneMng::Get().DestroyAllWindows();
    }
}

// The time left reads in days, months or years as it grows, and says when
// nothing comes in.
TEST(ResearchTimeTest, TimeLeftReadsInDaysMonthsOrYears) {
    struct Case {
        double remaining, perDay;
        const char* shown;
    };
    // Days round up: 1000/100 is 10 days, but 1001/100 reads 11. At 6000/100 = 60 days the text
    // switches to months (2), and at 72000/100 = 720 days to years (2). A rate of zero or less
    // reads as no budget, nothing remaining reads as done, and a tiny rate hits the 999-year cap.
    for (const Case& c : {Case{1000, 100, "あと約10日"}, Case{1001, 100, "あと約11日"}, Case{5900, 100, "あと約59日"},
                          Case{6000, 100, "あと約2か月"}, Case{71900, 100, "あと約24か月"}, Case{72000, 100, "あと約2年"},
                          Case{20000, 0, "予算なし"}, Case{20000, -1, "予算なし"}, Case{0, 50, "完了"},
                          Case{20000, 1e-9, "あと999年以上"}})
        EXPECT_EQ(TimeLeftText(c.remaining, c.perDay), c.shown) << c.remaining << " at " << c.perDay;
}

// Each technology shows its way to the next level and the doctrine under
// research its way to 20000, with the time it still needs.
TEST_F(BudgetWindowTest, ResearchShowsItsPointsAndTheTimeLeft) {
    ResearchMng& research = ResearchMng::Get();
    research.points[kStoreInfantry] = 47412;
    research.points[kStoreBarrier] = 7.0 * kPointsPerLevel;
    research.doctrine = 0;
    FinanceState::Get().annualBudget = 0;
    DistributeBudgetWindow& w = Open();
    // The bars are found by their type among all the window's widgets, whatever order they were
    // added in.
    std::vector<const ResearchProgressObj*> bars;
    for (const auto& o : w.objects)
        if (const auto* bar = dynamic_cast<const ResearchProgressObj*>(o.get())) bars.push_back(bar);
    ASSERT_EQ(bars.size(), 6u) << "the doctrine and five technologies";
    for (const ResearchProgressObj* bar : bars) {
        // Infantry 47412 is two full levels of 20000 plus 7412, so only the part toward the next
        // level shows. Barrier, at seven levels, is at the top. A doctrine index of 0 means none
        // is being researched.
        const std::string expected = bar->storage == ResearchProgressObj::kDoctrineBar ? "研究なし"
                                     : bar->storage == kStoreInfantry                  ? "7412/20000"
                                     : bar->storage == kStoreBarrier                   ? "最高LV"
                                                                                       : "";
        if (!expected.empty()) {
            EXPECT_EQ(bar->PointsText(), expected) << bar->storage;
        }
        if (bar->storage == kStoreInfantry) {
            // With an annual budget of 0, no points come in, so the estimate reads as no budget.
            EXPECT_EQ(bar->EstimateText(), "予算なし");
        }
    }
    // These change after the window is open, so the text must be read from research state when it
    // is asked for, not when the window was built.
    research.doctrine = 1;
    research.progress[1] = 14454;
    for (const ResearchProgressObj* bar : bars)
        if (bar->storage == ResearchProgressObj::kDoctrineBar) {
            EXPECT_EQ(bar->PointsText(), "14454/20000");
        }
}

TEST_F(BudgetWindowTest, TooltipsTellEffectsAndPrerequisites) {
    EXPECT_EQ(DoctrineTooltip(9), (std::vector<std::string>{"歩兵、騎兵、法兵の三兵科による協調戦闘戦術。",
                                                            "研究効果：歩兵と騎兵と法兵の攻撃力1.1倍",
                                                            "選択効果：歩兵と騎兵と法兵の攻撃力1.5倍",
                                                            "前提戦術：歩騎合同　火力優勢"}));
    // Doctrine 1 gets three lines and doctrine 5 gets seven. Indexes 0 and 16 give nothing.
    EXPECT_EQ(DoctrineTooltip(1).size(), 3u) << "no prerequisites, no such line";
    EXPECT_EQ(DoctrineTooltip(5).size(), 7u) << "every effect item is a line";
    EXPECT_TRUE(DoctrineTooltip(0).empty());
    EXPECT_TRUE(DoctrineTooltip(16).empty());
    EXPECT_EQ(TechnologyLevelTooltip(kStoreSummon, 3),
              (std::vector<std::string>{"射撃攻撃力：10", "防御率：40%", "機動力：24"}));
    EXPECT_EQ(TechnologyLevelTooltip(kStoreBarrier, 7), (std::vector<std::string>{"結界防御効果：70%"}));
    EXPECT_TRUE(TechnologyLevelTooltip(kStoreInfantry, 8).empty());
}

TEST_F(BudgetWindowTest, SharesNeverAddUpToMoreThanAHundred) {
    DistributeBudgetWindow& w = Open();
    FinanceState& finance = FinanceState::Get();
    std::vector<RightTriangleButtonObj*> raise;
    for (const auto& o : w.objects)
        if (auto* b = dynamic_cast<RightTriangleButtonObj*>(o.get())) raise.push_back(b);
    // There is one raise button for each of the seven shares.
    ASSERT_EQ(raise.size(), 7u);
    // Forty clicks stop at 40 with the total at exactly 100, so later clicks were refused rather
    // than pushing past the cap.
    for (int i = 0; i < 40; ++i) raise[0]->OnLeftClick();
    EXPECT_EQ(finance.shares[0], 40);
    EXPECT_EQ(TotalBudgetShares(), 100);
    // Once the total is full, a click on the seventh button must leave its share at 10.
    raise[6]->OnLeftClick();
    EXPECT_EQ(finance.shares[6], 10);
}

// A slider dragged and dropped over another row: the drop belongs to the
// slider that was dragged, and the one under the mouse keeps its share.
TEST_F(BudgetWindowTest, ADroppedSliderNeverMovesTheSliderItLandsOn) {
    DistributeBudgetWindow& w = Open();
    FinanceState& finance = FinanceState::Get();
    // Each call is one input frame: the raw mouse state is fed to Input and dispatched once.
    auto frame = [](int x, int y, int buttons) {
        RawInput raw;
        raw.x = x;
        raw.y = y;
        raw.buttons = buttons;
        Input().Update(raw);
        SceneMng::Get().DispatchInput();
    };
    auto dragAlong = [&](int row, int fromX, int toX) {
        // Rows sit 20 pixels apart from 285 below the window top; the + 6 puts the mouse inside
        // the row. The drag moves 3 pixels per frame with the left button held.
        const int y = static_cast<int>(w.y) + 285 + 20 * row + 6;
        frame(fromX, y, 1);
        for (int x = fromX + 3; x <= toX; x += 3) frame(x, y, 1);
        return y;
    };
    const int left = static_cast<int>(w.x) + 276;
    // The second row's slider is dragged once, so it remembers a mouse x.
    dragAlong(1, left + 10, left + 40);
    // 311 is 285 + 20 * 1 + 6, the second row's y. Releasing here ends the drag over that row.
    frame(left + 40, static_cast<int>(w.y) + 311, 0);
    const int secondShare = finance.shares[1];
    // The first row's slider is dragged to the right and dropped on the
    // second row, left of where that one was last held.
    const int firstBefore = finance.shares[0];
    dragAlong(0, left + 10, left + 31);
    EXPECT_GT(finance.shares[0], firstBefore);
    // The press and release at left + 20 over the second row fall left of where that slider was
    // last held (left + 40). If the drop went to the slider under the mouse, that row's share
    // would change.
    frame(left + 20, static_cast<int>(w.y) + 311, 1);
    frame(left + 20, static_cast<int>(w.y) + 311, 0);
    EXPECT_EQ(finance.shares[1], secondShare);
    EXPECT_FALSE(SceneMng::Get().dragging);
}

}  // namespace
