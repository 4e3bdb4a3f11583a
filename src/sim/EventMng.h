// The event manager: owner of every scheduled event, and the day driver that
// turns frames into days and days into the world's work.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/Event.h"

using EventList = std::vector<std::unique_ptr<Event>>;

// A line for the event message log, stamped with the day it happened.
struct MessageEntry {
    std::uint32_t day = 0;
    std::string text;
};

class EventMng {
public:
    static constexpr int kGroupCount = 10;
    static constexpr int kImmediateGroup = 6;

    // The game in play's (see GameState).
    static EventMng& Get();
    EventMng() = default;
    ~EventMng();
    EventMng(const EventMng&) = delete;
    EventMng& operator=(const EventMng&) = delete;

    // Creates an event of type T, gives it to the incoming queue and returns
    // it so the caller can set its parameters.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto event = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = event.get();
        incoming.push_back(std::move(event));
        return raw;
    }
    // Takes over an already built event.
    Event* Add(std::unique_ptr<Event> event);
    // The one way an order or an answer reaches the world: the command joins
    // the queue and leaves its registration marks (Event::registered). The
    // order menus' entries and the choices' answers both come here, so an
    // answer leaves the world as the same order chosen from a menu would.
    Event* Register(std::unique_ptr<Event> command);
    void PostRemoval(std::int32_t eventId) { removals.push_back(eventId); }
    void AddMessage(const std::string& text);

    // One frame of the day driver: immediates fire, then, while time flows,
    // the sub-tick moves on and runs that phase's work.
    void RunFrame();
    // Deletes the events whose removal was posted.
    void ProcessRemovals();
    // Empties every list and the message log: nothing of the old game stays.
    void Clear();
    // Clear, then the standing events of a new game with ids from 0.
    void CreateStandingEvents();

    std::int32_t TakeId() { return nextId_++; }
    std::int32_t NextId() const { return nextId_; }
    // A fresh game's manager takes up the counter where the last one left it.
    void ContinueIds(std::int32_t next) { nextId_ = next; }

    // Save block: eleven lists, then the pending removals. Reading gives each
    // event a fresh id counter past every id read, so ids stay unique.
    void Write(BinaryWriter& out) const;
    // False when the file was damaged (the caller abandons the load).
    bool Read(BinaryReader& in);

    // Looks an event up by id in every list (tests and the dump).
    Event* Find(std::int32_t eventId) const;
    // Walks every event held, in save order, then the immediate list.
    template <class F>
    void ForEach(F&& f) const {
        for (const EventList* list : SaveOrder())
            for (const auto& e : *list) f(*e);
        for (const auto& e : immediate) f(*e);
    }

    std::array<EventList, kGroupCount> groups;  // index 6 is never used
    EventList side;
    EventList immediate;
    EventList incoming;
    std::vector<std::int32_t> removals;
    // Every message of the game, oldest first; the message window copies
    // the new ones into its rows each frame and leaves them here.
    std::vector<MessageEntry> messages;

private:
    void FireImmediates();
    void SortIncoming();
    static void TickList(EventList& list);
    std::array<const EventList*, 11> SaveOrder() const;
    std::array<EventList*, 11> SaveOrder();

    std::int32_t nextId_ = 0;
};

// Builds an event from its save-file type id. An unknown id stops the game
// with exit code 4 and yields a plain event that is read and kept like any.
std::unique_ptr<Event> MakeEvent(int typeId);
// True when the factory knows the type id.
bool IsKnownEventType(int typeId);
// Every type id the factory knows, in table order.
std::vector<int> KnownEventTypes();
