/*
 * Tests how new people are made: trait chances, CreateCharacter's names, portrait and parameters,
 * the age, fame and assets drawn by GenerateAgeFameAssets and moved by RefreshOnAppointment, name
 * inheritance and the sex draw. Most tests seed platform::GameRandom() through the fixture's
 * SeedFor, DrawAt and DrewExactly. Expected values therefore replay the draws the code consumes,
 * and a check of the draw list shows nothing extra was drawn.
 */
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "world/Character.h"
#include "world/CharacterGen.h"
#include "world/GameSetting.h"

using namespace people_test;

namespace {

class CharacterGenTest : public PeopleTest {};

TEST_F(CharacterGenTest, TraitChancesTruncateAfterEachFactorWithoutBinaryRounding) {
    struct Case {
        std::unique_ptr<CharacterClass> role;
        int temperament, ideology, bit, intellect, stamina, expected;
        const char* why;
    };
    // The parameter step keeps the chance at 5 (39 stays 39), keeps four fifths at 4 (75 gives 60)
    // and doubles it at 10 (1 gives 2). A Monster skips the role factor, and the condition
    // GraveWound reports 0.
    Case cases[] = {
        {std::make_unique<Merchant>(), 0, 2, kTraitHumble, 1, 1, 29, "25 x 1.1 = 27, x 1.1 = 29"},
        {std::make_unique<Scholar>(), 2, 2, kTraitInfantry, 10, 1, 2, "15 x 0.1 = 1, 10 / 5 x 1 = 2"},
        {std::make_unique<Investigator>(), 0, 0, kTraitTimid, 1, 1, 21, "30 x 0.7 is 21, not 20.99"},
        {std::make_unique<Politician>(), 1, 1, kTraitCruel, 1, 1, 0, "非戦 never cruel"},
        {std::make_unique<Military>(), 3, 1, kTraitWhiteMage, 4, 1, 60, "15 x 5.0 = 75, 4 / 5 x 75"},
        {std::make_unique<Traveller>(), 0, 3, kTraitBattleCommand, 3, 9, 18, "50 x 0.5 x 1.2 = 30, by intellect"},
        {std::make_unique<Traveller>(), 3, 2, kTraitRobust, 9, 5, 39, "30 x 1.3 = 39, by stamina 5"},
        {std::make_unique<Monster>(), 2, 2, kTraitHumble, 1, 1, 11, "no role factor for a monster"},
        {std::make_unique<King>(), 0, 0, kTraitArrogant, 1, 1, 97, "50 x 1.3 = 65, x 1.5 = 97"},
        {std::make_unique<Politician>(), 0, 2, kTraitGraveWound, 9, 9, 0, "conditions are never rolled"},
    };
    // Moving the role out leaves k.role empty, so the array serves only one pass.
    for (Case& k : cases) {
        Character c;
        c.SetRole(std::move(k.role));
        c.temperament = k.temperament;
        c.ideology = k.ideology;
        c.intellect = k.intellect;
        c.stamina = k.stamina;
        EXPECT_EQ(TraitChance(c, k.bit), k.expected) << k.why;
    }
    // The skill scale uses the effective value.
    Character c;
    c.SetRole(std::make_unique<Traveller>());
    c.temperament = 3;
    c.stamina = 5;
    c.SetTrait(kTraitIllness);
    // Illness lowers the stamina the step reads: the expected 4 * 39 / 5 = 31 replaces the 39 that
    // the stored 5 gives.
    EXPECT_EQ(TraitChance(c, kTraitRobust), 4 * 39 / 5);
}

TEST_F(CharacterGenTest, CreatingAPersonFillsNamesPortraitAndDrawnValues) {
    WorldState& world = WorldState::Get();
    // The demon already holds id 0, and ids count every list, so the kingdom newcomer gets 1.
    Add(std::make_unique<Politician>(), kSexMale, 0, &world.demons);
    Character* c = CreateCharacter(std::make_unique<Politician>(), kSexFemale);
    ASSERT_EQ(world.kingdom.size(), 1u);
    EXPECT_EQ(world.kingdom[0].get(), c);
    EXPECT_EQ(c->id, 1);
    EXPECT_EQ(c->fullName, "佐藤 花子");
    EXPECT_EQ(c->namingGroup, 0);
    EXPECT_EQ(c->portraitFile, "p.png");
    EXPECT_GE(c->temperament, 0);
    EXPECT_LE(c->temperament, 3);
    // The three parameters may hold up to 18 drawn points above a sum of 3; the Monster below gets
    // none.
    const int points = c->command + c->intellect + c->stamina - 3;
    EXPECT_GE(points, 0);
    EXPECT_LE(points, 18);
    EXPECT_EQ(c->age, 0);  // age, fame and assets come once the post is known

    // With kingTemperament set to 0, a new King takes that temperament.
    GameSetting::Get().kingTemperament = 0;
    EXPECT_EQ(CreateCharacter(std::make_unique<King>(), kSexMale)->temperament, 0);
    Character* merchant = CreateCharacter(std::make_unique<Merchant>(), kSexMale);
    EXPECT_EQ(merchant->ideology, 2);
    Character* monster = CreateCharacter(std::make_unique<Monster>(), kSexMale);
    EXPECT_EQ(monster->command + monster->intellect + monster->stamina, 3);
    EXPECT_FALSE(GameExit::Get().quit);
}

// A given name asked of an empty list ends the game with code 10, and the
// player is told which file, once however many names the new world wants.
TEST_F(CharacterGenTest, AGivenNameFromAnEmptyListEndsTheGameWithCodeTenNamingTheFile) {
    struct Case {
        const char* what;
        FamilyName family;
        int group;
        const char* named;
    };
    // Both cases meet an empty given-name list. The group-5 family has no given-name file, and the
    // message names the family list. The group-0 family meets the male list cleared below.
    const Case cases[] = {
        // Groups 5-10 have no given-name files: the origin key leads nowhere.
        {"an unlisted origin", FamilyName{"ガルシア", NamingGroupOfKey("SPAIN")}, 5, "familynamelist.csv"},
        {"an emptied list", FamilyName{"佐藤", NamingGroupOfKey("JAPAN")}, 0, "japanfirstnameM.csv"},
    };
    for (const Case& k : cases) {
        // Each round resets the exit state and leaves one family to draw, so the case's family is
        // the one used.
        GameExit::Get().Reset();
        NameLists::Get().Families() = {k.family};
        NameLists::Get().GivenNames(0, kSexMale).clear();
        testing::internal::CaptureStderr();
        // The second creation comes after the game has quit; the single mention in stderr shows it
        // adds no message.
        Character* c = CreateCharacter(std::make_unique<Scholar>(), kSexMale);
        CreateCharacter(std::make_unique<Scholar>(), kSexMale);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(GameExit::Get().quit) << k.what;
        EXPECT_EQ(GameExit::Get().code, 10) << k.what;
        EXPECT_NE(GameExit::Get().reason.find(k.named), std::string::npos) << GameExit::Get().reason;
        const size_t first = told.find(k.named);
        EXPECT_NE(first, std::string::npos) << k.what << ": " << told;
        EXPECT_EQ(told.find(k.named, first + 1), std::string::npos) << k.what << ": one message: " << told;
        // The person is still returned, with the family's group and an empty given name.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->namingGroup, k.group) << k.what;
        EXPECT_EQ(c->givenName, "") << k.what;
    }
}

// Expected values replay the seeded draws in order: index 0 for age (15 plus a span of 45), 1 for
// fame and 2 for assets, each over its row's bounds. The first two politicians differ only in
// command, 3 against 4, which moves fame from 10..30 to 20..50. officer(rank, post) builds a
// Military role.
TEST_F(CharacterGenTest, AgeFameAndAssetsComeFromTheRowOfThePostAndTheBracketOfItsParameter) {
    auto officer = [](int rank, int post) {
        auto m = std::make_unique<Military>(rank);
        m->post = post;
        return m;
    };
    struct Case {
        std::unique_ptr<CharacterClass> role;
        int command, intellect, stamina;
        int fameLow, fameHigh, assetsLow, assetsHigh;
    };
    Case cases[] = {
        {std::make_unique<Politician>(), 3, 9, 9, 10, 30, 40, 120},
        {std::make_unique<Politician>(), 4, 9, 9, 20, 50, 40, 120},
        {WithPost(std::make_unique<Politician>(), 2), 10, 1, 1, 80, 240, 30, 230},
        {officer(0, 3), 7, 1, 1, 60, 120, 30, 230},
        {WithPost(std::make_unique<Investigator>(), 5), 1, 7, 1, 35, 75, 30, 230},
        {officer(0, 4), 12, 1, 1, 60, 120, 15, 215},
        {officer(2, 6), 9, 1, 1, 20, 50, 10, 210},
        {officer(4, 6), 1, 9, 9, 1, 6, 11, 25},
        {officer(5, 6), 10, 1, 1, 20, 50, 11, 25},
        {std::make_unique<Investigator>(), 9, 6, 9, 10, 30, 10, 30},
        {std::make_unique<Scholar>(), 1, 10, 1, 60, 120, 10, 210},
        {std::make_unique<Merchant>(), 1, 1, 10, 60, 120, 40, 120},
        {std::make_unique<Traveller>(), 9, 9, 2, 1, 6, 3, 13},
    };
    for (std::uint64_t seed : {3u, 4u}) {
        for (Case& k : cases) {
            Character c;
            // Only the kind, post and subType reach the tested role.
            c.SetRole(MakeRole(k.role->roleKind));
            c.role->post = k.role->post;
            c.role->subType = k.role->subType;
            c.command = k.command;
            c.intellect = k.intellect;
            c.stamina = k.stamina;
            platform::GameRandom().Seed(seed);
            GenerateAgeFameAssets(c);
            EXPECT_EQ(c.age, 15 + DrawAt(seed, 0, 45));
            EXPECT_EQ(c.fame, k.fameLow + DrawAt(seed, 1, k.fameHigh - k.fameLow)) << c.Title();
            EXPECT_EQ(c.assets, k.assetsLow + DrawAt(seed, 2, k.assetsHigh - k.assetsLow)) << c.Title();
        }
    }
}

// A plain King takes fixed values without drawing and keeps his fame on appointment. A King with
// post 6, a Monster and a MarshalChild draw only the age and keep the fame and assets set
// beforehand.
TEST_F(CharacterGenTest, TheKingRoyalsAndOtherRolesKeepTheirFameAndAssets) {
    Character king;
    king.SetRole(std::make_unique<King>());
    platform::GameRandom().Seed(9);
    GenerateAgeFameAssets(king);
    EXPECT_EQ(king.age, 20);
    EXPECT_EQ(king.fame, 300);
    EXPECT_EQ(king.assets, 300);
    EXPECT_TRUE(DrewExactly(9, {}));
    RefreshOnAppointment(king);
    EXPECT_EQ(king.fame, 300);

    for (auto role : {kRoleKing, kRoleMonster, kRoleMarshalChild}) {
        Character c;
        c.SetRole(MakeRole(role));
        c.role->post = 6;
        c.fame = 7;
        c.assets = 8;
        platform::GameRandom().Seed(9);
        GenerateAgeFameAssets(c);
        RefreshOnAppointment(c);
        EXPECT_EQ(c.age, 15 + DrawAt(9, 0, 45));
        EXPECT_EQ(c.fame, 7);
        EXPECT_EQ(c.assets, 8);
        EXPECT_TRUE(DrewExactly(9, {45}));
    }
}

// Appointment stores the integer mean of the old value and a fresh draw from the post's row. Fame
// is (101 + 30 + d) / 2 with d the first draw of span 40; assets are (0 + 80 + d) / 2 with d the
// second draw, of span 160.
TEST_F(CharacterGenTest, AppointmentMovesFameAndAssetsHalfwayToFreshDraws) {
    Character c;
    c.SetRole(WithPost(std::make_unique<Politician>(), 1));
    c.command = 5;
    c.fame = 101;
    c.assets = 0;
    platform::GameRandom().Seed(21);
    RefreshOnAppointment(c);
    EXPECT_EQ(c.fame, (101 + 30 + DrawAt(21, 0, 40)) / 2);
    EXPECT_EQ(c.assets, (0 + 80 + DrawAt(21, 1, 160)) / 2);
}

TEST_F(CharacterGenTest, ChildrenTakeTheFathersFamilyAndOneParentsOrigin) {
    // Group 1's list for sex 2 is reduced to one name.
    NameLists::Get().GivenNames(1, 2) = {"アン"};
    Character father, mother, child;
    father.familyName = "佐藤";
    father.namingGroup = 0;
    mother.familyName = "スミス";
    mother.namingGroup = 1;
    child.sex = kSexFemale;
    // The first draw of span 1 picks whose origin the child takes. A draw of 1 gives the mother's
    // group 1 and its given-name-first order; 0 gives the father's group 0. The family name is the
    // father's either way.
    const std::uint64_t fromMother = SeedFor({{1, 1}});
    platform::GameRandom().Seed(fromMother);
    InheritNaming(child, father, mother);
    EXPECT_EQ(child.fullName, "アン・佐藤");
    EXPECT_EQ(child.portraitFile, "p.png");
    platform::GameRandom().Seed(SeedFor({{1, 0}}));
    InheritNaming(child, father, mother);
    EXPECT_EQ(child.fullName, "佐藤 花子");
}

TEST_F(CharacterGenTest, TheFemaleRateDecidesTheSex) {
    // A draw below femaleRate gives a female: 24 does, 25 does not.
    GameSetting::Get().femaleRate = 25;
    for (auto [r, sex] : {std::pair{24, kSexFemale}, std::pair{25, kSexMale}}) {
        platform::GameRandom().Seed(SeedFor({{99, r}}));
        EXPECT_EQ(DrawSex(), sex);
    }
}

}  // namespace
