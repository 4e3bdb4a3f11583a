/*
 * A battle in one area between the kingdom's front regiments and the demon regiments at its front
 * is fought by BattleMng::Fight. Fight picks the engaged officers with Engage, resets command,
 * fixes each regiment's lead multiplier, and runs turns of magic, shooting and melee. In each
 * phase, Attack queues CombatDamageEffects for both sides before ApplyPending applies them, so
 * both sides strike from the state at the start of the phase. The result then changes territory,
 * war tallies, officer knowledge and casualties, through TakeDamage and CasualtyCheck for single
 * hits and single officers. The regiment lists, the pending effects and the engaged officers are
 * members, cleared at the start of each Fight. BattleMng::Of picks one of GameState's three
 * managers by scale.
 */
#include "sim/Battle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "sim/EventMng.h"
#include "sim/GameState.h"
#include "sim/LifeCycleEvents.h"
#include "sim/Reports.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldState.h"

namespace {

// Values damaged by hand or by a file could overflow a product; they are
// held at the limits of an int instead of wrapping.
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
int Trunc(double v) {
    // NaN becomes 0, and values beyond an int are held at its limits.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Callers pass only non-empty lists.
double MeanRating(const std::vector<Character*>& officers, int regimentClass) {
    double sum = 0.0;
    for (const Character* c : officers) sum += c->CommandRating(regimentClass);
    return sum / static_cast<double>(officers.size());
}

// Up to `count` of the candidates, drawn uniformly without repeating one.
std::vector<Character*> DrawOfficers(std::vector<Character*> candidates, size_t count) {
    std::vector<Character*> chosen;
    while (chosen.size() < count && !candidates.empty()) {
        const auto i = static_cast<size_t>(platform::Draw(static_cast<int>(candidates.size()) - 1));
        chosen.push_back(candidates[i]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return chosen;
}

// 10000 is full command.
double CommandFactor(const Regiment& r) { return r.currentCommand / 10000.0; }
// A loss of 2500 leaves a freshness of 0.75.
double Freshness(const Regiment& r) { return (10000 - r.loss) / 10000.0; }

// The blow a regiment strikes with attack value a before it is spread over
// the enemy; melee leans twice on the command left.
int BaseDamage(const Regiment& r, int attack, double multiplier, bool melee) {
    const double command = melee ? CommandFactor(r) * CommandFactor(r) : CommandFactor(r);
    const int led = Trunc(multiplier * attack);
    // Command 8000 in melee gives 0.64. With multiplier 1.2 and attack 50, led is 60. A loss of
    // 2000 and an advantage of 100 then give trunc(0.8 × 0.64 × 60) = 30.
    return Trunc(Freshness(r) * (command * led) * r.strategicAdvantage / 100.0);
}

// Who closes with the enemy: only the side fresher in leadership, command
// and numbers comes to melee.
double MeleePower(const Regiment& r, double multiplier) {
    return multiplier * CommandFactor(r) * CommandFactor(r) * Freshness(r) * r.strategicAdvantage / 100.0;
}

// Generals are named by region and other officers by their regiment; with no regiment the name is
// empty.
std::string PlaceOf(const Character& x) {
    if (x.SubType() == kRankGeneral) return x.RegionName();
    const Regiment* r = x.AssignedRegiment();
    return r ? r->ShownName() : std::string();
}

}  // namespace

void CombatDamageEffect::Execute() {
    // A queued effect missing any part does nothing.
    if (source && target && counter) TakeDamage(*target, amount, *counter, *source);
}

void TakeDamage(Regiment& target, int amount, int& counter, Regiment& source) {
    // Each barrier level is worth the barrier value the researched doctrines
    // give it (10 without them).
    const int cover = target.defenceRate + ResearchMng::Get().barrierValuePerLevel * target.barrierLevel;
    // With cover 40 and a draw of 25, 75 % goes through: 200 becomes 150, or 300 if the source
    // doubles. A doubling target takes the hit unreduced.
    const int c = platform::Draw(cover);
    const double x = target.doubling ? 1.0 : std::clamp((100.0 - c) / 100.0, 0.0, 1.0);
    long long e = Trunc(amount * x);
    if (source.doubling) e *= 2;
    // A negative amount does no harm and is never turned into a gain.
    const int d = e < 0 ? 0 : ClampToInt(e);
    target.currentCommand = std::max(target.currentCommand - d, 0);
    counter = ClampToInt(static_cast<long long>(counter) + d);
    // Every 10 points of damage add 1 to the target's loss, capped at 10000, and 1 to the source's
    // results.
    target.loss = std::min(target.loss + d / 10, 10000);
    source.totalResult = ClampToInt(static_cast<long long>(source.totalResult) + d / 10);
    source.lastResult = ClampToInt(static_cast<long long>(source.lastResult) + d / 10);
}

void CasualtyCheck(Character& x, double risk) {
    const int c = platform::Draw(99);
    int d = x.EffectiveStamina() + 25;
    switch (x.SubType()) {
        case kRankGeneral: d += 3; break;
        case kRankColonel: d += 2; break;
        case kRankLieutenantColonel:
        case kRankMajor: d += 1; break;
        default: break;
    }
    if (x.HasTrait(kTraitRobust)) d += 5;
    if (x.HasTrait(kTraitReckless))
        d -= 3;
    else if (x.HasTrait(kTraitTimid))
        d += 3;
    // risk comes from loss / 100. At loss 9000 the risk is 90; a captain with stamina 5 and no
    // traits has d = 30, so draws below 60 (60 in 100) hurt him.
    if (!(c < risk - d)) return;

    // A margin under 10 (a draw of 55 gives 5) only wounds. A larger margin (a draw of 20 gives
    // 40), or any hit on an officer who is already gravely wounded, kills.
    if (risk - c - d < 10 && !x.HasTrait(kTraitGraveWound)) {
        EventMng::Get().Add<CharacterWoundEvent>()->setCharacter(&x);
        return;
    }

    // Read before the removal: a fallen officer no longer has a regiment or
    // a post to be named by.
    const std::string body = TrF("{place}の{title}が戦死しました。", {{"place", PlaceOf(x)}, {"title", x.Title()}});
    const bool reported = IntelligenceCheck() || x.IsKnown(0);
    if (reported) {
        ReportRequest report;
        report.widthType = 1;
        report.body = body;
        report.portraits = {&x};
        Reports::Raise(report);
        EventMng::Get().AddMessage(Tr("士官が戦死しました"));
    }
    // Deaths are tallied whether or not they are reported.
    WarTally& tally = CurrentWarTally();
    ++tally.officersKilled;
    if (x.PostOf() == kPostFrontCommander) ++tally.frontCommandersKilled;
    x.SetTrait(kTraitDead);
    x.RemoveFromPlay();
}

double TerrainMobility(int terrain, int mobility) {
    switch (terrain) {
        case kTerrainMountain:
        // This is integer division: mobility 10 becomes 3. Forest and river divide by 1.5, giving
        // 6.67.
        case kTerrainSwamp: return mobility / 3;
        case kTerrainForest:
        case kTerrainRiver: return mobility / 1.5;
        default: return mobility;
    }
}

double OfficerMultiplier(const Regiment& r, const Character* sideLeader, const std::vector<Character*>& fieldOfficers,
                         const std::vector<Character*>& captains) {
    double sum = 0.0;
    int terms = 0;
    if (sideLeader) {
        sum += sideLeader->CommandRating(r.regimentClass);
        ++terms;
    }
    if (r.commander) {
        sum += r.commander->CommandRating(r.regimentClass);
        ++terms;
    }
    if (!fieldOfficers.empty()) {
        sum += MeanRating(fieldOfficers, r.regimentClass);
        ++terms;
    }
    if (!captains.empty()) {
        sum += MeanRating(captains, r.regimentClass);
        ++terms;
    }
    // Nobody to lead it: the regiment fights at its plain strength.
    return terms ? sum / terms / 5.0 : 1.0;
}

void BattleMng::Count(bool walkover) const {
    WarTally& tally = CurrentWarTally();
    // In a walkover the side left alone wins. Otherwise damage decides, and equal damage counts as
    // neither a win nor a loss.
    const bool won = walkover ? demon.empty() : kingdomDamage > demonDamage;
    const bool lost = walkover ? kingdom.empty() : kingdomDamage < demonDamage;
    if (won) ++tally.won[static_cast<size_t>(scale_)];
    if (lost) ++tally.lost[static_cast<size_t>(scale_)];
    if (walkover) return;
    tally.kingdomDamage += kingdomDamage;
    tally.demonDamage += demonDamage;
    tally.kingdomRegimentBattles += static_cast<std::int32_t>(kingdom.size());
    tally.demonRegimentBattles += static_cast<std::int32_t>(demon.size());
}

BattleMng& BattleMng::Of(int scale) {
    GameState& game = GameState::Current();
    switch (scale) {
        case kBattleLarge: return game.largeBattle;
        case kBattleMedium: return game.mediumBattle;
        // Any unknown scale is treated as small.
        default: return game.smallBattle;
    }
}

int BattleMng::TurnsOf(int scale) {
    switch (scale) {
        case kBattleLarge: return 75;
        case kBattleMedium: return 15;
        default: return 3;
    }
}

void BattleMng::Engage(Regiment& r, Engaged& engaged) {
    Character* colonel = nullptr;
    std::vector<Character*> field, captains;
    for (int officerId : r.officers) {
        Character* c = WorldState::Get().FindCharacter(officerId);
        if (!c) continue;
        switch (c->SubType()) {
            case kRankColonel: colonel = c; break;
            case kRankLieutenantColonel:
            case kRankMajor: field.push_back(c); break;
            case kRankCaptain: captains.push_back(c); break;
            default: break;
        }
    }
    // The last colonel in the list commands, as everywhere; without one the
    // regiment has no commander in this fight.
    r.commander = colonel;
    const bool large = scale_ == kBattleLarge;
    // Large battles use every field officer and captain. Medium ones draw 1 field officer and 3
    // captains, and small ones 1 of each. The colonel is not among the engaged officers.
    engaged.fieldOfficers = large ? field : DrawOfficers(field, 1);
    const size_t captainCount = scale_ == kBattleSmall ? 1 : 3;
    engaged.captains = large ? captains : DrawOfficers(captains, captainCount);
    r.engagedOfficers = engaged.fieldOfficers;
    r.engagedOfficers.insert(r.engagedOfficers.end(), engaged.captains.begin(), engaged.captains.end());
}

void BattleMng::Attack(Phase phase, const std::vector<Regiment*>& attackers, const std::vector<double>& multipliers,
                       const std::vector<Regiment*>& defenders, const std::vector<double>& defenderMultipliers,
                       int& counter) {
    const int n = static_cast<int>(defenders.size());
    if (n == 0) return;
    for (size_t i = 0; i < attackers.size(); ++i) {
        Regiment& r = *attackers[i];
        const int attack = phase == kMagic ? r.magic : phase == kShooting ? r.shooting : r.melee;
        // Regiments with no value in this phase strike nothing.
        if (attack <= 0) continue;
        const int base = BaseDamage(r, attack, multipliers[i], phase == kMelee);
        for (size_t j = 0; j < defenders.size(); ++j) {
            Regiment& t = *defenders[j];
            int amount = 0;
            if (phase == kMagic) {
                // Magic finds slow targets best; a target that cannot move at
                // all takes it double.
                const double reach = TerrainMobility(terrain_, t.mobility) + 15.0;
                // On plain ground, mobility 10 gives reach 25 and factor 1, and mobility 35 gives
                // 0.5. Each defender's share is divided by the number of defenders before the
                // draw.
                const double f = t.mobility == 0 || reach <= 0.0 ? 2.0 : 25.0 / reach;
                amount = platform::Draw(Trunc(terrainFactor_ * Trunc(base * f) * t.exposure) / n);
            } else if (phase == kShooting) {
                amount = platform::Draw(Trunc(terrainFactor_ * base * t.exposure) / n);
            } else {
                // An attacker closes only with a defender whose melee power, scaled by the terrain
                // factor, is below its own. The damage is the drawn blow minus the drawn reply.
                if (!(MeleePower(r, multipliers[i]) > MeleePower(t, defenderMultipliers[j]) * terrainFactor_)) continue;
                const int counterBase = BaseDamage(t, t.melee, defenderMultipliers[j], true);
                const int struck = platform::Draw(base / n);
                const int returned = platform::Draw(counterBase / n);
                amount = platform::Draw(struck - returned);
            }
            pending.emplace_back(&r, &t, amount, &counter);
        }
    }
}

void BattleMng::ApplyPending() {
    // Applied only after both sides have queued, so neither side's losses weaken its strikes in
    // the same phase.
    for (CombatDamageEffect& effect : pending) effect.Execute();
    pending.clear();
}

bool BattleMng::SettleTerritory(RegionOrgan& area) {
    const bool noKingdom = kingdom.empty();
    const bool noDemon = demon.empty();
    const bool blitz = area.doctrine == 12;  // 電撃戦
    // Small battles move territory points directly, and the doctrine numbered 12 doubles the
    // gains. Medium and large battles go through RecordBattleResult. A side with nothing at the
    // front makes it a walkover, and true is returned.
    if (scale_ == kBattleSmall) {
        if (noKingdom) {
            area.territory = std::max(area.territory - 20, 0);
            return true;
        }
        if (noDemon) {
            area.territory = std::min(area.territory + (blitz ? 40 : 20), kTerritoryMax);
            return true;
        }
        if (kingdomDamage > demonDamage)
            area.territory = std::min(area.territory + (blitz ? 20 : 10), kTerritoryMax);
        else if (kingdomDamage < demonDamage)
            area.territory = std::max(area.territory - 10, 0);
        return false;
    }
    const int change = scale_ == kBattleLarge ? 250 : 50;
    const int walkover = scale_ == kBattleLarge ? 500 : 100;
    if (noDemon) {
        area.RecordBattleResult(1, 0, walkover, scale_);
        return true;
    }
    if (noKingdom) {
        area.RecordBattleResult(0, 1, walkover, scale_);
        return true;
    }
    area.RecordBattleResult(kingdomDamage, demonDamage, change, scale_);
    return false;
}

void BattleMng::Train(RegionOrgan& area) {
    // The front commander learns 25, 9 or 1 by scale, and every other engaged officer learns 1.
    const int lesson = scale_ == kBattleLarge ? 25 : scale_ == kBattleMedium ? 9 : 1;
    if (area.frontCommander) area.frontCommander->AddKnowledge(3, lesson);
    for (size_t i = 0; i < kingdom.size(); ++i) {
        if (Character* commander = kingdom[i]->commander) commander->AddKnowledge(3, 1);
        for (Character* c : engaged_[i].fieldOfficers) c->AddKnowledge(3, 1);
        for (Character* c : engaged_[i].captains) c->AddKnowledge(3, 1);
    }
}

void BattleMng::Casualties(RegionOrgan& area) {
    // The commanders are fixed now: a death below refills posts and may
    // promote somebody, who must not be checked in a second role.
    std::vector<Character*> commanders;
    for (Regiment* r : kingdom) commanders.push_back(r->commander);
    double lossSum = 0.0;
    for (size_t i = 0; i < kingdom.size(); ++i) {
        const double risk = kingdom[i]->loss / 100.0;
        lossSum += risk;
        auto check = [risk](Character* c) {
            if (c && !c->HasTrait(kTraitDead)) CasualtyCheck(*c, risk);
        };
        for (Character* c : engaged_[i].captains) check(c);
        for (Character* c : engaged_[i].fieldOfficers) check(c);
        check(commanders[i]);
    }
    Character* front = area.frontCommander;
    // The front commander is checked at the mean risk of the kingdom's regiments.
    if (front && !kingdom.empty() && !front->HasTrait(kTraitDead))
        CasualtyCheck(*front, lossSum / static_cast<double>(kingdom.size()));
}

bool BattleMng::Fight(RegionOrgan& area, Character* frontLeader) {
    kingdom.clear();
    demon.clear();
    pending.clear();
    engaged_.clear();
    for (const auto& r : area.regiments)
        if (r->rear == kRegimentFront) {
            r->ApplyKingdomSpec();
            r->lastResult = 0;
            kingdom.push_back(r.get());
        }
    DevilKingdomState::Get().CollectFrontRegiments(area.RegionId(), demon);
    // Returns false only when neither side has a regiment at the front.
    if (kingdom.empty() && demon.empty()) return false;

    terrain_ = area.terrain;
    terrainFactor_ = area.TerrainFactor();
    engaged_.resize(kingdom.size());
    for (size_t i = 0; i < kingdom.size(); ++i) Engage(*kingdom[i], engaged_[i]);
    // Barriers are raised only in a defensive stance.
    if (area.stance == kStanceDefence)
        for (Regiment* r : kingdom) r->barrierLevel = ResearchMng::Get().BarrierLevel();
    // Each fight starts at full command control.
    for (Regiment* r : kingdom) r->currentCommand = r->commandControl;
    for (Regiment* r : demon) r->currentCommand = r->commandControl;
    ResearchMng::Get().ApplyDoctrineEffects(area, kingdom);

    // Nobody is wounded or promoted during the turns, so how well each
    // regiment is led holds for the whole fight.
    std::vector<double> kingdomLead, demonLead;
    for (size_t i = 0; i < kingdom.size(); ++i)
        kingdomLead.push_back(OfficerMultiplier(*kingdom[i], area.frontCommander, engaged_[i].fieldOfficers,
                                                engaged_[i].captains));
    for (Regiment* r : demon) demonLead.push_back(OfficerMultiplier(*r, frontLeader, {}, {}));

    kingdomDamage = demonDamage = 0;
    const int turns = TurnsOf(scale_);
    for (int turn = 0; turn < turns; ++turn)
        for (Phase phase : {kMagic, kShooting, kMelee}) {
            Attack(phase, kingdom, kingdomLead, demon, demonLead, kingdomDamage);
            Attack(phase, demon, demonLead, kingdom, kingdomLead, demonDamage);
            ApplyPending();
        }

    // Half of what a battle costs in command is lost for good, the rest
    // comes back with rest.
    for (auto* side : {&kingdom, &demon})
        for (Regiment* r : *side) r->commandControl -= (r->commandControl - r->currentCommand) / 2;

    const bool walkover = SettleTerritory(area);
    Count(walkover);
    // A walkover gives no training, no battle count and no casualty checks.
    if (walkover) return true;
    Train(area);
    for (auto* side : {&kingdom, &demon})
        for (Regiment* r : *side) {
            r->battles += turns;
            // Integer division: 95 points over 15 turns give an average of 6.
            r->lastAverage = r->lastResult / turns;
        }
    Casualties(area);
    return true;
}
