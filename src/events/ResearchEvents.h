// Research of the technologies and doctrines.
#pragma once

#include "events/Event.h"

class ResearchEvent : public Event {
public:
    // The second values differ by kind: 5 here, 30 for doctrines and 6 for event doctrines, so
    // they fire on every 6th, 31st and 7th tick.
    ResearchEvent() { Setup(19, 5, 5); }
};

class ResearchDoctrine : public Event {
public:
    ResearchDoctrine() { Setup(22, 30, 5); }
};

class ResearchEventDoctrine : public Event {
public:
    ResearchEventDoctrine() { Setup(24, 6, 5); }
};

class CancelDoctrineResearch : public Event {
public:
    CancelDoctrineResearch() { Setup(40, 0, 6); }
};
