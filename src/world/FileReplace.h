// Writing a whole file in the place of an old one so that a failure at any
// moment (a full disk, a killed program, a power cut) leaves the old file
// or the complete new one: the bytes go to a temporary file beside it,
// which is synced, renamed over the old one, and the folder synced.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/Platform.h"

// The steps, in the order they are taken.
enum class FileStep {
    MakeFolder,   // the folder, in the player's own folder, made first by the caller
    RemoveStale,  // a temporary file left by a write that was killed
    Create,
    Write,
    SyncFile,
    Close,
    Rename,
    SyncFolder,
};

struct FileReplaceFailure {
    FileStep step = FileStep::Create;
    std::error_code error;
    std::string path;  // the file or folder the step worked on

    // For standard error: "renaming X: Is a directory".
    std::string Describe() const;
};

// The temporary file a replacement of `path` writes first.
std::string TemporaryPathFor(const std::string& path);

// Writes `bytes` as the file `path`. True once the new file is in place and
// on the disk. On failure `failure` names the step and the error; when the
// step came before the rename the old file is untouched and the temporary
// file removed.
bool ReplaceFile(const std::string& path, std::string_view bytes, FileReplaceFailure& failure,
                 platform::FileSystem& files = platform::RealFileSystem());
