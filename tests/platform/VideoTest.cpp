#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Platform.h"

namespace platform {
namespace {

using test::HeadlessTest;

TEST(PlatformLifecycle, HeadlessNestsAndRefusesTheOtherBackEnd) {
    std::string error;
    ASSERT_TRUE(Init(InitOptions{Backend::Headless, "a"}, error)) << error;
    EXPECT_TRUE(IsHeadless());
    EXPECT_TRUE(ProcessMessages());

    // A second user of the running kit keeps the first one's handles alive.
    ASSERT_TRUE(Init(InitOptions{Backend::Headless, "b"}, error));
    EXPECT_FALSE(Init(InitOptions{Backend::Window, "c"}, error));
    EXPECT_FALSE(error.empty());
    DrawBox(0, 0, 4, 4, 0x123456, true);
    Shutdown();
    EXPECT_EQ(ReadPixel(1, 1), 0x123456);

    // Headless input is always at rest; scripted input is the caller's.
    const MouseState mouse = ReadMouse();
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.buttons, 0);
    EXPECT_EQ(ReadAndResetWheel(), 0);
    std::uint8_t keys[256];
    std::fill(keys, keys + 256, std::uint8_t{7});
    ReadKeyboard(keys);
    EXPECT_EQ(std::count(keys, keys + 256, 0), 256);

    Shutdown();
    Shutdown();  // one too many is harmless
    EXPECT_EQ(ReadPixel(1, 1), 0);
    EXPECT_EQ(LoadImage("anything.png"), kInvalidHandle);

    // And it starts again afterwards on a clean screen.
    ASSERT_TRUE(Init(InitOptions{Backend::Headless, "d"}, error)) << error;
    EXPECT_EQ(ReadPixel(1, 1), 0);
    Shutdown();
}

TEST_F(HeadlessTest, BoxesCoverExactlyTheirRectangle) {
    const int red = MakeColor(250, 100, 100);
    EXPECT_EQ(red, 0xFA6464);
    EXPECT_EQ(MakeColor(300, -5, 0), 0xFF0000);

    DrawBox(10, 20, 30, 25, red, true);
    struct Probe {
        int x, y, color;
    };
    for (const Probe& p : {Probe{10, 20, red}, Probe{29, 24, red}, Probe{30, 24, 0}, Probe{29, 25, 0},
                           Probe{9, 20, 0}, Probe{10, 19, 0}}) {
        EXPECT_EQ(ReadPixel(p.x, p.y), p.color) << p.x << "," << p.y;
    }

    // Outline: the border only, with the same exclusive far edges; corners
    // given in reverse draw the same box.
    ClearScreen();
    DrawBox(60, 50, 40, 40, 0x00FF00, false);
    for (const Probe& p : {Probe{40, 40, 0x00FF00}, Probe{59, 49, 0x00FF00}, Probe{50, 40, 0x00FF00},
                           Probe{40, 45, 0x00FF00}, Probe{50, 45, 0}, Probe{60, 45, 0}, Probe{50, 50, 0}}) {
        EXPECT_EQ(ReadPixel(p.x, p.y), p.color) << p.x << "," << p.y;
    }

    DrawLine(100, 100, 110, 100, 0x0000FF);
    EXPECT_EQ(ReadPixel(105, 100), 0x0000FF);
    EXPECT_EQ(ReadPixel(105, 101), 0);

    ClearScreen();
    EXPECT_EQ(ReadPixel(50, 40), 0);
    EXPECT_EQ(ReadPixel(-1, 0), 0);
    EXPECT_EQ(ReadPixel(kScreenWidth, 0), 0);
}

TEST_F(HeadlessTest, ScreenshotRoundTripsThroughLoadImage) {
    test::TempDir dir;
    DrawBox(0, 0, kScreenWidth, kScreenHeight, 0x102030, true);
    DrawBox(700, 500, 800, 600, 0xE0C0A0, true);
    std::string error;
    ASSERT_TRUE(SaveScreenshot(dir.File("shot.png"), error)) << error;
    EXPECT_FALSE(SaveScreenshot(dir.File("missing/dir/shot.png"), error));

    ClearScreen();
    const int image = LoadImage(dir.File("shot.png"));
    ASSERT_NE(image, kInvalidHandle);
    int w = 0, h = 0;
    ASSERT_TRUE(GetImageSize(image, w, h));
    EXPECT_EQ(w, kScreenWidth);
    EXPECT_EQ(h, kScreenHeight);
    DrawImage(0, 0, image, true);
    EXPECT_EQ(ReadPixel(5, 5), 0x102030);
    EXPECT_EQ(ReadPixel(799, 599), 0xE0C0A0);
    EXPECT_EQ(LoadImage(dir.File("no-such.png")), kInvalidHandle);
}

class ImageTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // 8 x 4: column x has red 30 * x, row y has green 60 * y; the right
        // half is fully transparent.
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                pixels.push_back((x < 4 ? 0xFF000000u : 0u) | (static_cast<std::uint32_t>(30 * x) << 16) |
                                 (static_cast<std::uint32_t>(60 * y) << 8));
        ASSERT_TRUE(test::WriteRgbaPng(dir.File("grid.png"), 8, 4, pixels));
        image = LoadImage(dir.File("grid.png"));
        ASSERT_NE(image, kInvalidHandle);
    }
    static int Expected(int x, int y) { return (30 * x) << 16 | (60 * y) << 8; }

    test::TempDir dir;
    int image = kInvalidHandle;
};

TEST_F(ImageTest, DerivedPartsShareButNeverShrinkTheSource) {
    const int part = DeriveImage(2, 1, 4, 3, image);
    const int again = DeriveImage(0, 0, 2, 2, image);
    const int nested = DeriveImage(1, 1, 2, 2, part);
    ASSERT_NE(part, kInvalidHandle);
    ASSERT_NE(again, kInvalidHandle);
    ASSERT_NE(nested, kInvalidHandle);

    int w = 0, h = 0;
    ASSERT_TRUE(GetImageSize(image, w, h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    ASSERT_TRUE(GetImageSize(part, w, h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);

    // A part of a part is offset from the part, not from the picture.
    DrawImage(100, 100, nested, false);
    EXPECT_EQ(ReadPixel(100, 100), Expected(3, 2));
    EXPECT_EQ(ReadPixel(101, 101), Expected(4, 3));

    // The parts outlive the deleted source; a deleted handle stays dead even
    // after its slot is reused.
    DeleteImage(image);
    DeleteImage(image);
    EXPECT_FALSE(GetImageSize(image, w, h));
    const int reuse = DeriveImage(0, 0, 1, 1, part);
    EXPECT_NE(reuse, image);
    EXPECT_FALSE(GetImageSize(image, w, h));
    ClearScreen();
    DrawImage(0, 0, part, false);
    EXPECT_EQ(ReadPixel(0, 0), Expected(2, 1));
    EXPECT_EQ(ReadPixel(3, 2), Expected(5, 3));
}

TEST_F(ImageTest, DeriveClipsToItsSource) {
    struct Case {
        int x, y, w, h;
        int expectW, expectH;  // 0 = invalid handle
    };
    for (const Case& c : {Case{6, 2, 10, 10, 2, 2}, Case{-2, -1, 4, 3, 2, 2}, Case{8, 0, 2, 2, 0, 0},
                          Case{0, 0, 0, 3, 0, 0}, Case{0, 0, 8, 4, 8, 4}}) {
        const int part = DeriveImage(c.x, c.y, c.w, c.h, image);
        int w = 0, h = 0;
        if (c.expectW == 0) {
            EXPECT_EQ(part, kInvalidHandle) << c.x << "," << c.y;
        } else {
            ASSERT_TRUE(GetImageSize(part, w, h)) << c.x << "," << c.y;
            EXPECT_EQ(w, c.expectW);
            EXPECT_EQ(h, c.expectH);
        }
    }
    EXPECT_EQ(DeriveImage(0, 0, 1, 1, kInvalidHandle), kInvalidHandle);
}

// A 24-bit BMP whose top row is red and the rest blue, stored bottom-up
// (the usual way) or top-down (a negative height).
std::vector<std::uint8_t> Bmp(int width, int height, bool topDown) {
    const int row = (width * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    out = {'B', 'M'};
    put(static_cast<std::uint32_t>(54 + row * height), 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(topDown ? -height : height), 4);
    put(1, 2);
    put(24, 2);
    for (int i = 0; i < 6; ++i) put(0, 4);
    for (int stored = 0; stored < height; ++stored) {
        const int y = topDown ? stored : height - 1 - stored;
        for (int x = 0; x < width; ++x) put(y == 0 ? 0xFF0000u : 0x0000FFu, 3);  // B, G, R bytes
        for (int pad = width * 3; pad < row; ++pad) out.push_back(0);
    }
    return out;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Loading reads only a picture's size; its pixels are decoded when it is
// first drawn, and must be the ones the file holds whichever way it is
// stored.
TEST_F(ImageTest, TheHeaderGivesTheSizeAndDrawingThePixels) {
    WriteBytes(dir.File("up.bmp"), Bmp(5, 3, false));
    WriteBytes(dir.File("down.bmp"), Bmp(5, 3, true));
    for (const char* name : {"up.bmp", "down.bmp"}) {
        const int bmp = LoadImage(dir.File(name));
        ASSERT_NE(bmp, kInvalidHandle) << name;
        int w = 0, h = 0;
        ASSERT_TRUE(GetImageSize(bmp, w, h)) << name;
        EXPECT_EQ(w, 5) << name;
        EXPECT_EQ(h, 3) << name;
        ClearScreen();
        DrawImage(0, 0, bmp, false);
        EXPECT_EQ(ReadPixel(4, 0), 0xFF0000) << name;
        EXPECT_EQ(ReadPixel(4, 2), 0x0000FF) << name;
        EXPECT_EQ(ReadPixel(5, 2), 0) << name;
    }
}

// A picture whose header is sound but whose pixels are not is sized as its
// header says and draws nothing, however often; a file that is no picture,
// or none at all, is refused at once.
TEST_F(ImageTest, ADamagedPictureDrawsNothing) {
    std::ifstream grid(dir.File("grid.png"), std::ios::binary);
    std::vector<std::uint8_t> png(std::istreambuf_iterator<char>(grid), {});
    png.resize(40, 0xAB);  // the header and a ruined first chunk of pixels
    WriteBytes(dir.File("cut.png"), png);
    // Start of image, an Exif segment, a frame header of 6 x 3, then no
    // decodable data.
    WriteBytes(dir.File("cut.jpg"), {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x08, 'E', 'x', 'i', 'f', 0, 0, 0xFF, 0xC0,
                                     0x00, 0x11, 0x08, 0x00, 0x03, 0x00, 0x06, 0x03, 1, 0x11, 0, 2, 0x11, 1,
                                     3, 0x11, 1, 0xFF, 0xD9});
    struct Case {
        const char* name;
        int w, h;
    };
    for (const Case& c : {Case{"cut.png", 8, 4}, Case{"cut.jpg", 6, 3}}) {
        const int picture = LoadImage(dir.File(c.name));
        ASSERT_NE(picture, kInvalidHandle) << c.name;
        int w = 0, h = 0;
        ASSERT_TRUE(GetImageSize(picture, w, h)) << c.name;
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
        DrawBox(0, 0, 20, 20, 0x123456, true);
        for (int round = 0; round < 2; ++round) DrawImage(0, 0, picture, false);
        EXPECT_EQ(ReadPixel(1, 1), 0x123456) << c.name;
        EXPECT_FALSE(PrepareImage(picture)) << c.name;
    }
    WriteBytes(dir.File("text.png"), {'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(LoadImage(dir.File("text.png")), kInvalidHandle);
    EXPECT_EQ(LoadImage(dir.File("missing.png")), kInvalidHandle);
    EXPECT_TRUE(PrepareImage(image));
}

TEST_F(ImageTest, TransparencyFollowsTheFlag) {
    DrawBox(0, 0, 100, 100, 0x0000FF, true);
    DrawImage(10, 10, image, true);
    EXPECT_EQ(ReadPixel(11, 10), Expected(1, 0));
    EXPECT_EQ(ReadPixel(16, 10), 0x0000FF);  // see-through half keeps the background

    DrawImage(30, 30, image, false);
    EXPECT_EQ(ReadPixel(36, 31), Expected(6, 1));  // opaque copy ignores alpha
}

TEST_F(ImageTest, StretchingFiltersAndMirrors) {
    const int left = DeriveImage(0, 0, 4, 1, image);  // red 0, 30, 60, 90
    DrawExtendImage(0, 0, 400, 10, left, false);
    // Each texel spans 100 pixels; on the border between the second and the
    // third, bilinear filtering blends the two instead of repeating one.
    const int red = ReadPixel(200, 5) >> 16;
    EXPECT_GT(red, 35);
    EXPECT_LT(red, 55);
    EXPECT_EQ(ReadPixel(0, 5) >> 16, 0);
    EXPECT_EQ(ReadPixel(399, 5) >> 16, 90);
    EXPECT_EQ(ReadPixel(400, 5), 0);

    ClearScreen();
    DrawExtendImage(400, 0, 0, 10, left, false);
    EXPECT_EQ(ReadPixel(0, 5) >> 16, 90);
    EXPECT_EQ(ReadPixel(399, 5) >> 16, 0);
}

}  // namespace
}  // namespace platform
