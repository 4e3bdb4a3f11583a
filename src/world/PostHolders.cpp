/*
 * Gives the base answers of PostHolders from the kingdom list of WorldState alone; the setters and
 * officer-list edits do nothing, FindRegiment and DoctrineResearcher give null, and every growth
 * rate is 1.0.
 */
#include "world/PostHolders.h"

#include "world/Character.h"
#include "world/GameWorld.h"
#include "world/WorldState.h"

namespace {
PostHolders& StandIn() {
    static PostHolders standIn;
    return standIn;
}
}  // namespace

PostHolders& PostHolders::Get() { return *GameWorld::Current().posts; }

void PostHolders::Install(PostHolders* impl) { GameWorld::Current().posts = impl ? impl : &StandIn(); }

Character* PostHolders::Holder(int region, int post) {
    const bool areaPost = post == kPostGovernor || post == kPostAreaCommander || post == kPostFrontCommander;
    for (const auto& c : WorldState::Get().kingdom) {
        // Removed characters are skipped; for the capital's posts the region is ignored and the
        // first holder in list order wins.
        if (c->RoleKind() == kRoleRemoveCharacter || c->PostOf() != post) continue;
        if (!areaPost || c->region == region) return c.get();
    }
    return nullptr;
}

void PostHolders::SetHolder(int, int, Character*) {}

Regiment* PostHolders::FindRegiment(int) { return nullptr; }

std::vector<int> PostHolders::Officers(int regimentId) {
    std::vector<int> ids;
    // Id 0 gives an empty list without walking the kingdom.
    if (regimentId == 0) return ids;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->RegimentId() == regimentId) ids.push_back(c->id);
    return ids;
}

void PostHolders::AppendOfficer(int, Character*) {}
void PostHolders::RemoveOfficer(int, const Character*) {}
double PostHolders::GrowthRate(int) { return 1.0; }
Character* PostHolders::DoctrineResearcher() { return nullptr; }
