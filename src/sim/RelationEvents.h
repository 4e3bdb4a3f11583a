// Relations, intelligence, ideology and the player's standing: the social
// life of the kingdom that runs by itself.
#pragma once

#include "sim/Event.h"
#include "sim/CharacterEvent.h"

// Influence (発言力), the currency of orders, grows daily with fame.
class IncreaseFloorEvent : public Event {
public:
    static constexpr int kTypeId = 9;
    IncreaseFloorEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// The intelligence service learns about people as fast as its budget allows.
class ChatchPersonalInfoEvent : public Event {
public:
    static constexpr int kTypeId = 18;
    ChatchPersonalInfoEvent() { Setup(kTypeId, 0, 5); }
    void fire() override;
};

// Random pairs meet each day and their relation settles by compatibility.
class SetRelationEvent : public Event {
public:
    static constexpr int kTypeId = 20;
    SetRelationEvent() { Setup(kTypeId, 0, 4); }
    void fire() override;
};

// Fame follows the hold on the territory and suffers from debts.
class GetMarshalFame : public Event {
public:
    static constexpr int kTypeId = 34;
    GetMarshalFame() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// Yearly: each camp warms to or cools towards the player as the state of
// the kingdom pleases it or not.
class AutoChangeFriendly : public Event {
public:
    static constexpr int kTypeId = 74;
    AutoChangeFriendly() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

// Yearly: extremists and pacifists may moderate; the warlike may turn to
// extermination where pacifists dominate.
class RegistChangeThinkingEvent : public Event {
public:
    static constexpr int kTypeId = 89;
    RegistChangeThinkingEvent() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

// A person's change of ideology; saves the new ideology, then the person.
class ChangeThinkingEvent : public CharacterEvent {
public:
    static constexpr int kTypeId = 90;
    ChangeThinkingEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
    void setIdeology(int value) override { ideology = value; }
    void writeOwn(BinaryWriter& out) const override;
    void readOwn(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;

    int ideology = 0;
};
