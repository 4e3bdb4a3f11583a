// Commands about one person or a pair: friendliness, fame, assets, the three
// parameters, traits, dismissal and relations.
#pragma once

#include <array>

#include "sim/CommandOrderEvent.h"

// A command addressed to one person.
class PersonCommand : public CommandOrderEvent {
public:
    void setCharacter(Character* c) override { character = c; }
    Character* character = nullptr;
};

class PersonAmountCommand : public PersonCommand {
public:
    void setAmount(int value) override { amount = value; }
    int amount = 0;
};

// Friendliness towards the player (the base, 0..100); the person also
// becomes a little better known.
class ChangeFriendly : public PersonAmountCommand {
public:
    static constexpr int kTypeId = 14;
    ChangeFriendly() { Setup(kTypeId, 0, 6); }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void moreFields(FieldVisitor& v) override;
};

// Fame by an amount, or, without one, scaled by a factor.
class ChangeFame : public PersonAmountCommand {
public:
    static constexpr int kTypeId = 79;
    ChangeFame() { Setup(kTypeId, 0, 6); }
    void setFactor(double value) override { factor = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    double factor = 0.0;
};

// Assets by an amount, or, without one, scaled by a factor. Never saved, so
// its type id only has to differ from every other (see EventFactory.cpp).
class ChangeResource : public PersonAmountCommand {
public:
    static constexpr int kTypeId = 107;
    ChangeResource() { Setup(kTypeId, 0, 6); }
    void setFactor(double value) override { factor = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    double factor = 0.0;
};

// One of the three parameters + amount, at least 1.
class ChangeParameterCommand : public PersonAmountCommand {
public:
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;

protected:
    // The sentences for a rise and a fall, with the person as {name}.
    ChangeParameterCommand(int Character::*field, const char* riseKey, const char* fallKey)
        : field_(field), riseKey_(riseKey), fallKey_(fallKey) {}

private:
    int Character::*field_;
    const char* riseKey_;
    const char* fallKey_;
};

class ChangeLeaderShip : public ChangeParameterCommand {
public:
    static constexpr int kTypeId = 87;
    ChangeLeaderShip();
};

class ChangeIntelligence : public ChangeParameterCommand {
public:
    static constexpr int kTypeId = 105;
    ChangeIntelligence();
};

class ChangeVitallity : public ChangeParameterCommand {
public:
    static constexpr int kTypeId = 103;
    ChangeVitallity();
};

// Gains (flag 1) or loses (flag 0) one trait bit.
class ChangeTraitEvent : public PersonCommand {
public:
    static constexpr int kTypeId = 88;
    ChangeTraitEvent() { Setup(kTypeId, 0, 6); }
    void setFlag(bool value) override { gain = value; }
    void setTrait(int value) override { trait = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    bool gain = false;
    int trait = 0;

private:
    // True when firing would change the person's traits.
    bool WouldChange() const;
};

// Perhaps one trait, by chances in percent per trait index.
class ChangeTraitRandomEvent : public PersonCommand {
public:
    static constexpr int kTypeId = 104;
    ChangeTraitRandomEvent() { Setup(kTypeId, 0, 6); }
    // Chances above 100 are held at 100 as they are stored.
    void setTraitChances(const std::vector<int>& values) override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    std::array<int, 28> chances{};
};

// Retires the person from the game. Free for the old.
class DismissAppointment : public PersonCommand {
public:
    static constexpr int kPrice = 30;
    static constexpr int kFreeAge = 60;
    static constexpr int kTypeId = 35;
    DismissAppointment() {
        Setup(kTypeId, 0, 6);
        cost_ = kPrice;
    }
    void setCharacter(Character* c) override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
};

// Deepens (flag 1) or worsens the relation of two people.
class ChangeRelation : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 41;
    ChangeRelation() { Setup(kTypeId, 0, 6); }
    void setCharacterPair(Character* a, Character* b) override {
        first = a;
        second = b;
    }
    void setFlag(bool value) override { deepen = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* first = nullptr;
    Character* second = nullptr;
    bool deepen = false;
};

// ---- by ideology: the walks over the kingdom's people --------------------

// Friendliness of everyone who shares the representative's ideology.
class ChangeFriendlyThinking : public PersonAmountCommand {
public:
    static constexpr int kTypeId = 36;
    ChangeFriendlyThinking() { Setup(kTypeId, 0, 6); }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
};

// Friendliness of everyone.
class ChangeFriendlyAllThinking : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 81;
    ChangeFriendlyAllThinking() { Setup(kTypeId, 0, 6); }
    void setAmount(int value) override { amount = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int amount = 0;
};

// Friendliness of the ideologies opposed to the representative's.
class ChangeFriendlyNotThinking : public PersonAmountCommand {
public:
    static constexpr int kTypeId = 43;
    ChangeFriendlyNotThinking() { Setup(kTypeId, 0, 6); }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
};

// Fame of everyone who shares the representative's ideology, as ChangeFame.
class ChangeFameThinking : public PersonAmountCommand {
public:
    static constexpr int kTypeId = 80;
    ChangeFameThinking() { Setup(kTypeId, 0, 6); }
    void setFactor(double value) override { factor = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    double factor = 0.0;
};
