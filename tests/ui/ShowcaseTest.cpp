// Tooltip placement, and one picture of the whole framework at work: texts,
// a clickable text drawn highlighted, a portrait with its selection frame,
// the person tooltip and a text tooltip pushed back onto the screen. The
// picture is written to the build folder as ui_showcase.png for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "ui/Input.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "ui/HoverEffects.h"
#include "ui/Widgets.h"
#include "ui/Window.h"
#include "world/Character.h"
#include "world/CharacterClass.h"

namespace {

TEST(TooltipPlacementTest, BoxStaysOnScreenAndOffTheCursor) {
    struct Case {
        int mouseX, mouseY;
    };
    const int w = 180, h = 60;
    for (const Case c : {Case{400, 300}, Case{790, 590}, Case{799, 0}, Case{0, 599}, Case{700, 300}, Case{5, 2}}) {
        // The text tooltip's box: 10 pixels right of the cursor, 5 above it.
        const int left = c.mouseX + 10, top = c.mouseY - 5;
        const TooltipShift s = KeepTooltipOnScreen(left, top, left + w, top + h, c.mouseX);
        const int l = left + s.dx, t = top + s.dy;
        EXPECT_GE(l, 0) << c.mouseX << "," << c.mouseY;
        EXPECT_GE(t, 0) << c.mouseX << "," << c.mouseY;
        EXPECT_LE(l + w, platform::kScreenWidth) << c.mouseX << "," << c.mouseY;
        EXPECT_LE(t + h, platform::kScreenHeight) << c.mouseX << "," << c.mouseY;
        if (left + w <= platform::kScreenWidth) {
            EXPECT_EQ(s.dx, 0) << "a box that fits stays right of the cursor";
        } else {
            EXPECT_EQ(l + w, c.mouseX - 10) << "mirrored to the cursor's left";
        }
    }
}

class ShowcaseTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        previousDir = platform::GetCurrentDir();
        // The game's own data when the data folder has been built.
        platform::SetCurrentDir(VK_TEST_BINARY_DIR);
        InstallFonts();
    }
    void TearDown() override {
        RemoveFonts();
        platform::SetCurrentDir(previousDir);
        SetStartDirectory("");
        UiTest::TearDown();
    }
    // Whether a pixel of the area is within `tolerance` of the colour on
    // every channel (text edges are blended with what lies below).
    static bool AnyPixel(int x1, int y1, int x2, int y2, int color, int tolerance = 0) {
        auto near = [&](int a, int b, int shift) { return std::abs((a >> shift & 255) - (b >> shift & 255)) <= tolerance; };
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                const int p = platform::ReadPixel(x, y);
                if (near(p, color, 16) && near(p, color, 8) && near(p, color, 0)) return true;
            }
        return false;
    }
    std::string previousDir;
};

TEST_F(ShowcaseTest, EveryFeatureDrawnTogether) {
    if (Font14() == platform::kInvalidHandle) GTEST_SKIP() << "no font on this machine";
    SceneMng& scenes = SceneMng::Get();

    Character person(1);
    person.fullName = "アルフォンス・ド・ヴァンターシュタイン";
    person.ideology = kIdeologyWarlike;
    person.SetRole(std::make_unique<Military>(kRankColonel));
    person.portrait = InterfaceImage(kImageBoy);

    auto window = std::make_unique<Window>();
    window->backgroundImage = InterfaceImage(kImageStateWindow);
    Window* w = scenes.OpenWindow(std::move(window), 100, 50, 600, 500);

    auto title = std::make_unique<ShowStringObj>();
    title->label = "人物情報 — 枠組みの見本";
    title->x = 300 - platform::GetTextWidth(title->label, title->font) / 2;
    w->AddObject(std::move(title));

    auto body = std::make_unique<ShowStringObj>();
    body->label = "白の文字 (14)";
    body->x = 20;
    body->y = 40;
    w->AddObject(std::move(body));

    auto small = std::make_unique<ShowStringObj>();
    small->label = "12ポイントの灰色の文字";
    small->font = Font12();
    small->color0 = Grey();
    small->x = 20;
    small->y = 62;
    w->AddObject(std::move(small));

    auto link = std::make_unique<ClickableStringObj>();
    link->label = "予算・研究を開く";
    link->x = 20;
    link->y = 90;
    link->FitWidth();
    link->height = 14;
    Object* linkObj = w->AddObject(std::move(link));
    ChangeFontColorEffect highlight(linkObj);

    auto portrait = std::make_unique<CharacterGraphObj>();
    portrait->x = 20;
    portrait->y = 120;
    portrait->SetCharacter(&person);
    Object* portraitObj = w->AddObject(std::move(portrait));

    auto tipped = std::make_unique<ShowSelectStringObj>();
    tipped->label = "説明つきの文字";
    tipped->x = 480;
    tipped->y = 470;
    tipped->FitWidth();
    tipped->height = 14;
    tipped->AddHoverAction(std::make_unique<ShowPopUPWindowSelectString>(
        Font12(), White(),
        std::vector<std::string>{"画面の端でも見える説明", "二行目: 必要発言力 5", "三行目"}));
    Object* tippedObj = w->AddObject(std::move(tipped));

    // The frame as drawn: the text tooltip under a mouse near the corner.
    MouseAt(785, 585);
    scenes.hoveredObject = tippedObj;
    scenes.DrawWindows();
    // Hover decorations the scene manager would draw for other hovered
    // widgets, placed where they do not cover each other.
    highlight.HoverDraw(w->x, w->y, w->width, w->height);
    for (const auto& effect : portraitObj->hoverActions) {
        MouseAt(170, 200);
        effect->HoverDraw(w->x, w->y, w->width, w->height);
    }

    const std::string shot = std::string(VK_TEST_BINARY_DIR) + "/ui_showcase.png";
    std::string error;
    ASSERT_TRUE(platform::SaveScreenshot(shot, error)) << error;

    // The clickable text shows in the highlight colour.
    EXPECT_TRUE(AnyPixel(120, 140, 120 + static_cast<int>(linkObj->width), 156, Yellow(), 40));
    // The portrait's red frame sits on its corner.
    EXPECT_EQ(platform::ReadPixel(120, 170), Colors().red);
    EXPECT_EQ(platform::ReadPixel(121, 171), Colors().red);
    // The text tooltip near the corner went left of the cursor and up, whole
    // on the screen: its light-blue middle outline runs 2 pixels inside the
    // screen's bottom edge, and it ends left of the cursor.
    const int lightBlue = platform::MakeColor(166, 202, 240);
    EXPECT_EQ(platform::ReadPixel(700, 597), lightBlue);
    EXPECT_FALSE(AnyPixel(776, 500, 800, 600, lightBlue));
}

}  // namespace
