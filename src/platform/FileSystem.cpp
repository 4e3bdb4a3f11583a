// The machine's files, step by step, for saves that must survive a power cut.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Platform.h"

namespace platform {

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

class PosixFileSystem final : public FileSystem {
public:
    std::error_code RemoveFile(const std::string& path) override {
        // No file there, or no folder for one to be in: nothing to remove.
        if (::unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return {};
        return LastError();
    }

    std::error_code CreateNewFile(const std::string& path, int& handle) override {
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return handle < 0 ? LastError() : std::error_code();
    }

    std::error_code WriteFile(int handle, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(handle, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return LastError();
            }
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return {};
    }

    std::error_code SyncFile(int handle) override {
        while (::fsync(handle) != 0)
            if (errno != EINTR) return LastError();
        return {};
    }

    std::error_code CloseFile(int handle) override {
        // Linux frees the handle even when close reports an error, so it is
        // never retried.
        return ::close(handle) == 0 ? std::error_code() : LastError();
    }

    std::error_code RenameFile(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
    }

    std::error_code SyncFolder(const std::string& folder) override {
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) return LastError();
        std::error_code error;
        while (::fsync(handle) != 0) {
            // Some file systems cannot sync a folder; their renames are as
            // safe as they can be made.
            if (errno == EINTR) continue;
            if (errno != EINVAL && errno != ENOTSUP) error = LastError();
            break;
        }
        ::close(handle);
        return error;
    }
};

}  // namespace

FileSystem& RealFileSystem() {
    static PosixFileSystem files;
    return files;
}

}  // namespace platform
