#include "sim/SaveGame.h"

#include <cstdio>
#include <filesystem>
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
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/RealmRecords.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

void WriteWorld(BinaryWriter& out) {
    const WorldState& world = WorldState::Get();
    out.WriteInt(static_cast<std::int32_t>(world.day));
    out.WriteInt(world.subTick);
    out.WriteInt(static_cast<std::int32_t>(world.day));
    for (const CharacterList* list : world.AllLists())
        WriteCharacterList(out, *list);
}

void ReadWorld(BinaryReader& in) {
    WorldState& world = WorldState::Get();
    in.ReadInt();  // the first copy of the day counter; the second one counts
    world.subTick = in.ReadInt();
    world.day = static_cast<std::uint32_t>(in.ReadInt());
    for (CharacterList* list : world.AllLists())
        ReadCharacterList(in, *list);
}

void WriteMarshal(BinaryWriter& out) {
    const MarshalState& marshal = MarshalState::Get();
    out.WriteInt(marshal.age);
    out.WriteInt(marshal.fame);
    out.WriteReal(marshal.influence);
    WriteTies(out, marshal.relations);
}

void ReadMarshal(BinaryReader& in) {
    MarshalState& marshal = MarshalState::Get();
    marshal.age = in.ReadInt();
    marshal.fame = in.ReadInt();
    marshal.influence = in.ReadReal();
    marshal.relations = ReadTies(in);
}

void WriteFinance(BinaryWriter& out) {
    const FinanceState& finance = FinanceState::Get();
    for (int share : finance.shares) out.WriteInt(share);
    out.WriteReal(finance.treasury);
    out.WriteReal(finance.annualBudget);
    out.WriteReal(finance.militaryRate);
    out.WriteInt(finance.revenue);
}

void ReadFinance(BinaryReader& in) {
    FinanceState& finance = FinanceState::Get();
    for (int& share : finance.shares) share = in.ReadInt();
    finance.treasury = in.ReadReal();
    finance.annualBudget = in.ReadReal();
    finance.militaryRate = in.ReadReal();
    finance.revenue = in.ReadInt();
}

void WriteFacilities(BinaryWriter& out) {
    out.WriteInt(FacilityState::Get().academy);
    out.WriteInt(FacilityState::Get().temple);
}

void ReadFacilities(BinaryReader& in) {
    FacilityState::Get().academy = in.ReadInt();
    FacilityState::Get().temple = in.ReadInt();
}

void WriteFairy(BinaryWriter& out) {
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    out.WriteInt(fairy.king ? fairy.king->id : -1);
    out.WriteInt(fairy.sentimentOffset);
    for (bool flag : fairy.flags) out.WriteInt(flag ? 1 : 0);
}

void ReadFairy(BinaryReader& in) {
    FairyKingdomState& fairy = FairyKingdomState::Get();
    const int king = in.ReadInt();
    fairy.king = king < 0 ? nullptr : CharacterMng::Get().FindFairy(king);
    fairy.sentimentOffset = in.ReadInt();
    for (bool& flag : fairy.flags) flag = in.ReadInt() != 0;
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

bool SaveGame() {
    namespace fs = std::filesystem;
    const std::string path = GameSetting::Get().saveFilePath;
    const std::string partial = path + ".part";
    {
        BinaryWriter out(partial);
        if (!out.IsOpen()) return false;
        GameSetting::Get().Write(out);
        WriteWorld(out);
        WriteMarshal(out);
        WriteFinance(out);
        WriteTechnologyPoints(out);
        WriteDoctrineResearch(out);
        WriteFacilities(out);
        WriteCentral(out);
        WriteAreas(out);
        WriteDemonRealm(out);
        WriteFairy(out);
        EventMng::Get().Write(out);
        if (!out.Close()) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) {
        fs::remove(partial, error);
        return false;
    }
    Reports::Raise(0, "セーブしました。");
    return true;
}

bool LoadGame(std::string& problem) {
    const std::string path = GameSetting::Get().saveFilePath;
    BinaryReader in(path);
    if (!in.IsOpen()) return false;

    const GameSetting settingsBefore = GameSetting::Get();
    GameExit& exit = GameExit::Get();
    const GameExit exitBefore = exit;
    StartFreshGame();
    GameSetting::Get().Read(in);
    ReadWorld(in);
    // Lookups by id below need every person in place, once.
    if (in.Good() && !exit.quit && !IdsUnique()) problem = "two people share one id";
    if (problem.empty()) {
        ReadMarshal(in);
        ReadFinance(in);
        ReadTechnologyPoints(in);
        ReadDoctrineResearch(in);
        ReadFacilities(in);
        ReadCentral(in);
        ReadAreas(in);
        ReadDemonRealm(in);
        ReadFairy(in);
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
