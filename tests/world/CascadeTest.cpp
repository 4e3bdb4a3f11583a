/*
 * Tests how removing a character from play fills the vacancy he leaves. FakeRealm is installed in
 * SetUp through PostHolders::Install. It keeps post holders by region and post and each regiment's
 * officer ids, so the tests can read back what the cascade changed. Each test builds officers or
 * appointees with the fixture helpers, then calls RemoveFromPlay or DismissFrontCommander. It then
 * checks the promotions down the chain, the character brought in from elsewhere, or the newcomer
 * generated when nobody fits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "PeopleFixture.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/PostHolders.h"

using namespace people_test;

namespace {

// A realm that keeps post holders and officer lists the way the areas do.
class FakeRealm : public PostHolders {
public:
    // Keyed by (region, post); a missing key means the post is vacant.
    std::map<std::pair<int, int>, Character*> holders;
    std::map<int, std::vector<int>> officers;

    Character* Holder(int region, int post) override {
        auto it = holders.find({region, post});
        return it == holders.end() ? nullptr : it->second;
    }
    void SetHolder(int region, int post, Character* holder) override { holders[{region, post}] = holder; }
    // operator[] gives an unknown regiment an empty list instead of failing.
    std::vector<int> Officers(int regimentId) override { return officers[regimentId]; }
    void AppendOfficer(int regimentId, Character* officer) override { officers[regimentId].push_back(officer->id); }
    void RemoveOfficer(int regimentId, const Character* officer) override {
        // std::erase drops every entry with that id.
        std::erase(officers[regimentId], officer->id);
    }
};

class CascadeTest : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        PostHolders::Install(&realm);
    }

    // regimentId 0 leaves the officer unassigned: a rank and a region, in no regiment list.
    Character& Officer(int rank, int region, int regimentId = 0) {
        Character& c = Add(std::make_unique<Military>(rank), kSexMale, region);
        if (regimentId) {
            c.role->AssignRegiment(regimentId);
            realm.AppendOfficer(regimentId, &c);
        }
        return c;
    }
    // A full regiment in the east: colonel, lieutenant colonel, two majors
    // and six captains.
    std::vector<Character*> FullRegiment(int regimentId) {
        std::vector<Character*> all;
        for (int rank : {1, 2, 3, 3, 4, 4, 4, 4, 4, 4}) all.push_back(&Officer(rank, kRegionEast, regimentId));
        return all;
    }
    // Counts the regiment's officers by rank. It checks that each id still names a military
    // character in the east assigned to that regiment; an id that no longer resolves is reported
    // and skipped.
    std::map<int, int> Ranks(int regimentId) {
        std::map<int, int> count;
        for (int id : realm.officers[regimentId]) {
            Character* c = WorldState::Get().FindCharacter(id);
            EXPECT_NE(c, nullptr);
            if (!c) continue;
            EXPECT_EQ(c->RegimentId(), regimentId);
            EXPECT_EQ(c->region, kRegionEast);
            EXPECT_EQ(c->RoleKind(), kRoleMilitary);
            ++count[c->SubType()];
        }
        return count;
    }
    Character& Appointed(std::unique_ptr<CharacterClass> role, int post, int region) {
        role->post = post;
        Character& c = Add(std::move(role), kSexMale, region);
        // Posts 1 and 5 are filed under region 0 whatever the holder's region; the other posts go
        // under his own region.
        realm.SetHolder(post == 1 || post == 5 ? 0 : region, post, &c);
        return c;
    }

    FakeRealm realm;
    // Ranks 1 to 4 with counts 1, 1, 2 and 6, the shape FullRegiment builds.
    const std::map<int, int> kFull{{1, 1}, {2, 1}, {3, 2}, {4, 6}};
};

TEST_F(CascadeTest, RemovingAColonelPromotesDownTheRanksAndAnUnassignedCaptainJoins) {
    auto regiment = FullRegiment(1);
    Character& spare = Officer(4, kRegionCapital);
    Character& colonel = *regiment[0];
    Character& lieutenantColonel = *regiment[1];
    const size_t people = WorldState::Get().kingdom.size();
    colonel.RemoveFromPlay();

    EXPECT_EQ(Ranks(1), kFull);
    EXPECT_EQ(lieutenantColonel.SubType(), 1);
    EXPECT_EQ(spare.RegimentId(), 1);
    EXPECT_EQ(spare.region, kRegionEast);
    EXPECT_EQ(colonel.RegimentId(), 0);
    EXPECT_EQ(WorldState::Get().ListOf(&colonel), &WorldState::Get().departed);
    // The spare captain fills the gap, so nobody is generated and the kingdom loses only the
    // colonel.
    EXPECT_EQ(WorldState::Get().kingdom.size(), people - 1);
}

// The captain who fills the vacancy has his traits drawn as he joins,
// whether he is a newcomer or was waiting without a regiment: a fresh set,
// never both traits of a pair, and his conditions stay what they were.
TEST_F(CascadeTest, AReusedCaptainIsGivenTraitsAsHeJoins) {
    auto regiment = FullRegiment(1);
    Character& spare = Officer(4, kRegionCapital);
    constexpr std::uint32_t kGenerated = (1u << (kTraitRobust + 1)) - 1;  // bits 0..22
    spare.traits = kGenerated;  // every pair doubled: no draw can give that
    spare.SetTrait(kTraitOverwork);
    regiment[0]->RemoveFromPlay();
    ASSERT_EQ(spare.RegimentId(), 1);
    EXPECT_NE(spare.traits & kGenerated, kGenerated) << "the traits were drawn again";
    // Traits below kTraitInfantry come in even-odd pairs, and a fresh draw never sets both of a
    // pair.
    for (int first = 0; first < kTraitInfantry; first += 2)
        EXPECT_FALSE(spare.HasTrait(first) && spare.HasTrait(first + 1)) << "pair " << first;
    EXPECT_TRUE(spare.HasTrait(kTraitOverwork));
}

TEST_F(CascadeTest, EveryRankKeepsItsRegimentFullWhateverComesFromOutside) {
    for (int rank = 1; rank <= 4; ++rank) {
        WorldState::Get().Reset();
        // The fake realm's lists are cleared by hand each round, so the last round's ids are not
        // counted.
        realm.officers.clear();
        auto regiment = FullRegiment(1);
        auto leaver = std::find_if(regiment.begin(), regiment.end(), [&](Character* c) { return c->SubType() == rank; });
        (*leaver)->SetTrait(kTraitDead);
        (*leaver)->RemoveFromPlay();
        EXPECT_EQ(Ranks(1), kFull) << "rank " << rank;
        // Nobody unassigned: the captain is a newcomer with a life of his own.
        Character& newcomer = *WorldState::Get().kingdom.back();
        EXPECT_EQ(newcomer.SubType(), 4);
        EXPECT_GE(newcomer.age, 15);
        EXPECT_GT(newcomer.assets, 0);
        EXPECT_FALSE(GameExit::Get().quit);
    }
}

TEST_F(CascadeTest, AMissingLowerRankIsFilledFromOutsideInstead) {
    Character& colonel = Officer(1, kRegionEast, 1);
    for (int rank : {3, 3, 4}) Officer(rank, kRegionEast, 1);  // no lieutenant colonel
    const size_t people = WorldState::Get().kingdom.size();
    colonel.RemoveFromPlay();
    EXPECT_EQ(Ranks(1), (std::map<int, int>{{1, 1}, {3, 2}, {4, 1}}));
    EXPECT_EQ(WorldState::Get().kingdom.size(), people);  // one left, one newcomer

    // An officer of no regiment leaves without a replacement.
    Character& loose = Officer(3, kRegionWest);
    // He was added and removed, so the count returns to people: no newcomer replaces him.
    loose.RemoveFromPlay();
    EXPECT_EQ(WorldState::Get().kingdom.size(), people);
}

TEST_F(CascadeTest, APrimeMinistersGovernorMovesUpAndIsReplacedInTheArea) {
    Character& pm = Appointed(std::make_unique<Politician>(), 1, 0);
    Character& governor = Appointed(std::make_unique<Politician>(), 2, kRegionWest);
    Character& local = Add(std::make_unique<Politician>(), kSexMale, kRegionWest);
    Add(std::make_unique<Politician>(), kSexMale, kRegionCapital);
    // The governor moves up to prime minister in region 0. The plain politician of the west, not
    // the one in the capital, takes his place.
    pm.RemoveFromPlay();

    EXPECT_EQ(realm.Holder(0, 1), &governor);
    EXPECT_EQ(governor.PostOf(), 1);
    EXPECT_EQ(governor.region, 0);
    EXPECT_EQ(realm.Holder(kRegionWest, 2), &local);
    EXPECT_EQ(local.PostOf(), 2);
    EXPECT_TRUE(local.IsKnown(0));
    EXPECT_EQ(pm.RoleKind(), kRoleRemoveCharacter);
}

TEST_F(CascadeTest, GovernorCandidatesFallBackFromTheRegionToTheCapitalToAnyoneToANewcomer) {
    struct Case {
        std::vector<int> plainRegions;  // regions of plain politicians
        int chosenIndex;                // which of them; -1 a newcomer
    };
    // Each case lists the regions of plain politicians and the index expected to win; -1 means a
    // generated newcomer at the back of the kingdom.
    const Case cases[] = {{{2, 0, 1}, 2}, {{2, 0, 3}, 1}, {{2}, 0}, {{}, -1}};
    for (const Case& k : cases) {
        WorldState::Get().Reset();
        Character& governor = Appointed(std::make_unique<Politician>(), 2, kRegionSouth);
        std::vector<Character*> plain;
        for (int region : k.plainRegions) plain.push_back(&Add(std::make_unique<Politician>(), kSexMale, region));
        governor.RemoveFromPlay();
        Character* chosen = realm.Holder(kRegionSouth, 2);
        ASSERT_NE(chosen, nullptr);
        if (k.chosenIndex >= 0) EXPECT_EQ(chosen, plain[static_cast<size_t>(k.chosenIndex)]);
        else EXPECT_EQ(chosen, WorldState::Get().kingdom.back().get());
        EXPECT_EQ(chosen->region, kRegionSouth);
        EXPECT_EQ(chosen->PostOf(), 2);
        EXPECT_FALSE(GameExit::Get().quit);
    }
}

TEST_F(CascadeTest, TheFrontCommanderBecomesAreaCommanderAndAGeneralTakesTheFront) {
    Character& area = Appointed(std::make_unique<Military>(0), 3, kRegionEast);
    Character& front = Appointed(std::make_unique<Military>(0), 4, kRegionEast);
    Character& elsewhere = Officer(0, kRegionWest);
    // Post 3 is the area command and post 4 the front. The front commander moves up, and the
    // general from the west is brought east to the front.
    area.RemoveFromPlay();
    EXPECT_EQ(realm.Holder(kRegionEast, 3), &front);
    EXPECT_EQ(front.PostOf(), 3);
    EXPECT_EQ(realm.Holder(kRegionEast, 4), &elsewhere);
    EXPECT_EQ(elsewhere.region, kRegionEast);
    EXPECT_EQ(elsewhere.PostOf(), 4);

    // Dismissal keeps the commander in play, without a post; with no general
    // left, a new one is generated.
    CharacterMng::Get().DismissFrontCommander(elsewhere);
    // Dismissed, he stays in play with post 6, and a new rank-0 general is generated for the
    // front.
    EXPECT_EQ(elsewhere.PostOf(), 6);
    Character* successor = realm.Holder(kRegionEast, 4);
    EXPECT_EQ(successor, WorldState::Get().kingdom.back().get());
    EXPECT_EQ(successor->SubType(), 0);
    EXPECT_EQ(successor->region, kRegionEast);
}

TEST_F(CascadeTest, ANewResearchDirectorStartsWithoutASubject) {
    Character& director = Appointed(std::make_unique<Investigator>(), 5, 0);
    Character& researcher = Add(std::make_unique<Investigator>(3));
    director.RemoveFromPlay();
    EXPECT_EQ(realm.Holder(0, 5), &researcher);
    EXPECT_EQ(researcher.PostOf(), 5);
    // The researcher who steps up as director starts with subject 0.
    EXPECT_EQ(researcher.role->ResearchSubject(), 0);
}

}  // namespace
