#include "world/RealmRecords.h"

#include <nlohmann/json.hpp>

#include "world/BinaryFile.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/Fields.h"
#include "world/DataLists.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"

using nlohmann::json;

// ---- the field lists ----------------------------------------------------------------

void Fields(FieldVisitor& v, ResearchMng& r) {
    v("tech_points", r.points, Range{0, kMoneyMax});  // storage order
    v("doctrine_progress", r.progress, Range{0, kMoneyMax});
    v("doctrine", r.doctrine, Range{0, kDoctrineCount - 1});
    v.Person("researcher", r.researcher, PersonBook::kKingdom);
}

void Fields(FieldVisitor& v, CentralOrgan& c) {
    v.Person("king", c.king, PersonBook::kKingdom);
    v.Person("prime_minister", c.primeMinister, PersonBook::kKingdom);
    v.Person("research_director", c.researchDirector, PersonBook::kKingdom);
    v("development", c.development, Range{0, kCounterMax});
    v("development_last", c.developmentLast, Range{0, kCounterMax});
    v("growth", c.growth, Range{0, 1000});
    v.Shown("ideology_weights", c.ideologyWeights);
    v.Shown("ideology_shares", c.ideologyShares);
}

// The values from the regiment table and the commander of a kingdom
// regiment are worked out again after loading; the dump shows them.
void Fields(FieldVisitor& v, Regiment& r) {
    // 0 for the demons' regiments, 1..4 for the kingdom's.
    v("class", r.regimentClass, Range{0, kClassMagicTroops});
    v("id", r.id, Range{0, kIdMax});
    v("loss", r.loss, Range{0, 10000});
    // Officers who get on well lift command and control up to 15000.
    v("command_control", r.commandControl, Range{0, 15000});
    v("strategic_advantage", r.strategicAdvantage, Range{50, 300});
    v("rear", r.rear, Range{kRegimentFront, kRegimentRear});
    v("spec_index", r.specIndex, Range{0, RegimentSpecTable::kRowCount - 1});
    v("advance_scheduled", r.advanceScheduled);
    v("battles", r.battles, Range{0, kCounterMax});
    v("total_result", r.totalResult, Range{-kRevenueMax, kRevenueMax});
    v("last_result", r.lastResult, Range{-kRevenueMax, kRevenueMax});
    v("last_average", r.lastAverage, Range{-kRevenueMax, kRevenueMax});
    v("name", r.name);
    v("officers", r.officers, Range{0, kIdMax});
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
    v("development", a.development, Range{0, kCounterMax});
    v("development_last", a.developmentLast, Range{0, kCounterMax});
    v("growth", a.growth, Range{0, 1000});
    v("stance", a.stance, Range{kStanceAttack, kStanceDefence});
    v("stance_pending", a.stancePending);
    v("new_regiment_pending", a.newRegimentPending);
    v("doctrine", a.doctrine, Range{0, kDoctrineCount - 1});
    v("terrain", a.terrain, Range{kTerrainPlain, kTerrainSwamp});
    v("territory", a.territory, Range{0, 10000});
    // The stance is stored twice; reading keeps the later copy.
    if (v.Saves()) v("stance", a.stance, Range{kStanceAttack, kStanceDefence});
    RegimentListFields(v, "regiments", a.regiments, false);
    // A battle ends 0, 1 or 2.
    v.Queue("battle_record", a.battleRecord, [&](int result) { a.PushBattleRecord(result); }, Range{0, 2});
    v.Shown("territory_percent", a.territoryPercent);
    v.Shown("strategic_advantage", a.strategicAdvantage);
    v.Shown("ideology_weights", a.ideologyWeights);
    v.Shown("ideology_shares", a.ideologyShares);
}

void Fields(FieldVisitor& v, DevilKingdomState& d) {
    v.BeginList("leaders", static_cast<std::int32_t>(d.leaders.size()), false);
    for (Character*& leader : d.leaders) v.Person(nullptr, leader, PersonBook::kDemon);
    v.EndList();
    // The realm falls below 5 only when it is beaten.
    v("strength", d.strength, Range{5, kCounterMax});
    v("stance", d.frontStance, Range{kStanceAttack, kStanceDefence});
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

namespace {

// Whether the row a kingdom regiment's record names is one of its class's.
bool KingdomRowFits(const Regiment& r) {
    if (r.regimentClass < kClassInfantry || r.regimentClass > kClassMagicTroops) return false;
    const ResearchMng& research = ResearchMng::Get();
    return r.specIndex >= research.RowForClass(r.regimentClass, 1) &&
           r.specIndex <= research.RowForClass(r.regimentClass, kTopTechnologyLevel);
}

}  // namespace

void RefreshRealmAfterLoad() {
    RecomputeAllIdeologies();
    for (RegionOrgan* area : Areas()) {
        area->RefreshStrategicAdvantage();
        area->RefreshTerritoryPercent();
        // A regiment takes up the row it last fought with, the one the file
        // names, not the row of today's technology: in play it changes rows
        // only when it is weighed at the front, so a load must not move a
        // resting regiment ahead. The front's regiments carry the doctrines'
        // effects as the daily weighing left them; the rear's do not.
        std::vector<Regiment*> front;
        for (const auto& r : area->regiments) {
            if (KingdomRowFits(*r))
                r->ApplySpecRow(r->specIndex);
            else
                r->ApplyKingdomSpec();  // a damaged file: today's row for its class
            r->RefreshCommander();
            if (r->rear == kRegimentFront) front.push_back(r.get());
        }
        ResearchMng::Get().ApplyDoctrineEffects(*area, front);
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
