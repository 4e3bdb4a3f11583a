// The choices made on the settings screens. They live only in memory and in
// save files: a fresh start of the game always begins with these defaults.
#pragma once

#include <string>

class BinaryWriter;
class BinaryReader;

struct GameSetting {
    int femaleRate = 25;        // percent chance that a generated person is female
    int kingTemperament = 1;
    int gameSpeed = 12;         // frames per game day: 12, 18, 24 or 30
    bool stopOnReport = true;   // a report pop-up stops time while open
    int difficulty = 0;         // 0 normal, 1 easy, 2 hard, 3 very easy, 4 very hard
    int version = 104;
    std::string saveFilePath = "data/save/savedata1.sav";
    int autosaveSpan = 0;       // days between automatic saves, 0 never

    static GameSetting& Get();
    void Reset() { *this = GameSetting(); }
    void Write(BinaryWriter& out) const;
    void Read(BinaryReader& in);
};

// The five save slots, 1..5, and their files ("data/save/savedata1.sav" …).
constexpr int kSaveSlotCount = 5;
std::string SaveSlotPath(int slot);
// The slot whose file `path` is; 0 for any other path.
int SaveSlotOf(const std::string& path);
// The folder of the user's folder (platform::UserDataDir()) that holds the
// slots' files.
constexpr const char* kSaveFolder = "save";
// Where the file a save path names really lies. The paths the game shows
// and keeps in its files stay "data/save/savedataN.sav"; the slot's file is
// in the save folder of the user's folder (today's data/save when the game
// runs from a folder of its own). Any other path stands as it is.
std::string SaveFileLocation(const std::string& path);

class FieldVisitor;
// The settings open the save file.
void Fields(FieldVisitor& v, GameSetting& s);
