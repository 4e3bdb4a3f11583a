/*
 * Owns every scheduled event and drives them through each day. New events wait in the incoming
 * queue. Each frame, those in the immediate group are moved to the immediate list and fired. The
 * rest stay until sub-tick 0, when they are sorted into ten group lists (index 6 unused). RunFrame
 * steps a sub-tick counter, and each value from 0 to 11 runs one phase: sorting, ticking one list,
 * or deleting the events whose ids were posted for removal. Saving and loading walk the lists in
 * one fixed order. Read restores the id counter and the id uniqueness that removal depends on.
 */
#include "sim/EventMng.h"

#include <algorithm>

#include "sim/CoreEvents.h"
#include "sim/EconomyEvents.h"
#include "sim/EndingEvents.h"
#include "sim/FairyEvents.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/GameState.h"
#include "sim/LifeCycleEvents.h"
#include "sim/RelationEvents.h"
#include "sim/ResearchEvents.h"
#include "sim/WarfareEvents.h"
#include "sim/CourtshipEvents.h"
#include "world/BinaryFile.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

// Events take their ids from this manager when they are constructed, so the game that is current
// decides whose counter a new event advances.
EventMng& EventMng::Get() { return GameState::Current().events; }

EventMng::~EventMng() = default;

// Moving the unique_ptr moves ownership, not the object, so the returned pointer stays valid for
// the caller to set parameters. The event does not fire until FireImmediates or a later tick
// reaches it.
Event* EventMng::Add(std::unique_ptr<Event> event) {
    Event* raw = event.get();
    incoming.push_back(std::move(event));
    return raw;
}

// A null command returns null and leaves no marks. registered() runs only after the manager owns
// the event, so it may refer to an event the queue already holds.
Event* EventMng::Register(std::unique_ptr<Event> command) {
    if (!command) return nullptr;
    Event* raw = Add(std::move(command));
    raw->registered();
    return raw;
}

void EventMng::AddMessage(const std::string& text) {
    messages.push_back(MessageEntry{WorldState::Get().day, text});
}

// messagesTaken_ is a cursor into the log. Example: with 5 entries and the cursor at 3, this
// returns entries 3 and 4 and moves the cursor to 5. If the log was cut to 2 entries meanwhile,
// from clamps to 2 and nothing is returned.
std::vector<MessageEntry> EventMng::TakeNewMessages() {
    // Whoever shortened the log took its entries with it.
    const size_t from = std::min(messagesTaken_, messages.size());
    messagesTaken_ = messages.size();
    return {messages.begin() + static_cast<std::ptrdiff_t>(from), messages.end()};
}

void EventMng::FireImmediates() {
    // Index walk: a firing event may append further events to the queue,
    // and an immediate one appended now still fires this frame.
    size_t i = 0;
    while (i < incoming.size()) {
        if (incoming[i]->group != kImmediateGroup) {
            ++i;
            continue;
        }
        // Moving the event into the immediate list before fire() keeps it alive, and findable by
        // id for removal, after it leaves incoming. The erase shifts later entries down, so i
        // stays put.
        std::unique_ptr<Event> event = std::move(incoming[i]);
        incoming.erase(incoming.begin() + static_cast<std::ptrdiff_t>(i));
        Event* raw = event.get();
        immediate.push_back(std::move(event));
        raw->fire();
    }
}

// Clearing after the move puts incoming back into a known empty state for the events that later
// phases will append.
void EventMng::SortIncoming() {
    EventList queue = std::move(incoming);
    incoming.clear();
    for (auto& event : queue) {
        const int g = event->group;
        // Group 6 never reaches a group list; an immediate event still here is parked in group 0
        // like an out-of-range group.
        if (g >= 0 && g < kGroupCount && g != kImmediateGroup)
            groups[static_cast<size_t>(g)].push_back(std::move(event));
        else
            // A group outside the table can only come from a damaged file;
            // park it where it is kept and saved but never ticked twice.
            groups[0].push_back(std::move(event));
    }
}

void EventMng::TickList(EventList& list) {
    // fire() never deletes and only appends elsewhere, so an index stays valid.
    for (size_t i = 0; i < list.size(); ++i) list[i]->tick();
}

void EventMng::RunFrame() {
    WorldState& world = WorldState::Get();
    // Immediates fire before the TimeFlows test, so orders registered while time is paused still
    // take effect. On the frame that moves sub-tick 10 to 11 they are held back, so any waiting
    // ones fire on the next frame, after the removal phase.
    if (world.subTick != 10) FireImmediates();
    if (!world.TimeFlows()) return;

    ++world.subTick;
    // A day lasts gameSpeed frames: the sub-tick runs up to gameSpeed-1, then wraps to 0 with a
    // new day. Example: with gameSpeed 16, sub-ticks 0–11 run phases and 12–15 are idle frames.
    if (world.subTick >= GameSetting::Get().gameSpeed) {
        world.subTick = 0;
        world.AdvanceDay();
        GameState::Current().history.NewDay();
    }
    // The phases run the lists in a fixed daily order that is not numeric: group 9 first, the side
    // list between groups 1 and 8, and removals last. Events that post their removal while ticking
    // that day are therefore deleted before the next day begins.
    switch (world.subTick) {
        case 0: SortIncoming(); break;
        case 1: TickList(groups[9]); break;
        case 2: TickList(groups[4]); break;
        case 3: TickList(groups[3]); break;
        case 4: TickList(groups[2]); break;
        case 5: TickList(groups[5]); break;
        case 6: TickList(groups[0]); break;
        case 7: TickList(groups[1]); break;
        case 8: TickList(side); break;
        case 9: TickList(groups[8]); break;
        case 10: TickList(groups[7]); break;
        case 11: ProcessRemovals(); break;
        default: break;
    }
}

// Each posted id removes at most one event: the first match in this search order. Only these ten
// lists are searched, so an id whose event is in side or incoming, or in no list, is dropped
// without effect. Removals posted after the move wait for the next phase.
void EventMng::ProcessRemovals() {
    std::vector<std::int32_t> pending = std::move(removals);
    removals.clear();
    std::array<EventList*, 10> searchOrder{&groups[3], &groups[2], &groups[4], &groups[0], &groups[1],
                                           &groups[5], &groups[8], &groups[7], &groups[9], &immediate};
    for (std::int32_t eventId : pending) {
        for (EventList* list : searchOrder) {
            auto it = std::find_if(list->begin(), list->end(), [&](const auto& e) { return e->id == eventId; });
            if (it != list->end()) {
                list->erase(it);
                break;
            }
        }
    }
}

// The id counter is left alone here; CreateStandingEvents resets it and ContinueIds sets it.
void EventMng::Clear() {
    for (auto& g : groups) g.clear();
    side.clear();
    incoming.clear();
    messages.clear();
    messagesTaken_ = 0;
    // The immediate list and pending removals belong to the old game too:
    // keeping them would let an old removal id delete a new event that
    // happens to reuse it.
    immediate.clear();
    removals.clear();
}

// The reset happens before any construction, so the standing events get ids 0, 1, 2 … in the order
// they are placed (the east event 0, the west event 1). Placing them directly bypasses
// SortIncoming. StartEvent alone goes through incoming, so it is fired or sorted like any new
// event.
void EventMng::CreateStandingEvents() {
    Clear();
    nextId_ = 0;
    auto place = [](EventList& list, std::unique_ptr<Event> e) { list.push_back(std::move(e)); };
    EventList& g3 = groups[3];
    place(g3, std::make_unique<EastStrategicAdvantageEvent>());
    place(g3, std::make_unique<WestStrategicAdvantageEvent>());
    place(g3, std::make_unique<SouthStrategicAdvantageEvent>());
    place(g3, std::make_unique<RestLossEvent>());
    place(g3, std::make_unique<AdvancingMonsterRegiment>());
    place(g3, std::make_unique<ChangeMonsterStance>());
    place(g3, std::make_unique<ReplaceOfficer>());
    EventList& g5 = groups[5];
    place(g5, std::make_unique<ChatchPersonalInfoEvent>());
    place(g5, std::make_unique<ResearchEvent>());
    place(g5, std::make_unique<ResearchDoctrine>());
    place(g5, std::make_unique<ResearchEventDoctrine>());
    EventList& g2 = groups[2];
    place(g2, std::make_unique<CombatHappenCheckEvent>());
    place(g2, std::make_unique<RestCommandEvent>());
    EventList& g4 = groups[4];
    place(g4, std::make_unique<SetRelationEvent>());
    place(g4, std::make_unique<SetSpouseEvent>());
    EventList& g0 = groups[0];
    place(g0, std::make_unique<IncreaseAgeEvent>());
    place(g0, std::make_unique<IncreaseFloorEvent>());
    place(g0, std::make_unique<GetMarshalFame>());
    place(g0, std::make_unique<RegistCharacterDeadEvent>());
    place(g0, std::make_unique<RegistCharacterOverWorkEvent>());
    place(g0, std::make_unique<RegistCharacterIllEvent>());
    place(g0, std::make_unique<RegistChildCharacterEvent>());
    place(g0, std::make_unique<RegistChangeThinkingEvent>());
    place(g0, std::make_unique<DebugEvent>());
    place(g0, std::make_unique<AutoChangeFriendly>());
    place(g0, std::make_unique<HappenCheckEndingEvent>());
    place(g0, std::make_unique<MarshalLoveEvent>());
    place(g0, std::make_unique<FairyKingdomRequestEvent>());
    place(g0, std::make_unique<CreateNewCharacter>());
    place(g0, std::make_unique<RegistCreateMarshalChild>());
    place(g0, std::make_unique<HappenCheckMarshalChildEvent>());
    EventList& g1 = groups[1];
    place(g1, std::make_unique<CalcImportantParameter>());
    place(g1, std::make_unique<CalcIncomeEvent>());
    place(g1, std::make_unique<CalcExpenseEvent>());
    place(g1, std::make_unique<DistributeYearBudget>());
    place(side, std::make_unique<ChangeCircumstance>());
    place(side, std::make_unique<ChangeResistance>());
    place(groups[8], std::make_unique<HappenAppointmentEvent>());
    place(groups[7], std::make_unique<GlobalHappenCheckEvent>());
    place(groups[9], std::make_unique<AutoSaveEvent>());
    incoming.push_back(std::make_unique<StartEvent>());
}

// This order is the file format: Write and Read must walk identical lists. Incoming is included so
// that queued, unsorted events survive a save. The immediate list is left out.
std::array<const EventList*, 11> EventMng::SaveOrder() const {
    return {&groups[3], &groups[2], &groups[4], &groups[5], &groups[0], &groups[1],
            &side,      &groups[8], &groups[7], &groups[9], &incoming};
}

std::array<EventList*, 11> EventMng::SaveOrder() {
    return {&groups[3], &groups[2], &groups[4], &groups[5], &groups[0], &groups[1],
            &side,      &groups[8], &groups[7], &groups[9], &incoming};
}

// Each list's count is taken with the same filter as its records, so the count always matches the
// number of records written.
void EventMng::Write(BinaryWriter& out) const {
    for (const EventList* list : SaveOrder()) {
        // Immediate events have fired already and are never saved.
        std::int32_t count = 0;
        for (const auto& e : *list)
            if (e->group != kImmediateGroup) ++count;
        out.WriteInt(count);
        for (const auto& e : *list)
            if (e->group != kImmediateGroup) e->write(out);
    }
    out.WriteInt(static_cast<std::int32_t>(removals.size()));
    for (std::int32_t r : removals) out.WriteInt(r);
}

// Events are appended to the lists as they stand. Every MakeEvent call also advances nextId_
// through the constructor, before read overwrites the id.
bool EventMng::Read(BinaryReader& in) {
    std::int32_t highest = -1;
    for (EventList* list : SaveOrder()) {
        const std::int32_t count = in.ReadCount();
        for (std::int32_t i = 0; i < count && in.Good(); ++i) {
            std::unique_ptr<Event> event = MakeEvent(in.ReadInt());
            event->read(in);
            highest = std::max(highest, event->id);
            list->push_back(std::move(event));
        }
    }
    const std::int32_t removalCount = in.ReadCount();
    for (std::int32_t i = 0; i < removalCount && in.Good(); ++i) {
        removals.push_back(in.ReadInt());
        highest = std::max(highest, removals.back());
    }
    // The file does not carry the id counter: continue past every id it
    // holds so a new event can never share an id with a loaded one.
    nextId_ = std::max(nextId_, highest + 1);
    // A damaged file may repeat an id; the removal phase relies on ids being
    // unique, so later copies get fresh ones.
    std::vector<std::int32_t> seen;
    // Renumbering walks the lists in save order: the first holder of an id keeps it, and each
    // later duplicate takes nextId_++. The immediate list is not checked.
    for (EventList* list : SaveOrder())
        for (auto& e : *list) {
            if (std::find(seen.begin(), seen.end(), e->id) != seen.end()) e->id = nextId_++;
            seen.push_back(e->id);
        }
    return in.Good();
}

// Returns the first match in ForEach order, or null. ForEach hands out const references, hence the
// const_cast to return a usable pointer.
Event* EventMng::Find(std::int32_t eventId) const {
    Event* found = nullptr;
    ForEach([&](const Event& e) {
        if (!found && e.id == eventId) found = const_cast<Event*>(&e);
    });
    return found;
}
