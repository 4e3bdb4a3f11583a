#include "world/RealmRecords.h"

#include <nlohmann/json.hpp>

#include "world/BinaryFile.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/Fields.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"

using nlohmann::json;

// ---- the field lists ----------------------------------------------------------------

void Fields(FieldVisitor& v, ResearchMng& r) {
    v("tech_points", r.points);  // storage order
    v("doctrine_progress", r.progress);
    v("doctrine", r.doctrine);
    v.Person("researcher", r.researcher, PersonBook::kKingdom);
}

void Fields(FieldVisitor& v, CentralOrgan& c) {
    v.Person("king", c.king, PersonBook::kKingdom);
    v.Person("prime_minister", c.primeMinister, PersonBook::kKingdom);
    v.Person("research_director", c.researchDirector, PersonBook::kKingdom);
    v("development", c.development);
    v("development_last", c.developmentLast);
    v("growth", c.growth);
    v.Shown("ideology_weights", c.ideologyWeights);
    v.Shown("ideology_shares", c.ideologyShares);
}

// The values from the regiment table and the commander of a kingdom
// regiment are worked out again after loading; the dump shows them.
void Fields(FieldVisitor& v, Regiment& r) {
    v("class", r.regimentClass);
    v("id", r.id);
    v("loss", r.loss);
    v("command_control", r.commandControl);
    v("strategic_advantage", r.strategicAdvantage);
    v("rear", r.rear);
    v("spec_index", r.specIndex);
    v("advance_scheduled", r.advanceScheduled);
    v("battles", r.battles);
    v("total_result", r.totalResult);
    v("last_result", r.lastResult);
    v("last_average", r.lastAverage);
    v("name", r.name);
    v("officers", r.officers);
    v.Shown("commander", IdOf(r.commander));
    v.Shown("melee", r.melee);
    v.Shown("shooting", r.shooting);
    v.Shown("magic", r.magic);
    v.Shown("mobility", r.mobility);
    v.Shown("defence", r.defenceRate);
    v.Shown("exposure", r.exposure);
    v.Shown("rear_weight", r.rearWeight);
}

namespace {

// A list of regiments: the count, then each record. Reading replaces the
// list. A demon regiment's commander follows its record in the file; its
// spec row is applied again at once.
void RegimentListFields(FieldVisitor& v, const char* key, RegimentList& list, bool demon) {
    const std::int32_t n = v.BeginList(key, static_cast<std::int32_t>(list.size()), true);
    auto walk = [&](Regiment& r) {
        v(nullptr, r);
        if (demon && v.Saves()) v.Person("commander", r.commander, PersonBook::kDemon);
    };
    if (v.Loads()) {
        list.clear();
        for (std::int32_t i = 0; i < n && v.Good(); ++i) {
            auto r = std::make_unique<Regiment>(0);  // the record holds the id
            walk(*r);
            if (demon) r->ApplySpecRow(r->specIndex);
            list.push_back(std::move(r));
        }
    } else {
        for (const auto& r : list) walk(*r);
    }
    v.EndList();
}

}  // namespace

void Fields(FieldVisitor& v, RegionOrgan& a) {
    v.Shown("region", a.RegionId());
    v.Shown("name", a.Name());
    v.Person("governor", a.governor, PersonBook::kKingdom);
    v.Person("area_commander", a.areaCommander, PersonBook::kKingdom);
    v.Person("front_commander", a.frontCommander, PersonBook::kKingdom);
    v("development", a.development);
    v("development_last", a.developmentLast);
    v("growth", a.growth);
    v("stance", a.stance);
    v("stance_pending", a.stancePending);
    v("new_regiment_pending", a.newRegimentPending);
    v("doctrine", a.doctrine);
    v("terrain", a.terrain);
    v("territory", a.territory);
    // The stance is stored twice; reading keeps the later copy.
    if (v.Saves()) v("stance", a.stance);
    RegimentListFields(v, "regiments", a.regiments, false);
    v.Queue("battle_record", a.battleRecord, [&](int result) { a.PushBattleRecord(result); });
    v.Shown("territory_percent", a.territoryPercent);
    v.Shown("strategic_advantage", a.strategicAdvantage);
    v.Shown("ideology_weights", a.ideologyWeights);
    v.Shown("ideology_shares", a.ideologyShares);
}

void Fields(FieldVisitor& v, DevilKingdomState& d) {
    v.BeginList("leaders", static_cast<std::int32_t>(d.leaders.size()), false);
    for (Character*& leader : d.leaders) v.Person(nullptr, leader, PersonBook::kDemon);
    v.EndList();
    v("strength", d.strength);
    v("stance", d.frontStance);
    v.BeginList("fronts", static_cast<std::int32_t>(d.fronts.size()), false);
    for (RegimentList& front : d.fronts) RegimentListFields(v, nullptr, front, true);
    v.EndList();
}

// ---- walking them -------------------------------------------------------------------

void WriteResearch(BinaryWriter& out) { Save(out, ResearchMng::Get()); }
void ReadResearch(BinaryReader& in) { Load(in, ResearchMng::Get()); }

void WriteCentral(BinaryWriter& out) { Save(out, CentralOrgan::Get()); }
void ReadCentral(BinaryReader& in) { Load(in, CentralOrgan::Get()); }

void WriteRegiment(BinaryWriter& out, const Regiment& r) { Save(out, r); }

std::unique_ptr<Regiment> ReadRegiment(BinaryReader& in) {
    auto r = std::make_unique<Regiment>(0);
    Load(in, *r);
    return r;
}

void WriteArea(BinaryWriter& out, const RegionOrgan& a) { Save(out, a); }
void ReadArea(BinaryReader& in, RegionOrgan& a) { Load(in, a); }

void WriteAreas(BinaryWriter& out) {
    for (const RegionOrgan* area : Areas()) WriteArea(out, *area);
}

void ReadAreas(BinaryReader& in) {
    for (RegionOrgan* area : Areas()) ReadArea(in, *area);
}

void WriteDemonRealm(BinaryWriter& out) { Save(out, DevilKingdomState::Get()); }
void ReadDemonRealm(BinaryReader& in) { Load(in, DevilKingdomState::Get()); }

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

json DumpCentral() { return Dump(CentralOrgan::Get()); }

json DumpAreas() {
    json out = json::array();
    for (const RegionOrgan* a : Areas()) out.push_back(Dump(*a));
    return out;
}

json DumpDemonRealm() { return Dump(DevilKingdomState::Get()); }

json DumpResearch() { return Dump(ResearchMng::Get()); }
