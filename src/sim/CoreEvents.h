// The engine's own standing events: the opening report, the daily checks
// that dispatch the decision families, the autosave and the idle debug slot.
#pragma once

#include "sim/Event.h"

// Raises the opening report on the first in-game frame of a new game.
class StartEvent : public Event {
public:
    static constexpr int kTypeId = 72;
    StartEvent() { Setup(kTypeId, 0, 6); }
    void fire() override;
};

// Keeps its place among the standing events (and so the ids after it) but
// never fires.
class DebugEvent : public Event {
public:
    static constexpr int kTypeId = 51;
    DebugEvent() { Setup(kTypeId, 0, 0); }
    void tick() override {}
};

// Saves the game every `autosave span` days; never on day 0.
class AutoSaveEvent : public Event {
public:
    static constexpr int kTypeId = 76;
    AutoSaveEvent() { Setup(kTypeId, 0, 9); }
    void tick() override;
    void fire() override;
};

// The commanders' daily proposals.
class GlobalHappenCheckEvent : public Event {
public:
    static constexpr int kTypeId = 11;
    GlobalHappenCheckEvent() { Setup(kTypeId, 0, 7); }
    void fire() override;
};

// The daily reports and requests of the people.
class HappenAppointmentEvent : public Event {
public:
    static constexpr int kTypeId = 67;
    HappenAppointmentEvent() { Setup(kTypeId, 0, 8); }
    void fire() override;
};

// Every seventh day one of the player's children may have an upbringing event.
class HappenCheckMarshalChildEvent : public Event {
public:
    static constexpr int kTypeId = 101;
    HappenCheckMarshalChildEvent() { Setup(kTypeId, 6, 0); }
    void fire() override;
};
