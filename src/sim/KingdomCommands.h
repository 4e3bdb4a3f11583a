// Commands about the player's standing, the treasury and the Fairy Kingdom.
#pragma once

#include <string>

#include "sim/CommandOrderEvent.h"

// The player's influence. A negative amount is a price: it is paid when the
// entry is chosen, and firing changes nothing.
class ChangeFloor : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 78;
    ChangeFloor() { Setup(kTypeId, 0, 6); }
    void setAmount(int value) override;
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int amount = 0;
};

// The player's fame.
class ChangeMarshalFame : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 83;
    ChangeMarshalFame() { Setup(kTypeId, 0, 6); }
    void setAmount(int value) override { amount = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int amount = 0;
};

// A politician's fame grows, and the player gains influence with it.
class SuggestPartnership : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 71;
    SuggestPartnership() { Setup(kTypeId, 0, 6); }
    void setCharacter(Character* c) override { character = c; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* character = nullptr;
};

// The player's personal relation with a person becomes a level.
class SetMarshalRelation : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 82;
    SetMarshalRelation() { Setup(kTypeId, 0, 6); }
    void setCharacter(Character* c) override { character = c; }
    void setRelationKind(int value) override { level = value; }
    void fire() override;
    Character* character = nullptr;
    int level = 3;
};

// The treasury.
class ChangeGold : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 27;
    ChangeGold() { Setup(kTypeId, 0, 6); }
    void setAmount(int value) override { amount = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void writeMore(BinaryWriter& out) const override;
    void readMore(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;
    int amount = 0;
};

// The military expense rate, by percentage points; never below 0.
class ChangeBudgetPercent : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 28;
    ChangeBudgetPercent() { Setup(kTypeId, 0, 6); }
    void setFactor(double value) override { factor = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void writeMore(BinaryWriter& out) const override;
    void readMore(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;
    double factor = 0.0;
};

// The Fairy Kingdom's sentiment offset.
class ChangeFairyFriendly : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 93;
    ChangeFairyFriendly() { Setup(kTypeId, 0, 6); }
    void setAmount(int value) override { amount = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int amount = 0;
};

// Promises (flag 1) or ends one of the seven Fairy Kingdom actions.
class ChangeFairyAction : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 92;
    ChangeFairyAction() { Setup(kTypeId, 0, 6); }
    void setFairyAction(int value) override { action = value; }
    void setFlag(bool value) override { promise = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int action = 0;
    bool promise = false;
};

// A rate change in percentage points as the order describes it: three
// significant digits, trailing zeros dropped but the point kept ("5.",
// "2.5"), exponent form past three integer digits.
std::string FormatRatePoints(double value);
// 戦闘支援 .. 経済交流 for 0..6; "" otherwise.
std::string FairyActionName(int action);
