// Current directory, file search, the executable's folder, message boxes and
// the stop for a fault in the program.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Platform.h"
#include "platform/SdlState.h"
#include "platform/TextCodec.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Only A-Z are folded. Bytes of multi-byte UTF-8 characters are 0x80 or above and pass unchanged,
// so non-ASCII letters match only exactly.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool MatchFileName(const std::string& pattern, const std::string& name) {
    // Iterative wildcard match with one backtrack point: linear enough for
    // file names and never recursive. '?' takes one whole UTF-8 character.
    size_t p = 0, n = 0;
    // starP is the pattern position just after the last '*' seen, and starN is where that star
    // currently stops in the name. npos means no star yet, so a mismatch fails at once.
    size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            // This advances by the lead byte's sequence length, so a two-byte character such as é
            // counts as one '?'.
            n += static_cast<size_t>(Utf8SequenceLength(static_cast<unsigned char>(name[n])));
        } else if (p < pattern.size() && FoldAscii(pattern[p]) == FoldAscii(name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // To backtrack, the last star swallows one more character and matching restarts after
            // it. For '*.ttf' against 'a.ttf.ttf', the first '.ttf' matches, then the star grows
            // until the tail lines up at the end.
            p = starP;
            starN += static_cast<size_t>(Utf8SequenceLength(static_cast<unsigned char>(name[starN])));
            n = starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size() && n == name.size();
}

std::string GetCurrentDir() {
    std::error_code ec;
    auto path = fs::current_path(ec);
    // Returns an empty string on failure, for example when the current directory has been removed.
    return ec ? std::string() : path.string();
}

bool SetCurrentDir(const std::string& path) {
    std::error_code ec;
    fs::current_path(path, ec);
    return !ec;
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // An empty folder means the current directory. An unreadable one leaves ec set, so the loop
    // never runs and the list is empty.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file follows links, so a link to a file is listed. Entries whose type cannot
        // be read are skipped.
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (MatchFileName(pattern, name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ExecutableDir() {
    std::error_code ec;
    // /proc/self/exe is Linux's link to the running program; without it the result falls back to
    // the current directory.
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return GetCurrentDir();
    return exe.parent_path().string();
}

void ShowMessageBox(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    // The flush comes first because the box below blocks until dismissed. The text is already on
    // standard error if the box cannot be shown.
    std::fflush(stderr);
    const auto& state = detail::GetState();
    if (!detail::Running() || state.backend != Backend::Window || !state.window) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "", text.c_str(), state.window);
}

void Abort(const std::string& why) {
    std::fprintf(stderr, "vantor-keep: %s\n", why.c_str());
    std::fflush(stderr);
    // std::abort raises SIGABRT, so once SetCrashNotice has installed its handler, the prepared
    // crash notice follows this message.
    std::abort();
}

}  // namespace platform
