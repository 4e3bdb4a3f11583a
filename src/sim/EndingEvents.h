// The yearly check for the end of the game, and the elopement.
#pragma once

#include "sim/Event.h"

class Character;

// Once a year: the first ending whose condition holds is shown.
class HappenCheckEndingEvent : public Event {
public:
    static constexpr int kTypeId = 75;
    HappenCheckEndingEvent() { Setup(kTypeId, 359, 0); }
    void fire() override;
};

// The player runs away with the partner; the game ends.
class ElopementEnding : public Event {
public:
    static constexpr int kTypeId = 86;
    ElopementEnding() { Setup(kTypeId, 0, 6); }
    void setCharacter(Character* c) override { partner = c; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* partner = nullptr;
};
