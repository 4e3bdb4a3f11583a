// Keeping the fronts manned: recovery, moves between front and rear, the Demon realm's strength and stance, officer exchange.
#pragma once

#include "commands/CommandOrderEvent.h"
#include "events/Event.h"

class RestCommandEvent : public Event {
public:
    RestCommandEvent() { Setup(3, 0, 3); }
};

class RestLossEvent : public Event {
public:
    // The second value, 14, means that by Event::tick this event fires on every 15th tick.
    RestLossEvent() { Setup(4, 14, 3); }
};

class ReplaceRegiment : public CommandOrderEvent {
public:
    // This class derives from CommandOrderEvent, not Event, as do AdvancingTactics,
    // DefendingTactics and ForceReplaceOfficer. Its second value, 29, fires it on every 30th tick.
    ReplaceRegiment() { Setup(8, 29, 3); }
};

class AdvancingTactics : public CommandOrderEvent {
public:
    AdvancingTactics() { Setup(12, 0, 6); }
};

class DefendingTactics : public CommandOrderEvent {
public:
    DefendingTactics() { Setup(13, 0, 6); }
};

// The Demon realm's events take consecutive first values 31-33, and third values 0 or 2 rather
// than the 3 of the front's own upkeep.
class ChangeResistance : public Event {
public:
    ChangeResistance() { Setup(31, 0, 0); }
};

class AdvancingMonsterRegiment : public Event {
public:
    AdvancingMonsterRegiment() { Setup(32, 0, 2); }
};

class ChangeMonsterStance : public Event {
public:
    ChangeMonsterStance() { Setup(33, 0, 2); }
};

class ReplaceOfficer : public Event {
public:
    // ReplaceOfficer is a plain Event with third value 3, while ForceReplaceOfficer below is a
    // CommandOrderEvent with 6, like the two tactics events.
    ReplaceOfficer() { Setup(44, 0, 3); }
};

class ForceReplaceOfficer : public CommandOrderEvent {
public:
    ForceReplaceOfficer() { Setup(70, 0, 6); }
};
