// The military academy and the huge temple: three years after the king
// agrees to found one (FacilityCommands.h), a one-shot event opens it. The
// two run the same course; a Facility holds what tells them apart.
#pragma once

#include "sim/Event.h"

struct FacilityState;

constexpr int kFacilityNone = 0;
constexpr int kFacilityBeingBuilt = 1;
constexpr int kFacilityWorking = 2;
constexpr int kFacilityClosed = 3;

// The texts are catalogue keys: whoever shows one looks it up with Tr.
struct Facility {
    int FacilityState::*state;
    const char* foundedText;       // the report when founding starts
    const char* foundedMessage;
    const char* completedText;     // the report when it opens
    const char* completedMessage;
    const char* foundLine;         // what the orders say they do
    const char* openLine;
    const char* closeLine;
    void (*scheduleCompletion)();  // adds the completion event

    int& State() const;
};

extern const Facility kMilitaryAcademy;
extern const Facility kHugeTemple;

// A facility completed: working, with the news of it.
class CompleteFacility : public Event {
public:
    void fire() override;

protected:
    explicit CompleteFacility(const Facility& facility) : facility_(facility) {}

private:
    const Facility& facility_;
};

// 士官学校 completed.
class ActEstablishMilitaryAcademy : public CompleteFacility {
public:
    static constexpr int kTypeId = 61;
    ActEstablishMilitaryAcademy() : CompleteFacility(kMilitaryAcademy) { Setup(kTypeId, 1080, 0); }
};

// 巨大神殿 completed.
class ActEstablishHugeTemple : public CompleteFacility {
public:
    static constexpr int kTypeId = 65;
    ActEstablishHugeTemple() : CompleteFacility(kHugeTemple) { Setup(kTypeId, 1080, 0); }
};

// What the player reads when a facility is founded or completed (keys, as
// above).
extern const char* const kAcademyFoundedText;
extern const char* const kAcademyCompletedText;
extern const char* const kTempleFoundedText;
extern const char* const kTempleCompletedText;
