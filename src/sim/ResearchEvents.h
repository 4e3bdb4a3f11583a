// Research of the technologies and doctrines.
#pragma once

#include <memory>

#include "sim/Event.h"

class Character;
struct ChoiceRequest;

// Every sixth day: the research staff turns the technology budgets into
// points.
class ResearchEvent : public Event {
public:
    static constexpr int kTypeId = 19;
    ResearchEvent() { Setup(kTypeId, 5, 5); }
    void fire() override;
};

// Every 31st day while no doctrine is researched: a general may propose one.
class ResearchDoctrine : public Event {
public:
    static constexpr int kTypeId = 22;
    ResearchDoctrine() { Setup(kTypeId, 30, 5); }
    void fire() override;
};

// Every seventh day: the doctrine researcher works on his doctrine.
class ResearchEventDoctrine : public Event {
public:
    static constexpr int kTypeId = 24;
    ResearchEventDoctrine() { Setup(kTypeId, 6, 5); }
    void fire() override;
};

// Ends the doctrine research at once; its progress stays.
class CancelDoctrineResearch : public Event {
public:
    static constexpr int kTypeId = 40;
    CancelDoctrineResearch() { Setup(kTypeId, 0, 6); }
    void fire() override;
};

// The choice a doctrine proposal raises: refusing costs the proposer's
// goodwill (−2), ordering the research starts it (SetResearchDoctrineEvent)
// and pleases him (+2). No influence is asked.
std::unique_ptr<ChoiceRequest> MakeDoctrineProposal(Character& proposer, int doctrine);
