/*
 * Turns research points into technology levels and spec-table rows, funds and runs the daily
 * technology and doctrine research, decides which doctrines a general may propose, and applies
 * doctrine bonuses to regiments. The technology points, doctrine progress, the doctrine under
 * research and its researcher live on the manager, which belongs to the current GameWorld. A
 * technology research day lets the director and then each matching investigator in list order
 * scale one shared amount. That amount, damped by 0.7 per level already reached, is added to the
 * points. Doctrine effects multiply a regiment's current values, so they expect stats freshly
 * reset from the spec row.
 */
#include "world/ResearchMng.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/GameExit.h"
#include "world/GameWorld.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

// Subject to storage: infantry, cavalry and barrier keep their order, but subject 4 (magic troops)
// maps to storage 2 and subject 3 (summon) to storage 3. An unknown subject gives -1, which
// LevelOfStorage treats as level 0.
int StorageOfSubject(int subject) {
    switch (subject) {
        case kSubjectInfantry: return kStoreInfantry;
        case kSubjectCavalry: return kStoreCavalry;
        case kSubjectMagicTroops: return kStoreMagicTroops;
        case kSubjectSummon: return kStoreSummon;
        case kSubjectBarrier: return kStoreBarrier;
        default: return -1;
    }
}

// The exact inverse of StorageOfSubject; -1 for any storage outside 0..4.
int SubjectOfStorage(int storage) {
    switch (storage) {
        case kStoreInfantry: return kSubjectInfantry;
        case kStoreCavalry: return kSubjectCavalry;
        case kStoreMagicTroops: return kSubjectMagicTroops;
        case kStoreSummon: return kSubjectSummon;
        case kStoreBarrier: return kSubjectBarrier;
        default: return -1;
    }
}

// Barrier has no regiment class, so only classes 1..4 get a storage; everything else is -1.
int StorageOfClass(int regimentClass) {
    switch (regimentClass) {
        case kClassInfantry: return kStoreInfantry;
        case kClassCavalry: return kStoreCavalry;
        case kClassMagicTroops: return kStoreMagicTroops;
        case kClassSummon: return kStoreSummon;
        default: return -1;
    }
}

ResearchMng& ResearchMng::Get() { return GameWorld::Current().research; }

// An out-of-range storage, including the -1 of a failed conversion, reads as level 0 rather than
// indexing past the array.
int ResearchMng::LevelOfStorage(int storage) const {
    if (storage < 0 || storage >= kTechnologyCount) return 0;
    const double p = points[static_cast<size_t>(storage)];
    // Points only grow, but a damaged file may hold anything: keep the
    // level an int the lookup can judge.
    const double whole = std::clamp(std::trunc(p), 0.0, 1e15);
    // Example: 45000.7 points truncate to 45000, and 45000 / 20000 gives level 2. The cap of 1 <<
    // 20 keeps the quotient of the 1e15 clamp inside an int.
    return static_cast<int>(std::min<long long>(static_cast<long long>(whole) / kPointsPerLevel, 1 << 20));
}

// Only classes 1..4 have a technology. Any other class ends the game with exit code 3, and -1
// comes back only if Quit returns.
int ResearchMng::LevelOfClass(int regimentClass) const {
    const int storage = StorageOfClass(regimentClass);
    if (storage < 0) {
        GameExit::Quit(3, "no technology for regiment class " + std::to_string(regimentClass));
        return -1;
    }
    return LevelOfStorage(storage);
}

// Each class owns seven consecutive rows: infantry 0..6, cavalry 7..13, magic troops 14..20,
// summon 21..27. Example: cavalry at level 3 gives 3 + 6 = row 9.
int ResearchMng::RowForClass(int regimentClass, int level) const {
    // A strong staff can carry a technology past 160000 points in one grant;
    // the table ends at level 7, and so does the troops' equipment.
    if (level > kTopTechnologyLevel) level = kTopTechnologyLevel;
    if (level >= 1) {
        switch (regimentClass) {
            case kClassInfantry: return level - 1;
            case kClassCavalry: return level + 6;
            case kClassMagicTroops: return level + 13;
            case kClassSummon: return level + 20;
            default: break;
        }
    }
    // Summon points start at 0, so summon regiments sit at level 0 until the first 20000 points.
    // They get a message box before the exit. Any class at level 0 or below, or any class outside
    // 1..4, exits with code 2.
    if (regimentClass == kClassSummon && level == 0) platform::ShowMessageBox("ResearchMng::GetRegimentClass");
    GameExit::Quit(2, "no regiment spec row for class " + std::to_string(regimentClass) + " at level " +
                          std::to_string(level));
    return 0;
}

// A class without a technology is passed on at level 0, so it reaches the exit in RowForClass.
int ResearchMng::GetRegimentClass(const Regiment& regiment) const {
    if (StorageOfClass(regiment.regimentClass) < 0) return RowForClass(regiment.regimentClass, 0);
    return RowForClass(regiment.regimentClass, LevelOfClass(regiment.regimentClass));
}

namespace {
// The annual budget spread over a 360-day year.
double DailyBudget() { return FinanceState::Get().annualBudget / 360.0; }
}  // namespace

// Share 0 funds doctrines, so a technology's share sits at storage + 1. Example: annual budget
// 36000 with share 10 gives 0.1 × 100 = 10 a day. Funding stops once level 7 is reached, and then
// the research day gains nothing.
double ResearchMng::DailyTechnologyBudget(int storage) const {
    if (storage < 0 || storage >= kTechnologyCount) return 0.0;
    if (LevelOfStorage(storage) >= kTopTechnologyLevel) return 0.0;
    return FinanceState::Get().shares[static_cast<size_t>(storage) + 1] / 100.0 * DailyBudget();
}

// Doctrine money flows only while a doctrine is under research.
double ResearchMng::DailyDoctrineBudget() const {
    if (doctrine == 0) return 0.0;
    return FinanceState::Get().shares[0] / 100.0 * DailyBudget();
}

// Takes the research-subject numbering, not storage.
std::string ResearchMng::TechnologyName(int subject) {
    switch (subject) {
        case kSubjectInfantry: return Tr("歩兵技術");
        case kSubjectCavalry: return Tr("騎兵技術");
        case kSubjectSummon: return Tr("召喚技術");
        case kSubjectMagicTroops: return Tr("法兵技術");
        case kSubjectBarrier: return Tr("結界技術");
        default: return "";
    }
}

std::string ResearchMng::DoctrineName(int d) {
    static const char* const kNames[kDoctrineCount] = {
        TrNoop("なし"),     TrNoop("戦列戦闘"), TrNoop("散兵戦闘"), TrNoop("浸透戦術"),
        TrNoop("騎兵突撃"), TrNoop("魔道騎兵"), TrNoop("歩騎合同"), TrNoop("火力優勢"),
        TrNoop("機動法兵"), TrNoop("三兵戦術"), TrNoop("支援戦闘"), TrNoop("機動歩兵"),
        TrNoop("電撃戦"),   TrNoop("諸兵科連合"), TrNoop("前線守護"), TrNoop("縦深結界")};
    // Any index outside 0..15 gives "ERROR" instead of reading past the table.
    return d >= 0 && d < kDoctrineCount ? Tr(kNames[d]) : "ERROR";
}

// ---- technology research ------------------------------------------------------

void ResearchMng::Contribute(double& amount, Character& x, int subject, const std::vector<Character*>& staff,
                             std::vector<int>& contributed) const {
    // The amount is changed before any draw, so the estimate that skips the draws still matches
    // the real day.
    ApplyContribution(amount, x, subject, staff, contributed);

    if (!IntelligenceCheck()) return;
    // The research director passes on only when a further draw sized by the staff count comes out
    // at most 1. Everyone must then also draw 0 out of 9 before gaining the two knowledge
    // increments.
    if (x.PostOf() == kPostResearchDirector && platform::Draw(static_cast<int>(staff.size()) - 1) > 1) return;
    if (platform::Draw(9) != 0) return;
    x.AddKnowledge(5, 6);
    x.AddKnowledge(1, 6);
}

// A worked case: amount 60, rating 1.5, pacifist on barrier research gives 60 × 1.5 × 2 = 180. On
// any other subject, a pacifist would give 60 × 1.5 × 0.25 = 22.5.
void ResearchMng::ApplyContribution(double& amount, const Character& x, int subject,
                                    const std::vector<Character*>& staff, std::vector<int>& contributed) const {
    // Rated on what X actually studies, not on the subject being paid.
    amount *= x.ResearchRating(x.role ? x.role->ResearchSubject() : 0);
    if (x.HasTrait(kTraitUnjust)) amount /= 1.3;
    if (subject == kSubjectBarrier) {
        if (x.ideology == kIdeologyExtermination) amount *= 0.25;
        if (x.ideology == kIdeologyPacifism) amount *= 2.0;
        if (x.ideology == kIdeologyWarlike) amount *= 0.75;
    } else if (x.ideology == kIdeologyPacifism) {
        amount *= 0.25;
    }
    // Only staff working on the same subject matter, and those already in `contributed` are
    // skipped. So each pair's relation factor is applied once, from the side of whoever
    // contributed first.
    for (Character* o : staff) {
        if (o->id == x.id || !o->role || o->role->ResearchSubject() != subject) continue;
        if (std::find(contributed.begin(), contributed.end(), o->id) != contributed.end()) continue;
        amount *= CharacterMng::Get().RelationFactor(&x, o);
    }
    contributed.push_back(x.id);
}

// An unknown subject yields nothing and leaves every point untouched.
double ResearchMng::ResearchSubjectDay(int subject, const std::vector<Character*>& staff) {
    const int storage = StorageOfSubject(subject);
    if (storage < 0) return 0.0;
    // Contributions only multiply, so a zero budget, as at level 7, keeps the gain at 0 whatever
    // the staff.
    double amount = DailyTechnologyBudget(storage) * 6.0;
    std::vector<int> contributed;
    if (Character* director = CentralOrgan::Get().researchDirector)
        Contribute(amount, *director, subject, staff, contributed);
    for (Character* x : staff)
        if (x->role && x->role->ResearchSubject() == subject) Contribute(amount, *x, subject, staff, contributed);
    // The level is read before the gain is added. Example: amount 100 at level 2 gives 100 × 0.49
    // = 49 points.
    const double gain = amount * std::pow(0.7, LevelOfStorage(storage));
    points[static_cast<size_t>(storage)] += gain;
    return gain;
}

// Must follow ResearchSubjectDay step for step, or the page's time estimate drifts from the real
// gain. It changes neither the points nor anyone's knowledge.
double ResearchMng::TechnologyDayEstimate(int subject, const std::vector<Character*>& staff) const {
    // The research day's own steps, without the draws that only teach the
    // player about the researchers.
    const int storage = StorageOfSubject(subject);
    if (storage < 0) return 0.0;
    double amount = DailyTechnologyBudget(storage) * 6.0;
    std::vector<int> contributed;
    if (const Character* director = CentralOrgan::Get().researchDirector)
        ApplyContribution(amount, *director, subject, staff, contributed);
    for (const Character* x : staff)
        if (x->role && x->role->ResearchSubject() == subject) ApplyContribution(amount, *x, subject, staff, contributed);
    return amount * std::pow(0.7, LevelOfStorage(storage));
}

// Without a researcher there is no work. Example: command 50 with a daily doctrine budget of 10
// starts at 50 / 5 × 10 × 7 = 700.
double ResearchMng::DoctrineAmount() const {
    if (!researcher) return 0.0;
    const Character& r = *researcher;
    double amount = r.EffectiveCommand() / 5.0 * DailyDoctrineBudget() * 7.0;
    if (r.HasTrait(kTraitUnjust)) amount /= 1.3;
    if (r.HasTrait(kTraitTactician)) amount *= 1.3;
    for (Character* o : CharacterMng::Get().CollectBySubType(kRankGeneral)) {
        if (o->id == r.id) continue;
        double f = CharacterMng::Get().RelationFactor(&r, o);
        // The front commander is busy at the front, a general without post
        // has time to help.
        if (o->PostOf() == kPostFrontCommander) f = (f - 1.0) * 0.5 + 1.0;
        // The deviation from 1 shrinks: a front commander's 1.2 becomes 1.1, and a postless
        // general's 1.3 becomes 1.1. Other generals count in full.
        if (o->PostOf() == kPostNone) f = (f - 1.0) / 3.0 + 1.0;
        amount *= f;
    }
    // Academy state 2 adds a flat 30 percent.
    if (FacilityState::Get().academy == 2) amount *= 1.3;
    return amount;
}

// ---- doctrine availability and filter -------------------------------------------

Aptitudes ResearchMng::AptitudesOf(const Character& g) {
    // A trait counts if the general has it, or if anyone tied to him personally at level 0 or 1
    // has it. Ties to characters that cannot be found are skipped.
    auto held = [&](int bit) {
        if (g.HasTrait(bit)) return true;
        for (const Tie& t : g.ties) {
            if (t.kind != kTiePersonal || (t.level != 0 && t.level != 1)) continue;
            const Character* other = WorldState::Get().FindAnyCharacter(t.id);
            if (other && other->HasTrait(bit)) return true;
        }
        return false;
    };
    return Aptitudes{held(kTraitInfantry), held(kTraitCavalry), held(kTraitMagicTroops), held(kTraitSummon),
                     held(kTraitWhiteMage)};
}

// Each entry of `met` lists the aptitudes, prerequisite doctrines and technologies one doctrine
// needs. Example: doctrine 8 needs the magic-troops aptitude, doctrine 7 researched and summon
// technology at level 1 or more.
DoctrineFlags ResearchMng::DoctrineAvailability(const Character& general) const {
    const Aptitudes a = AptitudesOf(general);
    auto done = [&](std::initializer_list<int> ds) {
        return std::all_of(ds.begin(), ds.end(), [&](int d) { return IsResearched(d); });
    };
    // Level 1 means at least 20000 points in that storage.
    auto level = [&](int storage) { return LevelOfStorage(storage) >= 1; };
    const bool met[kDoctrineCount] = {
        false,
        a.infantry,
        a.infantry && done({1}),
        a.infantry && done({1, 2}),
        a.cavalry,
        a.cavalry && done({4}),
        a.infantry && a.cavalry && done({1, 4}),
        a.magicTroops && level(kStoreMagicTroops),
        a.magicTroops && done({7}) && level(kStoreSummon),
        a.infantry && a.cavalry && a.magicTroops && done({6, 7}),
        a.summon && level(kStoreSummon),
        a.infantry && a.summon && done({10}),
        a.summon && done({8, 11}),
        a.infantry && a.magicTroops && a.summon && done({2, 7, 8, 10, 11}),
        a.whiteMage && level(kStoreBarrier),
        a.whiteMage && done({14}),
    };
    DoctrineFlags flags{};
    // Flag 0 always stays false, and a doctrine already researched is never offered again.
    for (int j = 1; j < kDoctrineCount; ++j) flags[static_cast<size_t>(j)] = met[j] && !IsResearched(j);
    return flags;
}

// A flag is cleared when the general lacks the aptitude it serves, or when a flagged successor
// supersedes it. Example: with the infantry aptitude and flag 3 set, flag 1 is cleared. Doctrines
// 3, 5, 12, 14 and 15 fall only to missing aptitudes.
DoctrineFlags ResearchMng::FilterDoctrines(const DoctrineFlags& f, const Aptitudes& a) {
    // Every condition reads the flags as passed in.
    const bool cleared[kDoctrineCount] = {
        false,
        !a.infantry || f[3],
        !a.infantry || f[13],
        !a.infantry,
        !a.cavalry || f[6],
        !a.cavalry,
        (!a.infantry && !a.cavalry) || f[9],
        !a.magicTroops || f[9] || f[13],
        (!a.magicTroops && !a.summon) || f[12],
        !a.infantry && !a.cavalry && !a.magicTroops,
        !a.summon || f[13],
        (!a.infantry && !a.summon) || f[12],
        !a.summon,
        !a.infantry && !a.magicTroops && !a.summon,
        !a.whiteMage,
        !a.whiteMage,
    };
    // Starting from a copy leaves flag 0 as passed, since the loop begins at 1.
    DoctrineFlags out = f;
    for (int j = 1; j < kDoctrineCount; ++j)
        if (cleared[j]) out[static_cast<size_t>(j)] = false;
    return out;
}

// ---- doctrine effects -----------------------------------------------------------

namespace {

// Truncates toward zero: 15 × 1.1 = 16.5 becomes 16.
void Scale(int& value, double f) { value = static_cast<int>(std::trunc(value * f)); }

void Move(Regiment& r, int mobility, int defence) {
    r.mobility += mobility;
    r.defenceRate += defence;
}

}  // namespace

void ResearchMng::ApplyDoctrineEffects(const RegionOrgan& area, const std::vector<Regiment*>& set) {
    // Runs one effect on every regiment of a class in the set. The factories below build those
    // effects from their factors.
    auto each = [&](int regimentClass, auto&& effect) {
        for (Regiment* r : set)
            if (r->regimentClass == regimentClass) effect(*r);
    };
    auto lineFire = [](double f) {
        return [f](Regiment& r) {
            Scale(r.shooting, f);
            Scale(r.melee, f);
        };
    };
    auto melee = [](double f) { return [f](Regiment& r) { Scale(r.melee, f); }; };
    auto magic = [](double f) { return [f](Regiment& r) { Scale(r.magic, f); }; };
    auto shooting = [](double f) { return [f](Regiment& r) { Scale(r.shooting, f); }; };
    auto exposure = [](double f) { return [f](Regiment& r) { r.exposure *= f; }; };
    auto move = [](int mobility, int defence) { return [=](Regiment& r) { Move(r, mobility, defence); }; };

    // Only the adopted doctrine 3 sets doubling, so it is cleared first. Otherwise a regiment
    // would keep it after the area drops that doctrine.
    for (Regiment* r : set) r->doubling = false;

    // Researched doctrines reach every regiment in the set, whatever the area's doctrine, and they
    // compound. Example: infantry shooting 100 with doctrines 1, 6 and 9 researched becomes 110,
    // then 121, then 133.
    if (IsResearched(1)) each(kClassInfantry, lineFire(1.1));
    if (IsResearched(2)) each(kClassInfantry, exposure(0.75));
    if (IsResearched(4)) each(kClassCavalry, melee(1.1));
    // This runs after doctrine 4, so shooting is taken from the already raised melee: melee 110
    // gives shooting 11. Later melee bonuses from 6 and 9 leave it unchanged.
    if (IsResearched(5)) each(kClassCavalry, [](Regiment& r) {
            r.shooting = static_cast<int>(std::trunc(r.melee * 0.1));
            r.exposure *= 0.9;
        });
    if (IsResearched(7)) each(kClassMagicTroops, magic(1.1));
    if (IsResearched(8)) each(kClassMagicTroops, move(2, 10));
    if (IsResearched(6)) {
        each(kClassInfantry, lineFire(1.1));
        each(kClassCavalry, melee(1.1));
    }
    if (IsResearched(9)) {
        each(kClassInfantry, lineFire(1.1));
        each(kClassCavalry, melee(1.1));
        each(kClassMagicTroops, magic(1.1));
    }
    if (IsResearched(10)) each(kClassSummon, shooting(1.1));
    if (IsResearched(11)) each(kClassInfantry, move(2, 10));
    if (IsResearched(12)) {
        each(kClassMagicTroops, move(2, 10));
        each(kClassInfantry, move(2, 10));
    }
    if (IsResearched(13)) {
        each(kClassInfantry, exposure(0.75));
        each(kClassSummon, shooting(1.1));
        each(kClassMagicTroops, magic(1.1));
    }

    // Set, never added to: the value depends only on what is researched.
    barrierValuePerLevel = 10 + (IsResearched(14) ? 5 : 0) + (IsResearched(15) ? 5 : 0);

    // Counted over the whole set. Doctrines 10 and 13 give each infantry regiment 10 defence per
    // summon regiment: 3 summons give +30.
    const int summons = static_cast<int>(
        std::count_if(set.begin(), set.end(), [](const Regiment* r) { return r->regimentClass == kClassSummon; }));
    // Looks at each regiment's own owning area, not the area passed in. Regiments with no owner
    // are skipped.
    auto barrier = [&](int stance) {
        for (Regiment* r : set) {
            const RegionOrgan* owner = OwningArea(r);
            if (owner && owner->stance == stance) r->barrierLevel += BarrierLevel();
        }
    };
    // The area's single adopted doctrine adds its stronger bonus on top of the researched ones.
    switch (area.doctrine) {
        case 1: each(kClassInfantry, lineFire(1.5)); break;
        case 2: each(kClassInfantry, exposure(0.25)); break;
        case 3:
            each(kClassInfantry, [](Regiment& r) {
                r.exposure *= 0.25;
                r.doubling = true;
            });
            break;
        case 4: each(kClassCavalry, melee(1.5)); break;
        case 5:
            each(kClassCavalry, [](Regiment& r) {
                // Shooting is taken before melee is cut: melee 100 gives shooting 30, then melee
                // 80.
                r.shooting = static_cast<int>(std::trunc(r.melee * 0.3));
                r.exposure *= 0.8;
                Scale(r.melee, 0.8);
            });
            break;
        case 6:
            each(kClassInfantry, lineFire(1.5));
            each(kClassCavalry, melee(1.5));
            break;
        case 7: each(kClassMagicTroops, magic(1.5)); break;
        case 8: each(kClassMagicTroops, move(10, 10)); break;
        case 9:
            each(kClassInfantry, lineFire(1.5));
            each(kClassCavalry, melee(1.5));
            each(kClassMagicTroops, magic(1.5));
            break;
        case 10: each(kClassInfantry, move(0, 10 * summons)); break;
        case 11: each(kClassInfantry, move(10, 10)); break;
        case 12:
            each(kClassMagicTroops, move(10, 10));
            each(kClassInfantry, move(10, 10));
            break;
        case 13:
            each(kClassInfantry, exposure(0.25));
            // Doctrine 13 stacks both infantry moves: mobility +10 and defence 10 + 10 per summon.
            each(kClassInfantry, move(10, 10));
            each(kClassInfantry, move(0, 10 * summons));
            each(kClassMagicTroops, magic(1.5));
            each(kClassMagicTroops, move(10, 10));
            break;
        // Barrier bonuses go to regiments of areas on the attack for doctrine 14, and on the
        // defence for doctrine 15.
        case 14: barrier(kStanceAttack); break;
        case 15: barrier(kStanceDefence); break;
        default: break;
    }
}
