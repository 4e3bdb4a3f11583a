// The king's orders for the two great facilities: founding the military
// academy or the huge temple (completed three years later by the events of
// sim/FacilityEvents.h), and closing or reopening a finished one.
#pragma once

#include "sim/CommandOrderEvent.h"

class EstablishMilitaryAcademy : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 60;
    EstablishMilitaryAcademy() {
        Setup(kTypeId, 0, 6);
        cost_ = 1200;
    }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
};

// state 2 reopens, 3 closes.
class ChangeMilitaryAcademyState : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 63;
    ChangeMilitaryAcademyState() {
        Setup(kTypeId, 0, 6);
        cost_ = 50;
    }
    void setFacilityState(int value) override { state = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int state = 0;
};

class EstablishHugeTemple : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 64;
    EstablishHugeTemple() {
        Setup(kTypeId, 0, 6);
        cost_ = 1200;
    }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
};

// state 2 reopens, 3 closes.
class ChangeHugeTempleState : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 66;
    ChangeHugeTempleState() {
        Setup(kTypeId, 0, 6);
        cost_ = 50;
    }
    void setFacilityState(int value) override { state = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int state = 0;
};
