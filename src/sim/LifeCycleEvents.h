// The lives of the people: age, overwork, illness, wounds, death, births,
// marriages and newcomers. Most follow one pattern: a yearly roll per person
// schedules a one-shot somewhere in the coming year, and the one-shot looks
// at the person again when it fires, since much can change in a year.
#pragma once

#include <cstddef>

#include "sim/Event.h"
#include "sim/CharacterEvent.h"

// Once a year everyone alive of the kingdom and the player's children, and
// the player, grow a year older; the departed do not.
class IncreaseAgeEvent : public Event {
public:
    static constexpr int kTypeId = 6;
    IncreaseAgeEvent() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

// Every day a few random pairs of kingdom people may marry; the number of
// pairs grows with the square of the population.
class SetSpouseEvent : public Event {
public:
    static constexpr int kTypeId = 29;
    SetSpouseEvent() { Setup(kTypeId, 0, 4); }
    void fire() override;
};

// The yearly death roll: the old, the wounded and the ill (never the king).
class RegistCharacterDeadEvent : public Event {
public:
    static constexpr int kTypeId = 49;
    RegistCharacterDeadEvent() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

// A wounded or ill person dies; a healthy old one retires.
class CharacterDeadEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 50;
    CharacterDeadEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

class RegistCharacterOverWorkEvent : public Event {
public:
    static constexpr int kTypeId = 52;
    RegistCharacterOverWorkEvent() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

class CharacterOverWorkEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 53;
    CharacterOverWorkEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

class CureCharacterOverWorkEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 54;
    CureCharacterOverWorkEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

class RegistCharacterIllEvent : public Event {
public:
    static constexpr int kTypeId = 55;
    RegistCharacterIllEvent() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

class CharacterIllEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 56;
    CharacterIllEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

class CureCharacterIllEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 57;
    CureCharacterIllEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// The yearly chance of a child for every married woman of 30 or more.
class RegistChildCharacterEvent : public Event {
public:
    static constexpr int kTypeId = 58;
    RegistChildCharacterEvent() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

// Made by a battle's casualty check for an officer; fires the next day.
class CharacterWoundEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 68;
    CharacterWoundEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

class CureCharacterWoundEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 69;
    CureCharacterWoundEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// Politicians, investigators, scholars, merchants and travellers arrive,
// each kind with chance 1/3 a year.
class CreateNewCharacter : public Event {
public:
    static constexpr int kTypeId = 98;
    CreateNewCharacter() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

// The birth of a child of the player; carries the mother.
class CreateMarshalChild : public CharacterEvent {
public:
    static constexpr int kTypeId = 99;
    CreateMarshalChild() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// A child born to two kingdom people; saves the mother's and the father's ids.
class ChildCharacterEvent : public Event {
public:
    static constexpr int kTypeId = 59;
    ChildCharacterEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
    void setCharacterPair(Character* m, Character* f) override {
        mother = m;
        father = f;
    }
    void writeOwn(BinaryWriter& out) const override;
    void readOwn(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;

    Character* mother = nullptr;
    Character* father = nullptr;
};

// Yearly chance of a child for the player; saves whether a birth is pending,
// which skips the next year's roll so births are at least a year apart.
class RegistCreateMarshalChild : public Event {
public:
    static constexpr int kTypeId = 100;
    RegistCreateMarshalChild() { Setup(kTypeId, 359, 0); }
    void fire() override;
    void writeOwn(BinaryWriter& out) const override;
    void readOwn(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;

    bool birthPending = false;
};

// Pairs tried in a day by the marriage and the relation events: K × (K − 1)
// / 2160 for K people, at least 1; 0 for nobody.
int DailyPairCount(std::size_t people);
