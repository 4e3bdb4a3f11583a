#include "sim/SaveGame.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <unordered_set>

#include "platform/Translate.h"
#include "sim/CoreEvents.h"
#include "sim/EventMng.h"
#include "sim/GameState.h"
#include "sim/GameUi.h"
#include "sim/History.h"
#include "sim/Invariants.h"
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
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

void WriteWorld(BinaryWriter& out) {
    const WorldState& world = WorldState::Get();
    Save(out, world);
    for (const CharacterList* list : world.AllLists())
        WriteCharacterList(out, *list);
}

// Two people with one id would make every later lookup ambiguous.
std::string CheckIdsUnique() {
    const WorldState& world = WorldState::Get();
    std::unordered_set<int> ids;
    for (const CharacterList* list : world.AllLists())
        for (const auto& c : *list)
            if (!ids.insert(c->id).second) return "two people share the id " + std::to_string(c->id);
    return {};
}

// A kingdom regiment takes its equipment from the table row of its class at
// the technology's level; a class without a technology, or one whose
// technology stands at level 0, has no row (the refresh would stop the game).
std::string CheckRegimentsEquipped() {
    const ResearchMng& research = ResearchMng::Get();
    for (const RegionOrgan* area : Areas())
        for (const auto& r : area->regiments) {
            const int storage = StorageOfClass(r->regimentClass);
            if (storage < 0 || research.LevelOfStorage(storage) < 1)
                return "regiment " + std::to_string(r->id) + " of class " + std::to_string(r->regimentClass) +
                       " has no equipment at its technology's level";
        }
    return {};
}

std::string InvariantPart(InvariantChecker::Area area) {
    switch (area) {
        case InvariantChecker::Area::kNumbers: return TrNoop("財政");
        case InvariantChecker::Area::kPeople: return TrNoop("人物");
        case InvariantChecker::Area::kEvents: return TrNoop("イベント");
        case InvariantChecker::Area::kHistory: return TrNoop("戦況の記録");
        case InvariantChecker::Area::kRealm:
        case InvariantChecker::Area::kNone: break;
    }
    return TrNoop("官職と部隊");
}

}  // namespace

namespace {

// "スロット3" for the third slot's file, as the system window names it; the
// path itself for any other.
std::string SlotName(const std::string& path) {
    const int slot = SaveSlotOf(path);
    return slot != 0 ? TrF("スロット{n}", {{"n", slot}}) : path;
}

// What the player can do something about, in the player's words.
std::string FailureReason(const FileReplaceFailure& failure) {
    const std::error_code& e = failure.error;
    if (failure.step == FileStep::SyncFolder) return Tr("ディスクに書き込まれたか確かめられませんでした。");
    if (e == std::errc::no_space_on_device || e.value() == EDQUOT) return Tr("ディスクの空きが足りません。");
    if (e == std::errc::read_only_file_system) return Tr("書き込みのできないディスクです。");
    if (e == std::errc::permission_denied || e == std::errc::operation_not_permitted)
        return Tr("セーブフォルダに書き込む権限がありません。");
    if (e == std::errc::no_such_file_or_directory) return Tr("セーブフォルダがありません。");
    if (e == std::errc::not_a_directory) return Tr("セーブフォルダの場所にファイルがあります。");
    if (e == std::errc::is_a_directory || e == std::errc::directory_not_empty)
        return failure.step == FileStep::Rename ? Tr("セーブファイルの場所にフォルダがあります。")
                                                : Tr("一時ファイルの場所にフォルダがあります。");
    return Tr("ファイルを書き込めませんでした。");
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
    History::Get().WriteBlock(out);
    // The slot's file may lie in a folder of the player's own that the
    // first save makes.
    const std::string file = SaveFileLocation(path);
    FileReplaceFailure failure;
    std::error_code folderError;
    if (SaveSlotOf(path) != 0) folderError = platform::MakeUserFolder(kSaveFolder);
    if (folderError)
        failure = {FileStep::MakeFolder, folderError, std::filesystem::path(file).parent_path().string()};
    if (folderError || !ReplaceFile(file, out.Bytes(), failure, files)) {
        // The player believed the game saved unless told; the detail is for
        // a bug report.
        std::cerr << "vantor-keep: cannot save to " << file << ": " << failure.Describe() << '\n';
        Reports::Raise(1, TrF("{slot}にセーブできませんでした。", {{"slot", SlotName(path)}}) + "\n" +
                              FailureReason(failure));
        return false;
    }
    Reports::Raise(0, Tr("セーブしました。"));
    return true;
}

void RemoveStaleSaveFiles(platform::FileSystem& files) {
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
        const std::string temporary = TemporaryPathFor(SaveFileLocation(SaveSlotPath(slot)));
        if (auto error = files.RemoveFile(temporary))
            std::cerr << "vantor-keep: cannot remove " << temporary << ": " << error.message() << '\n';
    }
}

bool LoadGame(LoadFailure& failure) {
    failure = LoadFailure{};
    const std::string path = GameSetting::Get().saveFilePath;
    const std::string file = SaveFileLocation(path);
    BinaryReader in(file);
    if (!in.IsOpen()) {
        if (in.Refusal() != platform::ReadRefusal::kMissing) {
            failure.refusal = in.Refusal();
            failure.detail = file + ": " + in.OpenProblem();
        }
        return false;
    }

    GameSetting& settings = GameSetting::Get();
    const GameSetting settingsBefore = settings;
    GameExit& exit = GameExit::Get();
    const GameExit exitBefore = exit;
    // The game in play stays aside until the file has proved sound: a
    // refused file changes nothing.
    std::unique_ptr<GameState> before = GameState::StartFreshKeepingOld();
    GameUi::Get().GameReplaced();

    // Each part in file order; the first that fails names the damage. A
    // lookup that found nobody, or a role or event unknown to the game,
    // asks the game to stop: from a file, that is damage too.
    // `read` reads its part; when it also checks what it read, it returns
    // what it found wrong. The parts' names are catalogue keys: the detail
    // for a bug report keeps them Japanese, DamageText shows them.
    auto part = [&](const char* name, auto&& read) {
        if (!failure.part.empty()) return;
        std::string problem;
        if constexpr (std::is_void_v<decltype(read())>)
            read();
        else
            problem = read();
        if (exit.quit && !exitBefore.quit) {
            if (problem.empty()) problem = exit.reason.empty() ? "the game was asked to stop" : exit.reason;
            exit = exitBefore;
        }
        if (problem.empty() && !in.Good()) {
            problem = in.Problem();
            failure.endedEarly = in.EndedEarly();
        }
        if (problem.empty()) return;
        failure.part = name;
        failure.detail = std::string(name) + ": " + problem;
    };
    WorldState& world = WorldState::Get();
    part(TrNoop("設定"), [&] { Load(in, settings); });
    part(TrNoop("日付"), [&] { Load(in, world); });
    part(TrNoop("人物"), [&] {
        for (CharacterList* list : world.AllLists()) ReadCharacterList(in, *list);
        // Lookups by id below need every person in place, once.
        return in.Good() && !exit.quit ? CheckIdsUnique() : std::string();
    });
    part(TrNoop("元帥の記録"), [&] { Load(in, MarshalState::Get()); });
    part(TrNoop("財政"), [&] { Load(in, FinanceState::Get()); });
    part(TrNoop("研究"), [&] { ReadResearch(in); });
    part(TrNoop("施設"), [&] { Load(in, FacilityState::Get()); });
    part(TrNoop("中央政府"), [&] { ReadCentral(in); });
    part(TrNoop("地方"), [&] { ReadAreas(in); });
    part(TrNoop("魔王領"), [&] { ReadDemonRealm(in); });
    part(TrNoop("妖精王国"), [&] { Load(in, FairyKingdomState::Get()); });
    part(TrNoop("イベント"), [&] { EventMng::Get().Read(in); });
    // The history follows the events, or nothing does (an older file).
    // Anything else there means the events were read wrong or the file was
    // tampered with; a history block that cannot be read only costs the
    // history.
    History::BlockStatus history = History::BlockStatus::kNone;
    std::string historyProblem;
    part(TrNoop("イベント"), [&] {
        if (!in.Good()) return std::string();
        history = History::Get().ReadBlock(in.ReadRest(), world.day, historyProblem);
        return history == History::BlockStatus::kForeign ? historyProblem : std::string();
    });
    part(TrNoop("部隊と技術"), [&] {
        std::string problem = CheckRegimentsEquipped();
        if (problem.empty()) RefreshRealmAfterLoad();
        return problem;
    });
    // Without a history of its own the game's starts on the loaded day,
    // from the world as refreshed.
    if (failure.part.empty() && history != History::BlockStatus::kSound) History::Get().Begin();
    if (failure.part.empty()) {
        InvariantChecker invariants;
        if (std::string problem = invariants.Check(); !problem.empty()) {
            failure.part = InvariantPart(invariants.LastArea());
            failure.detail = "the loaded world: " + problem;
        }
    }
    if (!failure.part.empty()) {
        failure.detail = file + ": " + failure.detail;
        std::error_code ignored;
        failure.empty = failure.endedEarly && std::filesystem::file_size(file, ignored) == 0;
        GameState::PutBack(std::move(before));
        GameUi::Get().GameReplaced();
        settings = settingsBefore;
        return false;
    }
    before.reset();
    if (history == History::BlockStatus::kDamaged)
        std::cerr << "vantor-keep: " << path << ": " << historyProblem << "; the history is dropped and starts again on "
                  << WorldState::FormatDate(world.day, true) << '\n';

    // Later saves go back where this one came from, whatever path the file
    // names: a path read from a file could name a data list, a folder
    // outside the game's or another slot.
    settings.saveFilePath = path;
    world.RebuildDateText();
    world.running = false;
    return true;
}

bool LoadGame(std::string& problem) {
    LoadFailure failure;
    const bool loaded = LoadGame(failure);
    problem = failure.detail;
    return loaded;
}

SaveSlotSummary ReadSaveSlotSummary(const std::string& path) {
    SaveSlotSummary summary;
    const std::string file = SaveFileLocation(path);
    BinaryReader in(file);
    summary.present = in.Refusal() != platform::ReadRefusal::kMissing;
    if (!in.IsOpen()) {
        if (summary.present) std::cerr << "vantor-keep: cannot read " << file << ": " << in.OpenProblem() << '\n';
        return summary;
    }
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

}  // namespace

std::string DamageText(const LoadFailure& failure) {
    switch (failure.refusal) {
        case platform::ReadRefusal::kNone:
        case platform::ReadRefusal::kMissing: break;
        case platform::ReadRefusal::kFolder: return Tr("セーブファイルの場所にフォルダがあります。");
        case platform::ReadRefusal::kNotAFile: return Tr("セーブファイルの場所にあるものはファイルではありません。");
        case platform::ReadRefusal::kDenied: return Tr("ファイルを読む権限がありません。");
        case platform::ReadRefusal::kFailed: return Tr("ファイルを開けませんでした。");
    }
    if (failure.empty) return Tr("ファイルが空です。");
    if (failure.endedEarly) return TrF("ファイルが{part}のデータの途中で切れています。", {{"part", Tr(failure.part)}});
    return TrF("{part}のデータが壊れています。", {{"part", Tr(failure.part)}});
}

void PrepareLoad(const std::string& path) {
    GameSetting& settings = GameSetting::Get();
    g_slotBeforeLoad = settings.saveFilePath;
    settings.saveFilePath = path;
}

bool LoadRequestedGame(std::string& notice) {
    const std::string path = GameSetting::Get().saveFilePath;
    LoadFailure failure;
    const bool loaded = LoadGame(failure);
    const std::optional<std::string> before = std::exchange(g_slotBeforeLoad, std::nullopt);
    if (loaded) return true;
    if (before) GameSetting::Get().saveFilePath = *before;
    if (failure.part.empty() && failure.refusal == platform::ReadRefusal::kNone) {
        notice = TrF("{slot}にセーブデータがありません。", {{"slot", SlotName(path)}});
        return false;
    }
    notice =
        TrF("{slot}のセーブデータを読み込めませんでした。", {{"slot", SlotName(path)}}) + "\n" + DamageText(failure);
    // The details are for a bug report, not for the player's box.
    std::cerr << "vantor-keep: cannot load " << failure.detail << '\n';
    return false;
}
