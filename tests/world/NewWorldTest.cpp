// Building a new world: who lives where and holds which post, the regiments
// and their officers, families, the Demon realm and the Fairy King; births
// during play; the post-filling cascade and the save records over a real
// realm.
#include "world/RealmFixture.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include "sim/EventMng.h"
#include "world/BinaryFile.h"
#include "world/CharacterMng.h"
#include "world/NewWorld.h"
#include "world/RealmRecords.h"
#include "world/WorldRecords.h"

using namespace realm_test;

namespace {

class NewWorldTest : public RealmTest {
protected:
    // Callers pass only ids that exist in one of the world's lists.
    static const Character& Person(int id) { return *WorldState::Get().FindAnyCharacter(id); }

    // Counts characters by role kind, post and region together. The tests count region 0 as the
    // capital's people.
    static int Count(const CharacterList& list, int kind, int post, int region) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& c) {
            return c->RoleKind() == kind && c->PostOf() == post && c->region == region;
        }));
    }
};

}  // namespace

TEST_F(NewWorldTest, ANewWorldHoldsItsPeoplePostsAndRegiments) {
    // With a fixed seed, each count and order below is the same on every run.
    platform::GameRandom().Seed(7);
    BuildNewWorld();
    // On failure the message shows why data loading stopped the game.
    ASSERT_FALSE(GameExit::Get().quit) << GameExit::Get().reason;
    const WorldState& world = WorldState::Get();
    ASSERT_EQ(world.kingdom.size(), 125u);
    EXPECT_EQ(world.demons.size(), 13u);
    ASSERT_EQ(world.fairies.size(), 1u);
    EXPECT_TRUE(world.departed.empty());
    EXPECT_TRUE(world.children.empty());
    EXPECT_EQ(world.dateText, "王国歴 600年 1月 1日");
    EXPECT_FALSE(world.running);

    std::set<int> ids;
    for (const CharacterList* list : {&world.kingdom, &world.demons, &world.fairies})
        for (const auto& c : *list) ids.insert(c->id);
    // 125 + 13 + 1 = 139 distinct ids, so no id is shared between the three lists.
    EXPECT_EQ(ids.size(), 139u);

    // The capital's posts and people.
    const CentralOrgan& central = CentralOrgan::Get();
    ASSERT_TRUE(central.king && central.primeMinister && central.researchDirector);
    EXPECT_EQ(central.king->PostOf(), kPostKing);
    EXPECT_EQ(central.king->sex, kSexMale);
    EXPECT_EQ(central.king->knowledge, (std::array<int, 8>{100, 100, 100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(central.primeMinister->PostOf(), kPostPrimeMinister);
    EXPECT_EQ(central.researchDirector->PostOf(), kPostResearchDirector);
    EXPECT_EQ(Count(world.kingdom, kRolePolitician, kPostNone, 0), 10);
    EXPECT_EQ(Count(world.kingdom, kRoleScholar, kPostNone, 0), 5);
    EXPECT_EQ(Count(world.kingdom, kRoleMerchant, kPostNone, 0), 5);
    EXPECT_EQ(Count(world.kingdom, kRoleTraveller, kPostNone, 0), 5);
    std::vector<int> subjects;
    for (const auto& c : world.kingdom)
        if (c->RoleKind() == kRoleInvestigator && c->PostOf() == kPostNone) subjects.push_back(c->role->ResearchSubject());
    // Unposted investigators, in kingdom order, come in pairs per subject: 1, 2, 4, 3, 5.
    EXPECT_EQ(subjects, (std::vector<int>{1, 1, 2, 2, 4, 4, 3, 3, 5, 5}));

    // Each area: its post holders, people and first regiment with its ten officers.
    int expectedId = 1;
    for (const RegionOrgan* area : Areas()) {
        SCOPED_TRACE(area->Name());
        const int region = area->RegionId();
        ASSERT_TRUE(area->governor && area->areaCommander && area->frontCommander);
        EXPECT_EQ(area->governor->PostOf(), kPostGovernor);
        EXPECT_EQ(area->areaCommander->PostOf(), kPostAreaCommander);
        EXPECT_EQ(area->frontCommander->PostOf(), kPostFrontCommander);
        for (const Character* holder : {area->governor, area->areaCommander, area->frontCommander}) {
            EXPECT_EQ(holder->region, region);
            EXPECT_GE(holder->knowledge[0], 100);
        }
        EXPECT_EQ(Count(world.kingdom, kRolePolitician, kPostNone, region), 5);
        EXPECT_EQ(Count(world.kingdom, kRoleScholar, kPostNone, region), 3);
        EXPECT_EQ(Count(world.kingdom, kRoleMerchant, kPostNone, region), 3);
        EXPECT_EQ(Count(world.kingdom, kRoleTraveller, kPostNone, region), 3);
        ASSERT_EQ(area->regiments.size(), 1u);
        const Regiment& r = *area->regiments[0];
        EXPECT_EQ(r.id, expectedId);
        // The name follows the id, so id 2 is "第2歩兵連隊".
        EXPECT_EQ(r.name, "第" + std::to_string(expectedId) + "歩兵連隊");
        ++expectedId;
        EXPECT_EQ(r.rear, kRegimentFront);
        EXPECT_EQ(r.commandControl, 10000);
        EXPECT_EQ(r.specIndex, 0);
        std::map<int, int> ranks;
        int generals = 0;
        for (const auto& c : world.kingdom)
            if (c->RoleKind() == kRoleMilitary && c->region == region && c->PostOf() == kPostNone) {
                // Unposted generals belong to no regiment (id 0); every other unposted officer
                // serves in the area's one regiment.
                if (c->SubType() == kRankGeneral) {
                    ++generals;
                    EXPECT_EQ(c->RegimentId(), 0);
                } else {
                    EXPECT_EQ(c->RegimentId(), r.id);
                }
            }
        EXPECT_EQ(generals, 2);
        ASSERT_EQ(r.officers.size(), 10u);
        for (int id : r.officers) {
            EXPECT_EQ(Person(id).RegimentId(), r.id);
            ++ranks[Person(id).SubType()];
        }
        // The ten officers split by SubType as 1, 1, 2 and 6.
        EXPECT_EQ(ranks, (std::map<int, int>{{1, 1}, {2, 1}, {3, 2}, {4, 6}}));
        ASSERT_NE(r.commander, nullptr);
        EXPECT_EQ(r.commander->SubType(), kRankColonel);
        EXPECT_EQ(area->strategicAdvantage, 100);
        EXPECT_DOUBLE_EQ(area->territoryPercent, 50.0);
    }

    // Families and marriages: ties are mutual and nobody has two parents of a kind.
    for (const auto& c : world.kingdom) {
        // Counted per person so the at-most-one checks below cover every person in the kingdom.
        int fathers = 0, mothers = 0, spouses = 0;
        for (const Tie& t : c->ties) {
            const Character& other = Person(t.id);
            if (t.kind == kTieFather) ++fathers;
            if (t.kind == kTieMother) ++mothers;
            if (t.kind == kTieSpouse) {
                ++spouses;
                EXPECT_NE(other.sex, c->sex);
                // A spouse tie must be matched by one pointing back.
                EXPECT_NE(FindTie(other.ties, c->id, kTieSpouse), nullptr);
            }
            if (t.kind == kTieFather || t.kind == kTieMother) {
                // Each parent holds a child tie back, shares the family name and is over 14 years
                // older.
                EXPECT_NE(FindTie(other.ties, c->id, kTieChild), nullptr);
                EXPECT_EQ(other.familyName, c->familyName);
                EXPECT_GT(other.age, c->age + 14);
            }
            if (t.kind == kTiePersonal) {
                // A stored personal tie level must equal what CharacterMng computes now for the
                // pair.
                EXPECT_EQ(CharacterMng::Get().Level(&other, c.get()), t.level);
            }
        }
        EXPECT_LE(fathers, 1);
        EXPECT_LE(mothers, 1);
        EXPECT_LE(spouses, 1);
    }

    // The Demon realm and the Fairy King.
    const DevilKingdomState& demon = DevilKingdomState::Get();
    // leaders[i] must hold these posts in this order. Index 0 leads no front, so front f uses
    // leaders[f + 1].
    const int leaderPosts[4] = {kPostDemonKing, kPostDragonKing, kPostCountOfTheDead, kPostBeastChief};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(demon.leaders[i], nullptr);
        EXPECT_EQ(demon.leaders[i]->PostOf(), leaderPosts[i]);
        // Leader names come from the monster list in file order.
        EXPECT_EQ(demon.leaders[i]->fullName, NameLists::Get().LeaderNames()[i]);
    }
    EXPECT_EQ(demon.leaders[0]->portraitFile, "data/graph/MF/devil/d.png");
    // Every demon's command, intellect and stamina sum to 15; the Fairy King's sum to 25.
    for (const auto& d : world.demons) EXPECT_EQ(d->command + d->intellect + d->stamina, 15);
    int demonRegimentId = 4;
    // Three fronts of ten regiments each take ids 4 to 33 in order.
    for (size_t f = 0; f < 3; ++f) {
        ASSERT_EQ(demon.fronts[f].size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            const Regiment& r = *demon.fronts[f][i];
            EXPECT_EQ(r.id, demonRegimentId++);
            // Only the first regiment of a front stands at the front; the other nine are rear.
            EXPECT_EQ(r.rear, i == 0 ? kRegimentFront : kRegimentRear);
            EXPECT_EQ(r.regimentClass, 0);
            EXPECT_EQ(r.name, "魔軍" + std::to_string(r.specIndex));
            ASSERT_NE(r.commander, nullptr);
            // Commanders by position: 0–3 low, 4–6 middle, 7–8 high, and 9 is the front's leader.
            // For front 0, index 9 is led by the Dragon King.
            const int expectedPost = i < 4 ? kPostDemonOfficerLow : i < 7 ? kPostDemonOfficerMiddle
                                                               : i < 9 ? kPostDemonOfficerHigh
                                                                       : leaderPosts[f + 1];
            EXPECT_EQ(r.commander->PostOf(), expectedPost);
        }
    }
    EXPECT_EQ(demon.strength, (std::array<int, 4>{2000, 1000, 1000, 1000}));

    const Character& fairyKing = *world.fairies[0];
    EXPECT_EQ(FairyKingdomState::Get().king, &fairyKing);
    EXPECT_EQ(fairyKing.PostOf(), kPostFairyKing);
    EXPECT_EQ(fairyKing.command + fairyKing.intellect + fairyKing.stamina, 25);
    EXPECT_EQ(fairyKing.fullName, "妖精王");
    EXPECT_EQ(fairyKing.ideology, kIdeologyPacifism);

    // The standing events, ids 0 to 40 in creation order.
    std::vector<int> eventIds;
    // The ids are sorted before comparing, so the order ForEach visits in does not matter.
    EventMng::Get().ForEach([&](const Event& e) { eventIds.push_back(e.id); });
    std::sort(eventIds.begin(), eventIds.end());
    std::vector<int> expected(41);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(eventIds, expected);
}

// The build steps are called one by one up to BuildFamilies, so Inherit can be measured in
// isolation.
TEST_F(NewWorldTest, InheritanceMovesAssetsFromParentsToChildren) {
    platform::GameRandom().Seed(11);
    newworld::CreateKing();
    newworld::CreatePrimeMinister();
    newworld::CreateResearchDirector();
    newworld::PopulateCapital();
    newworld::PopulateAreas();
    newworld::GiveAgesFameAssets();
    newworld::BuildFamilies();
    auto total = [] {
        // The sum is kept in long long so adding 125 asset values cannot overflow int.
        long long sum = 0;
        for (const auto& c : WorldState::Get().kingdom) sum += c->assets;
        return sum;
    };
    int children = 0;
    // The bool adds as 0 or 1, counting people who have at least one parent.
    for (const auto& c : WorldState::Get().kingdom) children += c->FatherId() >= 0 || c->MotherId() >= 0;
    ASSERT_GT(children, 0) << "the seed should make at least one family";
    std::vector<int> before;
    for (const auto& c : WorldState::Get().kingdom) before.push_back(c->assets);

    const long long sum = total();
    newworld::Inherit();
    // Inheritance only moves assets, so the kingdom's total is unchanged.
    EXPECT_EQ(total(), sum);
    bool someoneInherited = false;
    for (size_t i = 0; i < before.size(); ++i) {
        const Character& c = *WorldState::Get().kingdom[i];
        if (c.FatherId() < 0 && c.MotherId() < 0) {
            // People without parents can only keep or lose assets. Someone ending with more shows
            // that a transfer took place.
            EXPECT_LE(c.assets, before[i]);
        }
        someoneInherited |= c.assets > before[i];
    }
    EXPECT_TRUE(someoneInherited);
}

TEST_F(NewWorldTest, DemonRegimentsFollowTheTerrainOfTheAreaTheyFace) {
    struct Case {
        int terrain, fourth, seventh;
    };
    // Only the fourth and seventh rows of a front depend on the terrain; the other eight are
    // fixed.
    const Case cases[] = {{kTerrainPlain, 51, 50}, {kTerrainMountain, 33, 34}, {kTerrainForest, 45, 44},
                          {kTerrainRiver, 46, 47}, {kTerrainSwamp, 49, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "terrain " << c.terrain);
        // Each case starts a fresh game so regiments from the previous terrain do not remain.
        StartFreshGame();
        EastArea().terrain = c.terrain;
        // (terrain + 1) % 5 gives the west a different terrain, so its fourth row must differ from
        // the east's.
        WestArea().terrain = (c.terrain + 1) % 5;
        DevilKingdomState::Get().CreateNewWorld();
        const auto& east = DevilKingdomState::Get().Front(kRegionEast);
        const auto& west = DevilKingdomState::Get().Front(kRegionWest);
        EXPECT_EQ(east[3]->specIndex, c.fourth);
        EXPECT_EQ(east[6]->specIndex, c.seventh);
        EXPECT_NE(west[3]->specIndex, c.fourth);
        std::vector<int> rows;
        for (const auto& r : east) rows.push_back(r->specIndex);
        EXPECT_EQ(rows, (std::vector<int>{28, 29, 32, c.fourth, 31, 30, c.seventh, 36, 35, 37}));
    }
    // Checks the south front left by the last case, with the swamp terrain in the east.
    const auto& south = DevilKingdomState::Get().Front(kRegionSouth);
    EXPECT_EQ(south[7]->specIndex, 43);
    EXPECT_EQ(south[9]->commander, DevilKingdomState::Get().leaders[kLeaderBeastmen]);
}

TEST_F(NewWorldTest, AChildOfTwoKingdomPeopleJoinsTheKingdom) {
    Character& general = Add(std::make_unique<Military>(kRankGeneral), kRegionWest);
    Character& king = Add(std::make_unique<King>());
    Character& mother = Add(std::make_unique<Investigator>(2), kRegionCapital);
    // A parent who has left play is still a parent, but has no ordinary
    // kind to pass on.
    Character& retired = Add(std::make_unique<RemoveCharacter>());
    // Every parent gets the same name, group and assets, so the child's name and the asset check
    // do not depend on which pair is drawn.
    for (Character* parent : {&general, &king, &mother, &retired}) {
        parent->familyName = "佐藤";
        parent->namingGroup = 0;
        parent->assets = 100;
    }
    mother.sex = retired.sex = kSexFemale;
    mother.age = 40;
    retired.age = 35;

    std::set<int> kinds;
    // The pairing rotates with the seed: seed 3 pairs the king with the mother, seed 4 the general
    // with the retired woman. The parents never age, while children pile up in the kingdom across
    // seeds.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        platform::GameRandom().Seed(seed);
        Character& f = seed % 3 ? general : king;
        Character& m = seed % 2 ? mother : retired;
        // Taken before the birth, to show that a child's assets come out of the parents' and never
        // add to them.
        const int parentsAssets = f.assets + m.assets;
        Character* child = CreateChildCharacter(f, m);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(WorldState::Get().kingdom.back().get(), child);
        kinds.insert(child->RoleKind());
        EXPECT_GE(child->RoleKind(), kRoleKing);
        EXPECT_LE(child->RoleKind(), kRoleTraveller);
        EXPECT_NE(child->PostOf(), kPostKing);  // a king's child is royal, not a second king
        EXPECT_EQ(child->FatherId(), f.id);
        EXPECT_EQ(child->MotherId(), m.id);
        EXPECT_NE(FindTie(f.ties, child->id, kTieChild), nullptr);
        EXPECT_NE(FindTie(m.ties, child->id, kTieChild), nullptr);
        EXPECT_EQ(child->familyName, "佐藤");
        EXPECT_GE(child->age, 15);
        // The upper bound depends on the mother's age: 40 allows at most 25, and 35 allows at most
        // 20.
        EXPECT_LE(child->age, 15 + m.age - 30);
        EXPECT_LE(f.assets + m.assets, parentsAssets);
        if (child->RoleKind() == kRoleInvestigator) {
            EXPECT_EQ(child->region, kRegionCapital);
            EXPECT_GE(child->role->ResearchSubject(), 1);
        }
        if (child->RoleKind() == kRoleMilitary) {
            EXPECT_NE(child->region, kRegionCapital);
            EXPECT_LE(child->SubType(), kRankCaptain);
        }
    }
    // Across the sixty seeds, a king's, a general's and an investigator's kind must each be handed
    // on at least once.
    EXPECT_TRUE(kinds.count(kRoleKing) && kinds.count(kRoleMilitary) && kinds.count(kRoleInvestigator));
}

TEST_F(NewWorldTest, AChildOfThePlayerJoinsTheChildrenList) {
    platform::GameRandom().Seed(5);
    BuildNewWorld();
    Character& mother = *WorldState::Get().kingdom[1];
    Character* child = CreateMarshalChildCharacter(mother);
    ASSERT_EQ(WorldState::Get().children.size(), 1u);
    EXPECT_EQ(WorldState::Get().children[0].get(), child);
    EXPECT_EQ(child->RoleKind(), kRoleMarshalChild);
    // The child is numbered right after the 139 people the new world made.
    EXPECT_EQ(child->id, 139);
    EXPECT_EQ(child->familyName, CentralOrgan::Get().king->familyName);
    // The portrait file follows the child's sex.
    EXPECT_EQ(child->portraitFile, child->sex == kSexFemale ? "girl.png" : "boy.png");
    EXPECT_EQ(child->MotherId(), mother.id);
    EXPECT_NE(FindTie(mother.ties, child->id, kTieChild), nullptr);
    EXPECT_EQ(MarshalState::Get().ChildCount(), 1);
    EXPECT_EQ(child->age, 0);
    EXPECT_EQ(child->friendlinessBase, 70);
    EXPECT_TRUE(child->IsKnown(7) && child->IsKnown(0));
}

// Removing a holder from play must fill the post at once, moving others up the chain.
TEST_F(NewWorldTest, VacanciesAreFilledInTheRealm) {
    platform::GameRandom().Seed(9);
    BuildNewWorld();
    RegionOrgan& west = WestArea();
    Regiment& regiment = *west.regiments[0];
    Character* colonel = regiment.commander;
    ASSERT_NE(colonel, nullptr);
    // The trait is set before removal, matching the order a death follows in play.
    colonel->SetTrait(kTraitDead);
    colonel->RemoveFromPlay();
    // A lieutenant colonel moved up and commands; a captain came in below.
    EXPECT_EQ(regiment.officers.size(), 10u);
    EXPECT_EQ(std::count(regiment.officers.begin(), regiment.officers.end(), colonel->id), 0);
    ASSERT_NE(regiment.commander, nullptr);
    EXPECT_NE(regiment.commander, colonel);
    EXPECT_EQ(regiment.commander->SubType(), kRankColonel);
    for (int id : regiment.officers) EXPECT_EQ(Person(id).RegimentId(), regiment.id);

    // The new prime minister comes from the capital without taking any governor away from an area.
    Character* pm = CentralOrgan::Get().primeMinister;
    pm->SetTrait(kTraitRetired);
    pm->RemoveFromPlay();
    Character* newPm = CentralOrgan::Get().primeMinister;
    ASSERT_NE(newPm, pm);
    EXPECT_EQ(newPm->PostOf(), kPostPrimeMinister);
    EXPECT_EQ(newPm->region, kRegionCapital);
    for (const RegionOrgan* area : Areas()) {
        ASSERT_NE(area->governor, nullptr);
        EXPECT_NE(area->governor, newPm);
        EXPECT_EQ(area->governor->PostOf(), kPostGovernor);
        EXPECT_EQ(area->governor->region, area->RegionId());
    }

    Character* areaCommander = west.areaCommander;
    Character* frontCommander = west.frontCommander;
    areaCommander->SetTrait(kTraitDead);
    areaCommander->RemoveFromPlay();
    // The front commander steps up to area commander, and his old post is filled with someone new.
    EXPECT_EQ(west.areaCommander, frontCommander);
    ASSERT_NE(west.frontCommander, nullptr);
    EXPECT_NE(west.frontCommander, frontCommander);
    EXPECT_EQ(west.frontCommander->PostOf(), kPostFrontCommander);
}

TEST_F(NewWorldTest, RealmRecordsSurviveASaveFile) {
    platform::GameRandom().Seed(13);
    BuildNewWorld();
    ResearchMng& mng = ResearchMng::Get();
    mng.points[kStoreSummon] = 23456.5;
    mng.progress[3] = 777.25;
    mng.StartDoctrineResearch(3, WestArea().frontCommander);
    EastArea().stance = kStanceAttack;
    EastArea().PushBattleRecord(0);
    SouthArea().regiments[0]->advanceScheduled = true;
    // All four dumps are snapshot together and compared as one JSON array after the reload.
    const nlohmann::json before = {DumpCentral(), DumpAreas(), DumpDemonRealm(), DumpResearch()};

    const std::string file = (scratch_ / "realm.sav").string();
    {
        BinaryWriter out(file);
        WriteResearch(out);
        WriteCentral(out);
        WriteAreas(out);
        WriteDemonRealm(out);
        ASSERT_TRUE(out.Close());
    }
    // Every part is reset, so matching dumps after the reload can only come from the file.
    ResearchMng::Get().Reset();
    CentralOrgan::Get().Reset();
    for (RegionOrgan* area : Areas()) area->Reset();
    DevilKingdomState::Get().Reset();
    {
        // Reads follow the same order as the writes.
        BinaryReader in(file);
        ReadResearch(in);
        ReadCentral(in);
        ReadAreas(in);
        ReadDemonRealm(in);
        EXPECT_TRUE(in.Good());
    }
    // Called after all four reads and before the dumps, and it must not stop the game.
    RefreshRealmAfterLoad();
    EXPECT_FALSE(GameExit::Get().quit);
    const nlohmann::json after = {DumpCentral(), DumpAreas(), DumpDemonRealm(), DumpResearch()};
    EXPECT_EQ(after, before);
}
