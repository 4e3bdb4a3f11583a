#include "world/FileReplace.h"

#include <filesystem>

namespace {

const char* StepVerb(FileStep step) {
    switch (step) {
        case FileStep::MakeFolder: return "making the folder";
        case FileStep::RemoveStale: return "removing the stale";
        case FileStep::Create: return "creating";
        case FileStep::Write: return "writing";
        case FileStep::SyncFile: return "syncing";
        case FileStep::Close: return "closing";
        case FileStep::Rename: return "renaming";
        case FileStep::SyncFolder: return "syncing the folder";
    }
    return "?";
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

std::string FileReplaceFailure::Describe() const { return std::string(StepVerb(step)) + " " + path + ": " + error.message(); }

std::string TemporaryPathFor(const std::string& path) { return path + ".part"; }

bool ReplaceFile(const std::string& path, std::string_view bytes, FileReplaceFailure& failure,
                 platform::FileSystem& files) {
    const std::string temporary = TemporaryPathFor(path);
    auto fail = [&](FileStep step, std::error_code error, const std::string& on) {
        failure = FileReplaceFailure{step, error, on};
        return false;
    };
    // Creating refuses a file already there: a killed save's leftover goes
    // first (a folder in its way stays, and the save fails).
    if (auto error = files.RemoveFile(temporary)) return fail(FileStep::RemoveStale, error, temporary);
    int handle = -1;
    if (auto error = files.CreateNewFile(temporary, handle)) return fail(FileStep::Create, error, temporary);

    std::error_code error;
    FileStep step = FileStep::Write;
    if (!(error = files.WriteFile(handle, bytes))) {
        step = FileStep::SyncFile;
        error = files.SyncFile(handle);
    }
    // Closed whatever happened before; the first error is the one to tell.
    const std::error_code closeError = files.CloseFile(handle);
    if (!error && closeError) {
        step = FileStep::Close;
        error = closeError;
    }
    if (!error) {
        step = FileStep::Rename;
        error = files.RenameFile(temporary, path);
    }
    if (error) {
        files.RemoveFile(temporary);
        return fail(step, error, step == FileStep::Rename ? temporary + " to " + path : temporary);
    }
    // The new file is in place; only its entry in the folder may still be
    // in memory.
    const std::string folder = FolderOf(path);
    if (auto folderError = files.SyncFolder(folder)) return fail(FileStep::SyncFolder, folderError, folder);
    return true;
}
