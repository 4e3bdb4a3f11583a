// Money: daily income and costs, the year-end budget and the development drift.
#pragma once

#include "events/Event.h"

class CalcImportantParameter : public Event {
public:
    CalcImportantParameter() { Setup(7, 0, 0); }
};

class CalcIncomeEvent : public Event {
public:
    CalcIncomeEvent() { Setup(15, 0, 0); }
};

class CalcExpenseEvent : public Event {
public:
    CalcExpenseEvent() { Setup(16, 0, 0); }
};

class DistributeYearBudget : public Event {
public:
    DistributeYearBudget() { Setup(17, 0, 0); }
};

class ChangeCircumstance : public Event {
public:
    ChangeCircumstance() { Setup(21, 4, 0); }
};
