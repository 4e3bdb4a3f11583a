/*
 * Routes the characters' questions about posts, regiments and research to whatever holds the
 * answer. Capital posts (king, prime minister, research director) go to the CentralOrgan
 * singleton. Area posts (governor, area and front commander) go to the RegionOrgan that AreaOf
 * finds for the region. Regiment questions go through the free FindRegiment lookup, which covers
 * kingdom and demon regiments alike.
 */
#include "world/RealmPostHolders.h"

#include <algorithm>

#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"

namespace {
bool IsCapitalPost(int post) {
    return post == kPostKing || post == kPostPrimeMinister || post == kPostResearchDirector;
}
bool IsAreaPost(int post) {
    return post == kPostGovernor || post == kPostAreaCommander || post == kPostFrontCommander;
}
}  // namespace

Character* RealmPostHolders::Holder(int region, int post) {
    if (IsCapitalPost(post)) return CentralOrgan::Get().Holder(post);
    if (IsAreaPost(post)) {
        const RegionOrgan* area = AreaOf(region);
        return area ? area->Holder(post) : nullptr;
    }
    // A post of neither kind is answered by the base class. SetHolder has no such fallback and
    // ignores those posts.
    return PostHolders::Holder(region, post);
}

void RealmPostHolders::SetHolder(int region, int post, Character* holder) {
    if (IsCapitalPost(post)) {
        CentralOrgan::Get().SetHolder(post, holder);
    } else if (IsAreaPost(post)) {
        if (RegionOrgan* area = AreaOf(region)) area->SetHolder(post, holder);
    }
}

// The :: prefix calls the free lookup from Regiment.h; without it the call would name this member
// and recurse.
Regiment* RealmPostHolders::FindRegiment(int regimentId) { return ::FindRegiment(regimentId); }

std::vector<int> RealmPostHolders::Officers(int regimentId) {
    const Regiment* r = ::FindRegiment(regimentId);
    return r ? r->officers : std::vector<int>{};
}

void RealmPostHolders::AppendOfficer(int regimentId, Character* officer) {
    Regiment* r = ::FindRegiment(regimentId);
    if (!r || !officer) return;
    r->officers.push_back(officer->id);
    // The appended officer can take command at once, since the last colonel in the list commands.
    r->RefreshCommander();
}

void RealmPostHolders::RemoveOfficer(int regimentId, const Character* officer) {
    Regiment* r = ::FindRegiment(regimentId);
    if (!r || !officer) return;
    std::erase(r->officers, officer->id);
    // An officer who left cannot command: the last colonel still there
    // takes over, or nobody until one is appointed.
    if (r->commander == officer) r->commander = nullptr;
    r->RefreshCommander();
}

double RealmPostHolders::GrowthRate(int region) {
    if (const RegionOrgan* area = AreaOf(region)) return area->growth;
    return CentralOrgan::Get().growth;
}

Character* RealmPostHolders::DoctrineResearcher() { return ResearchMng::Get().researcher; }
