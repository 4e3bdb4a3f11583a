// The military academy and the huge temple: three years after the king
// agrees to found one (FacilityCommands.h), these one-shot events open it.
#pragma once

#include "sim/Event.h"

// 士官学校 completed: state 2, with the news of it.
class ActEstablishMilitaryAcademy : public Event {
public:
    static constexpr int kTypeId = 61;
    ActEstablishMilitaryAcademy() { Setup(kTypeId, 1080, 0); }
    void fire() override;
};

// 巨大神殿 completed: state 2, with the news of it.
class ActEstablishHugeTemple : public Event {
public:
    static constexpr int kTypeId = 65;
    ActEstablishHugeTemple() { Setup(kTypeId, 1080, 0); }
    void fire() override;
};

// What the player reads when a facility is founded or completed.
extern const char* const kAcademyFoundedText;
extern const char* const kAcademyCompletedText;
extern const char* const kTempleFoundedText;
extern const char* const kTempleCompletedText;
