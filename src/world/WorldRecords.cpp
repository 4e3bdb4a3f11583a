/*
 * Gives access to the current game's small records, declares their saved fields and answers the
 * player's questions about their own ties. The player's relations are one list in which kind 0
 * holds a personal level, 5 marks a spouse and 6 a child. Each query scans that list and takes the
 * first entry that fits. Spouse resolves the stored id through WorldState, and DriftRelation edits
 * one personal entry in place.
 */
#include "world/WorldRecords.h"

#include <algorithm>

#include "world/Character.h"
#include "world/Fields.h"
#include "world/GameWorld.h"
#include "world/WorldState.h"

namespace {
// These kinds belong to the player's list; they match kTieMarshalSpouse and kTieMarshalChild
// rather than the spouse and child kinds used in characters' own lists.
constexpr int kPersonal = 0;
constexpr int kSpouse = 5;
constexpr int kChild = 6;
}  // namespace

MarshalState& MarshalState::Get() { return GameWorld::Current().marshal; }
FinanceState& FinanceState::Get() { return GameWorld::Current().finance; }
FairyKingdomState& FairyKingdomState::Get() { return GameWorld::Current().fairy; }
FacilityState& FacilityState::Get() { return GameWorld::Current().facilities; }

// Each value is given a name and its allowed range; the relation list is given no range.
void Fields(FieldVisitor& v, MarshalState& m) {
    v("age", m.age, Range{0, kAgeMax});
    v("fame", m.fame, Range{-kCounterMax, kCounterMax});
    v("influence", m.influence, Range{-kMoneyMax, kMoneyMax});
    v("ties", m.relations);
}

void Fields(FieldVisitor& v, FinanceState& f) {
    v("shares", f.shares, Range{0, 100});
    v("treasury", f.treasury, Range{-kMoneyMax, kMoneyMax});
    v("annual_budget", f.annualBudget, Range{-kMoneyMax, kMoneyMax});
    v("military_rate", f.militaryRate, Range{0, 1e6});
    v("revenue", f.revenue, Range{-kRevenueMax, kRevenueMax});
}

void Fields(FieldVisitor& v, FairyKingdomState& f) {
    v.Person("king", f.king, PersonBook::kFairy);
    v("offset", f.sentimentOffset, Range{-kCounterMax, kCounterMax});
    v.IntFlags("flags", f.flags);
    v.Shown("sentiment", f.sentiment);
}

void Fields(FieldVisitor& v, FacilityState& f) {
    // 0 none, 1 being built, 2 working, 3 closed.
    v("academy", f.academy, Range{0, 3});
    v("temple", f.temple, Range{0, 3});
}

const Tie* MarshalState::FindPersonal(int id) const {
    for (const Tie& t : relations)
        if (t.id == id && t.kind == kPersonal) return &t;
    return nullptr;
}

int MarshalState::RelationLevel(const Character* c) const {
    // No entry, or a null character, reads as ordinary (level 3).
    if (!c) return 3;
    const Tie* t = FindPersonal(c->id);
    return t ? t->level : 3;
}

bool MarshalState::IsFreeToCourt(const Character* c) const {
    // Spouse() returns null for an entry whose id no character holds, so the loop below also
    // rejects any spouse entry.
    if (Spouse() != nullptr) return false;
    for (const Tie& t : relations)
        if (t.kind == kSpouse) return false;
    const int level = RelationLevel(c);
    // Levels 4..6 block courtship; having no entry counts as 3 and allows it.
    return level != 4 && level != 5 && level != 6;
}

bool MarshalState::HasEntry(const Character* c, int kind) const {
    if (!c) return false;
    return std::any_of(relations.begin(), relations.end(),
                       [&](const Tie& t) { return t.id == c->id && t.kind == kind; });
}

bool MarshalState::IsSpouse(const Character* c) const { return HasEntry(c, kSpouse); }
bool MarshalState::IsChild(const Character* c) const { return HasEntry(c, kChild); }

int MarshalState::FamilyKind(const Character* c) const {
    if (!c) return 0;
    for (const Tie& t : relations)
        if (t.id == c->id && t.level == 3) return t.kind;
    return 0;
}

int MarshalState::ChildCount() const {
    return static_cast<int>(std::count_if(relations.begin(), relations.end(),
                                          [](const Tie& t) { return t.kind == kChild; }));
}

bool MarshalState::HasSpouse() const {
    return std::any_of(relations.begin(), relations.end(), [](const Tie& t) { return t.kind == kSpouse; });
}

Character* MarshalState::Spouse() const {
    // Only the first spouse entry counts. Its person is looked up among characters, demons and
    // fairies, and the result is null if nobody is found.
    for (const Tie& t : relations)
        if (t.kind == kSpouse) return WorldState::Get().FindAnyCharacter(t.id);
    return nullptr;
}

void MarshalState::RemovePersonalRelation(const Character* c) {
    if (!c) return;
    std::erase_if(relations, [&](const Tie& t) { return t.id == c->id && t.kind == kPersonal; });
}

void MarshalState::RemoveSpouse() {
    std::erase_if(relations, [](const Tie& t) { return t.kind == kSpouse; });
}

bool MarshalState::HasGoodRelation(const Character* c) const {
    if (!c) return false;
    const Tie* t = FindPersonal(c->id);
    return t && t->level >= 0 && t->level <= 2;
}

void MarshalState::DriftRelation(const Character* c) {
    if (!c) return;
    for (auto it = relations.begin(); it != relations.end(); ++it) {
        // Only the first personal entry for c changes: 0 becomes 1, 1 becomes 2, 2 and 4..6 are
        // removed, and 3 stays as it is.
        if (it->id != c->id || it->kind != kPersonal) continue;
        if (it->level == 0 || it->level == 1)
            ++it->level;
        else if (it->level != 3)
            relations.erase(it);
        // The loop must stop here, because after erase the iterator is no longer valid for ++it.
        return;
    }
}
