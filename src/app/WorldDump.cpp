/*
 * Builds one JSON object of the whole game state and writes it to a file. DumpWorld reads the
 * world, scene, exit and state singletons, takes the frame and seed from the caller's context, and
 * fills the keys in a fixed order: the people of five lists, the state records, events, history,
 * the modal window, the ending, and then each window's drawn text. WriteWorldDump writes that
 * object with a one-space indent and reports failure through the error string, both when the file
 * will not open and when a write fails.
 */
#include "app/WorldDump.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
#include "sim/History.h"
#include "ui/SceneMng.h"
#include "ui/Window.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/CharacterRecord.h"
#include "world/GameExit.h"
#include "world/Fields.h"
#include "world/GameSetting.h"
#include "world/RealmRecords.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

using nlohmann::json;

namespace {

// The five world lists in save order: their ids, and every person's record.
void DumpPeople(const WorldState& world, json& j) {
    // The ids under each list keep that list's order, and characters holds the records in the same
    // sequence, list after list; kingdom ids [3, 7] and departed [2] give records 3, 7, 2.
    const std::pair<const char*, const CharacterList*> lists[] = {{"kingdom", &world.kingdom},
                                                                   {"departed", &world.departed},
                                                                   {"children", &world.children},
                                                                   {"demon", &world.demons},
                                                                   {"fairy", &world.fairies}};
    // One array of ids per list name, so a reader can tell each person's list apart from the flat
    // record array.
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
    json j = json::object();
    // Each event writes its own fields into the object through its dump method.
    e.dump(j);
    return j;
}

json DumpEventList(const EventList& list) {
    json out = json::array();
    for (const auto& e : list) out.push_back(DumpEvent(*e));
    return out;
}

json DumpEvents() {
    const EventMng& m = EventMng::Get();
    json messages = json::array();
    // Each message becomes a pair of its day and its text.
    for (const MessageEntry& entry : m.messages) messages.push_back({{"day", entry.day}, {"text", entry.text}});
    json groups = json::array();
    // Groups stay an array of arrays, in the manager's own order.
    for (const EventList& g : m.groups) groups.push_back(DumpEventList(g));
    return {{"group", groups},
            {"side", DumpEventList(m.side)},
            {"immediate", DumpEventList(m.immediate)},
            {"incoming", DumpEventList(m.incoming)},
            {"removals", m.removals},
            {"messages", messages}};
}

json DumpHistory() {
    json samples = json::array();
    for (const HistorySample& s : History::Get().samples) samples.push_back(Dump(s));
    return samples;
}

// Each window with the texts it draws, caught as it is drawn once more: what
// the player reads, after wrapping and cutting. Drawing changes nothing, so
// the dump is the same whether or not the game drew its frames.
json DumpWindows() {
    json out = json::array();
    std::vector<std::string> lines;
    for (const auto& w : SceneMng::Get().windows) {
        // The buffer is emptied for each window, so it holds only that window's lines.
        lines.clear();
        // While the sink is set, text drawing lands in lines; it is cleared straight after, so
        // later drawing goes on as usual.
        platform::SetTextSink(&lines);
        // Background, objects and hover are drawn in that order, which sets the order of the
        // lines.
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

    json j;
    j["frame"] = context.frame;
    j["scene"] = scenes.currentSceneId;
    j["exit_code"] = exit.code;
    j["quit"] = exit.quit;
    // DumpInto writes the clock's keys at the top level of j, not under a key of their own.
    DumpInto(j, world);  // the clock
    j["seed"] = context.seed;
    j["settings"] = Dump(GameSetting::Get());
    DumpPeople(world, j);
    j["marshal"] = Dump(MarshalState::Get());
    j["finance"] = Dump(FinanceState::Get());
    j["fairy"] = Dump(FairyKingdomState::Get());
    j["central"] = DumpCentral();
    j["areas"] = DumpAreas();
    j["demon"] = DumpDemonRealm();
    j["research"] = DumpResearch();
    j["facilities"] = Dump(FacilityState::Get());
    j["events"] = DumpEvents();
    j["history"] = DumpHistory();
    // The modal window is given by its class name, or null when there is none.
    j["modal"] = scenes.modalWindow ? json(scenes.modalWindow->ClassName()) : json(nullptr);
    j["ending"] = Endings::Reached();
    j["windows"] = DumpWindows();
    return j;
}

bool WriteWorldDump(const std::string& path, const DumpContext& context, std::string& error) {
    // Binary mode keeps '\n' unchanged on every platform.
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        error = "cannot write the dump to " + path;
        return false;
    }
    // dump(1) indents each level by one space.
    out << DumpWorld(context).dump(1) << '\n';
    // Checked again after writing, because a write can fail even when the open succeeded.
    if (!out) {
        error = "writing the dump to " + path + " failed";
        return false;
    }
    return true;
}
