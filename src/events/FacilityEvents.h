// The military academy and the huge temple.
#pragma once

#include "events/Event.h"

class EstablishMilitaryAcademy : public Event {
public:
    EstablishMilitaryAcademy() { Setup(60, 0, 6); }
};

class ActEstablishMilitaryAcademy : public Event {
public:
    // The second value, 1080, is the only nonzero one in this file. By Event::tick a period of
    // 1080 fires once every 1081 ticks.
    ActEstablishMilitaryAcademy() { Setup(61, 1080, 0); }
};

class ChangeMilitaryAcademyState : public Event {
public:
    ChangeMilitaryAcademyState() { Setup(63, 0, 6); }
};

class EstablishHugeTemple : public Event {
public:
    EstablishHugeTemple() { Setup(64, 0, 6); }
};

class ActEstablishHugeTemple : public Event {
public:
    // First values 60-61 and 64-65 pair each facility's establish event with its act event, and
    // both act events use the same 1080.
    ActEstablishHugeTemple() { Setup(65, 1080, 0); }
};

class ChangeHugeTempleState : public Event {
public:
    ChangeHugeTempleState() { Setup(66, 0, 6); }
};
