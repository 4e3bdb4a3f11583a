#include "world/RealmRecords.h"

#include <nlohmann/json.hpp>

#include "world/BinaryFile.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"

using nlohmann::json;

namespace {

int IdOf(const Character* c) { return c ? c->id : -1; }

void WriteRef(BinaryWriter& out, const Character* c) { out.WriteInt(IdOf(c)); }

Character* ReadKingdomRef(BinaryReader& in) {
    const int id = in.ReadInt();
    return id < 0 ? nullptr : CharacterMng::Get().Find(id);
}

Character* ReadDemonRef(BinaryReader& in) {
    const int id = in.ReadInt();
    return id < 0 ? nullptr : CharacterMng::Get().FindDemon(id);
}

}  // namespace

void WriteTechnologyPoints(BinaryWriter& out) {
    for (double p : ResearchMng::Get().points) out.WriteReal(p);
}

void ReadTechnologyPoints(BinaryReader& in) {
    for (double& p : ResearchMng::Get().points) p = in.ReadReal();
}

void WriteDoctrineResearch(BinaryWriter& out) {
    const ResearchMng& mng = ResearchMng::Get();
    for (double p : mng.progress) out.WriteReal(p);
    out.WriteInt(mng.doctrine);
    WriteRef(out, mng.researcher);
}

void ReadDoctrineResearch(BinaryReader& in) {
    ResearchMng& mng = ResearchMng::Get();
    for (double& p : mng.progress) p = in.ReadReal();
    mng.doctrine = in.ReadInt();
    mng.researcher = ReadKingdomRef(in);
}

void WriteCentral(BinaryWriter& out) {
    const CentralOrgan& c = CentralOrgan::Get();
    WriteRef(out, c.king);
    WriteRef(out, c.primeMinister);
    WriteRef(out, c.researchDirector);
    out.WriteInt(c.development);
    out.WriteInt(c.developmentLast);
    out.WriteReal(c.growth);
}

void ReadCentral(BinaryReader& in) {
    CentralOrgan& c = CentralOrgan::Get();
    c.king = ReadKingdomRef(in);
    c.primeMinister = ReadKingdomRef(in);
    c.researchDirector = ReadKingdomRef(in);
    c.development = in.ReadInt();
    c.developmentLast = in.ReadInt();
    c.growth = in.ReadReal();
}

void WriteRegiment(BinaryWriter& out, const Regiment& r) {
    out.WriteInt(r.regimentClass);
    out.WriteInt(r.id);
    out.WriteInt(r.loss);
    out.WriteInt(r.commandControl);
    out.WriteInt(r.strategicAdvantage);
    out.WriteInt(r.rear);
    out.WriteInt(r.specIndex);
    out.WriteBool(r.advanceScheduled);
    out.WriteInt(r.battles);
    out.WriteInt(r.totalResult);
    out.WriteInt(r.lastResult);
    out.WriteInt(r.lastAverage);
    out.WriteString(r.name);
    out.WriteInt(static_cast<std::int32_t>(r.officers.size()));
    for (int id : r.officers) out.WriteInt(id);
}

std::unique_ptr<Regiment> ReadRegiment(BinaryReader& in) {
    const int regimentClass = in.ReadInt();
    auto r = std::make_unique<Regiment>(in.ReadInt());
    r->regimentClass = regimentClass;
    r->loss = in.ReadInt();
    r->commandControl = in.ReadInt();
    r->strategicAdvantage = in.ReadInt();
    r->rear = in.ReadInt();
    r->specIndex = in.ReadInt();
    r->advanceScheduled = in.ReadBool();
    r->battles = in.ReadInt();
    r->totalResult = in.ReadInt();
    r->lastResult = in.ReadInt();
    r->lastAverage = in.ReadInt();
    r->name = in.ReadString();
    const std::int32_t count = in.ReadCount();
    for (std::int32_t i = 0; i < count && in.Good(); ++i) r->officers.push_back(in.ReadInt());
    return r;
}

void WriteArea(BinaryWriter& out, const RegionOrgan& a) {
    WriteRef(out, a.governor);
    WriteRef(out, a.areaCommander);
    WriteRef(out, a.frontCommander);
    out.WriteInt(a.development);
    out.WriteInt(a.developmentLast);
    out.WriteReal(a.growth);
    out.WriteInt(a.stance);
    out.WriteBool(a.stancePending);
    out.WriteBool(a.newRegimentPending);
    out.WriteInt(a.doctrine);
    out.WriteInt(a.terrain);
    out.WriteInt(a.territory);
    out.WriteInt(a.stance);
    out.WriteInt(static_cast<std::int32_t>(a.regiments.size()));
    for (const auto& r : a.regiments) WriteRegiment(out, *r);
    out.WriteInt(static_cast<std::int32_t>(a.battleRecord.size()));
    for (int result : a.battleRecord) out.WriteInt(result);
}

void ReadArea(BinaryReader& in, RegionOrgan& a) {
    a.governor = ReadKingdomRef(in);
    a.areaCommander = ReadKingdomRef(in);
    a.frontCommander = ReadKingdomRef(in);
    a.development = in.ReadInt();
    a.developmentLast = in.ReadInt();
    a.growth = in.ReadReal();
    a.stance = in.ReadInt();
    a.stancePending = in.ReadBool();
    a.newRegimentPending = in.ReadBool();
    a.doctrine = in.ReadInt();
    a.terrain = in.ReadInt();
    a.territory = in.ReadInt();
    // The stance is stored twice; the later copy is the one kept.
    a.stance = in.ReadInt();
    a.regiments.clear();
    const std::int32_t count = in.ReadCount();
    for (std::int32_t i = 0; i < count && in.Good(); ++i) a.regiments.push_back(ReadRegiment(in));
    const std::int32_t results = in.ReadCount();
    for (std::int32_t i = 0; i < results && in.Good(); ++i) a.PushBattleRecord(in.ReadInt());
}

void WriteAreas(BinaryWriter& out) {
    for (const RegionOrgan* area : Areas()) WriteArea(out, *area);
}

void ReadAreas(BinaryReader& in) {
    for (RegionOrgan* area : Areas()) ReadArea(in, *area);
}

void WriteDemonRealm(BinaryWriter& out) {
    const DevilKingdomState& d = DevilKingdomState::Get();
    for (const Character* leader : d.leaders) WriteRef(out, leader);
    for (int s : d.strength) out.WriteInt(s);
    for (int s : d.frontStance) out.WriteInt(s);
    for (const RegimentList& front : d.fronts) {
        out.WriteInt(static_cast<std::int32_t>(front.size()));
        for (const auto& r : front) {
            WriteRegiment(out, *r);
            WriteRef(out, r->commander);
        }
    }
}

void ReadDemonRealm(BinaryReader& in) {
    DevilKingdomState& d = DevilKingdomState::Get();
    for (Character*& leader : d.leaders) leader = ReadDemonRef(in);
    for (int& s : d.strength) s = in.ReadInt();
    for (int& s : d.frontStance) s = in.ReadInt();
    for (RegimentList& front : d.fronts) {
        front.clear();
        const std::int32_t count = in.ReadCount();
        for (std::int32_t i = 0; i < count && in.Good(); ++i) {
            std::unique_ptr<Regiment> r = ReadRegiment(in);
            r->commander = ReadDemonRef(in);
            r->ApplySpecRow(r->specIndex);
            front.push_back(std::move(r));
        }
    }
}

void RefreshRealmAfterLoad() {
    CentralOrgan::Get().RecomputeIdeology();
    for (RegionOrgan* area : Areas()) {
        area->RecomputeIdeology();
        area->RefreshStrategicAdvantage();
        area->RefreshTerritoryPercent();
        for (const auto& r : area->regiments) {
            r->ApplyKingdomSpec();
            r->RefreshCommander();
        }
    }
    RecomputeFairySentiment();
}

// ---- dump -------------------------------------------------------------------------

namespace {

json DumpRegiment(const Regiment& r) {
    return {{"id", r.id},
            {"class", r.regimentClass},
            {"name", r.name},
            {"rear", r.rear},
            {"loss", r.loss},
            {"command_control", r.commandControl},
            {"strategic_advantage", r.strategicAdvantage},
            {"spec_index", r.specIndex},
            {"advance_scheduled", r.advanceScheduled},
            {"battles", r.battles},
            {"total_result", r.totalResult},
            {"last_result", r.lastResult},
            {"last_average", r.lastAverage},
            {"officers", r.officers},
            {"commander", IdOf(r.commander)},
            {"melee", r.melee},
            {"shooting", r.shooting},
            {"magic", r.magic},
            {"mobility", r.mobility},
            {"defence", r.defenceRate},
            {"exposure", r.exposure},
            {"rear_weight", r.rearWeight}};
}

json DumpRegiments(const RegimentList& list) {
    json out = json::array();
    for (const auto& r : list) out.push_back(DumpRegiment(*r));
    return out;
}

}  // namespace

json DumpCentral() {
    const CentralOrgan& c = CentralOrgan::Get();
    return {{"king", IdOf(c.king)},
            {"prime_minister", IdOf(c.primeMinister)},
            {"research_director", IdOf(c.researchDirector)},
            {"development", c.development},
            {"development_last", c.developmentLast},
            {"growth", c.growth},
            {"ideology_weights", c.ideologyWeights},
            {"ideology_shares", c.ideologyShares}};
}

json DumpAreas() {
    json out = json::array();
    for (const RegionOrgan* a : Areas())
        out.push_back({{"region", a->RegionId()},
                       {"name", a->Name()},
                       {"governor", IdOf(a->governor)},
                       {"area_commander", IdOf(a->areaCommander)},
                       {"front_commander", IdOf(a->frontCommander)},
                       {"development", a->development},
                       {"development_last", a->developmentLast},
                       {"growth", a->growth},
                       {"stance", a->stance},
                       {"stance_pending", a->stancePending},
                       {"new_regiment_pending", a->newRegimentPending},
                       {"doctrine", a->doctrine},
                       {"terrain", a->terrain},
                       {"territory", a->territory},
                       {"territory_percent", a->territoryPercent},
                       {"strategic_advantage", a->strategicAdvantage},
                       {"ideology_weights", a->ideologyWeights},
                       {"ideology_shares", a->ideologyShares},
                       {"battle_record", a->battleRecord},
                       {"regiments", DumpRegiments(a->regiments)}});
    return out;
}

json DumpDemonRealm() {
    const DevilKingdomState& d = DevilKingdomState::Get();
    json leaders = json::array();
    for (const Character* c : d.leaders) leaders.push_back(IdOf(c));
    json fronts = json::array();
    for (const RegimentList& front : d.fronts) fronts.push_back(DumpRegiments(front));
    return {{"leaders", leaders}, {"strength", d.strength}, {"stance", d.frontStance}, {"fronts", fronts}};
}

json DumpResearch() {
    const ResearchMng& mng = ResearchMng::Get();
    return {{"tech_points", mng.points},
            {"doctrine_progress", mng.progress},
            {"doctrine", mng.doctrine},
            {"researcher", IdOf(mng.researcher)}};
}
