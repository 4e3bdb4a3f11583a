// The Fairy Kingdom's diplomacy.
#pragma once

#include "events/Event.h"

class FairyKingdomRequestEvent : public Event {
public:
    FairyKingdomRequestEvent() { Setup(91, 0, 0); }
};
