// Where the game's data is read from and where what it writes goes: a
// self-contained folder (--root, a build) keeps everything in its own data
// folder; an installed game reads from the system's game data and writes
// into the player's home.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/Platform.h"

// The install rules pass where the data lies as seen from the program's
// folder, so the two cannot disagree.
#ifndef VK_PROGRAM_TO_DATA
#error "VK_PROGRAM_TO_DATA (the data's folder relative to the program's) must be defined by the build"
#endif

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemDataDir = "/usr/share/games/vantor-keep";
constexpr const char* kUserFolderName = "vantor-keep";

GameFolders g_folders;

bool HoldsData(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder / "data", ec);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The user's folder of an installed game.
std::string PersonalFolder(const FolderEnvironment& environment) {
    // A relative $XDG_DATA_HOME would depend on where the game was started
    // from; the convention says to ignore it.
    if (fs::path(environment.xdgDataHome).is_absolute())
        return (fs::path(environment.xdgDataHome) / kUserFolderName).string();
    if (environment.home.empty()) return "";
    return (fs::path(environment.home) / ".local/share" / kUserFolderName).string();
}

}  // namespace

FolderEnvironment FolderEnvironment::Current() {
    FolderEnvironment environment;
    environment.programDir = ExecutableDir();
    environment.xdgDataHome = Environment("XDG_DATA_HOME");
    environment.home = Environment("HOME");
    if (environment.home.empty()) {
        // A session started without HOME (a service, a stripped environment)
        // still has a home in the password database.
        const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            environment.home = found->pw_dir;
    }
    return environment;
}

bool FindGameFolders(const std::string& root, const FolderEnvironment& environment, GameFolders& folders,
                     std::string& error) {
    if (!root.empty()) {
        const fs::path start = fs::absolute(root);
        folders = GameFolders{start.string(), (start / "data").string(), false};
        return true;
    }
    const fs::path program = environment.programDir;
    if (HoldsData(program)) {
        folders = GameFolders{program.string(), (program / "data").string(), false};
        return true;
    }
    const fs::path installed = (program / VK_PROGRAM_TO_DATA).lexically_normal();
    for (const fs::path& start : {installed, fs::path(kSystemDataDir)}) {
        if (!HoldsData(start)) continue;
        folders = GameFolders{start.string(), PersonalFolder(environment), true};
        return true;
    }
    error = "no data folder in " + (program / "data").string() + ", " + (installed / "data").string() + " or " +
            (fs::path(kSystemDataDir) / "data").string();
    return false;
}

void UseGameFolders(const GameFolders& folders) { g_folders = folders; }

const std::string& UserDataDir() { return g_folders.user; }

std::error_code MakeUserFolder(const std::string& name) {
    if (!g_folders.personal) return {};
    if (g_folders.user.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    const fs::path target = fs::path(g_folders.user) / name;
    fs::path made;
    for (const fs::path& part : target) {
        made /= part;
        struct stat status {};
        if (::stat(made.c_str(), &status) != 0) {
            if (errno != ENOENT) return std::error_code(errno, std::generic_category());
            // Made by another run of the game in the meantime serves as well.
            if (::mkdir(made.c_str(), 0700) == 0) continue;
            if (errno != EEXIST || ::stat(made.c_str(), &status) != 0)
                return std::error_code(errno, std::generic_category());
        }
        // A folder, or a link to one, serves; a file in its place does not.
        if (!S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    }
    return {};
}

}  // namespace platform
