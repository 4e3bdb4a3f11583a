/*
 * Tests the child events of the player's household through the LifeTest fixture: which proposal a
 * child raises for its age, stats, traits and mother, what each answer does, and how a child comes
 * of age into a career with its assets, fame and camp. It also checks the weekly check that picks
 * which child comes of age. Each case starts a fresh game, adds a child (and maybe a wife) with
 * plain values and seeds the random source so chosen draws come out. It then runs
 * RunChildUpbringing and reads the pending choice, the event messages and the character fields. A
 * Draws pair names the bound of a draw and the value wanted from it, in the order the code draws,
 * as the SeedWhere probe further down spells out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/LifeFixture.h"
#include "sim/ChildEvents.h"
#include "sim/Choices.h"
#include "sim/CoreEvents.h"
#include "sim/HouseholdTally.h"
#include "sim/PeopleCommands.h"
#include "world/Character.h"
#include "world/CharacterClass.h"

using namespace life_test;

namespace {

using Draws = std::vector<std::pair<int, int>>;

// Fixture helpers build the household through MarshalState relations, so the code under test finds
// the child and the wife the way it finds them in play.
class ChildUpbringingTest : public LifeTest {
protected:
    // The player's son (or daughter) of that age with plain values 3.
    static Character& Child(int age, int sex = kSexMale) {
        // The child gets a MarshalChild role, lives in the capital and goes into the world's
        // children list, which the coming-of-age test later expects to be empty.
        Character& k = Add(std::make_unique<MarshalChild>(), kRegionCapital, &WorldState::Get().children);
        k.sex = sex;
        k.age = age;
        k.command = k.intellect = k.stamina = 3;
        k.fullName = "子" + std::to_string(k.id);
        // Every knowledge entry is set to 100, the level the courtship tests treat as known; 99
        // there counts as hardly known.
        k.knowledge.fill(100);
        // The tie of kind kTieMarshalChild is what makes FamilyKind report the character as the
        // player's child, even after coming of age.
        MarshalState::Get().relations.push_back(Tie{k.id, kTieMarshalChild, 3});
        return k;
    }
    // The wife is a 30-year-old woman in the capital with a spouse tie of level 3; the cases
    // overwrite her ideology, stamina and traits afterwards.
    static Character& Wife() {
        Character& w = Politician(30, kRegionCapital, kSexFemale);
        w.ideology = kIdeologyModerate;
        MarshalState::Get().relations.push_back(Tie{w.id, kTieMarshalSpouse, 3});
        return w;
    }
    // Returns the newest pending choice, or null when nothing was raised.
    static ChoiceRequest* Asked() {
        auto& pending = Choices::Pending();
        return pending.empty() ? nullptr : pending.back().get();
    }
    static std::vector<std::string> Labels(const ChoiceRequest& request) {
        std::vector<std::string> labels;
        for (const ChoiceOption& o : request.options) labels.push_back(o.label);
        return labels;
    }
};

// A row's age picks the group: infants (0 to 5) draw a bound 1 then a bound 9, children (6 to 11)
// a bound 1 then a bound 13, and adolescents (12 to 14) a single bound 10. A first draw of 1 is
// the quiet half that raises nothing. For example, "infant glutton" draws 0 then 1 and raises a
// two-answer proposal.
TEST_F(ChildUpbringingTest, EachRowComesOnlyWhenItsConditionHolds) {
    // kDead keeps the wife in the relations but gives her kTraitDead, and the rows show that she
    // then raises nothing, like no wife at all.
    enum WifeState { kNoWife, kAlive, kDead };
    struct Case {
        const char* name;
        int age, intellect, stamina;
        std::vector<int> childTraits;
        WifeState wife;
        std::vector<int> wifeTraits;
        int wifeIdeology, wifeStamina;
        Draws draws;
        std::string body;  // "" when nothing comes
        // The number of options the proposal must offer; 0 for rows that raise nothing.
        size_t answers;
    };
    // Short names keep the table rows on few lines.
    const int kExt = kIdeologyExtermination, kMod = kIdeologyModerate;
    const Case cases[] = {
        {"infant, quiet half", 3, 3, 3, {}, kNoWife, {}, kMod, 5, {{1, 1}}, "", 0},
        {"infant, value 9 picks nothing", 3, 3, 3, {}, kNoWife, {}, kMod, 5, {{1, 0}, {9, 9}}, "", 0},
        {"infant glutton", 0, 3, 3, {}, kNoWife, {}, kMod, 5, {{1, 0}, {9, 1}}, "ご子息は食いしん坊のようですな。", 2},
        {"infant, strict mother but no wife", 5, 3, 3, {}, kNoWife, {}, kMod, 5, {{1, 0}, {9, 6}}, "", 0},
        {"infant, strict mother", 5, 3, 3, {}, kAlive, {kTraitCruel}, kMod, 5, {{1, 0}, {9, 6}},
         "奥方様のしつけが厳しいご様子で、ご子息はしょっちゅう泣いておいでですな･･･。", 2},
        {"infant, strict mother who has died", 5, 3, 3, {}, kDead, {kTraitCruel}, kMod, 5, {{1, 0}, {9, 6}}, "", 0},
        {"child, quiet half", 6, 3, 3, {}, kNoWife, {}, kMod, 5, {{1, 1}}, "", 0},
        {"child of intellect 2 likes summoning", 6, 2, 3, {}, kNoWife, {}, kMod, 5, {{1, 0}, {13, 6}},
         "ご子息は召喚魔法がお好きなようで、興味津々で見入っておられます。", 2},
        {"child of intellect 1 does not", 6, 1, 3, {}, kNoWife, {}, kMod, 5, {{1, 0}, {13, 6}}, "", 0},
        {"unless timid", 6, 1, 3, {kTraitTimid}, kNoWife, {}, kMod, 5, {{1, 0}, {13, 6}},
         "ご子息は召喚魔法がお好きなようで、興味津々で見入っておられます。", 2},
        {"value 5 only at intellect 1", 11, 1, 3, {}, kNoWife, {}, kMod, 5, {{1, 0}, {13, 5}},
         "ご子息は召喚魔法がお気に召されたようです。「大きくなったらいっぱい食べたい」とのことで･･･。", 2},
        {"value 5 not at intellect 2", 11, 2, 3, {}, kNoWife, {}, kMod, 5, {{1, 0}, {13, 5}}, "", 0},
        {"stamina 3 intellect 2 never dislikes the magic troops", 8, 2, 3, {}, kNoWife, {}, kMod, 5,
         {{1, 0}, {13, 8}}, "", 0},
        {"but a timid one does", 8, 2, 3, {kTraitTimid}, kNoWife, {}, kMod, 5, {{1, 0}, {13, 8}},
         "ご子息は法兵が嫌いなようです。もっと正々堂々と戦うべきだと。", 3},
        {"the timid gang leader", 9, 3, 3, {kTraitTimid}, kNoWife, {}, kMod, 5, {{1, 0}, {13, 3}},
         "ご子息は共の者を従えて、ガキ大将になって悪戯を繰り広げております。", 3},
        {"a diligent mother", 9, 3, 3, {}, kAlive, {kTraitDecisive}, kMod, 5, {{1, 0}, {13, 10}},
         "奥方様が勤勉な方ですので、ご子息も熱心に学習しておいでです。", 2},
        {"adolescent: tactics from an exterminationist mother", 13, 3, 3, {}, kAlive, {kTraitTactician}, kExt, 5,
         {{10, 4}}, "ご子息は奥方様から戦術の講義を受けていらっしゃるようですな。", 2},
        {"not from a moderate one", 13, 3, 3, {}, kAlive, {kTraitTactician}, kMod, 5, {{10, 4}}, "", 0},
        {"not from a dead one", 13, 3, 3, {}, kDead, {kTraitTactician}, kExt, 5, {{10, 4}}, "", 0},
        {"white magic needs no camp", 12, 3, 3, {}, kAlive, {kTraitWhiteMage}, kMod, 5, {{10, 10}},
         "ご子息は奥方様から白魔術を学んでおられるようですな。", 2},
        {"drilled by a robust mother", 14, 3, 3, {}, kAlive, {kTraitArrogant}, kExt, 7, {{10, 3}},
         "ご子息は奥方様にみっちりとしごかれておりますな･･･。毎日ぐったりされております。", 2},
        {"not by one of stamina 6", 14, 3, 3, {}, kAlive, {kTraitArrogant}, kExt, 6, {{10, 3}}, "", 0},
        {"an adolescent of intellect 2 is no scholar", 14, 2, 3, {}, kNoWife, {}, kMod, 5, {{10, 0}}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each row keeps the children, relations and messages of one case out of
        // the next.
        StartFreshGame();
        Character& k = Child(c.age);
        k.intellect = c.intellect;
        k.stamina = c.stamina;
        for (int t : c.childTraits) k.SetTrait(t);
        if (c.wife != kNoWife) {
            Character& w = Wife();
            for (int t : c.wifeTraits) w.SetTrait(t);
            w.ideology = c.wifeIdeology;
            w.stamina = c.wifeStamina;
            // The dead trait is set after the other traits, so a dead mother keeps the trait that
            // would otherwise pick her row.
            if (c.wife == kDead) w.SetTrait(kTraitDead);
        }
        Seed(SeedFor(c.draws));
        RunChildUpbringing(k);
        // A row that raises nothing must leave both the choice queue and the message list empty,
        // so a silent row cannot post a stray message.
        if (c.body.empty()) {
            EXPECT_EQ(Asked(), nullptr);
            EXPECT_TRUE(EventMng::Get().messages.empty());
            continue;
        }
        ASSERT_NE(Asked(), nullptr);
        EXPECT_EQ(Asked()->title, "提案");
        EXPECT_EQ(Asked()->body, c.body);
        // All child proposals share title, width type 1 and a single portrait of the child,
        // whatever the row.
        EXPECT_EQ(Asked()->widthType, 1);
        EXPECT_EQ(Asked()->portraits, std::vector<Character*>{&k});
        EXPECT_EQ(Asked()->options.size(), c.answers);
        // Every answer is free and its last action closes the dialog, so an answer that forgot to
        // close would fail here.
        for (const ChoiceOption& o : Asked()->options) {
            EXPECT_EQ(o.Cost(), 0) << o.label;
            ASSERT_FALSE(o.actions.empty());
            EXPECT_EQ(o.actions.back().kind, ChoiceAction::kClose) << o.label << " ends with the close";
        }
        // Exactly one notice accompanies the proposal.
        ASSERT_EQ(EventMng::Get().messages.size(), 1u);
        EXPECT_EQ(EventMng::Get().messages[0].text, "子供イベントが発生しました");
    }
}

// Checks the trait chance an answer offers, then answers and reads stats and friendliness.
// Friendliness starts at 70 for the child and 50 for the wife, so deltas read straight off. For
// example, "a soldier's upbringing" leaves the wife at 47 and the child at 67, a loss of 3 each,
// and raises command from 3 to 4.
TEST_F(ChildUpbringingTest, AnswersShapeTheChildAndMayCostTheMothersGoodwill) {
    struct Case {
        const char* name;
        int age;
        std::vector<int> wifeTraits;
        int wifeIdeology, wifeCommand;
        Draws draws;
        size_t answer;
        int traitOffered, chance;  // the chance the answer gives that trait
        int stamina, intellect, command, wifeFriendly, childFriendly;
        // Set only where the chance is 100, because a lower chance leaves the gain to the roll.
        bool surelyGained;
    };
    const Case cases[] = {
        {"a cold: just a cold", 2, {}, kIdeologyModerate, 5, {{1, 0}, {9, 0}}, 0, kTraitReckless, 10, 4, 3, 3, 50, 70,
         false},
        {"a lost temper with the mother", 4, {kTraitCruel}, kIdeologyModerate, 5, {{1, 0}, {9, 6}}, 1, kTraitGenerous,
         20, 4, 3, 3, 49, 70, false},
        {"a soldier's upbringing", 4, {kTraitMerciful}, kIdeologyModerate, 5, {{1, 0}, {9, 8}}, 0, kTraitTimid, 10, 4,
         4, 3, 47, 67, false},
        // 10 × an effective command of 12 is 120, held at 100.
        {"the best teacher of cavalry", 13, {kTraitCavalry}, kIdeologyExtermination, 12, {{10, 6}}, 1, kTraitCavalry,
         100, 3, 3, 3, 50, 70, true},
        {"the mother's teaching refused", 13, {kTraitBattleCommand}, kIdeologyExtermination, 12, {{10, 9}}, 0,
         kTraitNarrow, 20, 4, 3, 3, 50, 67, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFreshGame();
        Character& k = Child(c.age);
        k.friendlinessBase = 70;
        Character& w = Wife();
        w.friendlinessBase = 50;
        // The wife's command feeds the cavalry chance: 10 times 12 would be 120, and the test
        // expects 100.
        w.command = c.wifeCommand;
        w.ideology = c.wifeIdeology;
        for (int t : c.wifeTraits) w.SetTrait(t);
        Seed(SeedFor(c.draws));
        RunChildUpbringing(k);
        ASSERT_NE(Asked(), nullptr);
        const ChoiceOption& answer = Asked()->options[c.answer];
        // The answer's first action must be the trait roll; its chances array is indexed by trait
        // id.
        const auto* roll = dynamic_cast<const ChangeTraitRandomEvent*>(answer.actions[0].command.get());
        ASSERT_NE(roll, nullptr) << "the trait roll comes first";
        EXPECT_EQ(roll->chances[static_cast<size_t>(c.traitOffered)], c.chance);

        Choices::Answer(*Asked(), c.answer);
        // One frame runs after answering, before the stats and friendliness are checked.
        EventMng::Get().RunFrame();
        EXPECT_EQ(k.stamina, c.stamina);
        EXPECT_EQ(k.intellect, c.intellect);
        EXPECT_EQ(k.command, c.command);
        EXPECT_EQ(w.friendlinessBase, c.wifeFriendly);
        EXPECT_EQ(k.friendlinessBase, c.childFriendly);
        if (c.surelyGained) {
            EXPECT_TRUE(k.HasTrait(c.traitOffered));
        }
    }
}

// Each career case runs under seeds 1, 2 and 3, so the chosen career, the +1 and the message must
// not depend on the draws. Only assets and fame may vary, within the steps checked below. Rows are
// ordered like the rules, so a later row only passes if every earlier rule fails for it. For
// example, "command 4 but arrogant, stamina 4" skips the general and politician lines and becomes
// a merchant.
TEST_F(ChildUpbringingTest, ComingOfAgeChoosesACareerByTheFirstRuleThatHolds) {
    struct Case {
        const char* name;
        int command, intellect, stamina;
        std::vector<int> traits;
        int roleKind;
        std::string body;
    };
    // The two openings are shared by the rows, and each body is built by appending the career text
    // to one of them.
    const std::string dawn = "ついに成人の日を迎えられましたな。";
    const std::string today = "今日で成人でございますな。";
    const Case cases[] = {
        {"battle command, command 3: the + 1 earns the praise", 3, 3, 3, {kTraitBattleCommand}, kRoleMilitary,
         dawn + "優れた将軍の資質を秘めておられます。戦場でのご活躍に期待いたしましょう。"},
        {"battle command, command 2", 2, 3, 3, {kTraitBattleCommand}, kRoleMilitary,
         dawn + "指図をするのには長けておられますので、戦場では頼もしいかもしれません。"},
        {"command 7", 7, 9, 9, {kTraitResearch}, kRoleMilitary,
         dawn + "非凡な統率力をお持ちですから、稀代の大将軍となられるかもしれませんな。"},
        {"research", 3, 3, 9, {kTraitResearch, kTraitRobust}, kRoleInvestigator,
         dawn + "研究の情熱をお持ちのようですので、研究者になりたいとのことです。"},
        {"stamina 7 and reckless", 3, 9, 7, {kTraitReckless, kTraitWhiteMage}, kRoleTraveller,
         "とうとう迎えた成人の日ですが･･･自分一人で魔族を倒せるとお考えのようで、旅人になるとおっしゃっております･･･。"},
        {"intellect 7 with an aptitude", 3, 7, 3, {kTraitWhiteMage}, kRoleInvestigator,
         today + "自らの知力を研究に活かしたいと申されております。"},
        {"intellect 7", 6, 7, 7, {}, kRoleScholar, today + "自らの知力をもっと磨きたいとのことで、学者になられるそうです。"},
        {"command 4 with an aptitude", 4, 3, 3, {kTraitInfantry}, kRoleMilitary,
         today + "閣下と同じく将軍の道を歩まれるそうです。"},
        {"command 4", 4, 3, 3, {}, kRolePolitician,
         today + "将軍の道を歩みたかったものの、将才のなさ故に政治家になられるそうです。"},
        {"intellect 4, tactician with an aptitude", 3, 4, 3, {kTraitTactician, kTraitCavalry}, kRoleMilitary,
         today + "指揮は苦手ですが、新しい戦術立案の助けとなるべく、将軍位を受けるそうです。"},
        {"intellect 4 with an aptitude", 3, 4, 3, {kTraitSummon}, kRoleInvestigator,
         today + "戦場よりも研究室で活躍したいとのことです。"},
        {"command 4 but arrogant, stamina 4", 4, 3, 4, {kTraitArrogant}, kRoleMerchant,
         today + "体力くらいが取り柄だから、商人になるよと旅立たれました･･･。"},
        {"nothing special", 3, 3, 3, {}, kRolePolitician, "ついに成人ですな。特に得意なこともないので政治家になられるそうで･･･。"},
    };
    const int playerFame = 200;  // its twentieth, 10, adds to the fame
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            StartFreshGame();
            // Clearing the raised list lets the test demand exactly one proposal from the coming
            // of age.
            Raised::All().clear();
            MarshalState::Get().fame = playerFame;
            // Sixteen is the age at which RunChildUpbringing turns the child into an adult in
            // every row here.
            Character& k = Child(16);
            k.command = c.command;
            k.intellect = c.intellect;
            k.stamina = c.stamina;
            for (int t : c.traits) k.SetTrait(t);
            Seed(seed);
            RunChildUpbringing(k);

            WorldState& world = WorldState::Get();
            EXPECT_TRUE(world.children.empty());
            ASSERT_EQ(world.ListOf(&k), &world.kingdom);
            EXPECT_EQ(MarshalState::Get().FamilyKind(&k), kTieMarshalChild) << "still the player's child";
            EXPECT_NE(k.portraitFile, "boy.png");
            EXPECT_EQ(k.RoleKind(), c.roleKind);
            EXPECT_EQ(k.PostOf(), kPostNone);
            // Only a military career carries the general rank; every other career has no rank and
            // no post.
            EXPECT_EQ(k.SubType(), c.roleKind == kRoleMilitary ? kRankGeneral : kRankNone);
            const bool commandCareer = c.roleKind == kRoleMilitary || c.roleKind == kRolePolitician;
            const bool intellectCareer = c.roleKind == kRoleInvestigator || c.roleKind == kRoleScholar;
            // The career stat gains one: command for military and politician, intellect for
            // investigator and scholar, and stamina for traveller and merchant. The bool adds 0 or
            // 1.
            EXPECT_EQ(k.command, c.command + commandCareer);
            EXPECT_EQ(k.intellect, c.intellect + intellectCareer);
            EXPECT_EQ(k.stamina, c.stamina + (!commandCareer && !intellectCareer));

            // Assets and fame grow with the career's value (a scholar's with
            // stamina); the player's fame lends a twentieth.
            int scale = 0, assetsBase = 0, fameBase = 0, assetsSteps = 0, fameSteps = 0;
            // The scale is read after the +1. For "nothing special", command 3 becomes 4 and the
            // career is politician, so assets must be 20 plus a multiple of 4 up to 60. Fame must
            // be 20 plus 200 / 20 = 10 plus a multiple of 4, up to 70.
            switch (c.roleKind) {
                case kRoleMilitary:
                case kRolePolitician: scale = k.command, assetsBase = fameBase = 20, assetsSteps = fameSteps = 10; break;
                case kRoleInvestigator: scale = k.intellect, assetsBase = fameBase = 10, assetsSteps = fameSteps = 7; break;
                case kRoleScholar:
                case kRoleTraveller: scale = k.stamina, assetsBase = fameBase = 5, assetsSteps = 5, fameSteps = 20; break;
                case kRoleMerchant: scale = k.stamina, assetsBase = 10, fameBase = 5, assetsSteps = 20, fameSteps = 10; break;
            }
            // The modulo checks that assets are the base plus whole steps of the scale; the bound
            // caps the number of steps.
            EXPECT_EQ((k.assets - assetsBase) % scale, 0) << k.assets;
            EXPECT_LE(k.assets, assetsBase + scale * assetsSteps);
            EXPECT_EQ((k.fame - fameBase - playerFame / 20) % scale, 0) << k.fame;
            EXPECT_LE(k.fame, fameBase + playerFame / 20 + scale * fameSteps);

            if (c.roleKind == kRoleMilitary) {
                // A new general is expected outside the capital, while an investigator stays there
                // with a research subject from 1 to 5.
                EXPECT_NE(k.region, kRegionCapital) << "a general never lives there";
            }
            if (c.roleKind == kRoleInvestigator) {
                EXPECT_EQ(k.region, kRegionCapital);
                EXPECT_GE(k.role->ResearchSubject(), 1);
                EXPECT_LE(k.role->ResearchSubject(), 5);
            }
            ASSERT_EQ(Raised::All().size(), 1u);
            EXPECT_EQ(Raised::All()[0].title, "提案");
            EXPECT_EQ(Raised::All()[0].body, c.body);
            EXPECT_EQ(Raised::All()[0].portraits, std::vector<Character*>{&k});
            EXPECT_EQ(EventMng::Get().messages.back().text, "子供が成人しました");
            // The household tally counts the coming of age once.
            EXPECT_EQ(CurrentHouseholdTally().comeOfAge, 1);
        }
    }
}

// The father's name lends a twentieth of his fame, but a disgraced father
// lends no disgrace below the floor every fame keeps: a fame below zero
// would weigh the young adult's camp below nothing in the ideology shares.
TEST_F(ChildUpbringingTest, AGrownChildsFameNeverFallsBelowOne) {
    // Any draw the three seeds give is outweighed by -100, so the raw fame would be below one and
    // the test expects exactly 1. The plain 3/3/3 child becomes a politician, like the "nothing
    // special" row.
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        StartFreshGame();
        MarshalState::Get().fame = -2000;  // a twentieth, -100, outweighs any draw
        Character& k = Child(16);
        Seed(seed);
        RunChildUpbringing(k);
        ASSERT_EQ(k.RoleKind(), kRolePolitician);
        EXPECT_EQ(k.fame, 1);
    }
}

TEST_F(ChildUpbringingTest, TheYoungAdultsCampIsDrawnFromTheCareerAndCharacter) {
    struct Case {
        const char* name;
        std::vector<int> traits;
        int r;  // the draw in 0..99
        int ideology;
    };
    // A scholar (intellect 7) starts at 25, 25, 25.
    const Case cases[] = {
        {"plain, 24", {}, 24, kIdeologyExtermination},
        {"plain, 25", {}, 25, kIdeologyWarlike},
        {"plain, 74", {}, 74, kIdeologyPacifism},
        {"plain, 75", {}, 75, kIdeologyModerate},
        {"merciful and generous: never exterminationist", {kTraitMerciful, kTraitGenerous}, 0, kIdeologyWarlike},
        // 21.25, 21.25, 28.75.
        {"humble, 21", {kTraitHumble}, 21, kIdeologyExtermination},
        {"humble, 22", {kTraitHumble}, 22, kIdeologyWarlike},
        {"humble, 71", {kTraitHumble}, 71, kIdeologyPacifism},
        {"humble, 72", {kTraitHumble}, 72, kIdeologyModerate},
        // a 25 × 1.15 × 1.15 = 33.06, c 0.
        {"cruel and narrow, 33", {kTraitCruel, kTraitNarrow}, 33, kIdeologyExtermination},
        {"cruel and narrow, 34", {kTraitCruel, kTraitNarrow}, 34, kIdeologyWarlike},
        {"cruel and narrow, 58", {kTraitCruel, kTraitNarrow}, 58, kIdeologyWarlike},
        {"cruel and narrow, 59: no pacifists", {kTraitCruel, kTraitNarrow}, 59, kIdeologyModerate},
    };
    // A 15-year-old of intellect 7 becomes a scholar here, so every row shares the career and
    // differs only in traits and the camp draw.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFreshGame();
        Character& k = Child(15);
        k.intellect = 7;
        for (int t : c.traits) k.SetTrait(t);
        // Assets, fame and region come first; one portrait file costs no draw.
        Seed(SeedWhere([&](platform::Random& probe) {
            // The first three draws, of bounds 5, 20 and 4, are only consumed; the seed is chosen
            // by the fourth.
            probe.Draw(5);
            probe.Draw(20);
            probe.Draw(4);
            // The fourth draw (0 to 99) is laid against the cumulative shares in camp order. For
            // humble, extermination covers below 21.25 and warlike up to 42.5, so 21 and 22 fall
            // on either side. Pacifism then runs to 71.25, which is why 71 and 72 part there.
            return probe.Draw(99) == c.r;
        }));
        RunChildUpbringing(k);
        ASSERT_EQ(k.RoleKind(), kRoleScholar);
        EXPECT_EQ(k.ideology, c.ideology);
    }
}

// Three children wait. The first draws 3 and is passed over, despite being 20. The second draws 0
// and comes of age, and the third gets no draw because the check stops at the first zero. The
// children list keeps its order with the second removed, and the plain second child becomes a
// politician.
TEST_F(ChildUpbringingTest, TheWeeklyCheckTakesTheFirstChildThatDrawsZero) {
    Character& first = Child(20);
    Character& second = Child(16);
    Character& third = Child(15);
    // The first is passed over, the second comes of age; the third is not
    // considered this week.
    Seed(SeedFor({{24, 3}, {24, 0}}));
    HappenCheckMarshalChildEvent().fire();
    const CharacterList& children = WorldState::Get().children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].get(), &first);
    EXPECT_EQ(children[1].get(), &third);
    EXPECT_EQ(WorldState::Get().ListOf(&second), &WorldState::Get().kingdom);
    EXPECT_EQ(second.RoleKind(), kRolePolitician);
}

}  // namespace
