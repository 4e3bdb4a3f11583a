// Base of every command: the event that carries an order or an answer into
// the world. It knows its price in influence and describes itself.
#pragma once

#include "sim/Event.h"

class CommandOrderEvent : public Event {
public:
    int cost() const override { return cost_; }
    void setCost(int value) override { cost_ = value; }
    // Save record: the price first, then what the command adds.
    void ownFields(FieldVisitor& v) final;
    // The command's own fields after the price (world/Fields.h).
    virtual void moreFields(FieldVisitor&) {}

protected:
    int cost_ = 0;
};
