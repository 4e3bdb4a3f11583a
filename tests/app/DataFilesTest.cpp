// The game run as a player starts it, on a data folder with one file
// broken: it must say which and stop with that file's own exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("vk_data_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // The lists are copied to be spoiled; the pictures and the font are
        // the build's own, reached through links, folder by folder.
        const fs::path data = fs::path(VK_TEST_BINARY_DIR) / "data";
        fs::create_directories(root_ / "data/graph");
        fs::create_directories(root_ / "data/save");
        fs::copy(data / "list", root_ / "data/list", fs::copy_options::recursive);
        fs::create_directory_symlink(data / "font", root_ / "data/font");
        for (const auto& entry : fs::directory_iterator(data / "graph"))
            fs::create_directory_symlink(entry.path(), root_ / "data/graph" / entry.path().filename());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A new game for a few frames; the exit code, and standard error in
    // `told`. `environment` is put before the command.
    int Run(std::string& told, const std::string& environment = "") const {
        const fs::path log = root_ / "stderr.txt";
        const std::string cmd = environment + " " + BuildPath("vantor-keep") +
                                " --headless --no-draw --seed 3 --new-game --frames 60 --root " + root_.string() +
                                " >/dev/null 2>" + log.string();
        const int status = std::system(cmd.c_str());
        std::ifstream in(log);
        told.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Replace(const std::string& relative, const std::string& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    // The data's font folder with one file of the given bytes in the place
    // of the game's font.
    void FontFile(const std::string& bytes) const {
        fs::remove(root_ / "data/font");
        fs::create_directory(root_ / "data/font");
        Replace("data/font/ipaexm.ttf", bytes);
    }
    // A machine whose only fonts are those of `folder` (none when it does
    // not exist), for the game's fontconfig.
    std::string SystemFonts(const std::string& folder) const {
        const fs::path conf = root_ / "fonts.conf";
        std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder << "</dir><cachedir>"
                            << (root_ / "fontcache").string() << "</cachedir></fontconfig>\n";
        return "FONTCONFIG_FILE=" + conf.string();
    }

    fs::path root_;
};

TEST_F(DataFilesTest, ABrokenDataFileIsNamedAndEndsTheGameWithItsOwnCode) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        int code;
        const char* named;
        std::function<std::string()> environment = [] { return std::string(); };
    };
    const std::string noise = [] {
        std::string bytes;
        unsigned state = 29;
        for (int i = 0; i < 4000; ++i) {
            state = state * 1103515245u + 12345u;
            bytes += static_cast<char>(state >> 16);
        }
        return bytes;
    }();
    const Case cases[] = {
        {"no regiment spec table", [&] { fs::remove(root_ / "data/list/regimentspec.csv"); }, 15, "regimentspec.csv"},
        {"a regiment table of random bytes", [&] { Replace("data/list/regimentspec.csv", noise); }, 15,
         "regimentspec.csv"},
        {"an empty list of Japanese men's names", [&] { Replace("data/list/japanfirstnameM.csv", ""); }, 10,
         "japanfirstnameM.csv"},
        // Without a font that has Japanese the title would be black.
        {"an empty font file, no font on the system", [&] { FontFile(""); }, 16, "data/font/ipaexm.ttf",
         [&] { return SystemFonts((root_ / "no-fonts").string()); }},
        {"a damaged font file, only Latin fonts on the system", [&] { FontFile(noise); }, 16, "data/font/ipaexm.ttf",
         [&] { return SystemFonts("/usr/share/fonts/truetype/dejavu"); }},
        {"no font file, no font on the system", [&] {
             FontFile("");
             fs::remove(root_ / "data/font/ipaexm.ttf");
         }, 16,
         "data/font", [&] { return SystemFonts((root_ / "no-fonts").string()); }},
        {"no family names", [&] { fs::remove(root_ / "data/list/familynamelist.csv"); }, 12, "familynamelist.csv"},
        {"a family name without its origin", [&] { Replace("data/list/familynamelist.csv", "Smith\r\n"); }, 12,
         "familynamelist.csv"},
        {"four monster names", [&] { Replace("data/list/monsternamelist.csv", "a\r\nb\r\nc\r\nd\r\n"); }, 13,
         "monsternamelist.csv"},
        {"an empty portrait folder",
         [&] {
             fs::remove(root_ / "data/graph/eastM");
             fs::create_directory(root_ / "data/graph/eastM");
         },
         14, "data/graph/eastM"},
    };
    for (const Case& k : cases) {
        TearDown();
        SetUp();
        k.spoil();
        std::string told;
        EXPECT_EQ(Run(told, k.environment()), k.code) << k.what << "\n" << told;
        EXPECT_NE(told.find(k.named), std::string::npos) << k.what << "\n" << told;
    }
}

// A font file the kit cannot read is told of, and a Japanese font of the
// system draws the game instead.
TEST_F(DataFilesTest, ADamagedFontFileGivesWayToAJapaneseFontOfTheSystem) {
    FontFile("not a font");
    std::string told;
    EXPECT_EQ(Run(told), 0) << told;
    EXPECT_NE(told.find("読み込み失敗"), std::string::npos) << told;
}

// A save killed half-way leaves its temporary file; the next start clears
// it away and leaves the slots alone.
TEST_F(DataFilesTest, AGoodStartClearsWhatAKilledSaveLeft) {
    Replace("data/save/savedata2.sav.part", "half a save");
    Replace("data/save/savedata2.sav", "the old save");
    std::string told;
    EXPECT_EQ(Run(told), 0) << told;
    EXPECT_FALSE(fs::exists(root_ / "data/save/savedata2.sav.part"));
    EXPECT_TRUE(fs::exists(root_ / "data/save/savedata2.sav"));
}

}  // namespace
