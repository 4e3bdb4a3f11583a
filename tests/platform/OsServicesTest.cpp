/*
 * Checks the operating-system helpers: glob matching of file names, listing matching files in a
 * folder, changing and restoring the current folder, locating the program's folder, and turning
 * key names into key codes. The file-system tests work inside a test::TempDir, so each test has
 * its own folder, which is removed afterwards. The current-folder test puts the starting folder
 * back before it ends, so later tests are unaffected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "platform/Platform.h"

namespace platform {
namespace {

// Each row gives a pattern, a name and whether they match: * takes any run of characters including
// none, ? takes exactly one character, letters compare without regard to case, and the whole name
// must be used, so a trailing .bak fails.
TEST(FileNamePattern, GlobCases) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.ttc", "mogag.ttc", true},
        {"*.ttc", "mogag.ttf", false},
        {"*.ttf", "IPAEXM.TTF", true},  // letters match either case
        {"*.ttf", "font.ttf.bak", false},
        {"*.ttf", ".ttf", true},
        {"*", "", true},
        {"?", "", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c", "a王c", true},  // ? is one character, not one byte
        {"*王*.png", "大王様.png", true},
        {"*a*b", "xaxxbxb", true},
        {"*a*b", "xaxxbx", false},
        {"**.*", "x", false},
        {"boy.png", "boy.png", true},
        {"boy.png", "boy.pngx", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchFileName(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
}

TEST(OsServices, FindFilesListsMatchingFilesSorted) {
    test::TempDir dir;
    for (const char* name : {"b.png", "a.jpg", "C.PNG", "a.png", "notes.txt", "z.png"})
        std::ofstream(dir.File(name)) << "x";
    std::filesystem::create_directories(dir.path() / "folder.png");  // folders are not files

    // Results come sorted by byte value, so the upper-case C.PNG comes before a.png, while the
    // matching itself ignores case.
    EXPECT_EQ(FindFiles(dir.path().string(), "*.png"),
              (std::vector<std::string>{"C.PNG", "a.png", "b.png", "z.png"}));
    EXPECT_EQ(FindFiles(dir.path().string(), "a.*"), (std::vector<std::string>{"a.jpg", "a.png"}));
    EXPECT_TRUE(FindFiles(dir.path().string(), "*.ttc").empty());
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(FindFiles(dir.File("missing"), "*").empty());
}

TEST(OsServices, CurrentDirectoryAndExecutable) {
    test::TempDir dir;
    const std::string start = GetCurrentDir();
    ASSERT_FALSE(start.empty());
    ASSERT_TRUE(SetCurrentDir(dir.path().string()));
    // Canonical forms are compared so that two spellings of the same folder still count as equal.
    EXPECT_EQ(std::filesystem::canonical(GetCurrentDir()), std::filesystem::canonical(dir.path()));
    EXPECT_FALSE(SetCurrentDir(dir.File("missing")));
    // Restoring the starting folder with ASSERT stops the test at once if it fails, and the check
    // that follows proves the round trip gives back the exact same string.
    ASSERT_TRUE(SetCurrentDir(start));
    EXPECT_EQ(GetCurrentDir(), start);

    const std::filesystem::path exeDir = ExecutableDir();
    EXPECT_TRUE(exeDir.is_absolute());
    EXPECT_TRUE(std::filesystem::is_directory(exeDir));
}

TEST(KeyCodes, NamesMapToDirectInputScanCodes) {
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"Escape", kKeyEscape}, {"Space", kKeySpace}, {"Return", kKeyEnter}, {"1", 0x02},  {"0", 0x0B},
        {"Q", 0x10},            {"P", 0x19},          {"A", 0x1E},           {"L", 0x26},   {"Z", 0x2C},
        {"M", 0x32},            {"F1", 0x3B},         {"F10", 0x44},         {"F11", 0x57}, {"F12", 0x58},
        {"Up", kKeyUp},         {"Down", kKeyDown},   {"Left", kKeyLeft},    {"Right", kKeyRight},
        {"Left Shift", 0x2A},   {"Right Ctrl", 0x9D}, {"Keypad Enter", 0x9C}, {"Delete", 0xD3},
        {"PageDown", 0xD1},    {"Tab", 0x0F},        {"Backspace", 0x0E},
        {"No Such Key", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
}

}  // namespace
}  // namespace platform
