/*
 * Checks the rules CharacterMng applies to ties between characters: how compatibility is built
 * from ideology, traits, relation level and distance, how scores map to levels, and how
 * UpdateRelation, MeetChance, TryMarriage, CourtshipAccepted and ThreePartyJudgement use random
 * draws. It also checks how parent links are formed. Each test adds characters through the
 * PeopleTest fixture's Add and seeds the game random generator. It then asserts the outcome and,
 * through DrewExactly, the exact sequence of draw ranges, so an extra or missing roll fails even
 * when the result is right. Singletons such as MarshalState, FinanceState and WorldState are set
 * directly and reset where a loop reuses them.
 */
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "sim/EventMng.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

using namespace people_test;

namespace {

// Adds a helper that writes symmetric personal ties and a helper that makes a standard pair of
// politicians, on top of PeopleTest.
class TiesTest : public PeopleTest {
protected:
    // Every call in these tests goes through the process-wide manager returned by Get.
    CharacterMng& mng = CharacterMng::Get();

    // Pushes a personal tie at the same level onto both lists without checking for an existing
    // entry, so tests call RemoveRelation before relating a pair again.
    static void Relate(Character& a, Character& b, int level) {
        a.ties.push_back(Tie{b.id, kTiePersonal, level});
        b.ties.push_back(Tie{a.id, kTiePersonal, level});
    }
    // Plain politicians of the capital, both 穏健: a compatibility of 60.
    std::pair<Character*, Character*> Pair(int sexB = kSexMale) {
        // a keeps the fixture's default sex; b's sex is a parameter so the marriage tests can ask
        // for a woman.
        Character& a = Add(std::make_unique<Politician>());
        Character& b = Add(std::make_unique<Politician>(), sexB);
        return {&a, &b};
    }
};

// Ideologies 2 and 3 give 50 from a's side but 45 from b's, so the table is read in (a, b) order;
// ideology 7 against 3 gives 0.
TEST_F(TiesTest, CompatibilityStartsFromTheUnsymmetricIdeologyTable) {
    auto [a, b] = Pair();
    EXPECT_EQ(mng.Compatibility(a, b), 60);
    a->ideology = 2;
    b->ideology = 3;
    EXPECT_EQ(mng.Compatibility(a, b), 50);
    EXPECT_EQ(mng.Compatibility(b, a), 45);
    a->ideology = 7;
    EXPECT_EQ(mng.Compatibility(a, b), 0);
}

TEST_F(TiesTest, CompatibilityTraitTermsTakeTheFirstMatchingCaseOfEachPair) {
    struct Case {
        std::vector<int> a, b;
        int expected;
    };
    // Expected values are the base 60 plus one term per trait pair. For example, humble on one
    // side alone adds 3 (63), humble on both or beside any trait of the other adds 5 (65), and
    // arrogant on both subtracts 10 (50).
    const Case cases[] = {
        {{kTraitHumble}, {kTraitHumble}, 65},
        {{kTraitHumble}, {kTraitArrogant}, 65},  // one x, any y
        {{kTraitHumble}, {}, 63},
        {{kTraitArrogant}, {kTraitArrogant}, 50},
        {{}, {kTraitArrogant}, 57},
        {{kTraitFair}, {kTraitUnjust}, 50},
        {{kTraitUnjust}, {kTraitUnjust}, 60},
        {{kTraitLustful}, {kTraitLustful}, 70},
        {{kTraitTimid}, {}, 57},
        {{kTraitTimid}, {kTraitTimid}, 60},
        {{kTraitReckless}, {kTraitReckless}, 65},
        {{kTraitTimid}, {kTraitReckless}, 50},
        {{kTraitMerciful, kTraitDecisive}, {kTraitMerciful, kTraitLazy}, 65},
    };
    // A fresh pair for each case keeps traits from one case out of the next; the failure message
    // prints both trait sets.
    for (const Case& k : cases) {
        auto [a, b] = Pair();
        for (int t : k.a) a->SetTrait(t);
        for (int t : k.b) b->SetTrait(t);
        EXPECT_EQ(mng.Compatibility(a, b), k.expected) << a->traits << " / " << b->traits;
    }
}

TEST_F(TiesTest, CompatibilityAddsTheRelationAndIsPulledTowardsFiftyByDistance) {
    auto [a, b] = Pair();
    // Level 0 lifts 60 to 90 and level 6 below lowers it to 30, so the relation term is +30 at the
    // top level and −30 at the bottom.
    Relate(*a, *b, 0);
    EXPECT_EQ(mng.Compatibility(a, b), 90);
    mng.RemoveRelation(a, b);
    Relate(*a, *b, 6);
    EXPECT_EQ(mng.Compatibility(a, b), 30);
    mng.RemoveRelation(a, b);
    EXPECT_TRUE(a->ties.empty() && b->ties.empty());
    a->ties.push_back(Tie{b->id, kTieFather, 3});  // a family tie is level 3: no term
    EXPECT_EQ(mng.Compatibility(a, b), 60);

    // A different region alone: 60 + (50 − 60) / 3 truncates to 57.
    b->region = 1;
    EXPECT_EQ(mng.Compatibility(a, b), 57);
    b->SetRole(std::make_unique<Scholar>());
    EXPECT_EQ(mng.Compatibility(a, b), 55);
    // The pull truncates towards zero: 66 + (50 - 66) / 3 = 61.
    b->SetRole(std::make_unique<Politician>());
    a->ideology = b->ideology = 0;
    EXPECT_EQ(mng.Compatibility(a, b), 61);

    // Opposed traits, ideologies 0 against 1 and a level-6 tie together are expected to give 0,
    // the same floor seen for ideology 7 above.
    auto [c, d] = Pair();
    c->ideology = 0;
    d->ideology = 1;
    for (int t : {kTraitArrogant, kTraitFair, kTraitNarrow, kTraitCruel}) c->SetTrait(t);
    for (int t : {kTraitArrogant, kTraitUnjust, kTraitNarrow, kTraitMerciful}) d->SetTrait(t);
    Relate(*c, *d, 6);
    EXPECT_EQ(mng.Compatibility(c, d), 0);
}

// The cases encode these bands: 1..5 → 6, 6..15 → 5, 16..35 → 4, 36..65 → −1, 66..85 → 2, 86..95 →
// 1, 96..99 → 0. Scores of 0 or less fold back to 5, and 100 or more fold back to −1, the neutral
// "no level".
TEST_F(TiesTest, ScoresSettleOnLevelsWithBothEndsFoldedBack) {
    // Each pair sits on a band edge, so an off-by-one in any comparison fails one case.
    const std::pair<int, int> cases[] = {
        {-20, 5}, {0, 5},  {1, 6},   {5, 6},   {6, 5},   {15, 5},  {16, 4},  {35, 4},   {36, -1},
        {60, -1}, {65, -1}, {66, 2}, {85, 2},  {86, 1},  {95, 1},  {96, 0},  {99, 0},   {100, -1}, {140, -1},
    };
    for (auto [score, level] : cases) EXPECT_EQ(CharacterMng::LevelForScore(score), level) << score;
}

TEST_F(TiesTest, UpdateRelationWritesBothSidesAndTeachesByTheSizeOfTheChange) {
    auto [a, b] = Pair();
    a->fullName = "甲";
    b->fullName = "乙";
    // SeedFor yields a seed under which the draw made with argument 99 returns 50.
    std::uint64_t seed = SeedFor({{99, 50}});
    platform::GameRandom().Seed(seed);
    // 70 lies in 66..85, level 2; both sides get the level and knowledge[2] rises by 1 on each.
    mng.UpdateRelation(a, b, 10);  // 60 + 10: 好意
    EXPECT_EQ(mng.Level(a, b), 2);
    EXPECT_EQ(mng.Level(b, a), 2);
    EXPECT_EQ(a->knowledge[2], 1);
    EXPECT_EQ(b->knowledge[2], 1);
    EXPECT_TRUE(DrewExactly(seed, {99}));  // a bonus needs no meeting; one intelligence roll

    // 好意 to 友好 (60 + 10 + 16 = 86), watched by a rich intelligence service
    // in the running game: 3 and then 5 more, and a report on known people.
    FinanceState::Get().shares[6] = 100;
    FinanceState::Get().annualBudget = 360000.0;
    // With the game marked running, this change is expected to produce the single dialog and log
    // message checked below.
    RecordedUi().inGame = true;
    a->knowledge[0] = b->knowledge[0] = 100;
    // 86 reaches level 1, and knowledge[2] goes from 1 to 9 on both characters.
    mng.UpdateRelation(a, b, 16);
    EXPECT_EQ(mng.Level(a, b), 1);
    EXPECT_EQ(a->knowledge[2], 9);
    EXPECT_EQ(b->knowledge[2], 9);
    // One dialog names both characters with portraits in a, b order; the event log gets a shorter
    // summary line.
    ASSERT_EQ(Shown::All().size(), 1u);
    EXPECT_EQ(Shown::All()[0].body, "甲と乙の関係が友好に変化しました。");
    EXPECT_EQ(Shown::All()[0].title, "報告");
    EXPECT_EQ(Shown::All()[0].portraits, (std::vector<Character*>{a, b}));
    EXPECT_EQ(EventMng::Get().messages.back().text, "人物の関係が変化しました");
    // The update overwrites a's existing entry instead of adding one: exactly one tie of kind 0
    // remains.
    EXPECT_EQ(std::count_if(a->ties.begin(), a->ties.end(), [](const Tie& t) { return t.kind == 0; }), 1);

    // The same level again teaches nothing.
    mng.UpdateRelation(a, b, 6);  // 60 + 20 + 6 = 86
    // The level stays 1, so nothing is taught and knowledge[2] stays at 9.
    EXPECT_EQ(a->knowledge[2], 9);

    // The dead and the retired are out of reach.
    b->SetTrait(kTraitRetired);
    seed = 7;
    platform::GameRandom().Seed(seed);
    // Even a −100 change leaves level 1 when b is retired, and seed 7 shows no draw was made.
    mng.UpdateRelation(a, b, -100);
    EXPECT_EQ(mng.Level(a, b), 1);
    EXPECT_TRUE(DrewExactly(seed, {}));
}

TEST_F(TiesTest, MeetChanceMakesTheRowsOfEveryLaterGroup) {
    // Sets the post on the role before Add takes ownership; region defaults to 0.
    auto person = [](std::unique_ptr<CharacterClass> role, int post, int region = 0) -> Character& {
        role->post = post;
        return Add(std::move(role), kSexMale, region);
    };
    Character& governor = person(std::make_unique<Politician>(), 2);
    Character& primeMinister = person(std::make_unique<Politician>(), 1);
    Character& merchantA = person(std::make_unique<Merchant>(), 6);
    Character& merchantB = person(std::make_unique<Merchant>(), 6);
    Character& politician = person(std::make_unique<Politician>(), 6);
    Character& scholar = person(std::make_unique<Scholar>(), 6);
    Character& farScholar = person(std::make_unique<Scholar>(), 6, 2);
    Character& king = person(std::make_unique<King>(), 0);
    Character& general = person(std::make_unique<Military>(0), 6);
    Character& farGeneral = person(std::make_unique<Military>(0), 6, 3);
    Character& captainA = person(std::make_unique<Military>(4), 6);
    Character& captainB = person(std::make_unique<Military>(4), 6);
    // Both captains share regiment 7, unlike the distant general below.
    captainA.role->AssignRegiment(7);
    captainB.role->AssignRegiment(7);
    // The monster goes into the demons list; its row expects MeetChance to make no draw and never
    // meet.
    Character& demon = Add(std::make_unique<Monster>(12), kSexMale, 0, &WorldState::Get().demons);

    struct Case {
        Character *a, *b;
        std::vector<int> rolls;
    };
    // Each row lists, in order, the draw ranges MeetChance must make for the pair. DrewExactly
    // checks the full list even when an earlier roll hits, so every roll is drawn regardless of
    // the outcome.
    const Case cases[] = {
        {&governor, &primeMinister, {6}},
        {&merchantA, &merchantB, {9, 29}},
        {&politician, &scholar, {19, 99, 49, 9, 99, 99}},
        {&politician, &farScholar, {49, 99, 29, 99, 99}},  // R6 makes no roll for a distant scholar
        {&king, &general, {49}},
        {&captainA, &captainB, {9, 99, 99, 99, 99}},
        {&captainA, &farGeneral, {99, 99, 99, 99, 99, 99}},
        {&demon, &governor, {}},
    };
    for (const Case& k : cases) {
        const int rolls = static_cast<int>(k.rolls.size());
        // They meet when any roll gives 0; each seed makes exactly one roll
        // (or none) hit, so a wrong range or a missing roll shows.
        for (int hit = -1; hit < rolls; ++hit) {
            // Only roll number hit returns 0 under this seed, so the meeting can be credited to
            // that roll alone.
            const std::uint64_t seed = SeedWhereOnlyRollHits(k.rolls, hit);
            platform::GameRandom().Seed(seed);
            EXPECT_EQ(mng.MeetChance(k.a, k.b), hit >= 0) << k.a->Title() << " meets " << k.b->Title() << " " << hit;
            EXPECT_TRUE(DrewExactly(seed, k.rolls)) << k.a->Title() << " meets " << k.b->Title();
        }
    }
}

TEST_F(TiesTest, MarriageIsRefusedBeforeAnyDrawForEachBlocker) {
    MarshalState& marshal = MarshalState::Get();
    using Setup = void (*)(Character&, Character&, Character&);
    // Each setup receives a, b and a third character x; the lambdas capture nothing, so they
    // convert to the plain function pointer Setup.
    const std::pair<const char*, Setup> blockers[] = {
        {"dead", [](Character& a, Character&, Character&) { a.SetTrait(kTraitDead); }},
        {"retired", [](Character&, Character& b, Character&) { b.SetTrait(kTraitRetired); }},
        {"married", [](Character& a, Character&, Character& x) { a.ties.push_back(Tie{x.id, kTieSpouse, 3}); }},
        {"same sex", [](Character&, Character& b, Character&) { b.sex = kSexMale; }},
        {"player's spouse",
         [](Character&, Character& b, Character&) {
             MarshalState::Get().relations.push_back(Tie{b.id, kTieMarshalSpouse, 3});
         }},
        {"player's friend",
         [](Character& a, Character&, Character&) {
             MarshalState::Get().relations.push_back(Tie{a.id, kTiePersonal, 1});
         }},
        {"parent", [](Character& a, Character& b, Character&) { b.ties.push_back(Tie{a.id, kTieFather, 3}); }},
        {"child", [](Character& a, Character& b, Character&) { a.ties.push_back(Tie{b.id, kTieMother, 3}); }},
        {"siblings",
         [](Character& a, Character& b, Character& x) {
             a.ties.push_back(Tie{x.id, kTieFather, 3});
             b.ties.push_back(Tie{x.id, kTieFather, 3});
         }},
        {"half-siblings",
         [](Character& a, Character& b, Character& x) {
             a.ties.push_back(Tie{x.id, kTieMother, 3});
             b.ties.push_back(Tie{x.id, kTieMother, 3});
         }},
        {"both the player's family",
         [](Character& a, Character& b, Character&) {
             MarshalState::Get().relations.push_back(Tie{a.id, kTieMarshalChild, 3});
             MarshalState::Get().relations.push_back(Tie{b.id, kTieMarshalChild, 3});
         }},
    };
    for (auto [name, setup] : blockers) {
        // Clears the player's relations so an entry pushed by one blocker cannot block the next
        // case.
        marshal.Reset();
        // b is female so sex blocks only in the "same sex" case.
        auto [a, b] = Pair(kSexFemale);
        Character& other = Add(std::make_unique<Merchant>());
        setup(*a, *b, other);
        // DrewExactly(3, {}) then proves the refusal happened before any draw.
        platform::GameRandom().Seed(3);
        EXPECT_FALSE(mng.TryMarriage(a, b)) << name;
        EXPECT_TRUE(DrewExactly(3, {})) << name;
        EXPECT_EQ(b->SpouseId(), -1) << name;
    }
}

TEST_F(TiesTest, MarriageChanceIsTheSquareOfTheScaledCompatibility) {
    // Same age and assets: 60 → 66 → 99, so g must be below 9801.
    const std::pair<int, bool> draws[] = {{0, true}, {9800, true}, {9801, false}};
    for (auto [g, married] : draws) {
        WorldState::Get().Reset();
        MarshalState::Get().Reset();
        auto [a, b] = Pair(kSexFemale);
        a->age = b->age = 30;
        // Unknown parents on both sides are no common parents; one relative
        // of the player may marry.
        MarshalState::Get().relations.push_back(Tie{a->id, kTieMarshalChild, 3});
        const std::uint64_t seed = SeedFor({{99999, g}});
        platform::GameRandom().Seed(seed);
        EXPECT_EQ(mng.TryMarriage(a, b), married) << g;
        EXPECT_EQ(a->SpouseId(), married ? b->id : -1);
        EXPECT_EQ(b->SpouseId(), married ? a->id : -1);
        EXPECT_TRUE(DrewExactly(seed, married ? std::vector<int>{99999, 99} : std::vector<int>{99999}));
    }
    // Twenty years and 250 in assets apart: 60 × 0.2 × 0.05 truncates to 0.
    auto [c, d] = Pair(kSexFemale);
    c->age = 20;
    d->age = 40;
    d->assets = 250;
    platform::GameRandom().Seed(SeedFor({{99999, 0}}));
    EXPECT_FALSE(mng.TryMarriage(c, d));
}

// LinkParentAndChild accepts either order and makes the older character the parent, but only into
// an empty father or mother slot.
TEST_F(TiesTest, TheOlderBecomesTheParentUnlessThatParentIsKnown) {
    Character& child = Add(std::make_unique<Politician>());
    Character& father = Add(std::make_unique<Politician>());
    Character& other = Add(std::make_unique<Politician>());
    Character& mother = Add(std::make_unique<Politician>(), kSexFemale);
    Character& twin = Add(std::make_unique<Politician>());
    child.age = twin.age = 20;
    father.age = 45;
    other.age = 50;
    mother.age = 41;
    mng.LinkParentAndChild(&child, &father);
    // Other is older, yet child already has a father, so no tie is made and other has no child
    // tie.
    mng.LinkParentAndChild(&other, &child);
    mng.LinkParentAndChild(&mother, &child);
    // Equal ages give neither side the parent role, so twin gets no tie at all.
    mng.LinkParentAndChild(&child, &twin);
    EXPECT_EQ(child.FatherId(), father.id);
    EXPECT_EQ(child.MotherId(), mother.id);
    EXPECT_EQ(child.ties.size(), 2u);
    EXPECT_TRUE(father.HasChildTie());
    EXPECT_TRUE(mother.HasChildTie());
    EXPECT_FALSE(other.HasChildTie());
    EXPECT_TRUE(twin.ties.empty());
    // FamilyKind answers from the first argument's side: the child sees a father, and the father
    // sees a child.
    EXPECT_EQ(mng.FamilyKind(&child, &father), kTieFather);
    EXPECT_EQ(mng.FamilyKind(&father, &child), kTieChild);
}

TEST_F(TiesTest, CourtshipWeighsFriendlinessFameAgeAndTemper) {
    Character& x = Add(std::make_unique<Scholar>(), kSexFemale);
    x.age = 25;  // k = 10 / 5 + 1 = 3; h = 50 × 10 / 3 = 166
    x.SetTrait(kTraitArrogant);  // 199
    x.SetTrait(kTraitChaste);    // 159
    x.SetTrait(kTraitLazy);      // 127
    // Acceptance needs the draw of 9999 to be at most h: 127 passes and 128 fails. The trait steps
    // fit ×1.2, ×0.8, ×0.8, each truncated (166 × 1.2 = 199.2 → 199).
    for (auto [r, accepted] : {std::pair{127, true}, std::pair{128, false}}) {
        platform::GameRandom().Seed(SeedFor({{9999, r}}));
        EXPECT_EQ(mng.CourtshipAccepted(&x), accepted) << r;
    }
    MarshalState::Get().fame = 30;  // h = 50 × 30 / 3 = 500 → 600 → 480 → 384
    platform::GameRandom().Seed(SeedFor({{9999, 384}}));
    EXPECT_TRUE(mng.CourtshipAccepted(&x));

    // A man is refused, and so is x once the player holds a level-4 personal tie with her; seed 5
    // shows neither check draws.
    Character& man = Add(std::make_unique<Scholar>(), kSexMale);
    platform::GameRandom().Seed(5);
    EXPECT_FALSE(mng.CourtshipAccepted(&man));
    MarshalState::Get().relations.push_back(Tie{x.id, kTiePersonal, 4});
    EXPECT_FALSE(mng.CourtshipAccepted(&x));
    EXPECT_TRUE(DrewExactly(5, {}));
}

TEST_F(TiesTest, ThreePartyJudgementCorrectsEachSignByItsOwnersTraits) {
    struct Case {
        int aToS, aToB, bToS;  // levels, -1 for no entry
        std::vector<int> aTraits, bTraits;
        int bIdeology, aCommand, expected;
    };
    // Expected values are written as sums of terms so each term's sign and correction stays
    // visible. The first row has no ties and gives 0, and rows two to five differ only in b's
    // ideology and a's command.
    const Case cases[] = {
        {-1, -1, -1, {}, {}, 2, 5, 0},
        {0, 6, 1, {}, {}, 2, 5, 3 - 3 + 2},
        {0, 6, 1, {}, {}, 0, 10, 2 + 1 + 2},
        {0, 6, 1, {}, {}, 1, 3, 2 - 2 - 2},
        {0, 6, 1, {}, {}, 2, 8, 2 + 1},
        {0, -1, -1, {kTraitFair}, {}, 2, 5, 0},
        {0, -1, -1, {kTraitUnjust}, {}, 2, 5, 2},
        {6, -1, -1, {kTraitUnjust, kTraitGenerous}, {}, 2, 5, -3},   // -4 softened to -3
        {-1, 6, 4, {}, {kTraitNarrow}, 2, 5, -4 + -2},               // both deepened by B
        {-1, 6, -1, {kTraitGenerous}, {kTraitUnjust}, 2, 5, -4 + -1},  // B's injustice reaches h too
    };
    for (const Case& k : cases) {
        Character& a = Add(std::make_unique<Politician>());
        Character& b = Add(std::make_unique<Politician>());
        Character& s = Add(std::make_unique<Politician>());
        // A level of −1 leaves out that entry, so the judgement must cope with any missing side.
        if (k.aToS >= 0) a.ties.push_back(Tie{s.id, kTiePersonal, k.aToS});
        if (k.aToB >= 0) a.ties.push_back(Tie{b.id, kTiePersonal, k.aToB});
        if (k.bToS >= 0) b.ties.push_back(Tie{s.id, kTiePersonal, k.bToS});
        for (int t : k.aTraits) a.SetTrait(t);
        for (int t : k.bTraits) b.SetTrait(t);
        b.ideology = k.bIdeology;
        a.command = k.aCommand;
        EXPECT_EQ(mng.ThreePartyJudgement(&a, &b, &s), k.expected)
            << k.aToS << " " << k.aToB << " " << k.bToS << " command " << k.aCommand;
    }
}

TEST_F(TiesTest, SignAndFactorReadTheEntryWhateverItsKind) {
    auto [a, b] = Pair();
    // With no entry, the sign is 0 and the factor is the neutral 1.0.
    EXPECT_EQ(mng.RelationSign(a, b), 0);
    EXPECT_DOUBLE_EQ(mng.RelationFactor(a, b), 1.0);
    // A spouse entry at level 3 still gives sign 0; HasTie is one-sided, true only for the list
    // that holds the entry.
    a->ties.push_back(Tie{b->id, kTieSpouse, 3});
    EXPECT_EQ(mng.RelationSign(a, b), 0);
    EXPECT_TRUE(mng.HasTie(a, b));
    EXPECT_FALSE(mng.HasTie(b, a));
    // A personal level of 5 gives sign −2 and factor 0.7.
    a->ties.push_back(Tie{b->id, kTiePersonal, 5});
    EXPECT_EQ(mng.RelationSign(a, b), -2);
    EXPECT_DOUBLE_EQ(mng.RelationFactor(a, b), 0.7);
    // RemoveSpouse drops only the spouse entry; the personal level 5 survives.
    mng.RemoveSpouse(a, b);
    EXPECT_EQ(a->SpouseId(), -1);
    EXPECT_EQ(mng.Level(a, b), 5);
}

TEST_F(TiesTest, IntelligenceCheckComparesTheDailySpendingWithOneDraw) {
    // 10 % of 18000 over 360 days is 5 a day: rolls 0..4 pass.
    for (auto [r, passes] : {std::pair{4, true}, std::pair{5, false}}) {
        const std::uint64_t seed = SeedFor({{99, r}});
        platform::GameRandom().Seed(seed);
        EXPECT_EQ(IntelligenceCheck(), passes);
        EXPECT_TRUE(DrewExactly(seed, {99}));
    }
    // With this share at 0, even a draw of 0 fails.
    FinanceState::Get().shares[6] = 0;
    platform::GameRandom().Seed(SeedFor({{99, 0}}));
    EXPECT_FALSE(IntelligenceCheck());
}

}  // namespace
