// The engine's own standing events: the opening report, the daily checks
// that dispatch the decision families, the autosave and the idle debug slot.
#pragma once

#include "sim/Event.h"

// Raises the opening report on the first in-game frame of a new game.
class StartEvent : public Event {
public:
    StartEvent() { Setup(72, 0, 6); }
    void fire() override;
};

// Keeps its place among the standing events (and so the ids after it) but
// never fires.
class DebugEvent : public Event {
public:
    DebugEvent() { Setup(51, 0, 0); }
    void tick() override {}
};

// Saves the game every `autosave span` days; never on day 0.
class AutoSaveEvent : public Event {
public:
    AutoSaveEvent() { Setup(76, 0, 9); }
    void tick() override;
    void fire() override;
};

// The commanders' daily proposals.
class GlobalHappenCheckEvent : public Event {
public:
    GlobalHappenCheckEvent() { Setup(11, 0, 7); }
    void fire() override;
};

// The daily reports and requests of the people.
class HappenAppointmentEvent : public Event {
public:
    HappenAppointmentEvent() { Setup(67, 0, 8); }
    void fire() override;
};

// Every seventh day one of the player's children may have an upbringing event.
class HappenCheckMarshalChildEvent : public Event {
public:
    HappenCheckMarshalChildEvent() { Setup(101, 6, 0); }
    void fire() override;
};
