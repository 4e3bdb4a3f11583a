// The portrait store: the pictures of eight folders sorted by origin and sex,
// loaded when the store is first used and cut to the 72:100 portrait frame
// once the loads are done. Pictures are platform image handles.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

class Character;

class PortraitStore {
public:
    static constexpr int kFolderCount = 8;

    // First use lists and loads the folders below the start folder.
    static PortraitStore& Get();
    ~PortraitStore();

    // Forgets every picture and loads the folders below `base` again.
    void Load(const std::string& base = {});
    // Cuts every picture to 72:100 from its top-left corner. Always cut from
    // the picture as loaded, so finishing twice changes nothing.
    void Finish();
    bool Finished() const { return finished_; }

    // Folder index for a naming group and sex; its path below the start folder.
    static int FolderFor(int namingGroup, int sex);
    static std::string FolderPath(int folder);

    const std::vector<std::string>& Files(int folder) const;
    // The picture for a file of a folder (cut once finished); -1 when unknown.
    int Picture(int folder, const std::string& file) const;

    // Picks a file for the group and sex. An empty folder shows a message
    // naming it (once) and stops the game in order; false then.
    bool Pick(int namingGroup, int sex, std::string& file, int& picture);

private:
    PortraitStore();
    void Clear();

    struct Folder {
        std::vector<std::string> files;
        std::map<std::string, int> loaded;  // as read from the file
        std::map<std::string, int> cut;     // the 72:100 part
    };
    std::array<Folder, kFolderCount> folders_;
    std::array<bool, kFolderCount> reportedEmpty_{};
    bool finished_ = false;
};

// The top-left part of a picture with the aspect ratio rw:rh, as large as the
// picture allows; a new handle (-1 when the picture is invalid).
int CutToRatio(int picture, int rw, int rh);
// The size of that part for a picture of w × h.
void RatioPart(int w, int h, int rw, int rh, int& partW, int& partH);

// Gives a person a portrait from the store by naming group and sex.
void PickPortrait(Character& c);
// The Demon King's and the Fairy King's portrait from data/graph/MF/<folder>,
// used whole; none when the folder holds no picture.
void PickLeaderPortrait(Character& c, const std::string& folder);
// Restores the picture of a person read from a save file: leaders from their
// file cut to 54:75, the player's children from data/graph/parts, everyone
// else from the store.
void RestorePortrait(Character& c);
