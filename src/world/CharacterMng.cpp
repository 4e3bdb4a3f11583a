/*
 * Looks up and collects people in WorldState's kingdom list, and keeps posts and regiment ranks
 * filled when someone leaves them. A vacancy is filled by a cascade: the successor's own place is
 * refilled in turn, and a newcomer is created wherever no candidate exists. After each
 * appointment, fame and assets are averaged towards the new post. FillPost reads the post, rank
 * and regiment from the leaver, so it has to run while the leaver still holds them. ShiftIdeology
 * separately moves one person's ideology at random and announces the change.
 */
#include "world/CharacterMng.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/CharacterGen.h"
#include "world/LatinNames.h"
#include "world/WorldNotices.h"
#include "world/GameExit.h"
#include "world/PostHolders.h"
#include "world/WorldState.h"

CharacterMng& CharacterMng::Get() {
    static CharacterMng mng;
    return mng;
}

namespace {

template <class Pred>
std::vector<Character*> CollectKingdom(Pred pred) {
    std::vector<Character*> out;
    for (const auto& c : WorldState::Get().kingdom)
        if (pred(*c)) out.push_back(c.get());
    return out;
}

// Callers check for an empty list first: the cascade never draws from nothing.
Character* Pick(const std::vector<Character*>& candidates) {
    // Draw(n) yields 0..n, so every index 0..size-1 is equally likely.
    return candidates[static_cast<size_t>(platform::Draw(static_cast<int>(candidates.size()) - 1))];
}

bool IsPlainPolitician(const Character& c) { return c.RoleKind() == kRolePolitician && c.PostOf() == kPostNone; }
bool IsPlainGeneral(const Character& c) {
    return c.RoleKind() == kRoleMilitary && c.SubType() == kRankGeneral && c.PostOf() == kPostNone;
}

// RefreshOnAppointment comes last because RowFor reads the post just written. A plain politician
// made governor therefore draws against kHighPost, not against the politician row.
void Appoint(Character& c, int post, int region) {
    c.role->post = post;
    c.region = region;
    PostHolders::Get().SetHolder(region, post, &c);
    RefreshOnAppointment(c);
}

// A plain politician for a governorship: of the region, else of the capital,
// else anyone; a newcomer placed in the region when there is none.
Character* DrawPolitician(int region) {
    // The search widens from the region to the capital to the whole kingdom. A newcomer is already
    // in the kingdom list through CreateNewcomer and is given the vacancy's region.
    auto candidates = CollectKingdom([&](const Character& c) { return IsPlainPolitician(c) && c.region == region; });
    if (candidates.empty())
        candidates = CollectKingdom(
            [](const Character& c) { return IsPlainPolitician(c) && c.region == kRegionCapital; });
    if (candidates.empty()) candidates = CollectKingdom(IsPlainPolitician);
    if (candidates.empty()) {
        Character* fresh = CreateNewcomer(std::make_unique<Politician>());
        fresh->region = region;
        candidates.push_back(fresh);
    }
    return Pick(candidates);
}

Character* DrawGeneral(int region) {
    auto candidates = CollectKingdom([&](const Character& c) { return IsPlainGeneral(c) && c.region == region; });
    // Generals are sought in the region first, then anywhere. A newcomer general's region is left
    // to Appoint.
    if (candidates.empty()) candidates = CollectKingdom(IsPlainGeneral);
    if (candidates.empty()) candidates.push_back(CreateNewcomer(std::make_unique<Military>(kRankGeneral)));
    return Pick(candidates);
}

void FillGovernor(int region) {
    Character* chosen = DrawPolitician(region);
    Appoint(*chosen, kPostGovernor, region);
    chosen->AddKnowledge(0, 100);
}

void FillPrimeMinister(int leaverRegion) {
    // A sitting governor becomes prime minister. The governorship is refilled first, while
    // chosen->region still names his region, because Appoint then overwrites it with the capital.
    // The successor comes from plain politicians, so the chosen governor cannot be drawn again.
    const auto governors = CharacterMng::Get().CollectGovernors();
    Character* chosen = nullptr;
    if (!governors.empty()) {
        chosen = Pick(governors);
        FillGovernor(chosen->region);
    } else {
        // With no governors, a plain politician is drawn, starting from the leaver's region.
        chosen = DrawPolitician(leaverRegion);
    }
    Appoint(*chosen, kPostPrimeMinister, kRegionCapital);
}

void FillResearchDirector(int region) {
    // Any unposted investigator qualifies wherever he lives, and his region is left unchanged;
    // only a newcomer gets the leaver's region.
    auto candidates = CollectKingdom(
        [](const Character& c) { return c.RoleKind() == kRoleInvestigator && c.PostOf() == kPostNone; });
    if (candidates.empty()) {
        Character* fresh = CreateNewcomer(std::make_unique<Investigator>());
        fresh->region = region;
        candidates.push_back(fresh);
    }
    Character* chosen = Pick(candidates);
    // The holder is recorded under the capital, and the research subject is reset to 0.
    chosen->role->post = kPostResearchDirector;
    chosen->role->SetResearchSubject(0);
    PostHolders::Get().SetHolder(kRegionCapital, kPostResearchDirector, chosen);
    RefreshOnAppointment(*chosen);
}

void FillFrontCommander(int region) {
    Character* chosen = DrawGeneral(region);
    Appoint(*chosen, kPostFrontCommander, region);
    chosen->AddKnowledge(0, 100);
}

void FillAreaCommander(int region) {
    // The region's front commander moves up. PostHolders still lists him as front commander until
    // FillFrontCommander replaces that entry. His post already reads area commander, so he is no
    // longer a plain general and cannot be drawn again for the front.
    Character* front = PostHolders::Get().Holder(region, kPostFrontCommander);
    if (front) {
        front->role->post = kPostAreaCommander;
        PostHolders::Get().SetHolder(region, kPostAreaCommander, front);
        RefreshOnAppointment(*front);
    } else {
        // No front commander to move up: a general takes the post directly.
        Character* chosen = DrawGeneral(region);
        Appoint(*chosen, kPostAreaCommander, region);
        chosen->AddKnowledge(0, 100);
    }
    // Either way, a front commander is drawn last, so both posts end up held.
    FillFrontCommander(region);
}

void JoinRegiment(Character& officer, int region, int regimentId) {
    officer.region = region;
    officer.role->AssignRegiment(regimentId);
    PostHolders::Get().AppendOfficer(regimentId, &officer);
}

// The vacancy of rank `rank` in a regiment: the next lower rank moves up and
// leaves its own vacancy, down to the captains, who come from outside.
void FillOfficer(int region, int rank, int regimentId) {
    // The captain rank and the no-rank value are filled from outside the regiment and end the
    // chain.
    if (rank >= kRankCaptain) {
        // New or long waiting, the captain joins with traits drawn now.
        Character& captain = *CharacterMng::Get().UnassignedOfficer(kRankCaptain);
        JoinRegiment(captain, region, regimentId);
        RedrawTraits(captain);
        return;
    }
    const int lower = rank + 1;
    std::vector<Character*> candidates;
    // Only officers listed for this regiment who are still found in the kingdom, are one rank
    // below and hold no post can be promoted.
    for (int officerId : PostHolders::Get().Officers(regimentId)) {
        Character* c = WorldState::Get().FindCharacter(officerId);
        if (c && c->RoleKind() == kRoleMilitary && c->SubType() == lower && c->PostOf() == kPostNone)
            candidates.push_back(c);
    }
    if (candidates.empty()) {
        // Nobody to promote: an unassigned officer of the vacant rank joins.
        JoinRegiment(*CharacterMng::Get().UnassignedOfficer(rank), region, regimentId);
        return;
    }
    Character* promoted = Pick(candidates);
    // Example: a colonel leaves. A lieutenant colonel becomes colonel, a major fills the
    // lieutenant colonel's place, a captain fills the major's, and an unassigned captain joins at
    // the bottom. A promoted officer stays in the regiment's list; only his rank changes.
    promoted->role->subType = rank;
    RefreshOnAppointment(*promoted);
    promoted->region = region;
    FillOfficer(region, lower, regimentId);
}

}  // namespace

std::vector<Character*> CharacterMng::CollectByRoleKind(int roleKind) const {
    return CollectKingdom([&](const Character& c) { return c.RoleKind() == roleKind; });
}

std::vector<Character*> CharacterMng::CollectBySubType(int subType) const {
    return CollectKingdom([&](const Character& c) { return c.SubType() == subType; });
}

std::vector<Character*> CharacterMng::CollectGovernors() const {
    return CollectKingdom([](const Character& c) { return c.PostOf() == kPostGovernor; });
}

std::vector<Character*> CharacterMng::CollectByIdeology(int ideology) const {
    return CollectKingdom([&](const Character& c) { return c.ideology == ideology; });
}

Character* CharacterMng::Find(int id) const {
    Character* c = WorldState::Get().FindCharacter(id);
    if (!c) GameExit::Quit(5, "no kingdom person has id " + std::to_string(id));
    return c;
}

Character* CharacterMng::FindDemon(int id) const {
    Character* c = WorldState::Get().FindDemon(id);
    if (!c) GameExit::Quit(6, "no demon has id " + std::to_string(id));
    return c;
}

Character* CharacterMng::FindFairy(int id) const {
    Character* c = WorldState::Get().FindFairy(id);
    if (!c) GameExit::Quit(7, "no fairy has id " + std::to_string(id));
    return c;
}

// Returns the first military person of that rank, in kingdom order, whose regiment id is 0;
// otherwise it returns a new officer of that rank. In either case the caller attaches the
// regiment.
Character* CharacterMng::UnassignedOfficer(int rank) {
    for (const auto& c : WorldState::Get().kingdom)
        if (c->RoleKind() == kRoleMilitary && c->SubType() == rank && c->RegimentId() == 0) return c.get();
    return CreateNewcomer(std::make_unique<Military>(rank));
}

int CharacterMng::AverageFriendlinessBase(int ideology) const {
    long long sum = 0;
    long long count = 0;
    for (const auto& c : WorldState::Get().kingdom) {
        if (c->ideology != ideology) continue;
        sum += c->friendlinessBase;
        ++count;
    }
    // Both averages truncate toward zero and give 50 when nobody is counted.
    return count ? static_cast<int>(sum / count) : 50;
}

int CharacterMng::AverageFriendlinessBase() const {
    long long sum = 0;
    const auto& kingdom = WorldState::Get().kingdom;
    for (const auto& c : kingdom) sum += c->friendlinessBase;
    return kingdom.empty() ? 50 : static_cast<int>(sum / static_cast<long long>(kingdom.size()));
}

void CharacterMng::FillPost(Character& leaver) {
    const int region = leaver.region;
    // Posts not listed here, such as the king's and the monster posts, leave nothing to fill.
    switch (leaver.PostOf()) {
        case kPostPrimeMinister: FillPrimeMinister(region); break;
        case kPostGovernor: FillGovernor(region); break;
        case kPostResearchDirector: FillResearchDirector(region); break;
        case kPostAreaCommander: FillAreaCommander(region); break;
        case kPostFrontCommander: FillFrontCommander(region); break;
        case kPostNone: {
            const int rank = leaver.SubType();
            const int regimentId = leaver.RegimentId();
            // Only regiment officers from colonel to captain start the promotion chain; generals
            // and unranked soldiers do not.
            if (leaver.RoleKind() == kRoleMilitary && regimentId != 0 && rank >= kRankColonel &&
                rank <= kRankCaptain)
                FillOfficer(region, rank, regimentId);
            break;
        }
        default: break;
    }
}

void CharacterMng::LeaveRegiment(Character& officer) {
    const int regimentId = officer.RegimentId();
    if (regimentId == 0) return;
    // The id is read before ClearRegiment zeroes it, so that the PostHolders list can be updated
    // with it.
    PostHolders::Get().RemoveOfficer(regimentId, &officer);
    officer.role->ClearRegiment();
}

void CharacterMng::HandOverRegiment(Character& officer) {
    const int regimentId = officer.RegimentId();
    if (regimentId == 0) return;
    // The replacement joins before the officer leaves. UnassignedOfficer only takes officers whose
    // regiment id is 0, so the leaver, who is still attached, cannot be returned as his own
    // successor.
    JoinRegiment(*UnassignedOfficer(officer.SubType()), officer.region, regimentId);
    LeaveRegiment(officer);
}

void CharacterMng::DismissFrontCommander(Character& commander) {
    // Filling the post before clearing it keeps the commander out of the plain-general candidates.
    // His fame and assets then drift towards his rank's row.
    FillFrontCommander(commander.region);
    commander.role->post = kPostNone;
    RefreshOnAppointment(commander);
}

void CharacterMng::ReplaceGovernor(Character& governor) {
    FillGovernor(governor.region);
    governor.role->post = kPostNone;
    RefreshOnAppointment(governor);
}

void CharacterMng::ReplacePrimeMinister(Character& minister) {
    // After Appoint, a prime minister's region is the capital, so a replacement drawn when there
    // are no governors is sought there first.
    FillPrimeMinister(minister.region);
    minister.role->post = kPostNone;
    RefreshOnAppointment(minister);
}

void CharacterMng::ShiftIdeology(int weight) {
    if (weight <= 0) return;
    // The shift goes ahead with a chance of 1 in 10000/weight: a weight of 100 gives Draw(99), 1
    // in 100, and a weight of 5000 gives 1 in 2.
    if (platform::Draw(10000 / weight - 1) != 0) return;
    static constexpr int kPlaces[4] = {kRegionCapital, kRegionEast, kRegionWest, kRegionSouth};
    const int region = kPlaces[platform::Draw(3)];
    const double growth = PostHolders::Get().GrowthRate(region);
    const int r = platform::Draw(99);
    // The threshold is trunc((2 - growth) × 25 + 50). A growth of 1.0 gives 75, so r 0..74 turns a
    // warlike person exterminationist and 75..99 turns a moderate person pacifist; a growth of 2.0
    // lowers the threshold to 50.
    const bool towardsExtermination = r < static_cast<int>(std::trunc((2.0 - growth) * 25.0 + 50.0));
    const int from = towardsExtermination ? kIdeologyWarlike : kIdeologyModerate;
    const int to = towardsExtermination ? kIdeologyExtermination : kIdeologyPacifism;

    const auto candidates = CollectKingdom([&](const Character& c) { return c.ideology == from && c.region == region; });
    if (candidates.empty()) return;
    Character* chosen = Pick(candidates);
    if (to == kIdeologyPacifism) {
        // Soldiers do not turn pacifist: redraw, ten draws in all.
        for (int draws = 1; chosen->RoleKind() == kRoleMilitary && draws < 10; ++draws) chosen = Pick(candidates);
        if (chosen->RoleKind() == kRoleMilitary) return;
    }
    chosen->ideology = to;
    // The change is shown only when IsKnown(0) holds, both as a report pop-up with the person's
    // portrait and as a message, each naming the translated ideology.
    if (chosen->IsKnown(0)) {
        const std::string name = Tr(Character::IdeologyNameOf(to));
        const std::string who = ShownFullName(*chosen);
        WorldNotices::Get().Report(TrF("{region}の{name}が、{relation}になりました。",
                                       {{"region", Character::RegionNameOf(region)}, {"name", who}, {"relation", name}}),
                                   {chosen});
        WorldNotices::Get().Message(TrF("{name}が{relation}になりました", {{"name", who}, {"relation", name}}));
    }
}
