// Fighting at the three fronts: the daily weighing of each front and the check for battle.
#pragma once

#include "events/Event.h"

class EastStrategicAdvantageEvent : public Event {
public:
    EastStrategicAdvantageEvent() { Setup(0, 0, 3); }
};

class WestStrategicAdvantageEvent : public Event {
public:
    WestStrategicAdvantageEvent() { Setup(1, 0, 3); }
};

class SouthStrategicAdvantageEvent : public Event {
public:
    SouthStrategicAdvantageEvent() { Setup(2, 0, 3); }
};

class CombatHappenCheckEvent : public Event {
public:
    CombatHappenCheckEvent() { Setup(5, 0, 2); }
};
