#include "sim/SaveGame.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <utility>
#include <unordered_set>

#include "sim/CoreEvents.h"
#include "sim/EventMng.h"
#include "sim/NewGame.h"
#include "sim/Reports.h"
#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/CharacterRecord.h"
#include "world/Fields.h"
#include "world/FileReplace.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/RealmRecords.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

void WriteWorld(BinaryWriter& out) {
    const WorldState& world = WorldState::Get();
    Save(out, world);
    for (const CharacterList* list : world.AllLists())
        WriteCharacterList(out, *list);
}

void ReadWorld(BinaryReader& in) {
    WorldState& world = WorldState::Get();
    Load(in, world);
    for (CharacterList* list : world.AllLists())
        ReadCharacterList(in, *list);
}

// Two people with one id would make every later lookup ambiguous.
bool IdsUnique() {
    const WorldState& world = WorldState::Get();
    std::unordered_set<int> ids;
    for (const CharacterList* list : world.AllLists())
        for (const auto& c : *list)
            if (!ids.insert(c->id).second) return false;
    return true;
}

}  // namespace

namespace {

// The slot as the system window names it; any other file by its path.
std::string SlotLabel(const std::string& path) {
    for (int slot = 1; slot <= 5; ++slot)
        if (path == "data/save/savedata" + std::to_string(slot) + ".sav") return "スロット" + std::to_string(slot);
    return path;
}

// What the player can do something about, in the player's words.
std::string FailureReason(const FileReplaceFailure& failure) {
    const std::error_code& e = failure.error;
    if (failure.step == FileStep::SyncFolder) return "ディスクに書き込まれたか確かめられませんでした。";
    if (e == std::errc::no_space_on_device || e.value() == EDQUOT) return "ディスクの空きが足りません。";
    if (e == std::errc::read_only_file_system) return "書き込みのできないディスクです。";
    if (e == std::errc::permission_denied || e == std::errc::operation_not_permitted)
        return "セーブフォルダに書き込む権限がありません。";
    if (e == std::errc::no_such_file_or_directory) return "セーブフォルダがありません。";
    if (e == std::errc::not_a_directory) return "セーブフォルダの場所にファイルがあります。";
    if (e == std::errc::is_a_directory || e == std::errc::directory_not_empty)
        return failure.step == FileStep::Rename ? "セーブファイルの場所にフォルダがあります。"
                                                : "一時ファイルの場所にフォルダがあります。";
    return "ファイルを書き込めませんでした。";
}

}  // namespace

bool SaveGame(platform::FileSystem& files) {
    const std::string path = GameSetting::Get().saveFilePath;
    BinaryWriter out;
    Save(out, GameSetting::Get());
    WriteWorld(out);
    Save(out, MarshalState::Get());
    Save(out, FinanceState::Get());
    WriteResearch(out);
    Save(out, FacilityState::Get());
    WriteCentral(out);
    WriteAreas(out);
    WriteDemonRealm(out);
    Save(out, FairyKingdomState::Get());
    EventMng::Get().Write(out);
    FileReplaceFailure failure;
    if (!ReplaceFile(path, out.Bytes(), failure, files)) {
        // The player believed the game saved unless told; the detail is for
        // a bug report.
        std::cerr << "vantor-keep: cannot save to " << path << ": " << failure.Describe() << '\n';
        Reports::Raise(1, SlotLabel(path) + "にセーブできませんでした。\n" + FailureReason(failure));
        return false;
    }
    Reports::Raise(0, "セーブしました。");
    return true;
}

void RemoveStaleSaveFiles(platform::FileSystem& files) {
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string temporary = TemporaryPathFor("data/save/savedata" + std::to_string(slot) + ".sav");
        if (auto error = files.RemoveFile(temporary))
            std::cerr << "vantor-keep: cannot remove " << temporary << ": " << error.message() << '\n';
    }
}

bool LoadGame(std::string& problem) {
    const std::string path = GameSetting::Get().saveFilePath;
    BinaryReader in(path);
    if (!in.IsOpen()) return false;

    const GameSetting settingsBefore = GameSetting::Get();
    GameExit& exit = GameExit::Get();
    const GameExit exitBefore = exit;
    StartFreshGame();
    Load(in, GameSetting::Get());
    ReadWorld(in);
    // Lookups by id below need every person in place, once.
    if (in.Good() && !exit.quit && !IdsUnique()) problem = "two people share one id";
    if (problem.empty()) {
        Load(in, MarshalState::Get());
        Load(in, FinanceState::Get());
        ReadResearch(in);
        Load(in, FacilityState::Get());
        ReadCentral(in);
        ReadAreas(in);
        ReadDemonRealm(in);
        Load(in, FairyKingdomState::Get());
        if (!EventMng::Get().Read(in) && problem.empty()) problem = "its events cannot be read";
    }
    // A lookup that found nobody, or a role or event unknown to the game,
    // asked the game to stop; a damaged file only fails to load.
    if (exit.quit && !exitBefore.quit) {
        if (problem.empty()) problem = exit.reason;
        exit = exitBefore;
    }
    if (problem.empty() && !in.Good()) problem = "it ends early or holds impossible values";
    if (!problem.empty()) {
        problem = path + ": " + problem;
        StartFreshGame();
        GameSetting::Get() = settingsBefore;
        return false;
    }

    RefreshRealmAfterLoad();
    WorldState& world = WorldState::Get();
    world.RebuildDateText();
    world.running = false;
    return true;
}

SaveSlotSummary ReadSaveSlotSummary(const std::string& path) {
    SaveSlotSummary summary;
    BinaryReader in(path);
    if (!in.IsOpen()) return summary;
    summary.present = true;
    GameSetting settings;
    settings.Read(in);
    in.ReadInt();  // the first copy of the day counter; the second one counts
    in.ReadInt();  // the sub-tick
    summary.day = static_cast<std::uint32_t>(in.ReadInt());
    summary.readable = in.Good();
    return summary;
}

namespace {

std::optional<std::string> g_slotBeforeLoad;

// "スロット3" for the third slot's file; the path itself for any other.
std::string SlotName(const std::string& path) {
    for (int slot = 1; slot <= 5; ++slot)
        if (path == "data/save/savedata" + std::to_string(slot) + ".sav") return "スロット" + std::to_string(slot);
    return path;
}

}  // namespace

void PrepareLoad(const std::string& path) {
    GameSetting& settings = GameSetting::Get();
    g_slotBeforeLoad = settings.saveFilePath;
    settings.saveFilePath = path;
}

bool LoadRequestedGame(std::string& notice) {
    const std::string path = GameSetting::Get().saveFilePath;
    std::string problem;
    const bool loaded = LoadGame(problem);
    const std::optional<std::string> before = std::exchange(g_slotBeforeLoad, std::nullopt);
    if (loaded) return true;
    if (before) GameSetting::Get().saveFilePath = *before;
    if (problem.empty()) {
        notice = SlotName(path) + "にセーブデータがありません。";
    } else {
        // The details are for a bug report; the player reads the first line.
        notice = SlotName(path) + "のセーブデータを読み込めませんでした。ファイルが壊れているようです。\n（" + problem +
                 "）";
        std::cerr << "vantor-keep: cannot load " << problem << '\n';
    }
    return false;
}
