// Pop-up placement rules: height, cascade, drag and the order menu beside
// its anchor.
#include <gtest/gtest.h>

#include "ui/CommandOrderObj.h"
#include "ui/PopUps.h"

namespace {

TEST(PopUpRulesTest, HeightCountsPortraitRowsAnswersAndBodyLines) {
    struct Case {
        int width, portraits, answers, lines, height;
    };
    const Case cases[] = {
        {150, 3, 0, 2, 1 * 55 + 32 + 40},   // (123 + 10) / 150 + 1 = 1 row
        {150, 4, 0, 1, 2 * 55 + 16 + 40},   // (164 + 10) / 150 + 1 = 2 rows
        {350, 0, 0, 8, 16 * 8 + 40},        // no portrait: no row
        {250, 1, 2, 2, 1 * 93 + 32 + 40},   // a choice: 19 per answer in the row
        {250, 6, 2, 1, 2 * 93 + 16 + 40},   // 256 / 250 = 1, plus 1: two rows
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopUpHeight(c.width, c.portraits, c.answers, c.lines), c.height)
            << c.width << " wide, " << c.portraits << " portraits, " << c.answers << " answers";
    EXPECT_EQ(PopUpWidthOfType(0), 150);
    EXPECT_EQ(PopUpWidthOfType(1), 250);
    EXPECT_EQ(PopUpWidthOfType(2), 350);
}

TEST(PopUpRulesTest, CascadeStepsDownAndRightAndWrapsAfterThirtyOne) {
    struct Case {
        int n, width, height, x, y;
    };
    const Case cases[] = {
        {0, 250, 100, 20, 20},
        {1, 250, 100, 70, 70},
        {9, 350, 100, 80, 470},    // x 470 > 440: 350 + 470 - 740
        {10, 250, 100, 70, 20},    // a new diagonal one step further right
        {29, 250, 100, 80, 470},    // x 570 > 540: 250 + 570 - 740
        {9, 150, 200, 470, 130},   // y 470 > 390: 200 + 470 - 540
        {14, 600, 100, 130, 220},  // x 270 > 190: 600 + 270 - 740
        {14, 700, 100, 75, 220},   // x 270 > 90, 230 still > 90: 75
        {8, 250, 560, 420, 75},    // y 420 > 30, 440 still > 30: 75
    };
    for (const Case& c : cases) {
        const PopUpPlace p = CascadePlace(c.n, c.width, c.height);
        EXPECT_EQ(p.x, c.x) << "n = " << c.n;
        EXPECT_EQ(p.y, c.y) << "n = " << c.n;
    }
    int n = 0;
    for (int popUp = 0; popUp < 31; ++popUp) n = NextCascade(n);
    EXPECT_EQ(n, 0) << "the 32nd pop-up starts again at (20, 20)";
}

TEST(PopUpRulesTest, DragCentresOnTheMouseAndStaysFiveInsideTheScreen) {
    struct Case {
        int mouseX, mouseY, x, y;
    };
    // A 350 x 152 report.
    const Case cases[] = {
        {400, 300, 225, 224},
        {799, 599, 445, 443},
        {0, 0, 5, 5},
        {179, 80, 5, 5},  // x = 4 is still too close
        {180, 81, 5, 5},
        {181, 82, 6, 6},
    };
    for (const Case& c : cases) {
        const PopUpPlace p = DragPlace(c.mouseX, c.mouseY, 350, 152);
        EXPECT_EQ(p.x, c.x) << c.mouseX << "," << c.mouseY;
        EXPECT_EQ(p.y, c.y) << c.mouseX << "," << c.mouseY;
    }
}

TEST(PopUpRulesTest, OrderMenuOpensBesideItsAnchorAndStaysOnScreen) {
    struct Case {
        double ax, ay, aw;
        int width, height, x, y;
    };
    const Case cases[] = {
        {406, 25, 54, 120, 62, 465, 20},    // right of the portrait, 5 above its top
        {606, 175, 54, 135, 62, 665, 170},  // 665 + 135 = 800: still fits
        {606, 175, 54, 136, 62, 465, 170},  // one more pixel: left of the anchor
        {406, 500, 54, 120, 100, 465, 500}, // 600: just fits
        {406, 501, 54, 120, 100, 465, 500}, // lifted to end at the bottom
    };
    for (const Case& c : cases) {
        const PopUpPlace p = OrderMenuPlace(c.ax, c.ay, c.aw, c.width, c.height);
        EXPECT_EQ(p.x, c.x) << c.ax << "," << c.ay;
        EXPECT_EQ(p.y, c.y) << c.ax << "," << c.ay;
    }
}

// A new pop-up never opens under the mouse: it goes below it, else above,
// right or left, whichever stays on the screen first; away from the mouse
// it keeps the cascade's place.
TEST(PopUpRulesTest, ANewPopUpMovesOutFromUnderTheMouse) {
    struct Case {
        PopUpPlace from;
        int w, h, mouseX, mouseY;
        PopUpPlace expected;
    };
    const Case cases[] = {
        {{20, 20}, 250, 150, 600, 500, {20, 20}},    // far from the mouse
        {{20, 20}, 250, 150, 100, 100, {20, 113}},   // under it: below
        {{20, 20}, 250, 150, 282, 30, {20, 43}},     // within the margin counts too
        {{20, 400}, 250, 180, 100, 500, {20, 307}},  // no room below: above
        {{20, 200}, 250, 400, 100, 300, {113, 200}}, // too tall for either: right
        {{500, 200}, 250, 400, 700, 300, {437, 200}}, // nor right: left
        {{20, 5}, 790, 590, 400, 300, {20, 5}},      // nowhere else to go
    };
    for (const Case& c : cases) {
        const PopUpPlace p = AwayFromCursor(c.from, c.w, c.h, c.mouseX, c.mouseY);
        EXPECT_EQ(p.x, c.expected.x) << c.mouseX << "," << c.mouseY;
        EXPECT_EQ(p.y, c.expected.y) << c.mouseX << "," << c.mouseY;
    }
}

// An order entry's tooltip goes right of its whole window, never over the
// window's own entries; left of it at the screen's right edge; below or
// above it when neither side has room.
TEST(PopUpRulesTest, AnOrderTooltipNeverCoversItsOwnMenu) {
    struct Case {
        int wx, wy, ww, wh, entryRight, entryTop, boxW, boxH;
        int left, top;
    };
    const Case cases[] = {
        {100, 100, 200, 150, 160, 120, 180, 60, 305, 115},  // right of the window, not of the label
        {500, 100, 200, 150, 560, 120, 180, 60, 315, 115},  // the screen ends: left of it
        {500, 550, 200, 40, 560, 560, 180, 60, 315, 540},   // and up onto the screen
        {20, 100, 700, 150, 200, 120, 180, 60, 20, 255},    // neither side: below
        {20, 480, 700, 100, 200, 500, 180, 60, 20, 415},    // nor below: above
    };
    for (const Case& c : cases) {
        const TooltipBox box = OrderTooltipPlace(c.wx, c.wy, c.ww, c.wh, c.entryRight, c.entryTop, c.boxW, c.boxH);
        EXPECT_EQ(box.left, c.left) << c.wx << "," << c.wy;
        EXPECT_EQ(box.top, c.top) << c.wx << "," << c.wy;
        const bool overlaps = box.left < c.wx + c.ww && box.left + c.boxW > c.wx && box.top < c.wy + c.wh &&
                              box.top + c.boxH > c.wy;
        EXPECT_FALSE(overlaps) << c.wx << "," << c.wy;
    }
}

// A pop-up's title never lies on another window's title: it steps down
// (up at the bottom of the screen) until its band is clear.
TEST(PopUpRulesTest, APopUpsTitleStaysOffTheOtherTitles) {
    const std::vector<TitleBand> titles{{100, 50, 700}, {20, 120, 270}};
    struct Case {
        PopUpPlace from;
        int w, h;
        PopUpPlace expected;
    };
    const Case cases[] = {
        {{20, 20}, 250, 150, {20, 20}},      // clear of both
        {{150, 45}, 250, 150, {150, 81}},    // on the page's title: down past it
        {{20, 110}, 250, 150, {20, 146}},    // on the second: down past it
        {{720, 50}, 60, 100, {720, 50}},     // beside the page's title
        {{150, 40}, 250, 520, {150, 22}},    // no room below: up clear of it
        {{150, 5}, 250, 590, {150, 5}},      // a screen-high pop-up clear of them
    };
    for (const Case& c : cases) {
        const PopUpPlace p = ClearOfTitles(c.from, c.w, c.h, titles);
        EXPECT_EQ(p.x, c.expected.x) << c.from.x << "," << c.from.y;
        EXPECT_EQ(p.y, c.expected.y) << c.from.x << "," << c.from.y;
    }
}

}  // namespace
