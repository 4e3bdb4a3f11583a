// The yearly check for the end of the game, and the elopement.
#pragma once

#include "events/Event.h"

class HappenCheckEndingEvent : public Event {
public:
    HappenCheckEndingEvent() { Setup(75, 359, 0); }
};

class ElopementEnding : public Event {
public:
    ElopementEnding() { Setup(86, 0, 6); }
};
