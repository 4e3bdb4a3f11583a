// The player's courtship, marriage and meetings.
#pragma once

#include "sim/Event.h"

class MarshalLoveEvent : public Event {
public:
    static constexpr int kTypeId = 84;
    MarshalLoveEvent() { Setup(kTypeId, 30, 0); }
};

class MarryEvent : public Event {
public:
    static constexpr int kTypeId = 85;
    MarryEvent() { Setup(kTypeId, 0, 6); }
};

class MeetingEvent : public Event {
public:
    static constexpr int kTypeId = 77;
    MeetingEvent() { Setup(kTypeId, 0, 6); }
};
