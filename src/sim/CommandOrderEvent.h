// Base of every command: the event that carries an order or an answer into
// the world. It knows its price in influence and describes itself.
#pragma once

#include "sim/Event.h"

class CommandOrderEvent : public Event {
public:
    int cost() const override { return cost_; }
    void setCost(int value) override { cost_ = value; }
    // Save record: the price first, then what the command adds.
    void writeOwn(BinaryWriter& out) const final;
    void readOwn(BinaryReader& in) final;
    void dumpOwn(nlohmann::json& j) const override;

protected:
    int cost_ = 0;
};
