// Where the game reads its data and writes its files: a folder of its own
// (--root, a build) keeps everything together; an installed game writes
// only into the player's own folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "platform/Platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Returns the permission bits of the path, including the setuid, setgid and sticky bits, or -1
// when stat fails; stat follows symbolic links, so a link reports the mode of its target.
int Mode(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

TEST(GameFolders, TheFirstPlaceHoldingDataDecides) {
    test::TempDir dir;
    const fs::path build = dir.path() / "build";
    const fs::path prefix = dir.path() / "stage/usr";
    const fs::path empty = dir.path() / "bin";
    // Only build and the shared folder under prefix hold a data folder; prefix/games and bin have
    // none, so a program there must look elsewhere.
    for (const fs::path& folder : {build / "data", prefix / "games", prefix / "share/games/vantor-keep/data", empty})
        fs::create_directories(folder);
    const std::string home = (dir.path() / "home").string();
    const std::string xdg = (dir.path() / "xdg").string();

    struct Case {
        const char* what;
        std::string root;
        FolderEnvironment environment;
        std::string start, user;
        bool personal;
    };
    // Each case gives --root, then the environment as program folder, XDG_DATA_HOME and HOME, then
    // the expected start folder, user folder and personal flag.
    const Case cases[] = {
        {"--root, even one without data", (dir.path() / "elsewhere").string(), {build.string(), xdg, home},
         (dir.path() / "elsewhere").string(), (dir.path() / "elsewhere/data").string(), false},
        {"a build folder keeps its saves", "", {build.string(), xdg, home}, build.string(),
         (build / "data").string(), false},
        {"installed, with XDG_DATA_HOME", "", {(prefix / "games").string(), xdg, home},
         (prefix / "share/games/vantor-keep").string(), xdg + "/vantor-keep", true},
        {"installed, without XDG_DATA_HOME", "", {(prefix / "games").string(), "", home},
         (prefix / "share/games/vantor-keep").string(), home + "/.local/share/vantor-keep", true},
        {"a relative XDG_DATA_HOME is ignored", "", {(prefix / "games").string(), "relative/xdg", home},
         (prefix / "share/games/vantor-keep").string(), home + "/.local/share/vantor-keep", true},
        {"no home at all: nowhere to write", "", {(prefix / "games").string(), "", ""},
         (prefix / "share/games/vantor-keep").string(), "", true},
    };
    for (const Case& k : cases) {
        // A fresh GameFolders for each case, so no field can carry over from the previous case.
        GameFolders folders;
        std::string error;
        ASSERT_TRUE(FindGameFolders(k.root, k.environment, folders, error)) << k.what << ": " << error;
        EXPECT_EQ(folders.start, k.start) << k.what;
        EXPECT_EQ(folders.user, k.user) << k.what;
        EXPECT_EQ(folders.personal, k.personal) << k.what;
    }

    // Nothing beside the program: the system's folder, if this machine has
    // the game installed, else a failure naming the places looked in.
    GameFolders folders;
    std::string error;
    // This case depends on the machine running the test: when the system copy exists, the search
    // must find it.
    const bool systemInstalled = fs::is_directory("/usr/share/games/vantor-keep/data");
    EXPECT_EQ(FindGameFolders("", {empty.string(), xdg, home}, folders, error), systemInstalled);
    if (systemInstalled) {
        EXPECT_EQ(folders.start, "/usr/share/games/vantor-keep");
        EXPECT_TRUE(folders.personal);
    } else {
        // On failure the error text must name both places searched, the folder beside the program
        // and the system folder.
        EXPECT_NE(error.find((empty / "data").string()), std::string::npos) << error;
        EXPECT_NE(error.find("/usr/share/games/vantor-keep/data"), std::string::npos) << error;
    }
}

class UserFolderTest : public ::testing::Test {
protected:
    void TearDown() override { UseGameFolders({}); }
};

TEST_F(UserFolderTest, ThePlayersFolderIsMadeOnFirstUsePrivateToThePlayer) {
    test::TempDir dir;
    const fs::path user = dir.path() / "home/.local/share/vantor-keep";
    // The third field marks the user folder as personal, which lets MakeUserFolder create it and
    // its missing parents, but only when first asked.
    UseGameFolders({dir.path().string(), user.string(), true});
    EXPECT_EQ(UserDataDir(), user.string());
    EXPECT_FALSE(fs::exists(dir.path() / "home")) << "nothing is made before it is needed";

    // An empty result means success; every missing level is created, not just the last.
    ASSERT_FALSE(MakeUserFolder("save"));
    for (const fs::path& made : {dir.path() / "home", dir.path() / "home/.local", user, user / "save"})
        EXPECT_EQ(Mode(made), 0700) << made;
    EXPECT_FALSE(MakeUserFolder("save")) << "a folder already there serves";

    // A folder the player made, or a link to one, is kept as it is.
    fs::create_directories(dir.path() / "replays");
    fs::permissions(dir.path() / "replays", fs::perms(0755));
    // The link sits where replay would be made; MakeUserFolder accepts it and leaves the target's
    // 0755 mode alone.
    fs::create_directory_symlink(dir.path() / "replays", user / "replay");
    EXPECT_FALSE(MakeUserFolder("replay"));
    EXPECT_EQ(Mode(dir.path() / "replays"), 0755);

    // A file in a folder's place is reported, not replaced.
    std::ofstream(user / "settings") << "not a folder";
    EXPECT_EQ(MakeUserFolder("settings"), std::errc::not_a_directory);
    // A path that runs through the file fails the same way as the file itself.
    EXPECT_EQ(MakeUserFolder("settings/inner"), std::errc::not_a_directory);
    EXPECT_TRUE(fs::is_regular_file(user / "settings"));

    // An empty user folder means no home was found, so there is nowhere to create anything.
    UseGameFolders({dir.path().string(), "", true});
    EXPECT_EQ(MakeUserFolder("save"), std::errc::no_such_file_or_directory) << "no home known";
}

TEST_F(UserFolderTest, AGameFoldersOwnDataFolderIsNeverMade) {
    test::TempDir dir;
    // With personal false, the data folder belongs to the game folder: MakeUserFolder reports
    // success but creates nothing.
    UseGameFolders({dir.path().string(), (dir.path() / "data").string(), false});
    EXPECT_FALSE(MakeUserFolder("save"));
    EXPECT_FALSE(fs::exists(dir.path() / "data")) << "a missing save folder stays the failure it was";

    UseGameFolders({});
    EXPECT_EQ(UserDataDir(), "data");
}

}  // namespace
}  // namespace platform
