// The Fairy Kingdom's diplomacy: a standing event that, on a few days a
// year, offers or withdraws cooperation, demands a change of course, takes
// up or ends hostility, or lets its mood drift back towards neutral.
#pragma once

#include "sim/Event.h"

class FairyKingdomRequestEvent : public Event {
public:
    static constexpr int kTypeId = 91;
    FairyKingdomRequestEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};
