#include "world/GameSetting.h"

#include "world/BinaryFile.h"

GameSetting& GameSetting::Get() {
    static GameSetting setting;
    return setting;
}

void GameSetting::Write(BinaryWriter& out) const {
    out.WriteInt(version);
    out.WriteInt(gameSpeed);
    out.WriteBool(stopOnReport);
    out.WriteInt(femaleRate);
    out.WriteInt(difficulty);
    out.WriteInt(autosaveSpan);
    out.WriteString(saveFilePath);
}

void GameSetting::Read(BinaryReader& in) {
    version = in.ReadInt();
    gameSpeed = in.ReadInt();
    stopOnReport = in.ReadBool();
    femaleRate = in.ReadInt();
    difficulty = in.ReadInt();
    autosaveSpan = in.ReadInt();
    saveFilePath = in.ReadString();
}
