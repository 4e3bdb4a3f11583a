/*
 * Holds the single settings record, its field list for save files, and the mapping from the
 * save-slot paths the game keeps to where those files really lie.
 */
#include "world/GameSetting.h"

#include <filesystem>

#include "platform/Platform.h"
#include "world/BinaryFile.h"
#include "world/Fields.h"

GameSetting& GameSetting::Get() {
    static GameSetting setting;
    return setting;
}

void Fields(FieldVisitor& v, GameSetting& s) {
    // The order of these fields is their order in the file. A loaded game speed of 20 or a
    // difficulty of 5 makes the reader refuse the file.
    v("version", s.version, Range{0, 9999});
    v("game_speed", s.gameSpeed, OneOf{12, 18, 24, 30});
    v("stop_on_report", s.stopOnReport);
    v("female_rate", s.femaleRate, OneOf{25, 33, 50, 67, 75});
    v("difficulty", s.difficulty, Range{0, 4});
    v("autosave_span", s.autosaveSpan, OneOf{0, 30, 90, 180, 360});
    v("save_path", s.saveFilePath);
    // Chosen on the title screen for a new game only; not in the file.
    v.Shown("king_temperament", s.kingTemperament);
}

void GameSetting::Write(BinaryWriter& out) const { Save(out, *this); }

void GameSetting::Read(BinaryReader& in) { Load(in, *this); }

std::string SaveSlotPath(int slot) { return "data/save/savedata" + std::to_string(slot) + ".sav"; }

int SaveSlotOf(const std::string& path) {
    // Paths are compared as exact text: "data/save/savedata3.sav" gives 3, but
    // "./data/save/savedata3.sav" gives 0.
    for (int slot = 1; slot <= kSaveSlotCount; ++slot)
        if (path == SaveSlotPath(slot)) return slot;
    return 0;
}

std::string SaveFileLocation(const std::string& path) {
    // "data/save/savedata2.sav" becomes savedata2.sav in the save folder under UserDataDir(). A
    // path that is not a slot's is returned unchanged.
    const int slot = SaveSlotOf(path);
    if (slot == 0) return path;
    const std::filesystem::path named(path);
    return (std::filesystem::path(platform::UserDataDir()) / kSaveFolder / named.filename()).string();
}
