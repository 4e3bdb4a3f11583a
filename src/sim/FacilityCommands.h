// The king's orders for the two great facilities: founding the military
// academy or the huge temple (completed three years later by the events of
// sim/FacilityEvents.h), and closing or reopening a finished one. The two
// facilities run the same course; each order is one class a facility, as
// save files know them, over one body of logic.
#pragma once

#include "sim/CommandOrderEvent.h"
#include "sim/FacilityEvents.h"

// The facility goes under construction and its completion is scheduled.
class EstablishFacility : public CommandOrderEvent {
public:
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;

protected:
    explicit EstablishFacility(const Facility& facility) : facility_(facility) { cost_ = 1200; }

private:
    const Facility& facility_;
};

// A finished facility is closed (state 3) or reopened (state 2).
class ChangeFacilityState : public CommandOrderEvent {
public:
    void setFacilityState(int value) override { state = value; }
    void fire() override;
    void describe(std::vector<DescribeLine>& lines) const override;
    int state = 0;

protected:
    explicit ChangeFacilityState(const Facility& facility) : facility_(facility) { cost_ = 50; }

private:
    const Facility& facility_;
};

class EstablishMilitaryAcademy : public EstablishFacility {
public:
    static constexpr int kTypeId = 60;
    EstablishMilitaryAcademy() : EstablishFacility(kMilitaryAcademy) { Setup(kTypeId, 0, 6); }
};

class ChangeMilitaryAcademyState : public ChangeFacilityState {
public:
    static constexpr int kTypeId = 63;
    ChangeMilitaryAcademyState() : ChangeFacilityState(kMilitaryAcademy) { Setup(kTypeId, 0, 6); }
};

class EstablishHugeTemple : public EstablishFacility {
public:
    static constexpr int kTypeId = 64;
    EstablishHugeTemple() : EstablishFacility(kHugeTemple) { Setup(kTypeId, 0, 6); }
};

class ChangeHugeTempleState : public ChangeFacilityState {
public:
    static constexpr int kTypeId = 66;
    ChangeHugeTempleState() : ChangeFacilityState(kHugeTemple) { Setup(kTypeId, 0, 6); }
};
