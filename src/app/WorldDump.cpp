#include "app/WorldDump.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
#include "ui/SceneMng.h"
#include "ui/Window.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/RealmRecords.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

using nlohmann::json;

namespace {

json DumpTies(const std::vector<Tie>& ties) {
    json out = json::array();
    for (const Tie& t : ties) out.push_back({{"id", t.id}, {"kind", t.kind}, {"level", t.level}});
    return out;
}

json DumpCharacter(const Character& c) {
    const CharacterClass* role = c.role.get();
    const int kind = role ? role->roleKind : -1;
    json traits = json::array();
    for (int bit = 0; bit < kTraitCount; ++bit)
        if (c.HasTrait(bit)) traits.push_back(bit);
    const int regiment = kind == kRoleMilitary && role->RegimentId() != 0 ? role->RegimentId() : -1;
    return {{"id", c.id},
            {"family", c.familyName},
            {"given", c.givenName},
            {"full", c.fullName},
            {"sex", c.sex},
            {"role", kind},
            {"post", c.PostOf()},
            {"sub_type", c.SubType()},
            {"regiment", regiment},
            {"research_subject", kind == kRoleInvestigator ? role->ResearchSubject() : -1},
            {"transfer", kind == kRoleMilitary && role->TransferAllowed()},
            {"naming_group", c.namingGroup},
            {"region", c.region},
            {"friendliness_base", c.friendlinessBase},
            {"friendliness", c.Friendliness()},
            {"age", c.age},
            {"fame", c.fame},
            {"ideology", c.ideology},
            {"assets", c.assets},
            {"portrait", c.portraitFile},
            {"command", c.command},
            {"intellect", c.intellect},
            {"stamina", c.stamina},
            {"temperament", c.temperament},
            {"traits", traits},
            {"knowledge", c.knowledge},
            {"ties", DumpTies(c.ties)}};
}

// The five world lists in save order: their ids, and every person's record.
void DumpPeople(const WorldState& world, json& j) {
    const std::pair<const char*, const CharacterList*> lists[] = {{"kingdom", &world.kingdom},
                                                                   {"departed", &world.departed},
                                                                   {"children", &world.children},
                                                                   {"demon", &world.demons},
                                                                   {"fairy", &world.fairies}};
    json ids = json::object();
    json people = json::array();
    for (const auto& [key, list] : lists) {
        json listIds = json::array();
        for (const auto& c : *list) {
            listIds.push_back(c->id);
            people.push_back(DumpCharacter(*c));
        }
        ids[key] = listIds;
    }
    j["lists"] = ids;
    j["characters"] = people;
}

json DumpEvent(const Event& e) {
    json j = {{"id", e.id}, {"type", e.typeId}, {"period", e.period}, {"counter", e.counter}, {"group", e.group}};
    e.dumpOwn(j);
    return j;
}

json DumpEventList(const EventList& list) {
    json out = json::array();
    for (const auto& e : list) out.push_back(DumpEvent(*e));
    return out;
}

json DumpEvents() {
    const EventMng& m = EventMng::Get();
    json groups = json::array();
    for (const EventList& g : m.groups) groups.push_back(DumpEventList(g));
    return {{"group", groups},
            {"side", DumpEventList(m.side)},
            {"immediate", DumpEventList(m.immediate)},
            {"incoming", DumpEventList(m.incoming)},
            {"removals", m.removals},
            {"messages", m.messages.size()}};
}

json DumpSettings() {
    const GameSetting& s = GameSetting::Get();
    return {{"female_rate", s.femaleRate},   {"king_temperament", s.kingTemperament},
            {"game_speed", s.gameSpeed},     {"stop_on_report", s.stopOnReport},
            {"difficulty", s.difficulty},    {"version", s.version},
            {"save_path", s.saveFilePath},   {"autosave_span", s.autosaveSpan}};
}

// Each window with the texts it draws, caught as it is drawn once more: what
// the player reads, after wrapping and cutting. Drawing takes the message
// log's new entries into the log, so this comes after everything else.
json DumpWindows() {
    json out = json::array();
    std::vector<std::string> lines;
    for (const auto& w : SceneMng::Get().windows) {
        lines.clear();
        platform::SetTextSink(&lines);
        w->DrawBack();
        w->DrawObjects();
        w->DrawHover();
        platform::SetTextSink(nullptr);
        out.push_back({{"class", w->ClassName()},
                       {"x", w->x},
                       {"y", w->y},
                       {"w", w->width},
                       {"h", w->height},
                       {"lines", lines}});
    }
    return out;
}

}  // namespace

json DumpWorld(const DumpContext& context) {
    const WorldState& world = WorldState::Get();
    const SceneMng& scenes = SceneMng::Get();
    const GameExit& exit = GameExit::Get();
    const MarshalState& marshal = MarshalState::Get();
    const FinanceState& finance = FinanceState::Get();
    const FacilityState& facilities = FacilityState::Get();
    const FairyKingdomState& fairy = FairyKingdomState::Get();

    json j;
    j["frame"] = context.frame;
    j["scene"] = scenes.currentSceneId;
    j["exit_code"] = exit.code;
    j["quit"] = exit.quit;
    j["day"] = world.day;
    j["sub_tick"] = world.subTick;
    j["date"] = world.dateText;
    j["running"] = world.running;
    j["time_stop"] = world.timeStop;
    j["pause_key"] = world.pauseKeyEnabled;
    j["seed"] = context.seed;
    j["settings"] = DumpSettings();
    DumpPeople(world, j);
    j["marshal"] = {{"age", marshal.age},
                    {"fame", marshal.fame},
                    {"influence", marshal.influence},
                    {"ties", DumpTies(marshal.relations)}};
    j["finance"] = {{"shares", finance.shares},
                    {"treasury", finance.treasury},
                    {"annual_budget", finance.annualBudget},
                    {"military_rate", finance.militaryRate},
                    {"revenue", finance.revenue}};
    j["fairy"] = {{"king", fairy.king ? fairy.king->id : -1},
                  {"sentiment", fairy.sentiment},
                  {"offset", fairy.sentimentOffset},
                  {"flags", fairy.flags}};
    j["central"] = DumpCentral();
    j["areas"] = DumpAreas();
    j["demon"] = DumpDemonRealm();
    j["research"] = DumpResearch();
    j["facilities"] = {{"academy", facilities.academy}, {"temple", facilities.temple}};
    j["events"] = DumpEvents();
    j["modal"] = scenes.modalWindow ? json(scenes.modalWindow->ClassName()) : json(nullptr);
    j["ending"] = Endings::Reached();
    j["windows"] = DumpWindows();
    return j;
}

bool WriteWorldDump(const std::string& path, const DumpContext& context, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        error = "cannot write the dump to " + path;
        return false;
    }
    out << DumpWorld(context).dump(1) << '\n';
    if (!out) {
        error = "writing the dump to " + path + " failed";
        return false;
    }
    return true;
}
