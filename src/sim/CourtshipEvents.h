// The player's courtship, marriage and meetings.
#pragma once

#include "sim/Event.h"

class MarshalLoveEvent : public Event {
public:
    MarshalLoveEvent() { Setup(84, 30, 0); }
};

class MarryEvent : public Event {
public:
    MarryEvent() { Setup(85, 0, 6); }
};

class MeetingEvent : public Event {
public:
    MeetingEvent() { Setup(77, 0, 6); }
};
