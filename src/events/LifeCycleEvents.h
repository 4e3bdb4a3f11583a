// The lives of the people: age, overwork, illness, wounds, death, births, marriages and newcomers.
#pragma once

#include "events/Event.h"
#include "events/CharacterEvent.h"

class IncreaseAgeEvent : public Event {
public:
    // The second value, 359, is shared by every Regist event here and by CreateNewCharacter, the
    // events that run once a year.
    IncreaseAgeEvent() { Setup(6, 359, 0); }
};

class SetSpouseEvent : public Event {
public:
    SetSpouseEvent() { Setup(29, 0, 4); }
};

// Each yearly Regist event is followed by a CharacterEvent whose first value comes next: 49 with
// 50, 52 with 53 and 55 with 56. The paired event carries 0 as its second value.
class RegistCharacterDeadEvent : public Event {
public:
    RegistCharacterDeadEvent() { Setup(49, 359, 0); }
};

// This class derives from CharacterEvent rather than Event, like the other per-person events in
// this file.
class CharacterDeadEvent : public CharacterEvent {
public:
    CharacterDeadEvent() { Setup(50, 0, 0); }
};

class RegistCharacterOverWorkEvent : public Event {
public:
    RegistCharacterOverWorkEvent() { Setup(52, 359, 0); }
};

class CharacterOverWorkEvent : public CharacterEvent {
public:
    CharacterOverWorkEvent() { Setup(53, 0, 0); }
};

class CureCharacterOverWorkEvent : public CharacterEvent {
public:
    CureCharacterOverWorkEvent() { Setup(54, 0, 0); }
};

class RegistCharacterIllEvent : public Event {
public:
    RegistCharacterIllEvent() { Setup(55, 359, 0); }
};

class CharacterIllEvent : public CharacterEvent {
public:
    CharacterIllEvent() { Setup(56, 0, 0); }
};

class CureCharacterIllEvent : public CharacterEvent {
public:
    CureCharacterIllEvent() { Setup(57, 0, 0); }
};

class RegistChildCharacterEvent : public Event {
public:
    RegistChildCharacterEvent() { Setup(58, 359, 0); }
};

// The wound and its cure (68, 69) have no yearly Regist event in this file.
class CharacterWoundEvent : public CharacterEvent {
public:
    CharacterWoundEvent() { Setup(68, 0, 0); }
};

class CureCharacterWoundEvent : public CharacterEvent {
public:
    CureCharacterWoundEvent() { Setup(69, 0, 0); }
};

class CreateNewCharacter : public Event {
public:
    CreateNewCharacter() { Setup(98, 359, 0); }
};

class CreateMarshalChild : public CharacterEvent {
public:
    // Here the numbering runs the other way: CreateMarshalChild is 99 and its yearly
    // RegistCreateMarshalChild is 100.
    CreateMarshalChild() { Setup(99, 0, 0); }
};

// A child born to two kingdom people; saves the mother's and the father's ids.
class ChildCharacterEvent : public Event {
public:
    ChildCharacterEvent() { Setup(59, 0, 0); }
    // This overrides a base hook and only stores the pointers. The class never deletes them, and
    // nothing here checks for null or for m equal to f.
    void setCharacterPair(Character* m, Character* f) override {
        mother = m;
        father = f;
    }
    // writeOwn and readOwn run after Event::write and read have handled the shared fields, so
    // these bytes follow counter in the record.
    void writeOwn(BinaryWriter& out) const override;
    void readOwn(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;

    // Both parents stay null until setCharacterPair is called.
    Character* mother = nullptr;
    Character* father = nullptr;
};

// Yearly chance of a child for the player; saves whether a birth is pending.
class RegistCreateMarshalChild : public Event {
public:
    RegistCreateMarshalChild() { Setup(100, 359, 0); }
    void writeOwn(BinaryWriter& out) const override;
    void readOwn(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;

    // A fresh event starts with false, and read restores the saved value through readOwn.
    bool birthPending = false;
};
