// The machine's files, step by step, for saves that must survive a power cut.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

namespace {

ReadableFile Refused(ReadRefusal refusal, const std::string& detail) {
    ReadableFile result;
    result.refusal = refusal;
    result.detail = detail;
    return result;
}

ReadableFile RefusedByError(int error) {
    if (error == ENOENT || error == ENOTDIR) return Refused(ReadRefusal::kMissing, std::strerror(error));
    if (error == EACCES || error == EPERM) return Refused(ReadRefusal::kDenied, std::strerror(error));
    return Refused(ReadRefusal::kFailed, std::strerror(error));
}

// Refuses what is not a regular file, saying what it is.
ReadableFile RefusedByKind(mode_t mode) {
    if (S_ISDIR(mode)) return Refused(ReadRefusal::kFolder, "a folder, not a file");
    if (S_ISFIFO(mode)) return Refused(ReadRefusal::kNotAFile, "a named pipe, not a file");
    if (S_ISSOCK(mode)) return Refused(ReadRefusal::kNotAFile, "a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Refused(ReadRefusal::kNotAFile, "a device, not a file");
    return Refused(ReadRefusal::kNotAFile, "not a file");
}

}  // namespace

ReadableFile OpenRegularFile(const std::string& path) {
    // Looked at before it is opened: even a non-blocking open of a device
    // may do something.
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        const int error = errno;
        struct stat link {};
        // A link to nothing (or a loop of links) still stands in the file's place.
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return Refused(error == ENOENT ? ReadRefusal::kNotAFile : ReadRefusal::kFailed,
                           error == ENOENT ? std::string("a link to nothing") : std::strerror(error));
        return RefusedByError(error);
    }
    if (!S_ISREG(target.st_mode)) return RefusedByKind(target.st_mode);
    // Non-blocking, and looked at again once open: what stood there may have
    // been replaced in between.
    const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return RefusedByError(errno);
    struct stat opened {};
    if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const ReadableFile refused = RefusedByKind(opened.st_mode);
        ::close(handle);
        return refused;
    }
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags != -1) ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK);
    ReadableFile result;
    result.file = ::fdopen(handle, "rb");
    if (!result.file) {
        result = RefusedByError(errno);
        ::close(handle);
    }
    return result;
}

}  // namespace platform
