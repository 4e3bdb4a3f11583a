// The economy: a day's income and costs, the year-end and the development
// drift.
#include "sim/EconomyEvents.h"

#include "events/FrontFixture.h"
#include "world/CentralOrgan.h"
#include "world/ResearchMng.h"

using namespace front_test;

namespace {

class EconomyTest : public FrontTest {
protected:
    static void SetShares(IdeologyShares& shares, double extermination, double pacifism) {
        shares = {extermination, pacifism, 0.0, 0.0};
    }
    static Character& Politician(int region, int command, int post = kPostNone) {
        Character& c = Add(std::make_unique<::Politician>(), region);
        c.command = command;
        c.role->post = post;
        return c;
    }
};

}  // namespace

// Research is charged by its shares while funded (a doctrine under
// research, a technology below level 7), intelligence always, and every
// regiment its upkeep by class and climate, half in the rear.
TEST_F(EconomyTest, ADayOfIncomeAndCosts) {
    FinanceState& finance = FinanceState::Get();
    finance.annualBudget = 36000.0;  // 100 a day
    finance.shares = {10, 10, 20, 30, 40, 50, 5};
    finance.treasury = 5000.0;
    ResearchMng::Get().doctrine = 3;
    ResearchMng::Get().points[kStoreCavalry] = 140000;  // level 7: share 2 is not spent

    SetShares(CentralOrgan::Get().ideologyShares, 20, 20);
    SetShares(EastArea().ideologyShares, 30, 30);   // f = 0
    SetShares(WestArea().ideologyShares, 60, 0);    // f = 40, held at 25
    SetShares(SouthArea().ideologyShares, 0, 80);   // f = -40, held at -25
    PlainRegiment(EastArea(), kClassSummon);
    PlainRegiment(EastArea(), kClassInfantry, kRegimentRear);
    PlainRegiment(WestArea(), kClassCavalry);
    PlainRegiment(SouthArea(), kClassMagicTroops, kRegimentRear);
    CentralOrgan::Get().development = 2100;
    EastArea().development = 900;

    CalcIncomeEvent().fire();
    CalcExpenseEvent().fire();

    EXPECT_EQ(finance.revenue, 1350000 + 2100 + 900 + 1000 + 1000);
    const double research = 100.0 * (0.10 + 0.10 + 0.30 + 0.40 + 0.50);
    const double intelligence = 100.0 * 0.05;
    const double upkeep = (4000.0 + 1500.0 / 2 + 2500.0 * 0.75 + 2500.0 * 1.25 / 2) / 360.0;
    EXPECT_NEAR(finance.treasury, 5000.0 - research - intelligence - upkeep, 1e-9);
}

TEST_F(EconomyTest, UpkeepFollowsTheWarlikeAndPeacefulShares) {
    struct Case {
        int regimentClass;
        double areaExtermination, areaPacifism, capitalExtermination, capitalPacifism;
        double upkeep;
    };
    const Case cases[] = {
        {kClassSummon, 10, 10, 30, 30, 4000},
        {kClassInfantry, 30, 10, 20, 20, 1500 * 0.9},     // f = 10
        {kClassCavalry, 99999, 99999, 0, 100, 2500 * 1.25},  // an empty area: f = -50, held at -25
        {kClassMagicTroops, 80, 0, 80, 0, 2500 * 0.75},
        {7, 0, 0, 0, 0, 7},  // a class outside the table pays its own number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.regimentClass << " shares " << c.areaExtermination);
        SetShares(EastArea().ideologyShares, c.areaExtermination, c.areaPacifism);
        SetShares(CentralOrgan::Get().ideologyShares, c.capitalExtermination, c.capitalPacifism);
        EXPECT_NEAR(economy::UpkeepPerYear(EastArea(), c.regimentClass), c.upkeep, 1e-9);
    }
}

// The year-end goes by the calendar (day 89 of each year), turns the
// revenue into the budget and measures the growth against the last
// year-end.
TEST_F(EconomyTest, TheYearEndOnTheEightyNinthDay) {
    for (unsigned day : {0u, 88u, 89u, 90u, 359u, 449u}) {
        SCOPED_TRACE(day);
        FinanceState::Get().Reset();
        WorldState::Get().day = day;
        DistributeYearBudget().tick();
        EXPECT_EQ(FinanceState::Get().revenue == 0, day % 360 == 89);
    }

    FinanceState& finance = FinanceState::Get();
    finance.Reset();
    finance.militaryRate = 2.0;
    CentralOrgan::Get().development = 2100;
    EastArea().development = 900;
    WorldState::Get().day = 89;
    DistributeYearBudget().tick();
    EXPECT_DOUBLE_EQ(finance.treasury, 1350000 * 2.0 / 100.0 + 5580.0);
    EXPECT_DOUBLE_EQ(finance.annualBudget, finance.treasury);
    EXPECT_DOUBLE_EQ(CentralOrgan::Get().growth, 1.05);
    EXPECT_EQ(CentralOrgan::Get().developmentLast, 2100);
    EXPECT_DOUBLE_EQ(EastArea().growth, 0.9);
    EXPECT_DOUBLE_EQ(WestArea().growth, 1.0);
}

// A debt is carried over, but no year is planned with negative money, and
// a development of 0 at the last year-end cannot be grown from.
TEST_F(EconomyTest, ADebtAtTheYearEndLeavesNoBudgetAndNothingDividesByZero) {
    FinanceState& finance = FinanceState::Get();
    finance.treasury = -20000.0;
    EastArea().developmentLast = 0;
    EastArea().growth = 1.2;
    DistributeYearBudget().fire();
    EXPECT_DOUBLE_EQ(finance.treasury, 13500.0 - 20000.0);
    EXPECT_DOUBLE_EQ(finance.annualBudget, 0.0);
    EXPECT_DOUBLE_EQ(EastArea().growth, 1.2);
    EXPECT_EQ(EastArea().developmentLast, 1000);

    CalcExpenseEvent().fire();
    EXPECT_DOUBLE_EQ(finance.treasury, 13500.0 - 20000.0);
}

TEST_F(EconomyTest, BasePressureFromTheWarBudgetFacilitiesAndFairies) {
    struct Case {
        double rate;
        int academy, temple;
        bool trade, disruption;
        double pressure;
    };
    const Case cases[] = {
        {1.0, 0, 0, false, false, 3.0}, {3.4, 0, 0, false, false, 0.0}, {1.0, 1, 0, false, false, 2.0},
        {1.0, 2, 1, false, false, 1.0}, {1.0, 0, 0, true, false, 4.0},  {1.0, 0, 0, false, true, 2.0},
        {0.2, 0, 2, true, true, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.academy << c.temple << c.trade << c.disruption);
        FinanceState::Get().militaryRate = c.rate;
        FacilityState::Get() = {c.academy, c.temple};
        FairyKingdomState::Get().flags[6] = c.trade;
        FairyKingdomState::Get().flags[2] = c.disruption;
        EXPECT_NEAR(economy::BasePressure(), c.pressure, 1e-12);
    }
}

// The ministers push with ability and conduct; the politicians without a
// post in the place push with their mean, which also carries the
// ministers' conduct; nobody else counts.
TEST_F(EconomyTest, PressureOnDevelopmentFromTheWarAndTheMinisters) {
    Character& pm = Politician(kRegionCapital, 10, kPostPrimeMinister);
    pm.SetTrait(kTraitFair);
    CentralOrgan::Get().primeMinister = &pm;
    Politician(kRegionCapital, 10).SetTrait(kTraitUnjust);  // +1 - 0.3
    Politician(kRegionCapital, 5);                          // 0
    Politician(kRegionEast, 5);                             // counts for the east only
    Politician(kRegionEast, 50, kPostGovernor);             // has a post: counts nowhere
    Character& governor = Politician(kRegionEast, 15, kPostGovernor);
    governor.SetTrait(kTraitUnjust);
    EastArea().governor = &governor;
    for (RegionOrgan* area : Areas()) area->territoryPercent = 60.0;

    // w = 1 + (0.3 + 0.7 + 0) / 2; territory +1; base 3
    EXPECT_NEAR(economy::CapitalPressure(), 1.0 + 1.5 + 3.0, 1e-12);
    // K = 1 + 2 + (-0.3 + 0.3 + 0) / 1
    EXPECT_NEAR(economy::AreaPressure(EastArea()), 1.0 + 3.0 + 3.0, 1e-12);
    // no governor and nobody in the west: only the prime minister
    EXPECT_NEAR(economy::AreaPressure(WestArea()), 1.0 + 1.0 + 3.0, 1e-12);
}

// One draw in 0..359 unless the pressure is 0; the comparison is made in
// real numbers; the floor is 10.
TEST_F(EconomyTest, DevelopmentDrift) {
    const std::uint64_t seed = SeedFor({{359, 2}});
    Seed(seed);
    EXPECT_EQ(economy::DriftDevelopment(100, 0.0), 100);
    EXPECT_TRUE(SameDraws(platform::Random(seed)));
    EXPECT_EQ(economy::DriftDevelopment(100, 0.5), 101);  // 2.5 > 2
    Seed(seed);
    EXPECT_EQ(economy::DriftDevelopment(100, -0.3), 100);  // 1.5 is not above 2
    Seed(seed);
    EXPECT_EQ(economy::DriftDevelopment(100, -0.5), 99);
    EXPECT_EQ(economy::DriftDevelopment(10, -1000.0), 10);
    EXPECT_EQ(economy::DriftDevelopment(3, 0.0), 10);
}
