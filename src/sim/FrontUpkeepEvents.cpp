/*
 * Keeps the three fronts running and carries out the orders that move regiments and officers. Rest
 * events restore command control and replace losses on both sides. ChangeResistance moves each
 * Demon front's strength by a pressure built from hostility, ideology shares and resting Demon
 * regiments, and the monster events choose Demon deployments and stances. Deployment changes are
 * not applied directly: AdvancingMonsterRegiment queues a ReplaceRegiment and marks the regiment
 * advanceScheduled, and only the order's fire moves it and clears the mark. Stance orders and
 * officer exchanges likewise act only when their queued event fires.
 */
#include "sim/FrontUpkeepEvents.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/Fields.h"

#include "sim/CommandsCommon.h"
#include "sim/EconomyEvents.h"
#include "sim/EventMng.h"
#include "sim/Reports.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/BinaryFile.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/DevilKingdomState.h"
#include "world/LatinNames.h"
#include "world/GameSetting.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// The Demon fronts that rest walks, in this order; each is also an index into the Demon strength
// entries.
constexpr int kFrontRegions[3] = {kRegionEast, kRegionWest, kRegionSouth};

// True while the regiment is in one of the six lists (not disbanded).
bool InService(const Regiment* r) { return r && FindRegiment(r->id) == r; }

// Recovered command, up to the full 10000.
void Recover(Regiment& r, int amount) {
    // A regiment already above 10000 is left as it is rather than cut down, and zero or negative
    // amounts change nothing.
    if (amount > 0 && r.commandControl <= 10000) r.commandControl = std::min(r.commandControl + amount, 10000);
}

// The officer factor times u is truncated, then multiplied by 30 in the rear or 5 at the front.
// Example: factor 0.8 and u 25 give 20, so 600 in the rear and 100 at the front.
int Rested(double factor, int u, int rear) {
    const int a = static_cast<int>(std::trunc(factor * u));
    return a * (rear == kRegimentRear ? 30 : 5);
}

// Cruelty hardens the Demon realm's resolve, mercy softens it.
double Cruelty(const Character* c, double step) {
    // Mercy is checked first, so a character with both traits counts as merciful.
    if (!c) return 0.0;
    if (c->HasTrait(kTraitMerciful)) return -step;
    if (c->HasTrait(kTraitCruel)) return step;
    return 0.0;
}

// Added to the base hostility; any difficulty not listed adds nothing.
double DifficultyHostility(int difficulty) {
    switch (difficulty) {
        case 1: return -3.0;  // 簡単
        case 2: return 3.0;   // 難しい
        case 3: return -7.0;  // すごく簡単
        case 4: return 7.0;   // すごく難しい
        default: return 0.0;
    }
}

// Each roll lowers development by one with a chance of chance in 100, never below
// economy::kDevelopmentFloor; zero or negative rolls do nothing.
void LowerDevelopment(int& development, int rolls, int chance) {
    for (int i = 0; i < rolls; ++i)
        if (platform::Draw(99) < chance) development = std::max(development - 1, economy::kDevelopmentFloor);
}

// e leaves r1 for r2 and s leaves r2 for r1; the last colonel of each
// officer list commands it afterwards.
void ExchangeOfficers(Character& e, Regiment& r1, Character& s, Regiment& r2) {
    // Each officer is removed before the other is added, and a departing commander loses the
    // command first, so RefreshCommander then picks from the settled lists.
    std::erase(r2.officers, s.id);
    if (r2.commander == &s) r2.commander = nullptr;
    s.role->AssignRegiment(r1.id);
    r1.officers.push_back(s.id);
    std::erase(r1.officers, e.id);
    if (r1.commander == &e) r1.commander = nullptr;
    e.role->AssignRegiment(r2.id);
    r2.officers.push_back(e.id);
    r1.RefreshCommander();
    r2.RefreshCommander();
}

// Draw(n) yields 0 to n, so this is a uniform pick over the list, and nullptr when the list is
// empty.
template <class T>
T* DrawFrom(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(platform::Draw(static_cast<int>(list.size()) - 1))];
}

}  // namespace

namespace frontupkeep {

// Returns the side a Demon regiment should stand on. Rule 1 always means the front; otherwise the
// regiment goes to the rear once front strength reaches its threshold, unless territoryPercent
// exceeds 50 plus a tenth of the excess, a check that rule 10 skips. Example: strength 300 and
// threshold 200 give t 10, so territory 65 keeps it at the front and 55 sends it to the rear.
int DemonDeployment(const Regiment& r, const RegionOrgan& area, int frontStrength) {
    int toRear;
    if (r.deploymentRule == 1) {
        toRear = kRegimentFront;
    } else {
        const int t = (frontStrength - r.deploymentThreshold) / 10;
        if (area.territoryPercent > t + 50 && r.deploymentRule != 10)
            toRear = kRegimentFront;
        else
            toRear = frontStrength >= r.deploymentThreshold ? kRegimentRear : kRegimentFront;
    }
    // Losses override the rule: above 5000 the regiment always goes to the rear, and a regiment
    // already in the rear with more than 1000 stays there instead of returning.
    if (r.loss > 5000)
        toRear = kRegimentRear;
    else if (toRear == kRegimentFront && r.rear == kRegimentRear && r.loss > 1000)
        toRear = kRegimentRear;
    return toRear;
}

// The base is 2, or 0 while the Fairy Kingdom disrupts the Demon realm, or 4 while it aids
// unification; disruption wins if both flags are set. The difficulty term is then added.
double BaseHostility() {
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    double h = 2.0;
    if (fairy.flags[kFairyDisruption])
        h = 0.0;
    else if (fairy.flags[kFairyUnification])
        h = 4.0;
    return h + DifficultyHostility(GameSetting::Get().difficulty);
}

double ResistancePressure(const RegionOrgan& area, double h) {
    // Example: an extermination share of 40, a moderate share of 50 and h of 2 give 2 + 2 - 0.5 =
    // 3.5.
    double o = area.AveragedShare(kIdeologyExtermination) / 20.0 + h - area.AveragedShare(kIdeologyModerate) / 100.0;
    for (const auto& r : DevilKingdomState::Get().Front(area.RegionId()))
        if (r->rear == kRegimentRear)
            o += r->commandControl / 10000.0 * r->rearWeight * (10000 - r->loss) / 10000.0;
    // Territory below 50 adds pressure and territory above 50 removes it: 30 adds 2, and 70
    // subtracts 2.
    return (50.0 - area.territoryPercent) / 10.0 + o;
}

}  // namespace frontupkeep

void RestCommandEvent::fire() {
    for (RegionOrgan* area : Areas()) {
        // Each area, and below it each Demon front, rests with its own 1-in-5 chance.
        if (platform::Draw(4) != 0) continue;
        const Character* front = area->frontCommander;
        // u is the front commander's effective command (1 without one), plus 3 for the
        // battle-command trait, plus the three-party judgement when all three posts are filled; it
        // is raised to at least 1 and then multiplied by 5.
        int u = front ? front->EffectiveCommand() : 1;
        if (front && front->HasTrait(kTraitBattleCommand)) u += 3;
        if (front && area->areaCommander && area->governor)
            u += CharacterMng::Get().ThreePartyJudgement(area->areaCommander, front, area->governor);
        u = std::max(u, 1) * 5;
        for (const auto& r : area->regiments) Recover(*r, Rested(r->KingdomOfficerQuality(), u, r->rear));
    }
    const DevilKingdomState& devil = DevilKingdomState::Get();
    for (int region : kFrontRegions) {
        if (platform::Draw(4) != 0) continue;
        const Character* leader = devil.FrontLeader(region);
        // The Demon side's u uses the leader's plain command, with no bonuses and no floor beyond
        // the leader's own value.
        const int u = (leader ? leader->command : 1) * 5;
        for (const auto& r : devil.Front(region)) Recover(*r, Rested(r->DemonOfficerQuality(), u, r->rear));
    }
}

void RestLossEvent::fire() {
    CentralOrgan& central = CentralOrgan::Get();
    for (RegionOrgan* area : Areas()) {
        const double peace = area->PeaceRatio();
        // Replacement capacity grows with area and central development and shrinks as the peace
        // ratio grows; a ratio of 0 or less allows none.
        const double r = peace > 0.0 ? (area->development / 24.0 + central.development / 24.0) / peace : 0.0;
        for (const auto& regiment : area->regiments) {
            if (regiment->loss < 0) continue;
            // Front regiments get a third. Example: area development 48, central 24 and peace 1.5
            // give r of 2, so a cap of 2 in the rear and 0 at the front.
            const int cap = static_cast<int>(std::trunc(regiment->rear == kRegimentRear ? r : r / 3.0));
            const int u = std::clamp(regiment->loss, 0, std::max(cap, 0));
            regiment->loss -= u;
            // Refilling the ranks draws men from the area and the capital.
            LowerDevelopment(area->development, u / 10, 6);
            LowerDevelopment(central.development, u / 10, 2);
            // The count of men replaced is passed on even when it is 0.
            CharacterMng::Get().ShiftIdeology(u);
        }
    }

    DevilKingdomState& devil = DevilKingdomState::Get();
    // (strength + 1000) / 2000 maps 1000 to 1 and -1000 to 0; strength[0] scales every front, and
    // each region's own entry scales its front.
    const double realm = (devil.strength[0] + 1000) / 2000.0;
    for (int region : kFrontRegions) {
        const Character* leader = devil.FrontLeader(region);
        const int x = leader ? leader->EffectiveStamina() : 1;
        const double front = (devil.strength[static_cast<size_t>(region)] + 1000) / 2000.0;
        const double scale = realm * front;
        for (const auto& regiment : devil.Front(region)) {
            if (regiment->loss < 0) continue;
            const int v = regiment->commander ? regiment->commander->EffectiveStamina() : 1;
            // Dividing by the scale makes weaker realms and fronts recover faster: (v + x) * 10 at
            // scale 1 and twice that at 0.5. A scale of 0 or below restores nothing, front
            // regiments get a third, and the clamp never takes loss below 0.
            int w = scale > 0.0 ? static_cast<int>(std::trunc((v + x) * 10 / scale)) : 0;
            if (regiment->rear == kRegimentFront) w /= 3;
            regiment->loss -= std::clamp(w, 0, regiment->loss);
        }
    }
}

void ChangeResistance::fire() {
    DevilKingdomState& devil = DevilKingdomState::Get();
    for (RegionOrgan* area : Areas()) {
        // Each area's resistance changes with a 1-in-4 chance.
        if (platform::Draw(3) != 0) continue;
        double h = frontupkeep::BaseHostility();

        Character* front = area->frontCommander;
        // The front commander's cruelty counts twice, at 0.3 and then 0.1, so a cruel one adds 0.4
        // in all and a merciful one removes 0.4.
        h += Cruelty(front, 0.3);
        // After a passing IntelligenceCheck, the front commander gains knowledge with a further
        // 1-in-4 roll and the area commander with a 1-in-6 roll.
        if (IntelligenceCheck() && platform::Draw(3) == 0 && front) front->AddKnowledge(2, 1);
        h += Cruelty(front, 0.1);
        if (IntelligenceCheck() && platform::Draw(5) == 0 && area->areaCommander)
            area->areaCommander->AddKnowledge(2, 1);
        // Only regiments at the front count; each found officer there adds 0.01 of cruelty or
        // mercy and may gain knowledge.
        for (const auto& r : area->regiments) {
            if (r->rear != kRegimentFront) continue;
            const std::vector<int> officers = r->officers;
            for (int officerId : officers) {
                Character* officer = WorldState::Get().FindCharacter(officerId);
                if (!officer) continue;
                h += Cruelty(officer, 0.01);
                if (IntelligenceCheck() && platform::Draw(3) == 0) officer->AddKnowledge(2, 1);
            }
        }

        const double p = frontupkeep::ResistancePressure(*area, h);
        int& s = devil.strength[static_cast<size_t>(area->RegionId())];
        // Pressure becomes a roll out of 360: positive pressure lowers strength by one with chance
        // s*p/25 in 360, and negative pressure raises it. Example: s of 100 and p of 3.5 give 14,
        // so 14 in 360.
        if (p > 0.0) {
            const int r = platform::Draw(359);
            if (r < s * p / 25.0) --s;
        } else if (p < 0.0) {
            const int r = platform::Draw(359);
            if (r < s * -p / 25.0) ++s;
        }
        // Applied after either branch, so the strength of every rolled front ends at 5 or more.
        s = std::max(s, 5);
    }
}

void AdvancingMonsterRegiment::fire() {
    DevilKingdomState& devil = DevilKingdomState::Get();
    for (RegionOrgan* area : Areas()) {
        // Each area's Demon front reconsiders its deployment with a 1-in-30 chance.
        if (platform::Draw(29) != 0) continue;
        const int region = area->RegionId();
        const int strength = devil.strength[static_cast<size_t>(region)];
        for (const auto& r : devil.Front(region)) {
            // A regiment with a queued move is skipped, so this event never gives one regiment a
            // second pending move.
            if (r->advanceScheduled) continue;
            const int toRear = frontupkeep::DemonDeployment(*r, *area, strength);
            if (toRear == r->rear) continue;
            ReplaceRegiment* move = EventMng::Get().Add<ReplaceRegiment>();
            move->setRegiment(r.get());
            move->setToRear(toRear);
            // The mark keeps the regiment out of later passes until the queued move fires and
            // clears it.
            r->advanceScheduled = true;
        }
    }
}

void ChangeMonsterStance::fire() {
    // Stances never change before day 180.
    if (WorldState::Get().day < 180) return;
    DevilKingdomState& devil = DevilKingdomState::Get();
    for (RegionOrgan* area : Areas()) {
        if (platform::Draw(29) != 0) continue;
        // Counts the battleRecord entries equal to 0: defence turns to attack below 3 and attack
        // to defence above 4, while 3 or 4 keeps the stance.
        const auto wins = std::count(area->battleRecord.begin(), area->battleRecord.end(), 0);
        int& stance = devil.frontStance[static_cast<size_t>(DevilKingdomState::FrontIndex(area->RegionId()))];
        if (stance == kStanceDefence && wins < 3)
            stance = kStanceAttack;
        else if (stance == kStanceAttack && wins > 4)
            stance = kStanceDefence;
    }
}

void ReplaceOfficer::fire() {
    for (RegionOrgan* area : Areas()) {
        const int count = static_cast<int>(area->regiments.size());
        Character* judge = area->areaCommander;
        // The area commander makes these exchanges; without one, nobody does.
        if (count < 2 || !judge) continue;
        // Draw(89) yields 0 to 89, so an exchange is tried with a chance of the judge's effective
        // command in 90, and every time at 90 or more.
        if (platform::Draw(89) >= judge->EffectiveCommand()) continue;

        Regiment& r1 = *area->regiments[static_cast<size_t>(platform::Draw(count - 1))];
        if (r1.officers.empty()) continue;
        const int eId = r1.officers[static_cast<size_t>(platform::Draw(static_cast<int>(r1.officers.size()) - 1))];
        Character* e = WorldState::Get().FindCharacter(eId);
        if (!e || !e->role || !e->role->TransferAllowed()) continue;
        const Regiment* own = e->AssignedRegiment();
        if (!own) continue;
        // A misplaced officer is moved anyway; a fitting one only when the
        // area commander, by his judgement and regard, lets him go.
        const bool movable = !e->HasAptitude(own->regimentClass) ||
                             platform::Draw(9) >= CharacterMng::Get().RelationSign(e, judge) + judge->EffectiveCommand();
        if (!movable) continue;

        std::vector<Regiment*> others;
        for (const auto& r : area->regiments)
            if (r.get() != &r1) others.push_back(r.get());
        // The area has at least two regiments, so others is never empty here.
        Regiment& r2 = *DrawFrom(others);
        // A regiment with a move pending is not drawn into an exchange.
        if (r2.advanceScheduled || r2.officers.empty()) continue;
        const int sId = r2.officers[static_cast<size_t>(platform::Draw(static_cast<int>(r2.officers.size()) - 1))];
        Character* s = WorldState::Get().FindCharacter(sId);
        if (!s || !s->role || s == e) continue;
        // The partner must share e's subtype and allow transfer, as e was already required to.
        if (s->SubType() == e->SubType() && s->role->TransferAllowed()) ExchangeOfficers(*e, r1, *s, r2);
    }
}

// ---- orders -------------------------------------------------------------------------------

void ReplaceRegiment::registered() {
    if (!regiment) return;
    // The destination is always the other side from where the regiment stands when the order is
    // registered.
    toRear = regiment->rear == kRegimentRear ? kRegimentFront : kRegimentRear;
    regiment->advanceScheduled = true;
}

void ReplaceRegiment::fire() {
    // A regiment disbanded on the march arrives nowhere.
    if (InService(regiment)) {
        regiment->advanceScheduled = false;
        regiment->rear = toRear;
        regiment->strategicAdvantage = 100;
        // The doctrines work only at the front: at rest a regiment shows its
        // bare row again, the values a load gives it back.
        if (toRear == kRegimentRear) regiment->ApplySpecRow(regiment->specIndex);
        const std::initializer_list<TrArg> moved = {{"place", Tr(LocationName(regiment))},
                                                    {"regiment", regiment->ShownName()}};
        Reports::Raise(0, toRear == kRegimentRear ? TrF("{place}の{regiment}が後方に下がりました。", moved)
                                                  : TrF("{place}の{regiment}が前線に移動しました。", moved));
        EventMng::Get().AddMessage(TrF("{place}の連隊が移動しました", moved));
    }
    PostOwnRemoval();
}

void ReplaceRegiment::describe(std::vector<DescribeLine>& lines) const {
    if (!regiment) return;
    const std::initializer_list<TrArg> moving = {{"regiment", regiment->ShownName()}};
    lines.push_back({regiment->rear == kRegimentFront  ? TrF("{regiment}が後方へ移動します", moving)
                     : regiment->rear == kRegimentRear ? TrF("{regiment}が前線へ移動します", moving)
                                                       : TrF("{regiment}が移動します", moving),
                     NeutralColor()});
}

void ReplaceRegiment::moreFields(FieldVisitor& v) {
    // Ids of disbanded regiments are handed out again: such a regiment is
    // written as 0, which names none, so a reload cannot move a newer one.
    std::int32_t id = InService(regiment) ? regiment->id : 0;
    v("regiment", id, Range{0, kIdMax});
    v("to_rear", toRear);
    // fire and describe both accept a null regiment: fire then only removes itself, and describe
    // adds no line.
    if (v.Loads()) regiment = id != 0 ? FindRegiment(id) : nullptr;
}

void AreaStanceOrder::registered() {
    // Marks the area as having a stance change pending; fire clears the mark only once no other
    // unfired order for the same area remains.
    if (area) area->stancePending = true;
}

void AreaStanceOrder::fire() {
    if (area) {
        area->stance = stance_;
        // Two choices answered on one day may both order the area's stance;
        // the mark stands until the last of them has fired.
        const std::vector<std::int32_t>& fired = EventMng::Get().removals;
        bool another = false;
        EventMng::Get().ForEach([&](const Event& e) {
            const auto* order = dynamic_cast<const AreaStanceOrder*>(&e);
            if (order && order != this && order->area == area &&
                std::find(fired.begin(), fired.end(), order->id) == fired.end())
                another = true;
        });
        area->stancePending = another;
    }
    PostOwnRemoval();
}

void AreaStanceOrder::describe(std::vector<DescribeLine>& lines) const {
    lines.push_back(
        {stance_ == kStanceAttack ? Tr("方面軍に積極的な攻撃を命じます") : Tr("方面軍に防御優先を命じます"), NeutralColor()});
}

// The file holds the area's save index; the dump shows its region id.
void AreaStanceOrder::moreFields(FieldVisitor& v) {
    if (v.Saves())
        commands::AreaField(v, "area", area);
    else
        v.Shown("area", area ? area->RegionId() : -1);
}

AdvancingTactics::AdvancingTactics() : AreaStanceOrder(kStanceAttack) {
    Setup(kTypeId, 0, 6);
    cost_ = 20;
}

DefendingTactics::DefendingTactics() : AreaStanceOrder(kStanceDefence) {
    Setup(kTypeId, 0, 6);
    cost_ = 20;
}

void ForceReplaceOfficer::fire() {
    Character* x = officer;
    // A dead officer, or one with no area or no regiment, leaves the order nothing to do but
    // remove itself.
    RegionOrgan* area = x && !x->HasTrait(kTraitDead) ? AreaOf(x->region) : nullptr;
    Regiment* r1 = x ? x->AssignedRegiment() : nullptr;
    if (area && r1) {
        std::vector<Regiment*> others;
        for (const auto& r : area->regiments)
            if (r.get() != r1) others.push_back(r.get());
        if (Regiment* r2 = DrawFrom(others)) {
            std::vector<Character*> sameRank;
            for (int officerId : r2->officers) {
                Character* c = WorldState::Get().FindCharacter(officerId);
                // Candidates are the partner regiment's other officers who have a role and share
                // x's subtype; transfer permission is not checked here.
                if (c && c->role && c != x && c->SubType() == x->SubType()) sameRank.push_back(c);
            }
            if (Character* s = DrawFrom(sameRank)) {
                // A partner barred from transfer is exchanged anyway, and the bar is then lifted
                // with a message saying so.
                const bool wasAllowed = s->role->TransferAllowed();
                ExchangeOfficers(*x, *r1, *s, *r2);
                if (!wasAllowed) {
                    s->role->SetTransferAllowed(true);
                    EventMng::Get().AddMessage(Tr("士官の移動禁止を解除しました"));
                }
            }
        }
    }
    PostOwnRemoval();
}

void ForceReplaceOfficer::describe(std::vector<DescribeLine>& lines) const {
    if (officer)
        lines.push_back({TrF("{name}を別な連隊の士官と交代させます", {{"name", ShownFullName(*officer)}}), NeutralColor()});
}

// The officer is picked again when the command fires; only the dump shows him.
void ForceReplaceOfficer::moreFields(FieldVisitor& v) { v.Shown("character", IdOf(officer)); }
