/*
 * Walks the whole world after each day or on a loaded game and returns the first broken invariant
 * as text, or an empty string when all hold. Check runs five groups in a fixed order, stops at the
 * first failure and records its area. The people check rebuilds the id map and the kingdom id set
 * that the family and realm checks then read, so it must run before them. The knowledge counters
 * are the only memory kept from one check to the next; they belong to the game whose serial was
 * last seen and are dropped when another game comes into play.
 */
#include "sim/Invariants.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <unordered_map>

#include "sim/RegimentCommands.h"
#include "sim/EventMng.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/GameState.h"
#include "sim/History.h"
#include "world/CentralOrgan.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/Character.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// Every message names a person in the same form, the id first and the full name in parentheses.
std::string Describe(const Character& c) {
    std::ostringstream s;
    s << "character " << c.id << " (" << c.fullName << ")";
    return s.str();
}

// A NaN fails every comparison, so a range test written with < and > alone would let it through;
// this test rejects NaN and both infinities.
bool Finite(double v) { return std::isfinite(v); }

}  // namespace

std::string InvariantChecker::Check() {
    // Another game's counters say nothing about this one's people, who may
    // bear the same ids.
    if (const std::uint64_t inPlay = GameState::Current().serial; inPlay != watched_) {
        // Without this, a person of the new game holding an old id would be compared with the old
        // person's counters and reported as losing knowledge.
        knowledge_.clear();
        watched_ = inPlay;
    }
    // In this order: the realm's checks use the people found by id.
    std::string problem;
    // Each branch assigns problem and stops at the first non-empty result, so the later groups are
    // skipped and lastArea_ names only the first failure; when every group passes, problem stays
    // empty and the area is kNone.
    if (!(problem = CheckNumbers()).empty())
        lastArea_ = Area::kNumbers;
    else if (!(problem = CheckPeople()).empty())
        lastArea_ = Area::kPeople;
    else if (!(problem = CheckEvents()).empty())
        lastArea_ = Area::kEvents;
    else if (!(problem = CheckRealm()).empty())
        lastArea_ = Area::kRealm;
    else if (!(problem = CheckHistory()).empty())
        lastArea_ = Area::kHistory;
    else
        lastArea_ = Area::kNone;
    return problem;
}

// History judges its own records against the current day, and its message is passed on unchanged.
std::string InvariantChecker::CheckHistory() const { return History::Get().Problem(WorldState::Get().day); }

std::string InvariantChecker::CheckNumbers() const {
    const FinanceState& f = FinanceState::Get();
    // Money, influence and the fairy sentiment are checked only for being finite here, not for a
    // range.
    if (!Finite(f.treasury) || !Finite(f.annualBudget) || !Finite(f.militaryRate))
        return "money is not a finite number";
    if (!Finite(MarshalState::Get().influence)) return "influence is not a finite number";
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    if (!Finite(fairy.sentiment)) return "the fairy sentiment is not a finite number";
    return {};
}

std::string InvariantChecker::CheckPeople() {
    const WorldState& w = WorldState::Get();
    // Both indexes are rebuilt from scratch at each check, so no pointer from an earlier day
    // survives in them.
    byId_.clear();
    kingdomIds_.clear();
    for (const CharacterList* list : w.AllLists()) {
        // Only these three lists count as the kingdom's people for tie lookups; byId_ holds
        // everyone from every list.
        const bool kingdom = list == &w.kingdom || list == &w.departed || list == &w.children;
        for (const auto& c : *list) {
            if (kingdom) kingdomIds_.insert(c->id);
            // emplace refuses a repeated id, and the pointer already stored tells the two cases
            // apart: the same object found a second time is one person in two lists, another
            // object is an id clash.
            const auto [at, fresh] = byId_.emplace(c->id, c.get());
            if (fresh) continue;
            if (at->second == c.get()) return Describe(*c) + " is in two lists";
            return "two characters share the id " + std::to_string(c->id);
        }
    }
    // Everyone in the departed list must be dead or retired, as HasLeft reports.
    for (const auto& c : w.departed)
        if (!c->HasLeft())
            return Describe(*c) + " has departed but is neither dead nor retired";
    // The family check reads byId_ and kingdomIds_, so it runs only once both are complete.
    if (std::string problem = CheckFamily(); !problem.empty()) return problem;
    for (const CharacterList* list : {&w.kingdom, &w.departed, &w.children}) {
        for (const auto& c : *list) {
            // The shown friendliness is clamped; the stored base is what
            // the commands and the daily drift move.
            if (c->friendlinessBase < 0 || c->friendlinessBase > 100)
                return Describe(*c) + " has friendliness base " + std::to_string(c->friendlinessBase);
            // The first sight of a person stores the counters and compares nothing. On later
            // checks each counter must be at least its stored value, and the stored copy then
            // becomes today's; a counter seen at 4 and then at 3 is reported as falling from 4 to
            // 3.
            auto [before, fresh] = knowledge_.try_emplace(c->id, c->knowledge);
            if (!fresh) {
                for (size_t i = 0; i < c->knowledge.size(); ++i)
                    if (c->knowledge[i] < before->second[i])
                        return Describe(*c) + ": knowledge counter " + std::to_string(i) + " fell from " +
                               std::to_string(before->second[i]) + " to " + std::to_string(c->knowledge[i]);
                before->second = c->knowledge;
            }
            for (const Tie& t : c->ties) {
                // The kingdom's people are looked up by id among the kingdom's
                // lists; one missing there stops the game when a rule asks.
                if (!kingdomIds_.count(t.id))
                    return Describe(*c) + " has a tie to character " + std::to_string(t.id) +
                           ", who is not among the kingdom's people";
                // Spouse ties must be mutual and join opposite sexes; a tie of any other kind only
                // has to name one of the kingdom's people.
                if (t.kind != kTieSpouse) continue;
                const auto spouse = byId_.find(t.id);
                if (spouse == byId_.end()) return Describe(*c) + " is married to a character in no list";
                const Character* s = spouse->second;
                if (s->sex == c->sex) return Describe(*c) + " has a spouse of the same sex";
                if (!FindTie(s->ties, c->id, kTieSpouse)) return Describe(*c) + "'s spouse tie is not returned";
            }
        }
    }
    return {};
}

// The player has at most one wife, a living woman of the game who is not his
// own daughter; the children list holds the player's children until they
// come of age.
std::string InvariantChecker::CheckFamily() const {
    const WorldState& w = WorldState::Get();
    int wives = 0;
    // Every tie of the player must name one of the kingdom's people. Only spouse ties are counted
    // and examined, and the count is judged after the loop, so each wife is checked before a
    // second wife is reported.
    for (const Tie& t : MarshalState::Get().relations) {
        if (!kingdomIds_.count(t.id))
            return "the player has a tie to character " + std::to_string(t.id) + ", who is not among the kingdom's people";
        if (t.kind != kTieMarshalSpouse) continue;
        ++wives;
        const auto found = byId_.find(t.id);
        if (found == byId_.end()) return "the player is married to character " + std::to_string(t.id) + ", who is in no list";
        const Character& wife = *found->second;
        if (wife.HasTrait(kTraitDead)) return "the player is still married to " + Describe(wife) + ", who has died";
        // The wife's own spouse tie must be empty (-1): her marriage to the player is held only in
        // his relations.
        if (wife.SpouseId() != -1) return "the player's wife " + Describe(wife) + " is married to another";
        if (MarshalState::Get().IsChild(&wife)) return "the player's wife " + Describe(wife) + " is his own child";
    }
    if (wives > 1) return "the player has " + std::to_string(wives) + " wives";
    // Everyone in the children list must carry the player's child role and also be named as a
    // child in his relations.
    for (const auto& c : w.children) {
        if (c->RoleKind() != kRoleMarshalChild) return Describe(*c) + " is in the children list with another role";
        if (MarshalState::Get().FamilyKind(c.get()) != kTieMarshalChild)
            return Describe(*c) + " is in the children list but not the player's child";
    }
    return {};
}

std::string InvariantChecker::CheckEvents() const {
    std::set<int> ids;
    std::string problem;
    // ForEach cannot stop early, so the guard keeps the message for the first repeated id and
    // ignores any later ones.
    EventMng::Get().ForEach([&](const Event& e) {
        if (problem.empty() && !ids.insert(e.id).second)
            problem = "two events share the id " + std::to_string(e.id);
    });
    return problem;
}

namespace {

// A kingdom regiment may reach a strategic advantage of 300, a Demon front regiment only 150, with
// 50 as the floor for both. Only kingdom regiments have their officer list and commander checked.
std::string CheckRegiment(const Regiment& r, bool kingdom,
                          const std::unordered_map<int, const Character*>& byId) {
    const auto who = [&r] { return "regiment " + std::to_string(r.id) + " (" + r.name + ")"; };
    if (r.loss < 0 || r.loss > 10000) return who() + " has loss " + std::to_string(r.loss);
    // Rest and battles stop at 10000, but officers who get on well lift it
    // up to 15000.
    if (r.commandControl < 0 || r.commandControl > 15000)
        return who() + " has command and control " + std::to_string(r.commandControl);
    const int top = kingdom ? 300 : 150;
    if (r.strategicAdvantage < 50 || r.strategicAdvantage > top)
        return who() + " has strategic advantage " + std::to_string(r.strategicAdvantage);
    if (!kingdom) return {};
    for (int officerId : r.officers) {
        const auto found = byId.find(officerId);
        const Character* o = found == byId.end() ? nullptr : found->second;
        // Each listed officer must exist and name this regiment back; the other direction, people
        // naming a regiment that does not list them, is checked in CheckRealm.
        if (!o) return who() + " lists officer " + std::to_string(officerId) + ", who is in no list";
        if (o->RegimentId() != r.id)
            return who() + " lists " + Describe(*o) + ", who serves regiment " + std::to_string(o->RegimentId());
    }
    // A regiment may have no commander, but one it has must be among its officers.
    if (r.commander && std::find(r.officers.begin(), r.officers.end(), r.commander->id) == r.officers.end())
        return who() + " is commanded by " + Describe(*r.commander) + ", who is not one of its officers";
    return {};
}

// Each camp's share of a place is a percent, unless nobody there weighs
// anything at all.
std::string CheckShares(const IdeologyShares& shares, const std::string& place) {
    // A place where every share equals kNobodysShare passes untouched. Otherwise the negated test
    // also rejects NaN, because every comparison with NaN is false.
    if (std::all_of(shares.begin(), shares.end(), [](double s) { return s == kNobodysShare; })) return {};
    for (size_t i = 0; i < shares.size(); ++i)
        if (!(shares[i] >= 0.0 && shares[i] <= 100.0))
            return place + " gives ideology " + std::to_string(i) + " a share of " + std::to_string(shares[i]) + " %";
    return {};
}

// A post held by one living person with the right post and region.
std::string CheckPost(const Character* holder, int post, int region, const char* what) {
    // A region of -1 skips the region test, which is how the capital's posts are checked.
    if (!holder) return std::string(what) + " is vacant";
    if (holder->HasLeft())
        return std::string(what) + " is held by " + Describe(*holder) + ", who has left the game";
    if (holder->PostOf() != post) return std::string(what) + " is held by " + Describe(*holder) + " with another post";
    if (region >= 0 && holder->region != region)
        return std::string(what) + " is held by " + Describe(*holder) + " of another region";
    return {};
}

}  // namespace

std::string InvariantChecker::CheckRealm() const {
    const CentralOrgan& central = CentralOrgan::Get();
    if (central.development < 0) return "the capital's development is negative";
    if (std::string p = CheckShares(central.ideologyShares, "the capital"); !p.empty()) return p;
    for (auto [post, what] : {std::pair{kPostKing, "the king's post"}, {kPostPrimeMinister, "the prime minister's post"},
                              {kPostResearchDirector, "the research director's post"}})
        if (std::string p = CheckPost(central.Holder(post), post, -1, what); !p.empty()) return p;

    std::set<int> pendingMoves;
    std::set<const RegionOrgan*> pendingStances, pendingRegiments;
    // An order that has fired waits for its removal at the end of the day
    // with its mark already cleared: it is no longer pending.
    const std::vector<std::int32_t>& fired = EventMng::Get().removals;
    // An order whose id is queued for removal has already fired, so it is not counted as pending
    // below.
    const std::set<std::int32_t> done(fired.begin(), fired.end());
    EventMng::Get().ForEach([&](const Event& e) {
        if (done.count(e.id)) return;
        // Both a replacement and a move count as a pending move for their regiment; an order with
        // no regiment adds nothing.
        if (const auto* move = dynamic_cast<const ReplaceRegiment*>(&e); move && move->regiment)
            pendingMoves.insert(move->regiment->id);
        if (const auto* move = dynamic_cast<const MoveRegiment*>(&e); move && move->regiment)
            pendingMoves.insert(move->regiment->id);
        if (const auto* order = dynamic_cast<const AreaStanceOrder*>(&e)) pendingStances.insert(order->area);
        if (const auto* order = dynamic_cast<const CreateNewRegiment*>(&e)) pendingRegiments.insert(order->area);
    });

    const WorldState& w = WorldState::Get();
    // Each region's posts, shares and pending-order marks are checked, and then each of its
    // regiments.
    for (RegionOrgan* area : Areas()) {
        const std::string name = area->Name();
        if (area->territory < 0 || area->territory > 10000)
            return name + " has territory " + std::to_string(area->territory);
        if (area->development < 0) return name + " has negative development";
        if (std::string p = CheckShares(area->ideologyShares, name); !p.empty()) return p;
        for (auto [post, what] : {std::pair{kPostGovernor, "governor"}, {kPostAreaCommander, "area commander"},
                                  {kPostFrontCommander, "front commander"}})
            if (std::string p = CheckPost(area->Holder(post), post, area->RegionId(), (name + " " + what).c_str());
                !p.empty())
                return p;
        // The menus read these marks to show an order as under way; each
        // must stand exactly while its order waits.
        if (area->stancePending != (pendingStances.count(area) > 0))
            return name + " has its stance order mark " +
                   (area->stancePending ? "set with no order pending" : "clear with an order pending");
        if (area->newRegimentPending != (pendingRegiments.count(area) > 0))
            return name + " has its new regiment mark " +
                   (area->newRegimentPending ? "set with no regiment forming" : "clear with a regiment forming");
        for (const auto& r : area->regiments) {
            // The kingdom regiments are checked against byId_ as CheckPeople left it, which is why
            // Check runs the people group before this one.
            if (std::string p = CheckRegiment(*r, true, byId_); !p.empty()) return name + ": " + p;
            // The advance flag must be set exactly when a move or replacement for this regiment is
            // still waiting.
            if (r->advanceScheduled != (pendingMoves.count(r->id) > 0))
                return name + ": regiment " + std::to_string(r->id) + " has its advance flag " +
                       (r->advanceScheduled ? "set with no move pending" : "clear with a move pending");
        }
    }
    // The reverse of the officer check: a military person with a nonzero regiment id must be
    // listed by that regiment. Regiment id 0 is skipped.
    for (const auto& c : w.kingdom) {
        if (c->RoleKind() != kRoleMilitary || c->RegimentId() == 0) continue;
        const Regiment* r = FindRegiment(c->RegimentId());
        if (!r || std::find(r->officers.begin(), r->officers.end(), c->id) == r->officers.end())
            return Describe(*c) + " serves regiment " + std::to_string(c->RegimentId()) + ", which does not list him";
    }

    const DevilKingdomState& demon = DevilKingdomState::Get();
    // Every Demon strength value must stay at 5 or more.
    for (int s : demon.strength)
        if (s < 5) return "a Demon strength fell to " + std::to_string(s);
    for (const auto& front : demon.fronts)
        for (const auto& r : front)
            if (std::string p = CheckRegiment(*r, false, byId_); !p.empty()) return "Demon front: " + p;
    return {};
}
