// Keeping the fronts manned: recovery, moves between front and rear, the Demon realm's strength and stance, officer exchange.
#pragma once

#include "sim/CommandOrderEvent.h"
#include "sim/Event.h"

class RegionOrgan;

// Daily: the command of the regiments of both sides comes back, faster in
// the rear and under good officers.
class RestCommandEvent : public Event {
public:
    static constexpr int kTypeId = 3;
    RestCommandEvent() { Setup(kTypeId, 0, 3); }
    void fire() override;
};

// Every fifteenth day: the regiments of both sides refill their ranks. The
// kingdom pays for it in development and in its people's patience.
class RestLossEvent : public Event {
public:
    static constexpr int kTypeId = 4;
    RestLossEvent() { Setup(kTypeId, 14, 3); }
    void fire() override;
};

// A regiment arrives at the front or in the rear thirty days after the move
// was ordered (for the kingdom by the player, for the Demon realm by its
// deployment).
class ReplaceRegiment : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 8;
    ReplaceRegiment() {
        Setup(kTypeId, 29, 3);
        cost_ = 5;
    }
    void fire() override;
    void setRegiment(Regiment* r) override { regiment = r; }
    void setToRear(int value) override { toRear = value; }
    // An order of the player's goes the other way from where the regiment
    // stands at the click, and marks it as moving.
    void registered() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void moreFields(FieldVisitor& v) override;

    Regiment* regiment = nullptr;
    int toRear = 0;
};

// The area's stance becomes attack (AdvancingTactics) or defence
// (DefendingTactics).
class AreaStanceOrder : public CommandOrderEvent {
public:
    void fire() override;
    void setArea(RegionOrgan* a) override { area = a; }
    // Marks the area's stance order as pending.
    void registered() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    void moreFields(FieldVisitor& v) override;

    RegionOrgan* area = nullptr;

protected:
    explicit AreaStanceOrder(int stance) : stance_(stance) {}

private:
    int stance_;
};

class AdvancingTactics : public AreaStanceOrder {
public:
    static constexpr int kTypeId = 12;
    AdvancingTactics();
};

class DefendingTactics : public AreaStanceOrder {
public:
    static constexpr int kTypeId = 13;
    DefendingTactics();
};

// Daily, for each front: the Demon realm's will to commit its reserves
// drifts with the war, its leaders' and the kingdom's cruelty and the
// climate of the kingdom.
class ChangeResistance : public Event {
public:
    static constexpr int kTypeId = 31;
    ChangeResistance() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// Daily: Demon regiments are ordered up to the front or back to the rear,
// by their deployment rules and the strength of their front.
class AdvancingMonsterRegiment : public Event {
public:
    static constexpr int kTypeId = 32;
    AdvancingMonsterRegiment() { Setup(kTypeId, 0, 2); }
    void fire() override;
};

// Daily from day 180 on: a Demon front turns to attack when the kingdom
// wins few weighings there, and to defence when it wins many.
class ChangeMonsterStance : public Event {
public:
    static constexpr int kTypeId = 33;
    ChangeMonsterStance() { Setup(kTypeId, 0, 2); }
    void fire() override;
};

// Daily, for each area: the area commander may exchange two officers of the
// same rank between two of the area's regiments.
class ReplaceOfficer : public Event {
public:
    static constexpr int kTypeId = 44;
    ReplaceOfficer() { Setup(kTypeId, 0, 3); }
    void fire() override;
};

// The player's order: the officer changes places with an officer of the
// same rank from another regiment of his area.
class ForceReplaceOfficer : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 70;
    ForceReplaceOfficer() { Setup(kTypeId, 0, 6); }
    void fire() override;
    void setCharacter(Character* c) override { officer = c; }
    void describe(std::vector<DescribeLine>& lines) const override;
    void moreFields(FieldVisitor& v) override;

    Character* officer = nullptr;
};

namespace frontupkeep {

// Where a Demon regiment of the front facing the area belongs today: 0 the
// front, 1 the rear, by its deployment rule and threshold, the front's
// strength value and its own losses.
int DemonDeployment(const Regiment& r, const RegionOrgan& area, int frontStrength);
// The Demon realm's hostility before its leaders' and officers' conduct:
// 2, none while the fairies sow discord in the realm, 4 while they unite it;
// then the difficulty.
double BaseHostility();
// The push on the strength value of the front facing the area, with the
// hostility h already corrected for difficulty and cruelty: above 0 the
// front commits its reserves (the value falls), below 0 it holds them back.
double ResistancePressure(const RegionOrgan& area, double h);

}  // namespace frontupkeep
