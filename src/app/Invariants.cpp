/*
 * Checks the world's invariants in a fixed order (numbers, people, events, realm) and reports the
 * first broken one as a sentence. The checker keeps the knowledge counters it saw for each
 * character id from one call to the next. The same InvariantChecker must therefore do each day's
 * check, or the rule that the counters only grow is never tested.
 */
#include "app/Invariants.h"

#include <cmath>
#include <set>
#include <sstream>

#include "events/EventMng.h"
#include "world/Character.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

std::string Describe(const Character& c) {
    std::ostringstream s;
    // This prefix, "character " then the id and the full name in parentheses, opens every message
    // about a person.
    s << "character " << c.id << " (" << c.fullName << ")";
    return s.str();
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

std::string InvariantChecker::Check() {
    // All four checks are evaluated before the loop looks at them, so CheckPeople records
    // knowledge counters even on a day when the money check fails.
    for (std::string problem : {CheckNumbers(), CheckPeople(), CheckEvents(), CheckRealm()})
        if (!problem.empty()) return problem;
    return {};
}

std::string InvariantChecker::CheckNumbers() const {
    const FinanceState& f = FinanceState::Get();
    // NaN or infinity in any of the three money values fails this check.
    if (!Finite(f.treasury) || !Finite(f.annualBudget) || !Finite(f.militaryRate))
        return "money is not a finite number";
    if (!Finite(MarshalState::Get().influence)) return "influence is not a finite number";
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    if (!Finite(fairy.sentiment)) return "the fairy sentiment is not a finite number";
    return {};
}

std::string InvariantChecker::CheckPeople() {
    const WorldState& w = WorldState::Get();
    std::set<int> ids;
    std::set<const Character*> seen;
    // One pass covers all five lists. A character object met twice, or two characters sharing one
    // id, ends the check.
    for (const CharacterList* list : {&w.kingdom, &w.departed, &w.children, &w.demons, &w.fairies}) {
        for (const auto& c : *list) {
            if (!seen.insert(c.get()).second) return Describe(*c) + " is in two lists";
            if (!ids.insert(c->id).second) return "two characters share the id " + std::to_string(c->id);
        }
    }
    for (const auto& c : w.departed)
        if (!c->HasTrait(kTraitDead) && !c->HasTrait(kTraitRetired))
            return Describe(*c) + " has departed but is neither dead nor retired";
    // Demons and fairies are left out of the friendliness, knowledge and marriage rules.
    for (const CharacterList* list : {&w.kingdom, &w.departed, &w.children}) {
        for (const auto& c : *list) {
            const int friendliness = c->Friendliness();
            if (friendliness < 0 || friendliness > 100)
                return Describe(*c) + " has friendliness " + std::to_string(friendliness);
            // These are the counters stored at the previous check for this id. Each may only stay
            // or grow, and the new values replace them for the next day.
            auto& before = knowledge_[c->id];
            std::vector<int> now(c->knowledge.begin(), c->knowledge.end());
            for (size_t i = 0; i < before.size() && i < now.size(); ++i)
                if (now[i] < before[i])
                    return Describe(*c) + ": knowledge counter " + std::to_string(i) + " fell from " +
                           std::to_string(before[i]) + " to " + std::to_string(now[i]);
            before = std::move(now);
            for (const Tie& t : c->ties) {
                if (t.kind != kTieSpouse) continue;
                // The spouse may be in any list, departed included, but must be in one, be of the
                // other sex, and hold a spouse tie back to this character.
                const Character* s = w.FindAnyCharacter(t.id);
                if (!s) return Describe(*c) + " is married to a character in no list";
                if (s->sex == c->sex) return Describe(*c) + " has a spouse of the same sex";
                if (!FindTie(s->ties, c->id, kTieSpouse)) return Describe(*c) + "'s spouse tie is not returned";
            }
        }
    }
    return {};
}

std::string InvariantChecker::CheckEvents() const {
    std::set<int> ids;
    std::string problem;
    EventMng::Get().ForEach([&](const Event& e) {
        // ForEach visits every event, and only the first duplicate id is kept as the problem.
        if (problem.empty() && !ids.insert(e.id).second)
            problem = "two events share the id " + std::to_string(e.id);
    });
    return problem;
}

std::string InvariantChecker::CheckRealm() const { return {}; }
