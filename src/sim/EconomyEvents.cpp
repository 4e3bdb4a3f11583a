#include "sim/EconomyEvents.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/Random.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

bool Funded(int facilityState) { return facilityState == 1 || facilityState == 2; }

// ec(X) / 5 − 1: what a minister's ability adds to the pressure. An empty
// post adds nothing either way.
double Ability(const Character* c) { return c ? c->EffectiveCommand() / 5.0 - 1.0 : 0.0; }

// Justice helps development, corruption hurts it.
double Conduct(const Character* c) {
    if (!c) return 0.0;
    if (c->HasTrait(kTraitFair)) return 0.3;
    if (c->HasTrait(kTraitUnjust)) return -0.3;
    return 0.0;
}

// The politicians without a post in a region push with their mean ability
// and conduct, together with the start value s of the sum.
double BackbenchPush(const std::vector<Character*>& politicians, int region, double s) {
    int count = 0;
    for (const Character* p : politicians) {
        if (p->PostOf() != kPostNone || p->region != region) continue;
        ++count;
        s += Ability(p) + Conduct(p);
    }
    return count ? s / count : 0.0;
}

// development / development at the last year-end; a year that began with no
// development to measure against keeps the rate it had.
void MeasureGrowth(int development, int& developmentLast, double& growth) {
    if (developmentLast > 0) growth = static_cast<double>(development) / developmentLast;
    developmentLast = development;
}

}  // namespace

namespace economy {

double UpkeepPerYear(const RegionOrgan& area, int regimentClass) {
    if (regimentClass >= kClassInfantry && regimentClass <= kClassMagicTroops) return area.Upkeep(regimentClass);
    // A class outside the table pays its own number as base.
    const double base = regimentClass;
    const double f = std::clamp(area.AveragedShare(kIdeologyExtermination) - area.AveragedShare(kIdeologyPacifism),
                                -25.0, 25.0);
    return base - f / 100.0 * base;
}

double BasePressure() {
    const FacilityState& facilities = FacilityState::Get();
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    double b = 3.0 - (FinanceState::Get().militaryRate - 1.0) * 1.25;
    if (Funded(facilities.academy)) b -= 1.0;
    if (Funded(facilities.temple)) b -= 1.0;
    if (fairy.flags[kFairyTrade]) b += 1.0;
    if (fairy.flags[kFairyDisruption]) b -= 1.0;
    return b;
}

double CapitalPressure() {
    const std::vector<Character*> politicians = CharacterMng::Get().CollectByRoleKind(kRolePolitician);
    const Character* pm = CentralOrgan::Get().primeMinister;
    const double w = Ability(pm) + BackbenchPush(politicians, kRegionCapital, Conduct(pm));
    return (AverageTerritoryPercent() - 50.0) / 10.0 + w + BasePressure();
}

double AreaPressure(const RegionOrgan& area) {
    const std::vector<Character*> politicians = CharacterMng::Get().CollectByRoleKind(kRolePolitician);
    const Character* pm = CentralOrgan::Get().primeMinister;
    const Character* governor = area.governor;
    const double k =
        Ability(pm) + Ability(governor) + BackbenchPush(politicians, area.RegionId(), Conduct(governor) + Conduct(pm));
    return (area.territoryPercent - 50.0) / 10.0 + k + BasePressure();
}

int DriftDevelopment(int development, double pressure) {
    if (pressure > 0.0) {
        const int r = platform::Draw(359);
        if (development * pressure / 20.0 > r) ++development;
    } else if (pressure < 0.0) {
        const int r = platform::Draw(359);
        if (development * -pressure / 20.0 > r) --development;
    }
    return std::max(development, kDevelopmentFloor);
}

}  // namespace economy

void CalcImportantParameter::fire() {
    RecomputeAllIdeologies();
    for (RegionOrgan* area : Areas()) area->RefreshTerritoryPercent();
    for (RegionOrgan* area : Areas()) area->RefreshStrategicAdvantage();
    RecomputeFairySentiment();
}

void CalcIncomeEvent::fire() {
    FinanceState& finance = FinanceState::Get();
    long long income = CentralOrgan::Get().development;
    for (const RegionOrgan* area : Areas()) income += area->development;
    finance.revenue = static_cast<int>(std::clamp<long long>(finance.revenue + income, INT_MIN, INT_MAX));
}

void CalcExpenseEvent::fire() {
    FinanceState& finance = FinanceState::Get();
    const ResearchMng& research = ResearchMng::Get();
    double treasury = finance.treasury - research.DailyDoctrineBudget();
    for (int storage = 0; storage < kTechnologyCount; ++storage) treasury -= research.DailyTechnologyBudget(storage);
    treasury -= finance.shares[6] / 100.0 * (finance.annualBudget / 360.0);
    for (const RegionOrgan* area : Areas())
        for (const auto& r : area->regiments) {
            const double upkeep = economy::UpkeepPerYear(*area, r->regimentClass) / 360.0;
            treasury -= r->rear == kRegimentRear ? upkeep / 2.0 : upkeep;
        }
    finance.treasury = treasury;
}

void DistributeYearBudget::tick() {
    if (WorldState::Get().day % 360 == kYearEndDay) fire();
}

void DistributeYearBudget::fire() {
    FinanceState& finance = FinanceState::Get();
    finance.treasury = finance.revenue * finance.militaryRate / 100.0 + finance.treasury;
    // A debt is carried into the new year, but the year's spending is never
    // negative: a negative budget would turn research and upkeep into income
    // and make the technologies lose points.
    finance.annualBudget = std::max(finance.treasury, 0.0);
    finance.revenue = 0;

    CentralOrgan& central = CentralOrgan::Get();
    MeasureGrowth(central.development, central.developmentLast, central.growth);
    for (RegionOrgan* area : Areas()) MeasureGrowth(area->development, area->developmentLast, area->growth);
}

void ChangeCircumstance::fire() {
    CentralOrgan& central = CentralOrgan::Get();
    central.development = economy::DriftDevelopment(central.development, economy::CapitalPressure());
    for (RegionOrgan* area : Areas())
        area->development = economy::DriftDevelopment(area->development, economy::AreaPressure(*area));
}
