#include "world/GameSetting.h"

#include "world/BinaryFile.h"
#include "world/Fields.h"

GameSetting& GameSetting::Get() {
    static GameSetting setting;
    return setting;
}

void Fields(FieldVisitor& v, GameSetting& s) {
    v("version", s.version);
    v("game_speed", s.gameSpeed);
    v("stop_on_report", s.stopOnReport);
    v("female_rate", s.femaleRate);
    v("difficulty", s.difficulty);
    v("autosave_span", s.autosaveSpan);
    v("save_path", s.saveFilePath);
    // Chosen on the title screen for a new game only; not in the file.
    v.Shown("king_temperament", s.kingTemperament);
}

void GameSetting::Write(BinaryWriter& out) const { Save(out, *this); }

void GameSetting::Read(BinaryReader& in) { Load(in, *this); }
