#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Platform.h"

namespace platform {
namespace {

class TextTest : public test::HeadlessTest {
protected:
    int Font(int size) {
        const int font = test::TestFont(size);
        if (font == kInvalidHandle) ADD_FAILURE() << "no Japanese font on this machine";
        return font;
    }
};

TEST_F(TextTest, WidthGrowsWithTheTextAndHeightFollowsTheSize) {
    const int f12 = Font(12), f24 = Font(24);
    ASSERT_NE(f12, kInvalidHandle);
    ASSERT_NE(f24, kInvalidHandle);
    EXPECT_NE(f12, f24);
    EXPECT_EQ(test::TestFont(12), f12);  // same face and size, same handle

    const int one = GetTextWidth("王", f12);
    const int three = GetTextWidth("王国の", f12);
    EXPECT_GT(one, 0);
    EXPECT_GT(three, 2 * one);
    EXPECT_GT(GetTextWidth("Now Loading", f12), GetTextWidth("Now", f12));
    EXPECT_GT(GetTextWidth("王国の", f24), three);
    EXPECT_EQ(GetTextWidth("王国の", f12), three);  // cached answer stays the same
    EXPECT_EQ(GetTextWidth("", f12), 0);
    EXPECT_EQ(GetTextWidth("王", kInvalidHandle), 0);

    // A size is about the height in pixels, as the layouts assume.
    for (int size : {12, 24}) {
        const int h = GetFontHeight(size == 12 ? f12 : f24);
        EXPECT_GE(h, size);
        EXPECT_LE(h, size * 3 / 2);
    }
    EXPECT_EQ(GetFontHeight(kInvalidHandle), 0);
}

TEST_F(TextTest, DrawnTextIsTintedAndStaysInsideItsBox) {
    const int font = Font(14);
    ASSERT_NE(font, kInvalidHandle);
    const int width = GetTextWidth("騎士団", font);
    const int height = GetFontHeight(font);
    auto channel = [](int c, int shift) { return (c >> shift) & 0xFF; };
    for (int color : {MakeColor(250, 100, 100), MakeColor(100, 100, 250)}) {
        ClearScreen();
        DrawString(100, 100, "騎士団", color, font);
        int inked = 0, strongest = 0;
        for (int y = 95; y < 100 + height + 5; ++y)
            for (int x = 95; x < 100 + width + 5; ++x) {
                const int p = ReadPixel(x, y);
                if (p == 0) continue;
                EXPECT_TRUE(x >= 100 && x < 100 + width && y >= 100 && y < 100 + height) << x << "," << y;
                ++inked;
                if ((p & 0xFFFFFF) > 0 && channel(p, 16) + channel(p, 8) + channel(p, 0) >
                                              channel(strongest, 16) + channel(strongest, 8) + channel(strongest, 0))
                    strongest = p;
            }
        EXPECT_GT(inked, 30);
        // The fullest pixel is the text colour scaled by its coverage.
        const int peak = std::max({channel(strongest, 16), channel(strongest, 8), channel(strongest, 0)});
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(channel(strongest, shift), channel(color, shift) * peak / 250, 3) << std::hex << strongest;
    }
    DrawString(0, 0, "王", 0xFFFFFF, kInvalidHandle);  // draws nothing, no crash
}

// What is measured is what is drawn, for Japanese, Latin letters, digits
// and glyphs that lean out of their box (f, j): the ink ends within the
// measured width and reaches close to its end, so a text cut to a width
// never crosses it.
TEST_F(TextTest, MeasuredWidthIsTheDrawnWidth) {
    for (int size : {12, 14, 24}) {
        const int font = Font(size);
        ASSERT_NE(font, kInvalidHandle);
        for (const std::string text : {"王国歴 601年 5月 16日", "予算 19236 / 21700", "Vantor Keep", "fjord jiffy",
                                       "オクタウィウス・カエサル…"}) {
            ClearScreen();
            DrawString(10, 10, text, 0xFFFFFF, font);
            int right = -1;
            for (int y = 0; y < 10 + 2 * size; ++y)
                for (int x = 0; x < 800; ++x)
                    if ((ReadPixel(x, y) & 0xFF) > 0) right = std::max(right, x);
            const int width = GetTextWidth(text, font);
            EXPECT_LT(right, 10 + width) << size << ": " << text;
            EXPECT_GE(right, 10 + width - size / 3) << size << ": " << text;  // a side bearing at most
        }
    }
}

TEST_F(TextTest, TextsDroppedFromTheCacheDrawTheSameAgain) {
    const int font = Font(12);
    ASSERT_NE(font, kInvalidHandle);
    auto snapshot = [] {
        std::vector<int> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 60; ++x) pixels.push_back(ReadPixel(x, y));
        return pixels;
    };
    DrawString(0, 0, "王国の民", 0xFAFAFA, font);
    const std::vector<int> first = snapshot();

    // Aged out: many frames with other texts only.
    for (int frame = 0; frame < 700; ++frame) {
        DrawString(200, 200, "日付 " + std::to_string(frame % 5), 0xFAFAFA, font);
        Present();
    }
    // Crowded out: thousands of distinct texts within one frame.
    for (int i = 0; i < 3000; ++i) DrawString(300, 300, std::to_string(i), 0xFAFAFA, font);
    for (int i = 0; i < 9000; ++i) GetTextWidth(std::to_string(i), font);

    ClearScreen();
    DrawString(0, 0, "王国の民", 0xFAFAFA, font);
    EXPECT_EQ(snapshot(), first);
    EXPECT_GT(GetTextWidth("0", font), 0);
}

// Counts separate horizontal strokes of a glyph drawn white at (x0, y0):
// the rows inked in the columns between the glyph's left edge and its
// vertical stem, split into runs. Mincho strokes are thin, so faint ink
// counts.
int HorizontalStrokesLeftOfStem(int x0, int y0, int box) {
    constexpr int kInk = 40;
    auto ink = [&](int x, int y) { return (ReadPixel(x0 + x, y0 + y) & 0xFF) >= kInk; };
    int left = box, stem = -1, stemRows = 0;
    for (int x = 0; x < box; ++x) {
        int rows = 0;
        for (int y = 0; y < box; ++y) rows += ink(x, y);
        if (rows > 0 && left == box) left = x;
        if (rows > stemRows) stemRows = rows, stem = x;
    }
    if (stem < 0) return 0;
    int runs = 0;
    bool inRun = false;
    for (int y = 0; y < box; ++y) {
        bool any = false;
        for (int x = left; x < stem - 1; ++x) any = any || ink(x, y);
        if (any && !inRun) ++runs;
        inRun = any;
    }
    return runs;
}

TEST_F(TextTest, SmallKanjiKeepTheirHorizontalStrokes) {
    // Full hinting merges the thin strokes of 王 at these sizes and shows a
    // single bar (丅); light hinting keeps all three.
    for (int size : {12, 14}) {
        const int font = Font(size);
        ASSERT_NE(font, kInvalidHandle);
        ClearScreen();
        DrawString(50, 50, "王", 0xFFFFFF, font);
        EXPECT_EQ(HorizontalStrokesLeftOfStem(50, 50, size + 4), 3) << size << " px";
    }
}

TEST_F(TextTest, FontRegistrationsFindTheirFile) {
    test::TempDir dir;
    const std::string notAFont = dir.File("broken.ttf");
    std::ofstream(notAFont) << "not a font";
    EXPECT_FALSE(RegisterFontFile(notAFont, "Broken"));
    EXPECT_FALSE(RegisterFontFile(dir.File("missing.ttf"), "Missing"));
    EXPECT_FALSE(RemoveFontFile(notAFont));

    if (!std::filesystem::exists(test::kIpaexMincho)) GTEST_SKIP() << "IPAex Mincho not installed";
    // Registered by a relative path from one folder, removed by the same
    // relative path: the registration resolves it once.
    const std::string start = GetCurrentDir();
    const std::filesystem::path copy = dir.path() / "font" / "ipaexm.ttf";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(test::kIpaexMincho, copy);
    ASSERT_TRUE(SetCurrentDir(dir.path().string()));
    EXPECT_TRUE(RegisterFontFile("font/ipaexm.ttf", "IPAex明朝"));
    const int byFace = CreateFont("IPAex明朝", 14);
    ASSERT_TRUE(SetCurrentDir(start));
    EXPECT_NE(byFace, kInvalidHandle);
    // The face name inside the file and an unknown name reach it as well.
    EXPECT_EQ(CreateFont("IPAexMincho", 14), byFace);
    EXPECT_EQ(CreateFont("No Such Face", 14), byFace);
    EXPECT_EQ(CreateFont("", 14), byFace);
    EXPECT_EQ(CreateFont("IPAex明朝", 0), kInvalidHandle);

    ASSERT_TRUE(SetCurrentDir(dir.path().string()));
    EXPECT_TRUE(RemoveFontFile("font/ipaexm.ttf"));
    EXPECT_FALSE(RemoveFontFile("font/ipaexm.ttf"));
    ASSERT_TRUE(SetCurrentDir(start));
    // The handle made while registered keeps working.
    EXPECT_GT(GetTextWidth("王国", byFace), 0);
}

}  // namespace
}  // namespace platform
