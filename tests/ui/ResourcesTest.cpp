/*
 * Tests the resource layer. It covers how a font file is picked from a directory listing: .ttc
 * before .ttf before .otf, the first of a kind in list order, the extension matched whatever its
 * case, and an empty result when nothing is a font. It checks the exact-match table from file name
 * to face name, the colour table and its accessors, and font installation and removal from a
 * temporary start directory. It also checks interface image loading. The fixture gives each
 * process its own temporary folder, and Install switches into that folder and captures stderr
 * around InstallFonts so each test can read what was logged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Resources.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;

// "font.ttf.bak" shows that only the final extension counts, and "IPAEXM.TTF" shows that an
// upper-case extension is still picked.
TEST(FontSearchTest, TtcBeforeTtfBeforeOtfFirstInListOrder) {
    struct Case {
        std::vector<std::string> files;
        std::string picked;
    };
    const std::vector<Case> cases = {
        {{"a.ttf", "b.ttc", "c.ttc"}, "b.ttc"},
        {{"a.otf", "readme.txt", "z.ttf"}, "z.ttf"},
        {{"x.otf", "y.otf"}, "x.otf"},
        {{"IPAEXM.TTF"}, "IPAEXM.TTF"},
        {{"font.ttf.bak", "notes.txt"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PickFontFile(c.files), c.picked) << c.picked;
}

TEST(FontSearchTest, FaceNamesMatchTheFileNameExactly) {
    // The match is exact. A different case ("IPAEXM.TTF", "kokoro.otf") or a trailing space gives
    // an empty face, just as an unknown file does.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mogag.ttc", "MogaExGothic"},
        {"mobog.ttc", "MoboGothic"},
        {"font_1_kokumr_1.00_rls.ttf", "刻明朝 Regular"},
        {"f910-shin-comic-2.01.otf", "F910新コミック体"},
        {"Kokoro.otf", "こころ明朝体"},
        {"ipaexm.ttf", "IPAex明朝"},
        {"IPAEXM.TTF", ""},
        {"kokoro.otf", ""},
        {"ipaexm.ttf ", ""},
        {"other.ttf", ""},
    };
    for (const auto& [file, face] : cases) EXPECT_EQ(FaceNameForFontFile(file), face) << file;
}

class ResourcesTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        previousDir = platform::GetCurrentDir();
        // The process id keeps parallel test processes out of each other's folders. remove_all
        // first clears whatever an earlier run with the same id left behind.
        root = fs::temp_directory_path() / ("vk_ui_resources_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // Fonts are removed while the current directory is still the temporary folder, which the
        // relative registered path "data/font/..." points into.
        RemoveFonts();
        platform::SetCurrentDir(previousDir);
        SetStartDirectory("");
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
        UiTest::TearDown();
    }
    // Installs the fonts with the temporary folder as start directory.
    std::string Install() {
        platform::SetCurrentDir(root.string());
        testing::internal::CaptureStderr();
        InstallFonts();
        // An empty capture means InstallFonts logged nothing.
        return testing::internal::GetCapturedStderr();
    }
    void AddFontFile(const std::string& name) {
        fs::create_directories(root / "data/font");
        // The real Mincho file is copied under the given name, so the contents stay a valid font
        // while only the file name varies between tests.
        fs::copy_file(ui_test::kMinchoPath, root / "data/font" / name);
    }
    std::string previousDir;
    fs::path root;
};

TEST_F(ResourcesTest, ColourTableHoldsTheGameColours) {
    const ColorTable& c = Colors();
    EXPECT_EQ(c.white, platform::MakeColor(250, 250, 250));
    EXPECT_EQ(c.yellow, platform::MakeColor(250, 250, 100));
    EXPECT_EQ(c.grey, platform::MakeColor(150, 150, 150));
    EXPECT_EQ(c.red, platform::MakeColor(250, 100, 100));
    EXPECT_EQ(c.blue, platform::MakeColor(100, 100, 250));
    EXPECT_EQ(c.skyBlue, platform::MakeColor(84, 181, 239));
    EXPECT_EQ(c.orangeRed, platform::MakeColor(244, 104, 64));
    EXPECT_EQ(c.lightGreen, platform::MakeColor(132, 225, 148));
    EXPECT_EQ(White(), c.white);
    EXPECT_EQ(Yellow(), c.yellow);
    EXPECT_EQ(Grey(), c.grey);
}

TEST_F(ResourcesTest, KnownFontFileIsRegisteredWithItsFaceAndRemovedAgain) {
    if (!fs::exists(ui_test::kMinchoPath)) GTEST_SKIP() << "IPAex Mincho is not installed";
    AddFontFile("ipaexm.ttf");
    EXPECT_EQ(Install(), "");
    EXPECT_EQ(RegisteredFontPath(), "data/font/ipaexm.ttf");
    EXPECT_EQ(FontFaceName(), "IPAex明朝");
    // Installing leaves the current directory in the temporary folder and records that folder as
    // the start directory.
    EXPECT_EQ(fs::path(platform::GetCurrentDir()), root);
    EXPECT_EQ(fs::path(StartDirectory()), root);
    const FontTable& f = Fonts();
    int previous = 0;
    // Each handle must be valid, and each size must draw the same text strictly wider than the
    // size before it.
    for (int handle : {f.size12, f.size14, f.size18, f.size24, f.size32}) {
        ASSERT_NE(handle, platform::kInvalidHandle);
        EXPECT_GT(platform::GetTextWidth("王国", handle), previous);
        previous = platform::GetTextWidth("王国", handle);
    }
    EXPECT_EQ(Font12(), f.size12);
    EXPECT_EQ(Font14(), f.size14);
    EXPECT_EQ(Font18(), f.size18);

    testing::internal::CaptureStderr();
    RemoveFonts();
    // Removing a registered font logs nothing and clears the registered path.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(RegisteredFontPath(), "");
}

TEST_F(ResourcesTest, UnknownOrWronglyCasedFileIsRegisteredWithoutFaceName) {
    if (!fs::exists(ui_test::kMinchoPath)) GTEST_SKIP() << "IPAex Mincho is not installed";
    AddFontFile("IPAEXM.TTF");
    EXPECT_EQ(Install(), "");
    EXPECT_EQ(RegisteredFontPath(), "data/font/IPAEXM.TTF");
    EXPECT_EQ(FontFaceName(), "");
    EXPECT_NE(Font14(), platform::kInvalidHandle);  // the registered file serves the empty face
}

TEST_F(ResourcesTest, RefusedFontFileShowsTheLoadFailureAndGoesOn) {
    fs::create_directories(root / "data/font");
    { std::ofstream(root / "data/font/broken.ttc") << "not a font"; }
    Mincho(12);  // what the empty face falls back to, rather than the system's fonts
    const std::string err = Install();
    // A file that cannot be loaded is reported with the load-failure message, nothing is
    // registered, and installation still returns with the directory switched.
    EXPECT_NE(err.find("読み込み失敗"), std::string::npos) << err;
    EXPECT_EQ(RegisteredFontPath(), "");
    EXPECT_EQ(FontFaceName(), "");
    EXPECT_EQ(fs::path(platform::GetCurrentDir()), root);
}

TEST_F(ResourcesTest, MissingInterfaceImagesAreInvalidDrawNothingAndAreReportedOnce) {
    // Two real images, written from the blank back buffer.
    fs::create_directories(root / "data/graph/parts");
    std::string error;
    // A box of a known colour is drawn to the back buffer and saved as a PNG, so the saved image's
    // top-left pixel is (10, 20, 30). Copying it as Xbutton.png gives the close button an image
    // too.
    platform::DrawBox(0, 0, 800, 600, platform::MakeColor(10, 20, 30), true);
    ASSERT_TRUE(platform::SaveScreenshot((root / "data/graph/parts/statewindow.png").string(), error)) << error;
    fs::copy_file(root / "data/graph/parts/statewindow.png", root / "data/graph/parts/Xbutton.png");
    platform::ClearScreen();
    // The start directory is pointed at the temporary folder so that InterfaceImages looks under
    // its data/graph/parts.
    SetStartDirectory(root.string());

    testing::internal::CaptureStderr();
    // The first call loads the images and logs every missing one. The second call logs nothing, so
    // each image is reported only once.
    const auto& images = InterfaceImages();
    const std::string first = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    InterfaceImages();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    for (int i = 0; i < kInterfaceImageCount; ++i) {
        const bool present = i == kImageStateWindow || i == kImageCloseButton;
        EXPECT_EQ(images[static_cast<size_t>(i)] != platform::kInvalidHandle, present) << i;
        // Each missing file's name appears in the first log preceded by a space, and present files
        // are not named.
        const std::string named = std::string(" ") + InterfaceImageFiles()[static_cast<size_t>(i)];
        EXPECT_EQ(first.find(named) != std::string::npos, !present) << i;
    }
    // Indices below zero or at the count give an invalid handle rather than an element.
    EXPECT_EQ(InterfaceImage(-1), platform::kInvalidHandle);
    EXPECT_EQ(InterfaceImage(kInterfaceImageCount), platform::kInvalidHandle);

    // Drawing an invalid handle leaves the cleared screen's pixel at 0, while the real image
    // paints its box colour.
    platform::DrawImage(0, 0, InterfaceImage(kImageSlider), false);
    EXPECT_EQ(platform::ReadPixel(0, 0), 0);
    platform::DrawImage(0, 0, InterfaceImage(kImageStateWindow), false);
    EXPECT_EQ(platform::ReadPixel(0, 0), platform::MakeColor(10, 20, 30));
}

}  // namespace
