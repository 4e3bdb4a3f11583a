/*
 * Tests the player's courtship through the monthly love event, the marriage event and the standing
 * threshold. The fixture seats a king and a prime minister whose fame times assets sets a
 * threshold of 100. Ladies are added with fame 1, so their assets alone are their weight against
 * that threshold. LoveMonth seeds the draws of a month that raises a proposal, and the choice of
 * proposal depends on the personal relation level (kind-0 tie) and on the lady's weight, age, role
 * and tie to the king. Answers are run through Choices and one frame, and marriage is also fired
 * directly through MarryEvent, including the succession in a regiment the bride commanded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "events/LifeFixture.h"
#include "sim/Choices.h"
#include "sim/CourtshipEvents.h"
#include "sim/Endings.h"
#include "sim/HouseholdTally.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/CharacterMng.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"

using namespace life_test;

namespace {

class CourtshipTest : public LifeTest {
protected:
    // The court is built once more after the base setup, so every test starts with the same king
    // and minister.
    void SetUp() override {
        LifeTest::SetUp();
        MakeCourt();
    }
    // A fresh game with the king and a prime minister.
    void FreshCourt() {
        StartFreshGame();
        Raised::All().clear();
        MakeCourt();
    }
    void MakeCourt() {
        king_ = &Person(std::make_unique<King>(), 50);
        CentralOrgan::Get().king = king_;
        // One holder whose fame × assets of 3300 puts the threshold at 100.
        minister_ = &Politician(50);
        minister_->role->post = kPostPrimeMinister;
        // 33 × 100 = 3300; 3300 / 11 = 300 and 300 / 3 = 100.
        minister_->fame = 33;
        minister_->assets = 100;
        CentralOrgan::Get().primeMinister = minister_;
    }

    // A known lady of the kingdom whose fame × assets is `weight`.
    Character& Lady(int age, int weight, std::unique_ptr<CharacterClass> role = std::make_unique<::Politician>()) {
        Character& x = Person(std::move(role), age, kRegionCapital, kSexFemale);
        x.fame = 1;
        x.assets = weight;
        x.knowledge[0] = 100;
        return x;
    }
    // A tie of kind 0 in the marshal's relations is the personal relation whose level picks the
    // proposal. Level 4 raises nothing, 2 is the party, and 1 and 0 have the standing variants.
    static void Relate(const Character& x, int level) { MarshalState::Get().relations.push_back(Tie{x.id, 0, level}); }

    // The love event of a month that speaks (one relation, no drift).
    static void LoveMonth() {
        // The bound-11 draw of 0 lets the month speak, since a nonzero draw ends the month after
        // that draw. The bound-99 draw of 50 leaves the single relation's level unchanged.
        Seed(SeedFor({{11, 0}, {99, 50}}));
        MarshalLoveEvent().fire();
    }
    static ChoiceRequest* Asked() {
        auto& pending = Choices::Pending();
        return pending.empty() ? nullptr : pending.back().get();
    }
    // Answers the newest pending choice and runs one frame so its actions apply.
    static void AnswerAndRun(size_t answer) {
        Choices::Answer(*Asked(), answer);
        EventMng::Get().RunFrame();
    }

    // Both point into the current world and are rebuilt by FreshCourt after each restart.
    Character* king_ = nullptr;
    Character* minister_ = nullptr;
};

// The threshold is the summed fame × assets of the office holders, divided by 11 and then by 3
// with truncation at each step. For example, 32 / 11 = 2 and 2 / 3 = 0, and 3200 plus a director's
// 100 gives the same 100 as 3300 alone.
TEST_F(CourtshipTest, StandingThresholdDividesTwiceAndTruncates) {
    struct Case {
        int ministerWeight, directorWeight;
        std::int64_t threshold;
    };
    // 100 / 11 = 9, 9 / 3 = 3; 98 / 11 = 8, 8 / 3 = 2; a vacant office adds nothing.
    for (Case c : {Case{100, 0, 3}, Case{98, 0, 2}, Case{3300, 0, 100}, Case{3200, 100, 100}, Case{32, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.ministerWeight) + " + " + std::to_string(c.directorWeight));
        minister_->fame = 1;
        minister_->assets = c.ministerWeight;
        // A director is created in every row but appointed only when the row gives him a weight,
        // so a null office must add nothing.
        Character& director = Person(std::make_unique<Investigator>(), 40);
        director.fame = 1;
        director.assets = c.directorWeight;
        CentralOrgan::Get().researchDirector = c.directorWeight ? &director : nullptr;
        EXPECT_EQ(StandingThreshold(), c.threshold);
    }
    // The area offices count as well.
    minister_->assets = 0;
    CentralOrgan::Get().researchDirector = nullptr;
    // With the minister at zero and no director, only the governors count, each 11 × 1.
    for (RegionOrgan* area : Areas()) {
        Character& governor = Politician(40);
        governor.fame = 11;
        governor.assets = 1;
        area->SetHolder(kPostGovernor, &governor);
    }
    EXPECT_EQ(StandingThreshold(), 1);  // 33 / 11 / 3
}

// The first answer's label tells which of the proposals came. At level 1, a weight below 100 gives
// 1a, an age above 30 gives 1b and anything else 1c. At level 0, a low-standing politician,
// general or research director gives 0b. A low-standing colonel who likes the king gives 0e, other
// low-standing ladies 0a, and standing ladies 0c when over 30 and 0d otherwise.
TEST_F(CourtshipTest, TheLevelAndTheLadyChooseThePopUp) {
    struct Case {
        const char* name;
        int level, weight, age;
        int roleKind, rank, post;
        int signTowardsKing;  // her tie to the king: above 0 likes him
        const char* firstAnswer;  // null: nothing is raised
    };
    constexpr int kPol = kRolePolitician, kMil = kRoleMilitary, kInv = kRoleInvestigator, kMer = kRoleMerchant;
    const Case cases[] = {
        {"party", 2, 100, 25, kMer, kRankNone, kPostNone, 0, "今は祝宴どころではない"},
        {"1a low standing", 1, 99, 25, kMer, kRankNone, kPostNone, 0, "障害がある方が燃えるだろう？"},
        {"1b older than 30", 1, 100, 31, kMer, kRankNone, kPostNone, 0, "元帥を世襲する必要はない"},
        {"1c young, standing", 1, 100, 30, kMer, kRankNone, kPostNone, 0, "いや、彼女はただの友人だ"},
        {"0b low politician", 0, 99, 25, kPol, kRankNone, kPostNone, 0, "王といえども口出しすべきではない"},
        {"0b low general", 0, 99, 25, kMil, kRankGeneral, kPostNone, 0, "王といえども口出しすべきではない"},
        {"0b low director", 0, 99, 25, kInv, kRankNone, kPostResearchDirector, 0, "王といえども口出しすべきではない"},
        {"0e low, likes the king", 0, 99, 25, kMil, kRankColonel, kPostNone, 1, "だからどうした"},
        {"0a low, indifferent", 0, 99, 25, kMer, kRankNone, kPostNone, 0, "愛を捨てるより国を捨てよう"},
        {"0a low, dislikes the king", 0, 99, 25, kMer, kRankNone, kPostNone, -1, "愛を捨てるより国を捨てよう"},
        {"0c older than 30", 0, 100, 31, kPol, kRankNone, kPostNone, 0, "兄上がたくさん作ればいい"},
        {"0d young, standing", 0, 100, 30, kPol, kRankNone, kPostNone, 0, "今は妻を迎えている場合ではない"},
        {"refused (4) raises nothing", 4, 100, 25, kMer, kRankNone, kPostNone, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCourt();
        std::unique_ptr<CharacterClass> role = MakeRole(c.roleKind);
        role->subType = c.rank;
        role->post = c.post;
        Character& x = Lady(c.age, c.weight, std::move(role));
        // Her tie to the king is level 2 when she likes him and 4 when she dislikes him; a neutral
        // row adds no tie.
        if (c.signTowardsKing != 0) x.ties.push_back(Tie{king_->id, 0, 3 - c.signTowardsKing});
        Relate(x, c.level);
        LoveMonth();
        if (!c.firstAnswer) {
            EXPECT_EQ(Asked(), nullptr);
            EXPECT_TRUE(EventMng::Get().messages.empty());
            continue;
        }
        ASSERT_NE(Asked(), nullptr);
        EXPECT_EQ(Asked()->title, "提案");
        EXPECT_EQ(Asked()->widthType, 1);
        EXPECT_EQ(Asked()->portraits, std::vector<Character*>{&x});
        ASSERT_EQ(Asked()->options.size(), 2u);
        EXPECT_EQ(Asked()->options[0].label, c.firstAnswer);
        // The court speaks of "the lady"; the line below names her.
        const std::string naming = "\n（お相手：" + x.fullName + "）";
        // The body must be longer than the naming line and end with it.
        EXPECT_TRUE(Asked()->body.size() > naming.size() &&
                    Asked()->body.compare(Asked()->body.size() - naming.size(), naming.size(), naming) == 0)
            << Asked()->body;
        EXPECT_EQ(EventMng::Get().messages.back().text, "恋愛イベントが起きました");
    }
}

// Each setUp spoils the lady or the player in one way, and captureless lambdas fit the function
// pointer. Only "hardly known" stays courtable: she raises no proposal, but an acceptance check
// and a registered marriage still go through.
TEST_F(CourtshipTest, NoPopUpForTheMarriedTheUnknownTheGoneAnotherMansWifeOrHisOwnDaughter) {
    struct Case {
        const char* name;
        void (*setUp)(Character& x, Character& other);
        bool stillCourtable;  // a meeting may still suggest her, a marriage still take place
    };
    const Case cases[] = {
        {"the player is married", [](Character&, Character& other) {
             MarshalState::Get().relations.push_back(Tie{other.id, kTieMarshalSpouse, 3});
         }, false},
        {"she is hardly known", [](Character& x, Character&) { x.knowledge[0] = 99; }, true},
        {"she has died", [](Character& x, Character&) { x.SetTrait(kTraitDead); }, false},
        {"she has retired", [](Character& x, Character&) { x.SetTrait(kTraitRetired); }, false},
        {"she married another", [](Character& x, Character& other) {
             x.ties.push_back(Tie{other.id, kTieSpouse, 3});
             other.ties.push_back(Tie{x.id, kTieSpouse, 3});
         }, false},
        // A widower offered his grown daughter, the governor of the south.
        {"she is the player's daughter", [](Character& x, Character&) {
             MarshalState::Get().relations.push_back(Tie{x.id, kTieMarshalChild, 3});
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCourt();
        Character& x = Lady(25, 100);
        Character& other = Politician(30);
        c.setUp(x, other);
        Relate(x, 0);
        // A verdict would be due every month of the year.
        for (int month = 0; month < 12; ++month) LoveMonth();
        EXPECT_EQ(Asked(), nullptr);

        // With every chance in her favour, she accepts only while courtable.
        x.friendlinessBase = 100;
        MarshalState::Get().fame = 1000000;
        Seed(1);
        EXPECT_EQ(CharacterMng::Get().CourtshipAccepted(&x), c.stillCourtable);

        // A marriage registered earlier takes place only then.
        MarryEvent marry;
        marry.setCharacter(&x);
        marry.fire();
        EXPECT_EQ(MarshalState::Get().IsSpouse(&x), c.stillCourtable);
        EXPECT_EQ(CurrentHouseholdTally().marriages, c.stillCourtable ? 1 : 0);
        // The marriage event is expected to be removed whether or not the marriage took place.
        EXPECT_EQ(EventMng::Get().removals.back(), marry.id);
    }
}

TEST_F(CourtshipTest, TheDriftComesBeforeTheChoiceOfThePopUp) {
    // Two ladies at 信頼; the second drifts to 友好 and is then drawn: she
    // gets the standing check, not the verdict.
    Character& first = Lady(25, 100);
    Character& second = Lady(25, 100);
    Relate(first, 0);
    Relate(second, 0);
    // The bound-99 draws are 50 for the first lady and 4 for the second, which moves her from 0 to
    // 1. The bound-1 draw of 1 then picks the second. At level 1, with weight 100 against a
    // threshold of 100 and age 25, she gets the 1c proposal.
    Seed(SeedFor({{11, 0}, {99, 50}, {99, 4}, {1, 1}}));
    MarshalLoveEvent().fire();
    EXPECT_EQ(MarshalState::Get().RelationLevel(&second), 1);
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(Asked()->portraits, std::vector<Character*>{&second});
    EXPECT_EQ(Asked()->options[0].label, "いや、彼女はただの友人だ");

    // Eleven months in twelve nothing is drawn beyond the first.
    Choices::Clear();
    // A seed whose first bound-11 draw is nonzero gives a quiet month.
    const std::uint64_t quiet = SeedWhere([](platform::Random& r) { return r.Draw(11) != 0; });
    Seed(quiet);
    MarshalLoveEvent().fire();
    // A quiet month must consume that one draw and nothing more, so no drift or pick is drawn.
    EXPECT_TRUE(DrewExactly(quiet, {11}));
    EXPECT_EQ(Asked(), nullptr);
}

// Each row answers one proposal and checks the changes against baselines of 50 friendliness and
// 100 influence; fame is checked as an absolute value. The personal tie disappears only in the
// rows that end married, and only the 0a elopement reaches the elopement ending.
TEST_F(CourtshipTest, AnswersMoveTheCourtship) {
    struct Case {
        const char* name;
        int level, weight, age, roleKind;
        size_t answer;
        std::optional<int> levelAfter;  // none: the personal relation is gone
        int ladyFriendly, kingFriendly, fame, influence;
        bool married, eloped;
    };
    constexpr int kPol = kRolePolitician, kMer = kRoleMerchant;
    const Case cases[] = {
        {"party declined", 2, 100, 25, kMer, 0, 2, 0, 0, 0, 10, false, false},
        {"party accepted", 2, 100, 25, kMer, 1, 1, 2, 0, 0, 0, false, false},
        {"1a defied", 1, 99, 25, kMer, 0, 0, 3, 0, 0, 0, false, false},
        {"1a given way", 1, 99, 25, kMer, 1, 2, -2, 0, 0, 0, false, false},
        {"1b defied", 1, 100, 31, kMer, 0, 0, 3, -3, 0, 0, false, false},
        {"1b given way", 1, 100, 31, kMer, 1, 2, -3, 0, 0, 0, false, false},
        {"1c denied", 1, 100, 30, kMer, 0, 2, -1, 0, 0, 0, false, false},
        {"1c admitted", 1, 100, 30, kMer, 1, 0, 3, 0, 0, 0, false, false},
        {"0a elopement", 0, 99, 25, kMer, 0, 0, 0, 0, 0, 0, false, true},
        {"0a given up", 0, 99, 25, kMer, 1, 4, -25, 3, 0, 0, false, false},
        {"0b defied", 0, 99, 25, kPol, 0, std::nullopt, 9, -9, -100, 0, true, false},
        {"0b given up", 0, 99, 25, kPol, 1, 4, -25, 3, 0, 0, false, false},
        {"0c defied", 0, 100, 31, kPol, 0, std::nullopt, 3, -3, 0, 0, true, false},
        {"0c given up", 0, 100, 31, kPol, 1, 4, -3, 3, 0, 0, false, false},
        {"0d postponed", 0, 100, 30, kPol, 0, 4, -3, 0, 0, 0, false, false},
        {"0d married", 0, 100, 30, kPol, 1, std::nullopt, 3, 0, 12, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshCourt();
        Character& x = Lady(c.age, c.weight, MakeRole(c.roleKind));
        x.friendlinessBase = 50;
        king_->friendlinessBase = 50;
        MarshalState& marshal = MarshalState::Get();
        marshal.influence = 100;
        Relate(x, c.level);
        LoveMonth();
        ASSERT_NE(Asked(), nullptr);
        AnswerAndRun(c.answer);
        // A second frame is run before the checks.
        EventMng::Get().RunFrame();

        const Tie* personal = FindTie(marshal.relations, x.id, 0);
        if (c.levelAfter) {
            ASSERT_NE(personal, nullptr);
            EXPECT_EQ(personal->level, *c.levelAfter);
        } else {
            EXPECT_EQ(personal, nullptr);
        }
        EXPECT_EQ(x.friendlinessBase, 50 + c.ladyFriendly);
        EXPECT_EQ(king_->friendlinessBase, 50 + c.kingFriendly);
        EXPECT_EQ(marshal.fame, c.fame);
        EXPECT_EQ(marshal.influence, 100 + c.influence);
        EXPECT_EQ(marshal.IsSpouse(&x), c.married);
        EXPECT_EQ(Endings::Reached() == kEndingElopement, c.eloped);
    }
}

// Her place goes to the colonel waiting for a regiment, or to a new one when
// nobody waits; nobody else in the regiment changes rank.
TEST_F(CourtshipTest, AColonelBrideLeavesARegimentThatKeepsItsColonel) {
    // The regiment's ten officers are the bride as colonel, a lieutenant colonel, two majors and
    // six captains. Marriage makes her a general without a regiment, and the successor is
    // appended, so the count stays ten. A colonel waiting in the west takes her place and moves
    // east; with nobody waiting, a new colonel is generated and the kingdom grows by one.
    for (bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "a colonel waits for a regiment" : "nobody waits");
        FreshCourt();
        Regiment& regiment = AddRegiment(EastArea(), 1);
        // An officer is assigned on both sides, in the role's regiment id and in the regiment's
        // officer list.
        auto officer = [&](int rank) -> Character& {
            Character& o = Person(std::make_unique<Military>(rank), 30, kRegionEast);
            o.role->AssignRegiment(regiment.id);
            regiment.officers.push_back(o.id);
            return o;
        };
        Character& bride = officer(kRankColonel);
        bride.sex = kSexFemale;
        officer(kRankLieutenantColonel);
        officer(kRankMajor);
        officer(kRankMajor);
        for (int i = 0; i < 6; ++i) officer(kRankCaptain);
        // Unassigned officers of the other ranks, who must stay where they are.
        Character& idleCaptain = Person(std::make_unique<Military>(kRankCaptain), 25, kRegionWest);
        Character* idleColonel =
            waiting ? &Person(std::make_unique<Military>(kRankColonel), 45, kRegionWest) : nullptr;
        // With the bride as the highest rank, the refreshed commander must be her before the
        // marriage.
        regiment.RefreshCommander();
        ASSERT_EQ(regiment.commander, &bride);
        // Ranks are recorded before the marriage so that only the successor may differ afterwards.
        std::map<int, int> ranksBefore;
        for (int id : regiment.officers) ranksBefore[id] = WorldState::Get().FindCharacter(id)->SubType();
        const size_t peopleBefore = WorldState::Get().kingdom.size();
        // A level-0 courtship that the marriage is expected to turn into relation level 3.
        Relate(bride, 0);

        MarryEvent marry;
        marry.setCharacter(&bride);
        std::vector<DescribeLine> lines;
        // The preview must be a single line naming the bride.
        marry.describe(lines);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, bride.fullName + "と結婚します");
        marry.fire();

        EXPECT_TRUE(MarshalState::Get().IsSpouse(&bride));
        EXPECT_EQ(MarshalState::Get().RelationLevel(&bride), 3) << "the courtship gave way to the marriage";
        EXPECT_EQ(bride.SubType(), kRankGeneral);
        EXPECT_EQ(bride.RegimentId(), 0);
        EXPECT_EQ(std::count(regiment.officers.begin(), regiment.officers.end(), bride.id), 0);

        ASSERT_EQ(regiment.officers.size(), 10u);
        Character& successor = *WorldState::Get().FindCharacter(regiment.officers.back());
        if (waiting) {
            EXPECT_EQ(&successor, idleColonel);
            EXPECT_EQ(WorldState::Get().kingdom.size(), peopleBefore);
        } else {
            EXPECT_EQ(WorldState::Get().kingdom.size(), peopleBefore + 1) << "a new colonel was generated";
            EXPECT_EQ(&successor, WorldState::Get().kingdom.back().get());
        }
        EXPECT_EQ(successor.SubType(), kRankColonel);
        EXPECT_EQ(successor.RegimentId(), regiment.id);
        EXPECT_EQ(successor.region, kRegionEast) << "he serves where the regiment stands";
        EXPECT_EQ(regiment.commander, &successor);
        for (int id : regiment.officers) {
            if (id == successor.id) continue;
            EXPECT_EQ(WorldState::Get().FindCharacter(id)->SubType(), ranksBefore.at(id)) << "officer " << id;
        }
        EXPECT_EQ(idleCaptain.RegimentId(), 0) << "no captain joins";
        EXPECT_EQ(EventMng::Get().messages.back().text, "結婚しました");
        EXPECT_EQ(EventMng::Get().removals.back(), marry.id);

        // Married, the player hears no more of courtship, whatever is left.
        Character& other = Lady(25, 100);
        Relate(other, 0);
        for (int month = 0; month < 12; ++month) LoveMonth();
        EXPECT_TRUE(Choices::Pending().empty());
    }
}

}  // namespace
