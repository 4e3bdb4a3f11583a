/*
 * Checks that WriteCharacterList and ReadCharacterList carry people through a file unchanged, and
 * that an out-of-range role kind makes the reader fail without stopping the game. Each test writes
 * in a nested scope, checks Close, then reads the same path under the fixture's data directory.
 * ExpectSame compares names, numeric fields, traits, knowledge, ties and role details pair by pair
 * in list order.
 */
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/CharacterRecord.h"
#include "world/Ties.h"

using namespace people_test;

namespace {

class CharacterRecordTest : public PeopleTest {};

// The member-pointer loop needs the twelve fields to share one type. Roles are compared through
// their accessors, since each list owns its own role objects.
void ExpectSame(const Character& a, const Character& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.familyName, b.familyName);
    EXPECT_EQ(a.givenName, b.givenName);
    EXPECT_EQ(a.fullName, b.fullName);
    EXPECT_EQ(a.portraitFile, b.portraitFile);
    for (auto field : {&Character::sex, &Character::namingGroup, &Character::region, &Character::friendlinessBase,
                       &Character::age, &Character::fame, &Character::ideology, &Character::assets,
                       &Character::command, &Character::intellect, &Character::stamina, &Character::temperament})
        EXPECT_EQ(a.*field, b.*field);
    EXPECT_EQ(a.traits, b.traits);
    EXPECT_EQ(a.knowledge, b.knowledge);
    // Ties must come back in the order they were written.
    ASSERT_EQ(a.ties.size(), b.ties.size());
    for (size_t i = 0; i < a.ties.size(); ++i) {
        EXPECT_EQ(a.ties[i].id, b.ties[i].id);
        EXPECT_EQ(a.ties[i].kind, b.ties[i].kind);
        EXPECT_EQ(a.ties[i].level, b.ties[i].level);
    }
    EXPECT_EQ(a.RoleKind(), b.RoleKind());
    EXPECT_EQ(a.PostOf(), b.PostOf());
    EXPECT_EQ(a.SubType(), b.SubType());
    EXPECT_EQ(a.RegimentId(), b.RegimentId());
    EXPECT_EQ(a.role->ResearchSubject(), b.role->ResearchSubject());
    EXPECT_EQ(a.role->TransferAllowed(), b.role->TransferAllowed());
}

TEST_F(CharacterRecordTest, PeopleComeBackFromAFileAsTheyWere) {
    CharacterList people;
    auto add = [&](std::unique_ptr<CharacterClass> role) -> Character& {
        // Ids start at 40 so they differ from list positions; the officer's ties name 41 and 42,
        // the two people added after it.
        people.push_back(std::make_unique<Character>(static_cast<int>(people.size()) + 40));
        people.back()->SetRole(std::move(role));
        return *people.back();
    };
    Character& officer = add(std::make_unique<Military>(2));
    officer.role->AssignRegiment(5);
    officer.role->SetTransferAllowed(false);
    officer.familyName = "佐藤";
    officer.givenName = "一郎";
    officer.BuildFullName();
    officer.portraitFile = "p.png";
    officer.sex = 1;
    officer.age = 33;
    officer.fame = 120;
    officer.assets = 77;
    officer.command = 9;
    officer.SetTrait(kTraitArrogant);
    officer.SetTrait(kTraitInfantry);
    officer.SetTrait(kTraitRetired);
    // Knowledge holds both 0 and 65535, the ends of a counter's range.
    officer.knowledge = {100, 3, 0, 65535, 0, 0, 1, 100};
    officer.ties = {Tie{41, kTiePersonal, 0}, Tie{42, kTieSpouse, 3}};
    Character& researcher = add(std::make_unique<Investigator>(4));
    researcher.givenName = "";  // an empty name is a zero-length string
    researcher.ideology = 0;
    Character& king = add(std::make_unique<King>());
    king.region = 3;

    const std::string file = data_.Base() + "/people.sav";
    {
        BinaryWriter out(file);
        WriteCharacterList(out, people);
        // The block closes the writer before the reader opens the file.
        ASSERT_TRUE(out.Close());
    }
    CharacterList read;
    BinaryReader in(file);
    ReadCharacterList(in, read);
    ASSERT_TRUE(in.Good());
    ASSERT_EQ(read.size(), people.size());
    for (size_t i = 0; i < people.size(); ++i) ExpectSame(*people[i], *read[i]);
    EXPECT_FALSE(GameExit::Get().quit);
}

// A role kind outside 0..10 is damage in the file: the reader refuses it
// (the load then refuses the file) instead of stopping the game.
TEST_F(CharacterRecordTest, AnUnknownRoleKindMarksTheFileDamagedAndStopsNothing) {
    CharacterList people;
    people.push_back(std::make_unique<Character>(1));
    // Kind 11 comes before a valid Merchant. The reader must fail, name the role in Problem() and
    // leave the list empty, so neither person joins it.
    people.back()->SetRole(std::make_unique<CharacterClass>(11, 6));
    people.push_back(std::make_unique<Character>(2));
    people.back()->SetRole(std::make_unique<Merchant>());
    const std::string file = data_.Base() + "/odd.sav";
    {
        BinaryWriter out(file);
        WriteCharacterList(out, people);
        ASSERT_TRUE(out.Close());
    }
    CharacterList read;
    BinaryReader in(file);
    ReadCharacterList(in, read);
    EXPECT_FALSE(GameExit::Get().quit);
    EXPECT_FALSE(in.Good());
    EXPECT_EQ(in.Problem(), "role 11 is outside 0..10");
    EXPECT_TRUE(read.empty()) << "nothing half-read joins the list";
}

}  // namespace
