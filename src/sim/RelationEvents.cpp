/*
 * Runs the kingdom's social life: random pairs meet and update their relation, the intelligence
 * budget buys chances to learn about people, the marshal's influence and fame move, and each year
 * ideologies and friendliness drift. Most steps compare a weight with a random draw, so a weight
 * of w against Draw(99) (0..99) passes about w times in 100. RegistChangeThinkingEvent changes no
 * ideology itself. It queues one ChangeThinkingEvent per chosen person, each with its own random
 * period. That event sets the ideology, announces it if the person is known and removes itself.
 */
#include "sim/RelationEvents.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sim/EventMng.h"
#include "sim/GameUi.h"
#include "sim/LifeCycleEvents.h"
#include "sim/Reports.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/RegionOrgan.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

bool LeftPlay(const Character& c) { return c.HasLeft(); }

// Any entry of the kingdom list can come back, including people who have left play; the list must
// not be empty.
Character* PickKingdomPerson() {
    CharacterList& kingdom = WorldState::Get().kingdom;
    const int k = platform::Draw(static_cast<int>(kingdom.size()) - 1);
    return kingdom[static_cast<size_t>(k)].get();
}

// One try of the intelligence service on a random person: the famous and
// the old are easier to observe, and what is already known is not learnt.
void GatherOnce() {
    Character* x = PickKingdomPerson();
    const int r = platform::Draw(99);
    // A person with fame 30 and age 40 is observed when the draw is at most 70, about 71 times in
    // 100; a sum of 99 or more always passes. The sum is widened so large values cannot overflow.
    if (static_cast<long long>(x->fame) + x->age < r) return;
    std::vector<int> unknown;
    for (int i = 0; i < kKnowledgeCount; ++i)
        if (x->knowledge[static_cast<size_t>(i)] < kKnowledgeKnown) unknown.push_back(i);
    if (unknown.empty()) return;
    const int j = platform::Draw(static_cast<int>(unknown.size()) - 1);
    x->RaiseKnowledge(unknown[static_cast<size_t>(j)]);
}

// Sum of one ideology's share over the capital and the areas that a person
// of `region` feels: all three areas from the capital, the own one elsewhere.
double ShareFelt(int region, int ideology) {
    const size_t i = static_cast<size_t>(ideology);
    double sum = CentralOrgan::Get().ideologyShares[i];
    if (region == kRegionCapital) {
        for (const RegionOrgan* area : Areas()) sum += area->ideologyShares[i];
    } else if (const RegionOrgan* area = AreaOf(region)) {
        sum += area->ideologyShares[i];
    }
    return sum;
}

}  // namespace

void SetRelationEvent::fire() {
    // A pair that draws the same person twice is skipped, so a day can make fewer updates than the
    // pair count.
    const int pairs = DailyPairCount(WorldState::Get().kingdom.size());
    for (int i = 0; i < pairs; ++i) {
        Character* a = PickKingdomPerson();
        Character* b = PickKingdomPerson();
        if (a != b) CharacterMng::Get().UpdateRelation(a, b, 0);
    }
}

void ChatchPersonalInfoEvent::fire() {
    if (WorldState::Get().kingdom.empty()) return;
    const FinanceState& finance = FinanceState::Get();
    // Share 6 is a percentage of the annual budget, spread over a 360-day year. With 5 percent of
    // 15120 the day gets 2.1: two whole tries, plus a third when the draw is 0..9, 10 times in
    // 100.
    double spending = finance.shares[6] / 100.0 * finance.annualBudget / 360.0;
    // A budget beyond reason must not hang the day; nor may NaN pass as work.
    if (!std::isfinite(spending)) spending = 0.0;
    spending = std::clamp(spending, 0.0, 1e6);
    const double whole = std::trunc(spending);
    for (long attempt = 0; attempt < static_cast<long>(whole); ++attempt) GatherOnce();
    if ((spending - whole) * 100.0 > platform::Draw(99)) GatherOnce();
}

void IncreaseFloorEvent::fire() {
    MarshalState& marshal = MarshalState::Get();
    // With fame 0 this adds about 0.09 a day; with fame 1000 it adds 1.0.
    marshal.influence += (marshal.fame + 100) / 1100.0;
}

void GetMarshalFame::fire() {
    MarshalState& marshal = MarshalState::Get();
    const double x = AverageTerritoryPercent();
    // At 50 percent territory the weight is 12, so draws 0..11 of 0..359 pass: 12 in 360, about
    // once a month.
    if (x / 50.0 * 12.0 > platform::Draw(359)) ++marshal.fame;
    if (x < 40.0) {
        // A chance of 1 in truncate(x / 2); certain below 4 (a draw in 0..-1 gives 0).
        const int t = static_cast<int>(std::trunc(x * -0.5));
        // At x = 30, t is -15 and the draw runs over 0..14, so fame is lost 1 time in 15.
        if (platform::Draw(-1 - t) == 0) --marshal.fame;
    }
    const double treasury = FinanceState::Get().treasury;
    // A debt of 5000 loses a point when the draw is below 5000, 1 in 20 days; a debt of 100000 or
    // more always does.
    if (treasury < 0.0 && -treasury > platform::Draw(99999)) --marshal.fame;
}

void RegistChangeThinkingEvent::fire() {
    CharacterList& kingdom = WorldState::Get().kingdom;
    for (size_t i = 0; i < kingdom.size(); ++i) {
        Character& x = *kingdom[i];
        double weight = 0.0;
        int next = 0;
        // Extremists and pacifists move with weight 100 against 0..9999, once in 100 years on
        // average. A warlike person with pacifism felt at three times extermination gets 300 - 150
        // = 150, a 1.5 percent yearly chance. At 1.5 times or less the weight is at most 0 and
        // nobody turns.
        switch (x.ideology) {
            case kIdeologyExtermination:
                weight = 100.0;
                next = kIdeologyWarlike;
                break;
            case kIdeologyPacifism:
                weight = 100.0;
                next = kIdeologyModerate;
                break;
            case kIdeologyWarlike: {
                double e = ShareFelt(x.region, kIdeologyExtermination);
                // A zero extermination share counts as 1, so the division always has a nonzero
                // divisor.
                if (e == 0.0) e = 1.0;
                const double f = ShareFelt(x.region, kIdeologyPacifism);
                weight = f / e * 100.0 - 150.0;
                next = kIdeologyExtermination;
                break;
            }
            default:
                continue;  // the moderate keep their views
        }
        if (weight > platform::Draw(9999)) {
            ChangeThinkingEvent* change = EventMng::Get().Add<ChangeThinkingEvent>();
            change->setCharacter(&x);
            change->setIdeology(next);
            // Each queued change gets its own random period, so the changes do not all land
            // together.
            change->period = platform::Draw(359);
        }
    }
}

void ChangeThinkingEvent::fire() {
    // The removal is posted before the early return below, so the event leaves whether or not it
    // changes anything.
    PostOwnRemoval();
    Character* x = character;
    // A person already holding the ideology is neither changed nor reported.
    if (!x || LeftPlay(*x) || x->ideology == ideology) return;
    x->ideology = ideology;
    // Only people known in entry 0 are announced; others change silently, but the windows are
    // refreshed either way.
    if (x->IsKnown(0)) {
        const std::initializer_list<TrArg> change = {{"region", Tr(x->RegionName())},
                                                     {"title", Tr(x->Title())},
                                                     {"relation", Tr(Character::IdeologyNameOf(ideology))}};
        ReportRequest request;
        request.widthType = 1;
        request.body = TrF("{region}の{title}が、{relation}になりました。", change);
        request.portraits = {x};
        Reports::Raise(request);
        EventMng::Get().AddMessage(TrF("{title}が{relation}になりました", change));
    }
    GameUi::Get().RefreshWindows();
}

void AutoChangeFriendly::fire() {
    const double territory = AverageTerritoryPercent();
    const double growth = CentralOrgan::AverageGrowth();
    CharacterList& kingdom = WorldState::Get().kingdom;
    for (size_t i = 0; i < kingdom.size(); ++i) {
        Character& x = *kingdom[i];
        if (LeftPlay(x)) continue;
        double d = 0.0;
        double k = 0.0;
        switch (x.ideology) {
            // Here d is the distance of the kingdom's state from what pleases the camp, and k
            // scales it into a chance out of 100.
            case kIdeologyExtermination: d = territory - 53.0; k = 10.0; break;
            case kIdeologyPacifism: d = growth - 2.0; k = 30.0; break;
            case kIdeologyModerate: d = growth - 1.0; k = 30.0; break;
            case kIdeologyWarlike: d = territory - 50.0; k = 10.0; break;
            default: continue;
        }
        if (d == 0.0) continue;
        // A warlike person at 56 percent territory has d = 6 and weight 60, so friendliness gains
        // 1 in 60 draws out of 100. A pacifist at growth 1.5 has d = -0.5 and weight 15, so it
        // loses 1 in 15 of 100. The result stays in 0..100.
        if (std::abs(d) * k > platform::Draw(99))
            x.friendlinessBase = std::clamp(x.friendlinessBase + (d > 0.0 ? 1 : -1), 0, 100);
    }
}
