/*
 * Tests Character and CharacterMng: name order, ids and the id index across the world lists,
 * titles, effective parameters, ratings, trait pairs, knowledge reports, random scaling,
 * friendliness, failed lookups, removal from play and ideology shifts. PostHolders::Install plugs
 * in a small subclass that answers a realm query. Shown::All() and EventMng's messages and
 * incoming queue collect what the code reports, while a seeded platform::GameRandom() with
 * DrewExactly pins both the results and the draws consumed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PeopleFixture.h"
#include "sim/EventMng.h"
#include "sim/ResearchEvents.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

using namespace people_test;

namespace {

class CharacterTest : public PeopleTest {};

TEST_F(CharacterTest, FullNameFollowsTheNamingGroup) {
    struct Case {
        int group, sex;
        const char* expected;
    };
    // Groups 0, 5, 8 and 9 put the family name first with a space. Group 2 joins family and given
    // name with a dot for sex 1 but gives the given name alone for sex 2. Groups 1, 3, 4, 6, 7 and
    // 10 put the given name first, and group 11 gives an empty name.
    const Case cases[] = {
        {0, 1, "F G"},   {5, 2, "F G"},   {8, 1, "F G"},   {9, 2, "F G"},   {2, 1, "F・G"}, {2, 2, "G"},
        {1, 2, "G・F"}, {3, 1, "G・F"}, {4, 1, "G・F"}, {6, 2, "G・F"}, {7, 1, "G・F"}, {10, 1, "G・F"},
        {11, 1, ""},
    };
    // One Character is reused, so BuildFullName must overwrite fullName each time.
    Character c;
    c.familyName = "F";
    c.givenName = "G";
    for (const Case& k : cases) {
        c.namingGroup = k.group;
        c.sex = k.sex;
        c.BuildFullName();
        EXPECT_EQ(c.fullName, k.expected) << "group " << k.group << " sex " << k.sex;
    }
}

TEST_F(CharacterTest, NewIdsCountEveryListSoTheyStayUnique) {
    Add(std::make_unique<Politician>());
    Add(std::make_unique<Monster>(), 1, 0, &WorldState::Get().demons);
    Character& c = Add(std::make_unique<Fairy>(), 1, 0, &WorldState::Get().fairies);
    EXPECT_EQ(c.id, 2);
    // With the kingdom now empty the next id is still 3. Ids therefore count departed, demons and
    // fairies, and the moved person's 0 is not reused.
    WorldState::Get().MoveCharacter(WorldState::Get().kingdom.front().get(), WorldState::Get().departed);
    EXPECT_EQ(Add(std::make_unique<Scholar>()).id, 3);
}

// Lookups by id go through an index; whatever happens to the lists between
// two lookups, the answer must be the one a walk of the kingdom, departed
// and children lists gives.
TEST_F(CharacterTest, FindingByIdFollowsEveryChangeToTheLists) {
    WorldState& world = WorldState::Get();
    // The walk leaves out demons, so the monster's id must not be found either.
    auto walk = [&world](int id) -> Character* {
        for (const CharacterList* list : {&world.kingdom, &world.departed, &world.children})
            for (const auto& c : *list)
                if (c->id == id) return c.get();
        return nullptr;
    };
    for (int i = 0; i < 4; ++i) Add(std::make_unique<Politician>());
    Add(std::make_unique<Monster>(), 1, 0, &world.demons);
    // The steps include changes an index can miss: a move between lists, an erase straight from
    // the vector, an id rewritten in place and a Reset. Checking ids -1 to 42 covers the negative
    // case and the new 40.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as built", [] {}},
        {"a death moves a person to the departed",
         [&] { world.MoveCharacter(world.kingdom[1].get(), world.departed); }},
        {"a newcomer", [&] { Add(std::make_unique<Scholar>()); }},
        {"a child born and grown up", [&] {
             Add(std::make_unique<MarshalChild>(), 1, 0, &world.children);
             world.MoveCharacter(world.children.back().get(), world.kingdom);
         }},
        {"a person destroyed", [&] { world.kingdom.erase(world.kingdom.begin()); }},
        {"an id given anew", [&] { world.kingdom.front()->id = 40; }},
        {"a newcomer after the destruction", [&] { Add(std::make_unique<Merchant>()); }},
        {"everybody gone", [&] { world.Reset(); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        for (int id = -1; id <= 42; ++id) EXPECT_EQ(world.FindCharacter(id), walk(id)) << what << ", id " << id;
    }
}

TEST_F(CharacterTest, TitlesComeFromPostSubTypeAndForChildrenFromSex) {
    auto military = [](int post, int rank) {
        auto m = std::make_unique<Military>(rank);
        m->post = post;
        return m;
    };
    struct Case {
        std::unique_ptr<CharacterClass> role;
        int sex;
        const char* title;
    };
    // Post together with rank or subType picks the title. Some pairs give Error, a King with post
    // 6 differs from a plain King, a MarshalChild's title follows sex, and RemoveCharacter has
    // none.
    Case cases[] = {
        {std::make_unique<King>(), 1, "国王"},
        {WithPost(std::make_unique<King>(), 6), 1, "王族"},
        {WithPost(std::make_unique<Politician>(), 2), 1, "総督"},
        {military(6, 2), 1, "中佐"},
        {military(3, 4), 1, "方面司令官"},
        {military(6, 5), 1, "Error"},
        {military(5, 0), 1, "Error"},
        {WithPost(std::make_unique<Investigator>(), 5), 1, "所長"},
        {WithPost(std::make_unique<Scholar>(), 2), 1, "Error"},
        {WithPost(std::make_unique<Monster>(), 13), 1, "士官"},
        {WithPost(std::make_unique<Monster>(), 10), 1, "死霊の伯爵"},
        {std::make_unique<MarshalChild>(), 2, "息女"},
        {std::make_unique<RemoveCharacter>(), 1, ""},
    };
    for (Case& k : cases) {
        Character c;
        c.sex = k.sex;
        c.SetRole(std::move(k.role));
        EXPECT_EQ(c.Title(), k.title);
    }
}

// Together the conditions take 3 off each parameter here, so intellect 5 gives 2, and any lower
// result is raised to 1.
TEST_F(CharacterTest, ConditionsLowerParametersButNeverBelowOne) {
    Character& c = Add(std::make_unique<Military>(kRankColonel));
    c.command = 1;
    c.intellect = 5;
    c.stamina = 2;
    for (int bit : {kTraitGraveWound, kTraitOverwork, kTraitIllness}) c.SetTrait(bit);
    EXPECT_EQ(c.EffectiveCommand(), 1);
    EXPECT_EQ(c.EffectiveIntellect(), 2);
    EXPECT_EQ(c.EffectiveStamina(), 1);
    // The academy bonus comes before the floor: 1 - 3 + 1 is still 1.
    FacilityState::Get().academy = 2;
    EXPECT_EQ(c.EffectiveCommand(), 1);
    c.command = 6;
    EXPECT_EQ(c.EffectiveCommand(), 4);
    // As a Politician the academy adds nothing: 6 - 3 = 3, against 6 - 3 + 1 = 4 for the Military
    // role.
    c.SetRole(std::make_unique<Politician>());
    EXPECT_EQ(c.EffectiveCommand(), 3);
}

TEST_F(CharacterTest, RatingsUseTheAptitudeOfTheirOwnNumbering) {
    Character& c = Add(std::make_unique<Investigator>());
    c.intellect = 7;
    c.command = 4;
    c.SetTrait(kTraitSummon);  // technology 3 and regiment class 3
    // Aptitude adds 3 before research divides by 5, giving (7 + 3) / 5 = 2.0. Command adds it
    // undivided, giving 4 + 3 = 7.
    EXPECT_DOUBLE_EQ(c.ResearchRating(3), 10 / 5.0);
    EXPECT_DOUBLE_EQ(c.ResearchRating(4), 7 / 5.0);
    EXPECT_EQ(c.CommandRating(3), 7);
    EXPECT_EQ(c.CommandRating(4), 4);
    c.SetTrait(kTraitMagicTroops);
    c.SetTrait(kTraitResearch);
    c.SetTrait(kTraitBattleCommand);
    FacilityState::Get().temple = 2;
    // Technology 4 now gains 3 + 3 + 1 over intellect 7, the 1 coming with temple level 2.
    // Regiment class 4 gains 3 + 3 and nothing from the temple.
    EXPECT_DOUBLE_EQ(c.ResearchRating(4), (7 + 3 + 3 + 1) / 5.0);
    EXPECT_EQ(c.CommandRating(4), 4 + 3 + 3);
    EXPECT_FALSE(c.HasAptitude(2));
    c.SetTrait(kTraitWhiteMage);
    EXPECT_DOUBLE_EQ(c.ResearchRating(5), (7 + 3 + 3 + 1) / 5.0);
}

// Humble and Arrogant exclude each other, with the last one set winning. Robust and GraveWound do
// not, and bit 28 changes nothing.
TEST_F(CharacterTest, SettingATraitClearsItsPartnerOnlyWithinThePairs) {
    Character c;
    c.SetTrait(kTraitHumble);
    c.SetTrait(kTraitArrogant);
    EXPECT_FALSE(c.HasTrait(kTraitHumble));
    EXPECT_TRUE(c.HasTrait(kTraitArrogant));
    c.SetTrait(kTraitRobust);
    c.SetTrait(kTraitGraveWound);
    EXPECT_TRUE(c.HasTrait(kTraitRobust) && c.HasTrait(kTraitGraveWound));
    const auto before = c.traits;
    c.SetTrait(28);
    EXPECT_EQ(c.traits, before);
}

TEST_F(CharacterTest, KnowledgeReportsEachItemOnceAsItCrossesAHundred) {
    Character& c = Add(std::make_unique<Politician>());
    c.fullName = "甲";
    const auto& messages = EventMng::Get().messages;

    // A full file on a stranger: the item and the basic data both reach 100,
    // but only the item is reported.
    c.AddKnowledge(3, 100);
    // Index 0 rose by the same 100 as the item.
    EXPECT_EQ(c.knowledge[3], 100);
    EXPECT_EQ(c.knowledge[0], 100);
    ASSERT_EQ(Shown::All().size(), 1u);
    EXPECT_EQ(Shown::All()[0].body, "甲の統率力の情報が集まりました。");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "人物情報を入手しました");

    // Small steps: crossing on item 2 and on the basic data are two reports,
    // the basic one only as a message.
    Character& d = Add(std::make_unique<Politician>());
    // One call takes both item 2 and index 0 past 100; the repeat finds both already past it and
    // adds nothing.
    d.knowledge[2] = 98;
    d.knowledge[0] = 99;
    d.AddKnowledge(2, 5);
    EXPECT_EQ(Shown::All().size(), 2u);
    EXPECT_EQ(messages.size(), 3u);
    d.AddKnowledge(2, 5);
    EXPECT_EQ(messages.size(), 3u);

    // Index 0 alone never reports; counters saturate.
    Character& e = Add(std::make_unique<Politician>());
    e.AddKnowledge(0, 150);
    EXPECT_EQ(messages.size(), 3u);
    // Counters stop at 65535 instead of wrapping.
    e.knowledge[4] = 65530;
    e.knowledge[0] = 65535;
    e.AddKnowledge(4, 100);
    EXPECT_EQ(e.knowledge[4], 65535);
    EXPECT_EQ(e.knowledge[0], 65535);
    EXPECT_TRUE(e.IsKnown(7));  // assets start known
    EXPECT_FALSE(Add(std::make_unique<Politician>()).IsKnown(0));
}

TEST_F(CharacterTest, ScalingAddsTheWholePartAndRoundsTheFractionWithOneDraw) {
    struct Case {
        int value;
        double m;
        int r;
        int expected;
    };
    // The whole part of value x (m - 1) is added, and the half left over is settled by one draw of
    // span 99. A draw below 50 adds the further unit in the direction of the change: 10 x 1.25
    // gives 12 or 13, and 10 x 0.75 gives 8 or 7.
    const Case cases[] = {
        {10, 1.25, 49, 13},  // c = 2.5: 49 < 50 rounds up
        {10, 1.25, 50, 12},
        {10, 0.75, 49, 7},   // c = -2.5: 50 > 49 rounds down
        {10, 0.75, 50, 8},
        {10, 1.0, 0, 10},    // no change, still one draw
        {1, 0.1, 0, 1},      // 0 or less becomes 1
        {200, 2.0, 0, 400},
    };
    for (const Case& k : cases) {
        const std::uint64_t seed = SeedFor({{99, k.r}});
        platform::GameRandom().Seed(seed);
        EXPECT_EQ(ScaleValue(k.value, k.m), k.expected) << k.value << " x " << k.m << " r " << k.r;
        EXPECT_TRUE(DrewExactly(seed, {99}));
    }
    Character c;
    c.fame = 2000000000;
    // 3 x 2,000,000,000 is past int range, so fame is held at 2147483647.
    c.ScaleFame(3.0);
    EXPECT_EQ(c.fame, 2147483647);
}

TEST_F(CharacterTest, FriendlinessAddsTheMoodOfTheSameIdeologyAndTheSpouseBonus) {
    Character& a = Add(std::make_unique<Politician>(), kSexFemale);
    Character& b = Add(std::make_unique<Politician>());
    Character& other = Add(std::make_unique<Politician>());
    a.ideology = b.ideology = 3;
    other.ideology = 1;
    a.friendlinessBase = 60;
    b.friendlinessBase = 90;
    other.friendlinessBase = 0;
    // Ideology 3 averages (60 + 90) / 2 = 75, ideology 0 with nobody reads 50, and all three
    // together give (60 + 90 + 0) / 3 = 50.
    EXPECT_EQ(CharacterMng::Get().AverageFriendlinessBase(3), 75);
    EXPECT_EQ(CharacterMng::Get().AverageFriendlinessBase(0), 50);
    EXPECT_EQ(CharacterMng::Get().AverageFriendlinessBase(), 50);
    // Friendliness is the base plus that ideology's average less 50, plus 10 for the
    // marshal-spouse tie, kept within 0..100. That gives 60 + 25 = 85, then 95 with the tie. Bases
    // of 100 give 160, held to 100, and other's -40 - 90 is raised to 0.
    EXPECT_EQ(a.Friendliness(), 60 + 75 - 50);
    MarshalState::Get().relations.push_back(Tie{a.id, kTieMarshalSpouse, 3});
    EXPECT_EQ(a.Friendliness(), 95);
    b.friendlinessBase = 100;
    a.friendlinessBase = 100;
    EXPECT_EQ(a.Friendliness(), 100);
    other.friendlinessBase = -40;
    EXPECT_EQ(other.Friendliness(), 0);
}

TEST_F(CharacterTest, LookupsThatMissStopTheGameWithTheirCode) {
    Character& k = Add(std::make_unique<Politician>());
    Add(std::make_unique<Monster>(), 1, 0, &WorldState::Get().demons);
    EXPECT_EQ(CharacterMng::Get().Find(k.id), &k);
    // Each miss returns nullptr and quits with its own code; the reset before each lookup keeps
    // the codes apart.
    const std::pair<Character* (CharacterMng::*)(int) const, int> lookups[] = {
        {&CharacterMng::Find, 5}, {&CharacterMng::FindDemon, 6}, {&CharacterMng::FindFairy, 7}};
    for (auto [lookup, code] : lookups) {
        GameExit::Get().Reset();
        EXPECT_EQ((CharacterMng::Get().*lookup)(99), nullptr);
        EXPECT_TRUE(GameExit::Get().quit);
        EXPECT_EQ(GameExit::Get().code, code);
    }
}

TEST_F(CharacterTest, RemovalMovesTheDepartedButKeepsTheRetiredRelativesOfThePlayer) {
    WorldState& world = WorldState::Get();
    MarshalState& marshal = MarshalState::Get();
    Character& stranger = Add(std::make_unique<Merchant>());
    Character& son = Add(std::make_unique<MarshalChild>());
    Character& wife = Add(std::make_unique<Scholar>(), kSexFemale);
    marshal.relations = {Tie{son.id, kTieMarshalChild, 3}, Tie{wife.id, kTieMarshalSpouse, 3}};

    // A retired child of the marshal stays in the kingdom under the RemoveCharacter role. Others
    // go to departed, and the dead spouse also loses her tie while the child tie stays.
    son.SetTrait(kTraitRetired);
    son.RemoveFromPlay();
    EXPECT_EQ(world.ListOf(&son), &world.kingdom);
    EXPECT_EQ(son.RoleKind(), kRoleRemoveCharacter);
    EXPECT_EQ(son.Title(), "");

    stranger.RemoveFromPlay();
    EXPECT_EQ(world.ListOf(&stranger), &world.departed);

    wife.SetTrait(kTraitDead);
    wife.RemoveFromPlay();
    EXPECT_EQ(world.ListOf(&wife), &world.departed);
    EXPECT_FALSE(marshal.IsSpouse(&wife));
    EXPECT_EQ(marshal.ChildCount(), 1);

    // A second removal leaves the departed list as it is.
    stranger.RemoveFromPlay();
    EXPECT_EQ(world.departed.size(), 2u);
}

// Names as doctrine researcher whatever person the test stores.
class Researcher : public PostHolders {
public:
    Character* researcher = nullptr;
    Character* DoctrineResearcher() override { return researcher; }
};

TEST_F(CharacterTest, RemovingTheDoctrineResearcherCancelsTheResearchAtOnce) {
    Researcher realm;
    PostHolders::Install(&realm);
    Character& r = Add(std::make_unique<Investigator>(2));
    realm.researcher = &r;
    // Only removing the named doctrine researcher queues the cancel, and it goes in the immediate
    // group.
    Add(std::make_unique<Investigator>()).RemoveFromPlay();
    EXPECT_TRUE(EventMng::Get().incoming.empty());
    r.RemoveFromPlay();
    ASSERT_EQ(EventMng::Get().incoming.size(), 1u);
    EXPECT_EQ(EventMng::Get().incoming[0]->typeId, CancelDoctrineResearch::kTypeId);
    EXPECT_EQ(EventMng::Get().incoming[0]->group, EventMng::kImmediateGroup);
}

}  // namespace

namespace {

// Reports one settable growth rate for any argument.
class Growth : public PostHolders {
public:
    double growth = 1.0;
    double GrowthRate(int) override { return growth; }
};

class IdeologyShiftTest : public PeopleTest {};

TEST_F(IdeologyShiftTest, SlowGrowthTurnsHawksToExterminationAndPacifismSparesSoldiers) {
    Growth realm;
    PostHolders::Install(&realm);
    Character& soldier = Add(std::make_unique<Military>(0));
    Character& politician = Add(std::make_unique<Politician>());
    // The eastern politician lies outside place 0 and is never changed here.
    Character& distant = Add(std::make_unique<Politician>(), kSexMale, kRegionEast);
    for (Character* c : {&soldier, &politician, &distant}) c->ideology = kIdeologyModerate;
    politician.fullName = "乙";
    politician.knowledge[0] = 100;

    // Weight 10000 always shifts (no chance draw); place 0 is the capital;
    // growth 1.0 puts the line at 75, so r = 80 moves a moderate to 非戦. The
    // soldier drawn first is drawn again.
    platform::GameRandom().Seed(SeedFor({{3, 0}, {99, 80}, {1, 0}, {1, 1}}));
    CharacterMng::Get().ShiftIdeology(10000);
    EXPECT_EQ(soldier.ideology, kIdeologyModerate);
    EXPECT_EQ(politician.ideology, kIdeologyPacifism);
    EXPECT_EQ(distant.ideology, kIdeologyModerate);
    // The change is reported both as a dialog and as a message.
    ASSERT_EQ(Shown::All().size(), 1u);
    EXPECT_EQ(Shown::All()[0].body, "首都の乙が、非戦主義者になりました。");
    EXPECT_EQ(EventMng::Get().messages.back().text, "乙が非戦主義者になりました");

    // Only soldiers left: ten draws, then nothing changes.
    politician.ideology = kIdeologyWarlike;
    Add(std::make_unique<Military>(1)).ideology = kIdeologyModerate;
    const std::uint64_t seed = SeedFor({{3, 0}, {99, 80}});
    platform::GameRandom().Seed(seed);
    CharacterMng::Get().ShiftIdeology(10000);
    EXPECT_EQ(soldier.ideology, kIdeologyModerate);
    // After the place and r draws, the person pick is tried ten times, each with span 1, and then
    // the shift ends with no change.
    EXPECT_TRUE(DrewExactly(seed, {3, 99, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // Shrinking growth widens the way to extermination: at 0.6 the line is
    // 85, so r = 80 now turns the hawk, soldier or not.
    realm.growth = 0.6;
    soldier.ideology = kIdeologyWarlike;
    politician.ideology = kIdeologyModerate;
    platform::GameRandom().Seed(SeedFor({{3, 0}, {99, 80}}));
    CharacterMng::Get().ShiftIdeology(10000);
    EXPECT_EQ(soldier.ideology, kIdeologyExtermination);

    // A light weight rarely shifts: one chance draw in 0..999 for weight 10.
    const std::uint64_t miss = SeedFor({{999, 1}});
    platform::GameRandom().Seed(miss);
    CharacterMng::Get().ShiftIdeology(10);
    // The chance draw misses, so nothing more is drawn.
    EXPECT_TRUE(DrewExactly(miss, {999}));
}

}  // namespace
