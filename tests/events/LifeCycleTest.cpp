/*
 * Tests of the life-cycle events: ageing, the death, overwork and illness rolls, wounds and cures,
 * births to kingdom couples and to the player's spouse, newcomers, and daily pairing for marriage
 * and relations. Most tests seed the shared random source, fire a Regist* roll, and collect what
 * it scheduled with TakeCreated. They then fire the created or hand-built event directly and check
 * traits, the reports in Raised::All, the log messages and EventMng removals. A chance is pinned
 * from both sides: the draw at chance − 1 must schedule and the draw at the chance must not, so
 * success means draw < chance. DrewExactly checks which bounded draws a seed produced.
 */
#include <gtest/gtest.h>

#include <set>

#include "sim/HouseholdTally.h"
#include "sim/LifeCycleEvents.h"
#include "events/LifeFixture.h"
#include "sim/RelationEvents.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"

using namespace life_test;

namespace {

// Builds one of the player's relation ties to c, with the same third value 3 that the kingdom
// spouse ties below use.
Tie MarshalTie(const Character& c, int kind) { return Tie{c.id, kind, 3}; }

}  // namespace

// One firing ages each living kingdom member and each child by a year and moves the player to 16.
// Characters marked dead in the kingdom and those in world.departed keep their age.
TEST_F(LifeTest, AgeingSkipsTheDeadAndTheDepartedAndAgesThePlayer) {
    WorldState& world = WorldState::Get();
    Character& alive = Politician(40);
    Character& deadHere = Politician(40);
    deadHere.SetTrait(kTraitDead);
    Character& departed = Add(std::make_unique<::Politician>(), 0, &world.departed);
    departed.age = 40;
    Character& child = Add(std::make_unique<MarshalChild>(), 0, &world.children);
    child.age = 3;

    IncreaseAgeEvent().fire();
    EXPECT_EQ(alive.age, 41);
    EXPECT_EQ(deadHere.age, 40);
    EXPECT_EQ(departed.age, 40);
    EXPECT_EQ(child.age, 4);
    EXPECT_EQ(MarshalState::Get().age, 16);
}

// Worked chances: 0 below 60, 10 at 60, 25 at 75. A grave wound and illness each add 10 at any
// age, so 75 with both gives 25 + 10 + 10 = 45, and 40 wounded or 30 ill gives 0 + 10.
TEST_F(LifeTest, DeathRollChanceGrowsWithAgeWoundsAndIllnessButSparesTheKing) {
    struct Case {
        int age;
        bool wounded, ill;
        int chance;
    };
    for (Case c : {Case{59, false, false, 0}, Case{60, false, false, 10}, Case{75, false, false, 25},
                   Case{75, true, true, 45}, Case{40, true, false, 10}, Case{30, false, true, 10}}) {
        SCOPED_TRACE("age " + std::to_string(c.age) + " wounded " + std::to_string(c.wounded) + " ill " +
                     std::to_string(c.ill));
        StartFreshGame();
        // The king is old and ill, so a roll for him would make created hold two events and break
        // the size check of 1 below.
        Character& king = Person(std::make_unique<King>(), 90);
        king.SetTrait(kTraitIllness);  // would be at risk, but the king never rolls
        Character& x = Politician(c.age);
        if (c.wounded) x.SetTrait(kTraitGraveWound);
        if (c.ill) x.SetTrait(kTraitIllness);

        // The draw just below the chance schedules a death (none for chance 0)...
        const int below = std::max(c.chance - 1, 0);
        // The second requested value, bounded by 359, becomes the scheduled death's period, as the
        // check on period 123 below confirms.
        Seed(SeedFor({{99, below}, {359, 123}}));
        RegistCharacterDeadEvent().fire();
        EventList created = TakeCreated();
        if (c.chance == 0) {
            EXPECT_TRUE(created.empty());
        } else {
            ASSERT_EQ(created.size(), 1u);
            auto* death = dynamic_cast<CharacterDeadEvent*>(created[0].get());
            ASSERT_NE(death, nullptr);
            EXPECT_EQ(death->character, &x);
            EXPECT_EQ(death->period, 123);
            EXPECT_EQ(death->group, 0);
        }
        // ...and the draw at the chance does not.
        Seed(SeedFor({{99, c.chance}}));
        RegistCharacterDeadEvent().fire();
        EXPECT_TRUE(TakeCreated().empty());
    }
}

// Firing the death event directly skips the roll. Illness kills, age 65 without illness retires,
// age 40 without illness changes nothing, and the dead and the retired are left alone. The
// exception is the player's spouse, who still dies though retired.
TEST_F(LifeTest, DeathEventKillsTheUnwellRetiresTheOldAndSparesTheRecovered) {
    enum Outcome { kNothing, kDies, kRetires };
    struct Case {
        const char* name;
        int age;
        bool ill, retired, dead, spouse;
        Outcome outcome;
    };
    const Case cases[] = {
        {"healthy and old", 65, false, false, false, false, kRetires},
        {"ill and young", 40, true, false, false, false, kDies},
        {"recovered and young", 40, false, false, false, false, kNothing},
        {"already dead", 70, true, false, true, false, kNothing},
        {"already retired", 70, false, true, false, false, kNothing},
        {"retired spouse of the player", 70, true, true, false, true, kDies},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFreshGame();
        Raised::All().clear();
        WorldState& world = WorldState::Get();
        // Only the spouse case makes x female, matching the player's spouse in the other
        // marshal-tie tests.
        Character& x = Politician(c.age, kRegionEast, c.spouse ? kSexFemale : kSexMale);
        // A high knowledge[0] is what lets the outcome be reported; the stranger test shows what
        // happens without it.
        x.knowledge[0] = 100;
        if (c.ill) x.SetTrait(kTraitIllness);
        if (c.retired) x.SetTrait(kTraitRetired);
        if (c.dead) x.SetTrait(kTraitDead);
        if (c.spouse) MarshalState::Get().relations.push_back(MarshalTie(x, kTieMarshalSpouse));

        CharacterDeadEvent event;
        event.setCharacter(&x);
        event.fire();
        // Whatever the outcome, the event queues exactly its own id for removal, so it runs once.
        EXPECT_EQ(EventMng::Get().removals, std::vector<std::int32_t>{event.id});
        switch (c.outcome) {
            case kNothing:
                EXPECT_TRUE(Raised::All().empty());
                EXPECT_EQ(x.HasTrait(kTraitDead), c.dead);
                EXPECT_EQ(x.RoleKind(), kRolePolitician);
                break;
            case kDies:
                EXPECT_TRUE(x.HasTrait(kTraitDead));
                ASSERT_EQ(Raised::All().size(), 1u);
                EXPECT_EQ(Raised::All()[0].body, "東部地方の政治家が死亡しました。");
                EXPECT_EQ(Raised::All()[0].portraits, std::vector<Character*>{&x});
                EXPECT_EQ(EventMng::Get().messages.back().text, "政治家が死亡しました");
                // Dying moves x into world.departed and drops any spouse tie to the player.
                EXPECT_EQ(world.departed.size(), 1u);
                EXPECT_FALSE(MarshalState::Get().IsSpouse(&x));
                break;
            case kRetires:
                EXPECT_TRUE(x.HasTrait(kTraitRetired));
                EXPECT_FALSE(x.HasTrait(kTraitDead));
                ASSERT_EQ(Raised::All().size(), 1u);
                EXPECT_EQ(Raised::All()[0].body, "東部地方の政治家が引退しました。");
                // Retiring gives x the removal role and takes it out of world.kingdom, but does
                // not mark it dead.
                EXPECT_EQ(x.RoleKind(), kRoleRemoveCharacter);
                EXPECT_TRUE(world.kingdom.empty());
                break;
        }
        // Cleared after each case so that no leftovers reach the next case's exact removals
        // comparison.
        EventMng::Get().removals.clear();
        EventMng::Get().messages.clear();
    }
}

// An 80-year-old without illness retires either way. Without a known person or a successful
// intelligence check, the retirement raises no report and no log line.
TEST_F(LifeTest, DeathOfAStrangerIsReportedOnlyWhenTheIntelligenceCheckSucceeds) {
    Character& stranger = Politician(80, kRegionSouth);
    CharacterDeadEvent quiet;
    quiet.setCharacter(&stranger);
    quiet.fire();
    EXPECT_TRUE(stranger.HasTrait(kTraitRetired));
    EXPECT_TRUE(Raised::All().empty());
    EXPECT_TRUE(EventMng::Get().messages.empty());

    // From here on the check always passes, so the second stranger's retirement is reported.
    IntelligenceAlwaysSucceeds();
    Character& other = Politician(80, kRegionSouth);
    CharacterDeadEvent heard;
    heard.setCharacter(&other);
    heard.fire();
    ASSERT_EQ(Raised::All().size(), 1u);
    EXPECT_EQ(Raised::All()[0].body, "南部地方の政治家が引退しました。");
}

// Worked: stamina 10 at 59 gives 0, at 60 gives 3, and stamina 4 at 30 gives 6. The robust and the
// already overworked get a chance of −1 here, meaning they are skipped.
TEST_F(LifeTest, OverworkFallsOnTheFrailAndTheOldButNeverOnTheRobust) {
    // Chance 10 − effective stamina, + 3 from 60 on.
    struct Case {
        int stamina, age;
        bool robust, overworked;
        int chance;
    };
    for (Case c : {Case{10, 59, false, false, 0}, Case{10, 60, false, false, 3}, Case{4, 30, false, false, 6},
                   Case{1, 30, true, false, -1}, Case{1, 30, false, true, -1}}) {
        SCOPED_TRACE("stamina " + std::to_string(c.stamina) + " age " + std::to_string(c.age));
        StartFreshGame();
        Character& x = Politician(c.age);
        x.stamina = c.stamina;
        if (c.robust) x.SetTrait(kTraitRobust);
        if (c.overworked) x.SetTrait(kTraitOverwork);
        // For the skipped cases the roll must draw nothing at all from seed 7, not merely fail.
        if (c.chance < 0) {  // not rolled at all
            Seed(7);
            RegistCharacterOverWorkEvent().fire();
            EXPECT_TRUE(DrewExactly(7, {}));
            EXPECT_TRUE(TakeCreated().empty());
            continue;
        }
        Seed(SeedFor({{99, std::max(c.chance - 1, 0)}}));
        RegistCharacterOverWorkEvent().fire();
        EXPECT_EQ(TakeCreated().size(), c.chance > 0 ? 1u : 0u);
        Seed(SeedFor({{99, c.chance}}));
        RegistCharacterOverWorkEvent().fire();
        EXPECT_TRUE(TakeCreated().empty());
    }
}

// Worked: stamina 6, overworked, counts as 5, so 5 − 5 + 3 = 3. Stamina 2 at 70, overworked,
// counts as 1, so 5 − 1 + 1 + 3 = 8.
TEST_F(LifeTest, IllnessChanceCountsAgeAndOverwork) {
    // Chance 5 − effective stamina, + 1 from 60 on, + 3 when overworked (which
    // also lowers the effective stamina by one).
    struct Case {
        int stamina, age;
        bool overworked;
        int chance;
    };
    for (Case c : {Case{5, 30, false, 0}, Case{5, 60, false, 1}, Case{6, 30, true, 3}, Case{2, 70, true, 8}}) {
        SCOPED_TRACE("stamina " + std::to_string(c.stamina) + " age " + std::to_string(c.age));
        StartFreshGame();
        Character& x = Politician(c.age);
        x.stamina = c.stamina;
        if (c.overworked) x.SetTrait(kTraitOverwork);
        Seed(SeedFor({{99, std::max(c.chance - 1, 0)}}));
        RegistCharacterIllEvent().fire();
        EXPECT_EQ(TakeCreated().size(), c.chance > 0 ? 1u : 0u);
        Seed(SeedFor({{99, c.chance}}));
        RegistCharacterIllEvent().fire();
        EXPECT_TRUE(TakeCreated().empty());
    }
}

// The period is draw(1000) − 5 × draw(100), where 5 is stamina 6 lowered by the new overwork. A
// result below 1 becomes 30, so base 400 and factor 90 give −50 and then 30. The loop tries seeds
// until both branches have been seen, giving up at 5000.
TEST_F(LifeTest, CurePeriodIsTheLongDrawLessStaminaTimesTheShortOneAndThirtyWhenNotPositive) {
    // Overwork: stamina 6 counts as 5 once the new 過労 is set. The seeds are
    // chosen so that both a positive and a non-positive result occur.
    int positive = 0, replaced = 0;
    for (std::uint64_t seed = 1; positive == 0 || replaced == 0; ++seed) {
        ASSERT_LT(seed, 5000u);
        StartFreshGame();
        Character& x = Politician(30);
        x.stamina = 6;
        // A separate generator with the same seed replays the event's draws. The check therefore
        // holds only while the event draws in this order: the intelligence check, the base, then
        // the factor.
        platform::Random probe(seed);
        probe.Draw(99);  // the intelligence check
        const int base = probe.Draw(1000);
        const int factor = probe.Draw(100);
        const int p = base - 5 * factor;
        Seed(seed);
        CharacterOverWorkEvent event;
        event.setCharacter(&x);
        event.fire();
        EXPECT_TRUE(x.HasTrait(kTraitOverwork));
        EventList created = TakeCreated();
        ASSERT_EQ(created.size(), 1u);
        auto* cure = dynamic_cast<CureCharacterOverWorkEvent*>(created[0].get());
        ASSERT_NE(cure, nullptr);
        EXPECT_EQ(cure->character, &x);
        EXPECT_EQ(cure->period, p < 1 ? 30 : p);
        (p < 1 ? replaced : positive)++;
    }
}

// Illness uses draw(10000) and draw(1000), scaled by stamina 2 (3 lowered by the new illness),
// with the same 30 replacement when the result is not positive.
TEST_F(LifeTest, IllnessCureUsesTheLongerRanges) {
    Character& x = Politician(30);
    x.stamina = 3;  // 2 with the new illness
    platform::Random probe(3);
    probe.Draw(99);  // the intelligence check
    const int base = probe.Draw(10000);
    const int p = base - 2 * probe.Draw(1000);
    Seed(3);
    CharacterIllEvent event;
    event.setCharacter(&x);
    event.fire();
    EventList created = TakeCreated();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->typeId, CureCharacterIllEvent::kTypeId);
    EXPECT_EQ(created[0]->period, p < 1 ? 30 : p);
}

TEST_F(LifeTest, HealthEventsLeaveTheRobustTheDeadAndTheRetiredAlone) {
    // The robust, dead or retired gain neither overwork nor illness. The wound is tried only for
    // the dead and the retired, because robustness guards against sickness, not injury.
    for (int condition : {kTraitRobust, kTraitDead, kTraitRetired}) {
        SCOPED_TRACE(condition);
        Character& x = Politician(40);
        x.SetTrait(condition);
        CharacterOverWorkEvent overwork;
        CharacterIllEvent illness;
        for (CharacterEvent* e : std::initializer_list<CharacterEvent*>{&overwork, &illness}) {
            e->setCharacter(&x);
            e->fire();
        }
        EXPECT_FALSE(x.HasTrait(kTraitOverwork));
        EXPECT_FALSE(x.HasTrait(kTraitIllness));
        if (condition != kTraitRobust) {
            CharacterWoundEvent wound;
            wound.setCharacter(&x);
            wound.fire();
            EXPECT_FALSE(x.HasTrait(kTraitGraveWound));
        }
        // No cure event may be scheduled for anyone the health events ignored.
        EXPECT_TRUE(TakeCreated().empty());
    }
    // A cure that finds nothing to cure, or someone who left play, only goes.
    Character& gone = Politician(40);
    gone.SetTrait(kTraitIllness);
    gone.SetTrait(kTraitDead);
    // The cure finds its target dead, so it leaves the illness in place and only removes itself.
    CureCharacterIllEvent cure;
    cure.setCharacter(&gone);
    cure.fire();
    EXPECT_TRUE(gone.HasTrait(kTraitIllness));
    EXPECT_EQ(EventMng::Get().removals.back(), cure.id);
}

// How a wound is named depends on who takes it. A front commander is named by region, and a
// colonel with a regiment by that regiment's name. A captain without a regiment falls back to his
// region, west. Each wound schedules a cure that, once fired, clears the trait and reports the
// healing with the same naming.
TEST_F(LifeTest, WoundsAreReportedByRegionForGeneralsAndByRegimentForOtherOfficers) {
    IntelligenceAlwaysSucceeds();
    Regiment& regiment = AddRegiment(EastArea(), kClassInfantry);
    // The colonel's texts depend on this generated name for the first infantry regiment of the
    // east.
    ASSERT_EQ(regiment.name, "第1歩兵連隊");

    auto general = std::make_unique<Military>(kRankGeneral);
    general->post = kPostFrontCommander;
    Character& front = Person(std::move(general), 45, kRegionEast);
    Character& colonel = Person(std::make_unique<Military>(kRankColonel), 45, kRegionEast);
    colonel.role->AssignRegiment(regiment.id);
    Character& captain = Person(std::make_unique<Military>(kRankCaptain), 25, kRegionWest);  // no regiment

    struct Case {
        Character* who;
        const char* wound;
        const char* cure;
    };
    for (Case c : {Case{&front, "東部地方の前線司令官が重傷を負いました。", "東部地方の前線司令官が怪我が癒えました。"},
                   Case{&colonel, "第1歩兵連隊の大佐が重傷を負いました。", "第1歩兵連隊の大佐が怪我が癒えました。"},
                   Case{&captain, "西部地方の大尉が重傷を負いました。", "西部地方の大尉が怪我が癒えました。"}}) {
        SCOPED_TRACE(c.wound);
        Raised::All().clear();
        c.who->knowledge[0] = 100;
        CharacterWoundEvent wound;
        wound.setCharacter(c.who);
        wound.fire();
        EXPECT_TRUE(c.who->HasTrait(kTraitGraveWound));
        // Being wounded raises knowledge[1] to 3 and knowledge[4] to 5, the same gains as the
        // unknown-person illness test.
        EXPECT_EQ(c.who->knowledge[1], 3);
        EXPECT_EQ(c.who->knowledge[4], 5);
        ASSERT_EQ(Raised::All().size(), 1u);
        EXPECT_EQ(Raised::All()[0].body, c.wound);
        EXPECT_EQ(Raised::All()[0].widthType, 1);
        EXPECT_EQ(EventMng::Get().messages.back().text, "士官が負傷しました");
        EventList created = TakeCreated();
        ASSERT_EQ(created.size(), 1u);
        ASSERT_EQ(created[0]->typeId, CureCharacterWoundEvent::kTypeId);
        // The cure's period is drawn but must be at least one day.
        EXPECT_GE(created[0]->period, 1);

        created[0]->fire();
        EXPECT_FALSE(c.who->HasTrait(kTraitGraveWound));
        EXPECT_EQ(Raised::All().back().body, c.cure);
        EXPECT_EQ(EventMng::Get().messages.back().text, "士官の怪我が癒えました");
    }
}

// The character's knowledge[0] is left at its start, so the illness is learnt (knowledge rises)
// but not raised as a report, even with intelligence succeeding.
TEST_F(LifeTest, ConditionOfAnUnknownPersonTeachesTheServiceButIsNotReported) {
    IntelligenceAlwaysSucceeds();
    Character& x = Politician(40, kRegionWest);
    CharacterIllEvent event;
    event.setCharacter(&x);
    event.fire();
    EXPECT_TRUE(x.HasTrait(kTraitIllness));
    EXPECT_EQ(x.knowledge[1], 3);
    EXPECT_EQ(x.knowledge[4], 5);
    EXPECT_EQ(x.knowledge[0], 8);  // both gains count towards knowing the person
    EXPECT_TRUE(Raised::All().empty());
}

// Base chance 3, with lustful adding 1 and chaste taking 1 for each spouse. Chaste with chaste
// gives 1 and lustful with lustful gives 5.
TEST_F(LifeTest, BirthChanceFollowsTheChastityOfBothSpouses) {
    struct Case {
        int motherTrait, fatherTrait;
        int chance;
    };
    for (Case c : {Case{-1, -1, 3}, Case{kTraitLustful, -1, 4}, Case{kTraitChaste, -1, 2},
                   Case{-1, kTraitLustful, 4}, Case{kTraitChaste, kTraitChaste, 1},
                   Case{kTraitLustful, kTraitLustful, 5}}) {
        SCOPED_TRACE(std::to_string(c.motherTrait) + "/" + std::to_string(c.fatherTrait));
        StartFreshGame();
        Character& father = Politician(40);
        Character& mother = Politician(30, kRegionCapital, kSexFemale);
        // This 29-year-old wife and her husband form a married pair that must not be rolled at
        // all; DrewExactly below proves it.
        Character& young = Politician(29, kRegionCapital, kSexFemale);  // not yet: no draw
        Character& youngHusband = Politician(29);
        if (c.motherTrait >= 0) mother.SetTrait(c.motherTrait);
        if (c.fatherTrait >= 0) father.SetTrait(c.fatherTrait);
        for (auto [a, b] : {std::pair{&mother, &father}, std::pair{&young, &youngHusband}}) {
            a->ties.push_back(Tie{b->id, kTieSpouse, 3});
            b->ties.push_back(Tie{a->id, kTieSpouse, 3});
        }

        // A draw one below the chance schedules the birth, and the second value, bounded by 359,
        // becomes its period of 200.
        Seed(SeedFor({{99, c.chance - 1}, {359, 200}}));
        RegistChildCharacterEvent().fire();
        EventList created = TakeCreated();
        ASSERT_EQ(created.size(), 1u);
        auto* birth = dynamic_cast<ChildCharacterEvent*>(created[0].get());
        ASSERT_NE(birth, nullptr);
        EXPECT_EQ(birth->mother, &mother);
        EXPECT_EQ(birth->father, &father);
        EXPECT_EQ(birth->period, 200);

        const std::uint64_t seed = SeedFor({{99, c.chance}});
        Seed(seed);
        RegistChildCharacterEvent().fire();
        EXPECT_TRUE(TakeCreated().empty());
        // Exactly one draw bounded by 99 was made, for the 30-year-old mother only.
        EXPECT_TRUE(DrewExactly(seed, {99}));
    }
}

// The yearly roll needs a living husband: a widow bears no child of her late
// husband (not even a draw is made for her), while a retired one still
// fathers children.
TEST_F(LifeTest, AWidowBearsNoChildOfHerLateHusband) {
    for (int gone : {kTraitDead, kTraitRetired}) {
        SCOPED_TRACE(gone == kTraitDead ? "he died" : "he retired");
        StartFreshGame();
        Character& father = Politician(60);
        Character& mother = Politician(30, kRegionCapital, kSexFemale);
        father.ties.push_back(Tie{mother.id, kTieSpouse, 3});
        mother.ties.push_back(Tie{father.id, kTieSpouse, 3});
        father.SetTrait(gone);
        father.RemoveFromPlay();

        // A first draw of 0 beats any positive chance, so an empty result for the widow comes from
        // the dead husband, not from luck.
        const std::uint64_t seed = SeedFor({{99, 0}, {359, 200}});
        Seed(seed);
        RegistChildCharacterEvent().fire();
        const EventList created = TakeCreated();
        if (gone == kTraitDead) {
            EXPECT_TRUE(created.empty());
            EXPECT_TRUE(DrewExactly(seed, {}));
        } else {
            ASSERT_EQ(created.size(), 1u);
            EXPECT_EQ(dynamic_cast<ChildCharacterEvent&>(*created[0]).father, &father);
        }
    }
}

// The birth tests nothing: a child whose mother died since it was conceived
// is still born (and takes a role of its own, not the mother's removed one).
TEST_F(LifeTest, ChildOfTwoKingdomPeopleJoinsTheKingdomEvenWhenTheMotherDied) {
    WorldState& world = WorldState::Get();
    Character& father = Politician(50);
    Character& mother = Politician(40, kRegionCapital, kSexFemale);
    father.namingGroup = mother.namingGroup = 0;  // a group with given names
    ChildCharacterEvent birth;
    birth.setCharacterPair(&mother, &father);
    birth.fire();
    // Three members: father, mother and the new child, aged between 15 and 25. No report is raised
    // for a kingdom couple's child.
    ASSERT_EQ(world.kingdom.size(), 3u);
    Character& child = *world.kingdom.back();
    EXPECT_EQ(child.FatherId(), father.id);
    EXPECT_EQ(child.MotherId(), mother.id);
    EXPECT_GE(child.age, 15);
    EXPECT_LE(child.age, 25);
    EXPECT_TRUE(Raised::All().empty());
    EXPECT_EQ(EventMng::Get().removals.back(), birth.id);

    mother.SetTrait(kTraitDead);
    mother.RemoveFromPlay();
    ChildCharacterEvent late;
    late.setCharacterPair(&mother, &father);
    late.fire();
    // The mother's removal drops the kingdom to two, and the second child brings it back to three.
    ASSERT_EQ(world.kingdom.size(), 3u);  // the mother left, her second child came
    Character& orphan = *world.kingdom.back();
    EXPECT_EQ(orphan.MotherId(), mother.id);
    // The orphan's role kind falls in the range from politician to traveller, not the mother's
    // removed role.
    EXPECT_GE(orphan.RoleKind(), kRolePolitician);
    EXPECT_LE(orphan.RoleKind(), kRoleTraveller);
    EXPECT_EQ(EventMng::Get().removals.back(), late.id);
}

// One roll object is fired three times, so birthPending lives on that instance across the years.
TEST_F(LifeTest, PlayersChildChanceAndThePendingYear) {
    struct Case {
        int age, stamina, children, trait;
        int chance;
    };
    // 22, stamina 5, no children: 5 + 20 = 25. Older spouses lose 5 per
    // threshold passed, each child costs 5, 好色 adds 5 and 貞節 takes 5.
    for (Case c : {Case{22, 5, 0, -1, 25}, Case{36, 5, 0, -1, 10}, Case{19, 5, 1, kTraitLustful, 20},
                   Case{26, 8, 2, kTraitChaste, 8}}) {
        SCOPED_TRACE("age " + std::to_string(c.age));
        StartFreshGame();
        MarshalState& marshal = MarshalState::Get();
        Character& spouse = Politician(c.age, kRegionCapital, kSexFemale);
        spouse.stamina = c.stamina;
        if (c.trait >= 0) spouse.SetTrait(c.trait);
        marshal.relations.push_back(MarshalTie(spouse, kTieMarshalSpouse));
        for (int i = 0; i < c.children; ++i) marshal.relations.push_back(Tie{1000 + i, kTieMarshalChild, 3});

        RegistCreateMarshalChild roll;
        // A draw at the chance misses, and the flag stays clear.
        Seed(SeedFor({{99, c.chance}}));
        roll.fire();
        EXPECT_TRUE(TakeCreated().empty());
        EXPECT_FALSE(roll.birthPending);

        // A draw one below schedules the spouse's birth with period 300 and sets birthPending.
        Seed(SeedFor({{99, c.chance - 1}, {359, 300}}));
        roll.fire();
        EventList created = TakeCreated();
        ASSERT_EQ(created.size(), 1u);
        auto* birth = dynamic_cast<CreateMarshalChild*>(created[0].get());
        ASSERT_NE(birth, nullptr);
        EXPECT_EQ(birth->character, &spouse);
        EXPECT_EQ(birth->period, 300);
        EXPECT_TRUE(roll.birthPending);

        // The next year is skipped without a draw; the year after rolls again.
        Seed(11);
        // With the flag set, this year makes no draw from seed 11, clears the flag and schedules
        // nothing.
        roll.fire();
        EXPECT_TRUE(DrewExactly(11, {}));
        EXPECT_FALSE(roll.birthPending);
        EXPECT_TRUE(TakeCreated().empty());
    }
}

// The player's child joins world.children, not the kingdom, and is reported whether or not
// intelligence succeeds. The portraits show the child first, then the mother.
TEST_F(LifeTest, PlayersChildIsBornWithAReportNoIntelligenceNeeded) {
    WorldState& world = WorldState::Get();
    Character& king = Person(std::make_unique<King>(), 40);
    king.namingGroup = 0;  // the player's children take the king's naming
    CentralOrgan::Get().king = &king;
    Character& spouse = Politician(24, kRegionCapital, kSexFemale);
    MarshalState::Get().relations.push_back(MarshalTie(spouse, kTieMarshalSpouse));
    CreateMarshalChild birth;
    birth.setCharacter(&spouse);
    birth.fire();
    ASSERT_EQ(world.children.size(), 1u);
    Character& child = *world.children[0];
    EXPECT_EQ(child.MotherId(), spouse.id);
    EXPECT_EQ(MarshalState::Get().ChildCount(), 1);
    ASSERT_EQ(Raised::All().size(), 1u);
    const ReportRequest& r = Raised::All()[0];
    EXPECT_EQ(r.widthType, 1);
    EXPECT_EQ(r.title, "報告");
    EXPECT_EQ(r.body, std::string("閣下！　奥方様がご出産なされたようですぞ！　元気な") +
                          (child.sex == kSexMale ? "男の子で" : "女の子で") + child.givenName +
                          "と名づけられました。健やかに育ってほしいものですな。");
    EXPECT_EQ(r.portraits, (std::vector<Character*>{&child, &spouse}));
    EXPECT_EQ(EventMng::Get().messages.back().text, "元帥に子供が誕生しました");

    // Once the spouse is dead the birth produces no child and only removes itself. The household
    // tally still counts the one earlier birth.
    spouse.SetTrait(kTraitDead);
    CreateMarshalChild none;
    none.setCharacter(&spouse);
    none.fire();
    EXPECT_EQ(world.children.size(), 1u);
    EXPECT_EQ(EventMng::Get().removals.back(), none.id);
    EXPECT_EQ(CurrentHouseholdTally().children, 1) << "one child was born";
}

TEST_F(LifeTest, NewcomersArriveAsPlainPeopleAndInvestigatorsStartInTheCapital) {
    WorldState& world = WorldState::Get();
    std::set<int> kinds, regions;
    // The kingdom is cleared before each of 40 seeds, so each firing adds at most five people.
    // None has a post, and all are aged 15 to 60.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        world.kingdom.clear();
        Seed(seed);
        CreateNewCharacter().fire();
        EXPECT_LE(world.kingdom.size(), 5u);
        for (const auto& c : world.kingdom) {
            kinds.insert(c->RoleKind());
            EXPECT_EQ(c->PostOf(), kPostNone);
            EXPECT_GE(c->age, 15);
            EXPECT_LE(c->age, 60);
            // Investigators always start in the capital with a research subject from 1 to 5, so
            // only the others feed the region set.
            if (c->RoleKind() == kRoleInvestigator) {
                EXPECT_EQ(c->region, kRegionCapital);
                EXPECT_GE(c->role->ResearchSubject(), 1);
                EXPECT_LE(c->role->ResearchSubject(), 5);
            } else {
                regions.insert(c->region);
            }
        }
    }
    // Across the seeds, all five role kinds appear, and the non-investigators cover regions 0 to
    // 3.
    EXPECT_EQ(kinds, (std::set<int>{kRolePolitician, kRoleInvestigator, kRoleScholar, kRoleMerchant,
                                    kRoleTraveller}));
    EXPECT_EQ(regions, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(LifeTest, PairsTriedADayGrowWithTheSquareOfThePopulation) {
    // Retired people refuse both marriage and meeting before any draw of
    // their own, so the events draw exactly two picks per pair.
    struct Case {
        int people, pairs;
    };
    // DailyPairCount gives 0 for 0 people, 1 for 2 and for 66, 2 for 67, and 7 for 125.
    for (Case c : {Case{0, 0}, Case{2, 1}, Case{66, 1}, Case{67, 2}, Case{125, 7}}) {
        SCOPED_TRACE(c.people);
        EXPECT_EQ(DailyPairCount(static_cast<size_t>(c.people)), c.pairs);
        StartFreshGame();
        for (int i = 0; i < c.people; ++i) Politician(30).SetTrait(kTraitRetired);
        // Each pair takes two picks bounded by people − 1. Since everyone is retired, no other
        // draw follows, and both the marriage and the relation events draw exactly this list.
        std::vector<int> picks(static_cast<size_t>(2 * c.pairs), c.people - 1);
        Seed(5);
        SetSpouseEvent().fire();
        EXPECT_TRUE(DrewExactly(5, picks));
        Seed(5);
        SetRelationEvent().fire();
        EXPECT_TRUE(DrewExactly(5, picks));
    }
}

TEST_F(LifeTest, MarriagesHappenAmongPlainPeopleOverTime) {
    // Two well matched people of one region: sooner or later they marry.
    Character& a = Politician(30);
    Character& b = Politician(30, kRegionCapital, kSexFemale);
    // Equal assets keep the two well matched. The loop stops as soon as a has a spouse, or after
    // 2000 days.
    a.assets = b.assets = 50;
    SetSpouseEvent daily;
    for (int day = 0; day < 2000 && a.SpouseId() == -1; ++day) daily.fire();
    EXPECT_EQ(a.SpouseId(), b.id);
    EXPECT_EQ(b.SpouseId(), a.id);
}
