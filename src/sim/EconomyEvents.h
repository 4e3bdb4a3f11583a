// Money: daily income and costs, the year-end budget and the development drift.
#pragma once

#include "sim/Event.h"

class RegionOrgan;

// Daily: the values other rules read (ideology shares, territory percents,
// strategic advantages, the Fairy Kingdom's sentiment) are made fresh.
class CalcImportantParameter : public Event {
public:
    static constexpr int kTypeId = 7;
    CalcImportantParameter() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// Daily: the day's income of the capital and the three areas joins the
// year's revenue.
class CalcIncomeEvent : public Event {
public:
    static constexpr int kTypeId = 15;
    CalcIncomeEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// Daily: research, intelligence and the regiments' upkeep leave the treasury.
class CalcExpenseEvent : public Event {
public:
    static constexpr int kTypeId = 16;
    CalcExpenseEvent() { Setup(kTypeId, 0, 0); }
    void fire() override;
};

// The year-end, on the 30th day of the third month: the revenue becomes the
// year's budget and the growth rates are measured.
class DistributeYearBudget : public Event {
public:
    static constexpr unsigned kYearEndDay = 89;

    static constexpr int kTypeId = 17;
    DistributeYearBudget() { Setup(kTypeId, 0, 0); }
    // Goes by the calendar, not by its counter.
    void tick() override;
    void fire() override;
};

// Every fifth day the development of the capital and of each area drifts
// with the war, the ministers' ability and the kingdom's commitments.
class ChangeCircumstance : public Event {
public:
    static constexpr int kTypeId = 21;
    ChangeCircumstance() { Setup(kTypeId, 4, 0); }
    void fire() override;
};

namespace economy {

// Yearly upkeep of a regiment of class c in the area: warlike climates pay
// less, peaceful ones more (at most a quarter either way).
double UpkeepPerYear(const RegionOrgan& area, int regimentClass);
// The common push on development from the war budget, the facilities being
// paid for and the Fairy Kingdom's dealings.
double BasePressure();
// The pressure on the capital's development: the war, the prime minister
// and the politicians of the capital without a post, and the base.
double CapitalPressure();
// The same for an area, with its governor beside the prime minister.
double AreaPressure(const RegionOrgan& area);
// One drift step of a development under pressure p: one draw in 0..359
// unless p is 0; the result never falls below the development floor.
int DriftDevelopment(int development, double pressure);

// Development never falls below this, so a growth rate always has something
// to be measured against.
constexpr int kDevelopmentFloor = 10;

}  // namespace economy
