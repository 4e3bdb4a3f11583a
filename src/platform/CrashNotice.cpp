// The last words of a crash, and a folder of the run's own.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Platform.h"

namespace platform {

namespace {

// Prepared before any crash: the handler may only copy bytes out with
// write(2), never format or allocate.
constexpr std::size_t kNoticeCapacity = 4096;
char g_notice[kNoticeCapacity];
volatile sig_atomic_t g_noticeLength = 0;

constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_before[kCrashSignals.size()];
bool g_installed = false;

void OnCrash(int signal) {
    const sig_atomic_t length = g_noticeLength;
    for (ssize_t done = 0; done < length;) {
        const ssize_t written = ::write(STDERR_FILENO, g_notice + done, static_cast<std::size_t>(length - done));
        if (written <= 0 && errno != EINTR) break;
        if (written > 0) done += written;
    }
    // The handler that was there before (the default's core dump, or a
    // sanitizer's report) takes the signal as if this one had never been.
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i)
        if (kCrashSignals[i] == signal) ::sigaction(signal, &g_before[i], nullptr);
    ::raise(signal);
}

}  // namespace

void SetCrashNotice(const std::string& text) {
    g_noticeLength = 0;
    const std::size_t length = std::min(text.size(), kNoticeCapacity);
    std::memcpy(g_notice, text.data(), length);
    g_noticeLength = static_cast<sig_atomic_t>(length);
    if (g_installed) return;
    g_installed = true;
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = OnCrash;
        sigemptyset(&action.sa_mask);
        // A crash inside the handler itself ends with the default action.
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(kCrashSignals[i], &action, &g_before[i]);
    }
}

bool MakeScratchFolder(std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string name = (base / "vantor-keep-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
        error = name + ": " + std::strerror(errno);
        return false;
    }
    path = name;
    return true;
}

}  // namespace platform
