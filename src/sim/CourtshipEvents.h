// The player's courtship, marriage and meetings.
#pragma once

#include <cstdint>

#include "sim/CommandOrderEvent.h"

class Character;

// Once a month, now and then, the court speaks to the player about one of
// the people the player has a personal relation with: a party to invite her
// to, her standing and age, or the king's verdict on a marriage. Nothing
// while the player is married.
class MarshalLoveEvent : public Event {
public:
    static constexpr int kTypeId = 84;
    MarshalLoveEvent() { Setup(kTypeId, 30, 0); }
    void fire() override;
};

// The player marries the bride. Only answers offered while the player is
// unmarried register it, but two verdicts may wait side by side, so the
// bride and the player are looked at again when it fires.
class MarryEvent : public Event {
public:
    static constexpr int kTypeId = 85;
    MarryEvent() { Setup(kTypeId, 0, 6); }
    void setCharacter(Character* c) override { bride = c; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* bride = nullptr;
};

// The player meets a person: learns something about them, and the meeting
// may turn into a suggestion of courtship, a tip about a friend or a
// conversation about the person's camp.
class MeetingEvent : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 77;
    static constexpr int kPrice = 10;
    MeetingEvent() {
        Setup(kTypeId, 0, 6);
        cost_ = kPrice;
    }
    void setCharacter(Character* c) override { person = c; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    Character* person = nullptr;
};

// The standing a bride needs to please the court: the average fame × assets
// of the prime minister, the research director and the three office holders
// of each area, divided by 11 and then by 3, each division truncating.
std::int64_t StandingThreshold();
