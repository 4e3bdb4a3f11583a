// Relations, intelligence, ideology and the player's standing.
#pragma once

#include "events/Event.h"
#include "events/CharacterEvent.h"

class IncreaseFloorEvent : public Event {
public:
    IncreaseFloorEvent() { Setup(9, 0, 0); }
};

class ChatchPersonalInfoEvent : public Event {
public:
    // The third value, 5, is the one the research events in ResearchEvents.h use.
    ChatchPersonalInfoEvent() { Setup(18, 0, 5); }
};

class SetRelationEvent : public Event {
public:
    // The third value, 4, is shared with SetSpouseEvent in LifeCycleEvents.h.
    SetRelationEvent() { Setup(20, 0, 4); }
};

class GetMarshalFame : public Event {
public:
    GetMarshalFame() { Setup(34, 0, 0); }
};

class AutoChangeFriendly : public Event {
public:
    AutoChangeFriendly() { Setup(74, 359, 0); }
};

class RegistChangeThinkingEvent : public Event {
public:
    // RegistChangeThinkingEvent (89) and ChangeThinkingEvent (90) follow the yearly Regist and
    // CharacterEvent pairing of the life cycle events.
    RegistChangeThinkingEvent() { Setup(89, 359, 0); }
};

// A person's change of ideology; saves the new ideology, then the person.
class ChangeThinkingEvent : public CharacterEvent {
public:
    ChangeThinkingEvent() { Setup(90, 0, 0); }
    // This only stores the value, and nothing here checks its range. An event never given one
    // keeps 0, the default.
    void setIdeology(int value) override { ideology = value; }
    void writeOwn(BinaryWriter& out) const override;
    void readOwn(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;

    int ideology = 0;
};
