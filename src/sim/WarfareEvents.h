// Fighting at the three fronts: the daily weighing of each front and the check for battle.
#pragma once

#include "sim/Event.h"

class Character;
class RegionOrgan;

// One day in seven the two sides at an area's front are weighed against
// each other, and the winner's regiments gain strategic advantage.
class StrategicAdvantageEvent : public Event {
public:
    void fire() override;
    void dumpOwn(nlohmann::json& j) const override;

    RegionOrgan& Area() const { return *area_; }

protected:
    explicit StrategicAdvantageEvent(RegionOrgan& area) : area_(&area) {}

private:
    RegionOrgan* area_;
};

class EastStrategicAdvantageEvent : public StrategicAdvantageEvent {
public:
    static constexpr int kTypeId = 0;
    EastStrategicAdvantageEvent();
};

class WestStrategicAdvantageEvent : public StrategicAdvantageEvent {
public:
    static constexpr int kTypeId = 1;
    WestStrategicAdvantageEvent();
};

class SouthStrategicAdvantageEvent : public StrategicAdvantageEvent {
public:
    static constexpr int kTypeId = 2;
    SouthStrategicAdvantageEvent();
};

// Daily, for each area: whether a small, medium or large battle is fought,
// by the stances of both sides and their leaders' command.
class CombatHappenCheckEvent : public Event {
public:
    static constexpr int kTypeId = 5;
    CombatHappenCheckEvent() { Setup(kTypeId, 0, 2); }
    void fire() override;
};

namespace warfare {

// Results of a weighing, as the battle record keeps them.
enum WeighResult : int { kKingdomWins = 0, kDemonWins = 1, kNoEngagement = 2 };

// The kingdom's strength at the area's front: its front regiments with the
// spec rows and doctrines of today, against a Demon front whose mean
// strategic advantage is `demonAdvantage`.
double KingdomStrength(RegionOrgan& area, int demonAdvantage);
// The front commander's leadership (with the area commander's and the
// governor's judgement of him) as a factor on the kingdom's strength.
double Leadership(const RegionOrgan& area);
// The strength of the Demon front facing the area.
double DemonStrength(const RegionOrgan& area, int demonAdvantage);
// The weighing of one area after its one-in-seven draw; returns the result.
int Weigh(RegionOrgan& area);

// The battle, if any, for stances g (area) and h (front) and the draw r in
// 0..99: -1 for none, else the battle scale.
int BattleScaleFor(int g, int h, int r, const Character* frontCommander, const Character* frontLeader);

}  // namespace warfare
