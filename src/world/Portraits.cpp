/*
 * Keeps eight folders of portrait pictures in one store that loads them all on first use and,
 * after Finish, answers with pictures cut to 72:100. Pick draws a file for a naming group and sex,
 * Picture looks a file up again, and RestorePortrait uses that lookup for people read from a save.
 * Leaders' pictures bypass the store and are loaded from their own folders, as are the player's
 * children's on restore.
 */
#include "world/Portraits.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/GameExit.h"

namespace {

// Indexed as FolderFor computes: origin × 2 plus 1 for a woman, so east female is 1 × 2 + 1 = 3,
// "eastF".
constexpr const char* kFolderNames[PortraitStore::kFolderCount] = {"westM", "westF",   "eastM",   "eastF",
                                                                   "arabiaM", "arabiaF", "otherM", "otherF"};

std::vector<std::string> PictureFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const char* pattern : {"*.jpg", "*.png", "*.bmp"})
        for (std::string& name : platform::FindFiles(folder, pattern)) files.push_back(std::move(name));
    // Sorting the merged lists fixes the index order whatever order FindFiles returns.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Under(const std::string& base, const std::string& relative) {
    return base.empty() ? relative : base + "/" + relative;
}

}  // namespace

PortraitStore& PortraitStore::Get() {
    static PortraitStore store;
    return store;
}

PortraitStore::PortraitStore() { Load(); }
PortraitStore::~PortraitStore() { Clear(); }

// Deletes both maps' handles and resets the empty-folder reports and the finished flag, so a
// reload reports again and must be finished again.
void PortraitStore::Clear() {
    for (Folder& folder : folders_) {
        for (const auto& [name, handle] : folder.cut) platform::DeleteImage(handle);
        for (const auto& [name, handle] : folder.loaded) platform::DeleteImage(handle);
        folder = Folder();
    }
    reportedEmpty_ = {};
    finished_ = false;
}

void PortraitStore::Load(const std::string& base) {
    Clear();
    for (int i = 0; i < kFolderCount; ++i) {
        Folder& folder = folders_[static_cast<size_t>(i)];
        const std::string path = Under(base, FolderPath(i));
        folder.files = PictureFiles(path);
        for (const std::string& name : folder.files) folder.loaded[name] = platform::LoadImage(path + "/" + name);
    }
}

void PortraitStore::Finish() {
    if (finished_) return;
    for (Folder& folder : folders_)
        for (const auto& [name, handle] : folder.loaded) folder.cut[name] = CutToRatio(handle, 72, 100);
    finished_ = true;
}

int PortraitStore::FolderFor(int namingGroup, int sex) {
    int origin;  // 0 west, 1 east, 2 arabia, 3 other
    switch (namingGroup) {
        case 1: case 2: case 3: case 4: case 7: origin = 0; break;
        // Group 5 and any group outside 0..10 fall to "other"; group 6 female gives 2 × 2 + 1 = 5,
        // "arabiaF".
        case 0: case 8: case 9: case 10: origin = 1; break;
        case 6: origin = 2; break;
        default: origin = 3; break;
    }
    return origin * 2 + (sex == kSexFemale ? 1 : 0);
}

std::string PortraitStore::FolderPath(int folder) {
    if (folder < 0 || folder >= kFolderCount) return "";
    return std::string("data/graph/") + kFolderNames[folder];
}

const std::vector<std::string>& PortraitStore::Files(int folder) const {
    static const std::vector<std::string> none;
    if (folder < 0 || folder >= kFolderCount) return none;
    return folders_[static_cast<size_t>(folder)].files;
}

int PortraitStore::Picture(int folder, const std::string& file) const {
    if (folder < 0 || folder >= kFolderCount) return platform::kInvalidHandle;
    const Folder& f = folders_[static_cast<size_t>(folder)];
    const auto& pictures = finished_ ? f.cut : f.loaded;
    const auto it = pictures.find(file);
    return it == pictures.end() ? platform::kInvalidHandle : it->second;
}

bool PortraitStore::Pick(int namingGroup, int sex, std::string& file, int& picture) {
    const int folder = FolderFor(namingGroup, sex);
    const auto& files = Files(folder);
    if (files.empty()) {
        // The message and quit are issued once per folder until the next Clear; every call still
        // clears the outputs.
        if (!reportedEmpty_[static_cast<size_t>(folder)]) {
            reportedEmpty_[static_cast<size_t>(folder)] = true;
            platform::ShowMessageBox(TrF("{folder}に肖像画がありません。", {{"folder", FolderPath(folder)}}));
            GameExit::Quit(kExitPortraitFolder, FolderPath(folder) + " holds no portrait");
        }
        file.clear();
        picture = platform::kInvalidHandle;
        return false;
    }
    file = files[static_cast<size_t>(platform::Draw(static_cast<int>(files.size()) - 1))];
    picture = Picture(folder, file);
    return true;
}

void RatioPart(int w, int h, int rw, int rh, int& partW, int& partH) {
    // c = w / rw against e = h / rh, in integers so that no rounding of the
    // quotients can lose a pixel row.
    const long long lw = w, lh = h;
    // Cross-multiplying compares w/rw with h/rh in 64 bits. For 300 × 300 at 72:100, 30000 >
    // 21600, so the picture is too wide: 216 × 300. For 720 × 1200, 72000 is not above 86400, so
    // the width stays: 720 × 1000.
    if (lw * rh > lh * rw) {
        partW = static_cast<int>(lh * rw / rh);
        partH = h;
    } else {
        partW = w;
        partH = static_cast<int>(lw * rh / rw);
    }
}

int CutToRatio(int picture, int rw, int rh) {
    int w = 0, h = 0;
    if (!platform::GetImageSize(picture, w, h)) return platform::kInvalidHandle;
    int partW = 0, partH = 0;
    RatioPart(w, h, rw, rh, partW, partH);
    return platform::DeriveImage(0, 0, partW, partH, picture);
}

void PickPortrait(Character& c) {
    std::string file;
    int picture = platform::kInvalidHandle;
    // Pick's result is not checked; a failed pick leaves an empty file and an invalid handle on
    // the person.
    PortraitStore::Get().Pick(c.namingGroup, c.sex, file, picture);
    c.portraitFile = file;
    c.portrait = picture;
}

void PickLeaderPortrait(Character& c, const std::string& folder) {
    const std::string path = "data/graph/MF/" + folder;
    const auto files = PictureFiles(path);
    if (files.empty()) {
        c.portraitFile.clear();
        c.portrait = platform::kInvalidHandle;
        return;
    }
    // Stores the full path, unlike store portraits which keep the bare file name; RestorePortrait
    // loads leaders' pictures by this path.
    c.portraitFile = path + "/" + files[static_cast<size_t>(platform::Draw(static_cast<int>(files.size()) - 1))];
    c.portrait = platform::LoadImage(c.portraitFile);
}

void RestorePortrait(Character& c) {
    const int kind = c.RoleKind();
    if (kind == kRoleMonster || kind == kRoleFairy) {
        c.portrait = platform::kInvalidHandle;
        if (c.portraitFile.empty()) return;
        // The whole picture is loaded, cut to 54:75 and released, keeping only the cut handle.
        const int whole = platform::LoadImage(c.portraitFile);
        c.portrait = CutToRatio(whole, 54, 75);
        platform::DeleteImage(whole);
    } else if (kind == kRoleMarshalChild) {
        c.portrait = c.portraitFile.empty() ? platform::kInvalidHandle
                                            : platform::LoadImage("data/graph/parts/" + c.portraitFile);
    } else {
        // Found by the person's group and sex, so those must already be restored; a file not in
        // the store gives -1.
        c.portrait = PortraitStore::Get().Picture(PortraitStore::FolderFor(c.namingGroup, c.sex), c.portraitFile);
    }
}
