// The commanders' proposals: their scores and opinions, the daily gates and
// draws (scripted), and what an accepted proposal leaves on the world.
#include <gtest/gtest.h>

#include "commands/CommandFixture.h"
#include "sim/Choices.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/ProposalEvents.h"
#include "support/Draws.h"
#include "world/CentralOrgan.h"
#include "world/CharacterMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

using command_test::CommandTest;

class ProposalsTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        Choices::Clear();
    }
    void TearDown() override {
        Choices::Clear();
        CommandTest::TearDown();
    }

    static Character& Commander(RegionOrgan& area, int post, const std::string& name) {
        Character& c = Person(WithPost(std::make_unique<Military>(kRankGeneral), post), name, area.RegionId());
        area.SetHolder(post, &c);
        return c;
    }
};

TEST_F(ProposalsTest, StanceScoresFollowWinsTraitsAndIdeology) {
    Character& c = Person(std::make_unique<Military>(kRankGeneral), "将");
    struct Case {
        std::vector<int> traits;
        int ideology;
        int wins;
        int offensive, defensive;
    };
    const std::vector<Case> cases = {
        {{}, kIdeologyModerate, 5, 5 - 7 - 1, 7 - 5 + 1},
        {{kTraitReckless, kTraitDecisive}, kIdeologyExtermination, 10, 3 + 3 + 1 + 3, -3 - 3 + 1 - 3},
        {{kTraitTimid, kTraitLazy}, kIdeologyPacifism, 0, -7 - 3 - 1 - 5, 7 + 3 - 1 + 5},
        {{}, kIdeologyWarlike, 7, 0 + 1, 0 - 1},
    };
    for (const Case& k : cases) {
        c.traits = 0;
        for (int t : k.traits) c.SetTrait(t);
        c.ideology = k.ideology;
        EXPECT_EQ(proposals::StanceScore(c, k.wins, true), k.offensive) << k.wins;
        EXPECT_EQ(proposals::StanceScore(c, k.wins, false), k.defensive) << k.wins;
    }
}

TEST_F(ProposalsTest, OpinionsWeighPrideAndFairness) {
    Character& judge = Person(std::make_unique<Military>(kRankGeneral), "判");
    Character& proposer = Person(std::make_unique<Military>(kRankGeneral), "提");
    struct Case {
        std::vector<int> traits;
        int score;
        bool front;
        int expected;  // before the bias of compatibility, which the traits move too
    };
    const std::vector<Case> cases = {
        {{}, 2, true, 2},                      // a positive score stands
        {{}, 0, true, -1},                     // 0 or less loses 1
        {{kTraitArrogant}, -1, true, -4},      // 3 for the arrogant
        {{kTraitHumble}, -1, true, -1},        // nothing for the humble
        {{}, 5, false, 4},                     // area requests: always 1 less
        {{kTraitArrogant}, 5, false, 2},
        {{kTraitHumble}, 5, false, 5},
        {{kTraitFair, kTraitArrogant}, 5, false, 2},  // no bias when fair
    };
    for (const Case& k : cases) {
        judge.traits = 0;
        for (int t : k.traits) judge.SetTrait(t);
        const int rowBias =
            judge.HasTrait(kTraitFair) ? 0 : (CharacterMng::Get().Compatibility(&judge, &proposer) - 50) / 10;
        EXPECT_EQ(proposals::Opinion(judge, proposer, k.score, k.front), k.expected + rowBias) << k.score << " " << k.front;
    }
}

// One day of checks in a realm whose only commanders are the east's: the
// gates draw in their order, and the accepted offensive comes free and marks
// the area's stance order as pending, as the menu's order would.
TEST_F(ProposalsTest, AnAcceptedOffensiveIsFreeAndMarksTheStanceOrder) {
    RegionOrgan& east = EastArea();
    east.stance = kStanceDefence;
    Character& a = Commander(east, kPostAreaCommander, "方");
    Character& f = Commander(east, kPostFrontCommander, "前");
    f.SetTrait(kTraitReckless);
    f.SetTrait(kTraitDecisive);
    f.ideology = kIdeologyExtermination;
    east.battleRecord.assign(10, 0);  // ten wins: the front commander's score is 10
    AddRegiment(east, kClassInfantry, kRegimentFront);
    MarshalState::Get().influence = 0;
    {
        // offensive gate, F's draw; new regiment ×3; movements; the two
        // promotion gates; the researchers' gate.
        test_draws::ScriptedDraws draws({0, 0, 1, 1, 1, 1, 1, 1, 1});
        RunDailyProposalChecks();
        EXPECT_EQ(draws.Left(), 0u);
        EXPECT_EQ(draws.Ranges(), (std::vector<int>{90, 19, 359, 359, 359, 29, 9, 9, 9}));
    }
    ASSERT_EQ(Choices::Pending().size(), 1u);
    ChoiceRequest& choice = *Choices::Pending().front();
    EXPECT_EQ(choice.title, "提案");
    EXPECT_EQ(choice.body.rfind("東部地方の前線司令官が、攻勢を取るべきであると提案しています。", 0), 0u);
    ASSERT_EQ(choice.options.size(), 2u);
    EXPECT_EQ(choice.options[0].label, "命令を変更しない");
    EXPECT_EQ(choice.options[1].label, "攻勢を命じる");
    EXPECT_EQ(choice.options[1].Cost(), 0);
    EXPECT_EQ(MessageDays("攻勢が提案されました").size(), 1u);
    (void)a;

    Choices::Answer(choice, 1);
    EXPECT_TRUE(east.stancePending);
    Frames(1);
    EXPECT_EQ(east.stance, kStanceAttack);
    EXPECT_FALSE(east.stancePending);
}

// Before day 1000 the prime minister demands nothing; from then on the
// demand comes with its three answers, of which only the bargain costs.
TEST_F(ProposalsTest, ThePrimeMinistersDemandWaitsForDayOneThousand) {
    Character& pm = Person(WithPost(std::make_unique<Politician>(), kPostPrimeMinister), "宰");
    CentralOrgan::Get().primeMinister = &pm;
    pm.ideology = kIdeologyPacifism;
    for (const int day : {999, 1000}) {
        WorldState::Get().day = day;
        Choices::Clear();
        // new regiment ×3, the promotion gates, then (from day 1000) the
        // demand's gate and its draw, then the researchers' gate.
        std::vector<int> script = {1, 1, 1, 1, 1};
        if (day >= 1000) script.insert(script.end(), {0, 0});
        script.push_back(1);
        test_draws::ScriptedDraws draws(script);
        RunDailyProposalChecks();
        EXPECT_EQ(draws.Left(), 0u) << day;
        EXPECT_EQ(Choices::Pending().size(), day >= 1000 ? 1u : 0u) << day;
    }
    ChoiceRequest& demand = *Choices::Pending().front();
    EXPECT_EQ(demand.body, "宰相が軍事費率の引き下げを要求しています。");
    ASSERT_EQ(demand.options.size(), 3u);
    EXPECT_EQ(demand.options[0].Cost(), 0);
    EXPECT_EQ(demand.options[1].label, "交渉する");
    EXPECT_EQ(demand.options[1].Cost(), 10);
    EXPECT_EQ(demand.options[2].Cost(), 0);
}

// The researcher's walk for the best category starts at "no subject" (0)
// with its tie draw like any other; a researcher who wants no subject most
// asks for nothing, while one who wants another subject asks.
TEST_F(ProposalsTest, TheResearchersWalkWeighsNoSubjectButNeverAsksForIt) {
    Character& director = Person(WithPost(std::make_unique<Investigator>(0), kPostResearchDirector), "所");
    CentralOrgan::Get().researchDirector = &director;
    Character& x = Person(std::make_unique<Investigator>(kSubjectInfantry), "研");
    struct Case {
        const char* what;
        bool likesDirector;  // the director studies no subject: liking him makes it wanted
        int cavalryShare;
        std::vector<int> ranges;  // after the day's five gates before it
    };
    const std::vector<Case> cases = {
        // No subject (0) and his own (3) tie with nothing wanted; the walk
        // draws for no subject's tie with the start, then his own wins.
        {"nothing wanted beyond his own subject", false, 10, {9, 35, 1}},
        // No subject 3, his own subject 3: the walk draws for the tie, keeps
        // no subject, and no request comes.
        {"no subject wanted most", true, 10, {9, 35, 1}},
        // Cavalry 6 beats all: the wish, the director's grant, the
        // intelligence check.
        {"cavalry wanted most", false, 40, {9, 35, 1, 19, 19, 99}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        x.ties.clear();
        if (k.likesDirector) x.ties.push_back(Tie{director.id, kTiePersonal, 0});
        FinanceState::Get().shares.fill(10);
        FinanceState::Get().shares[2] = k.cavalryShare;
        // New regiment x3 and the promotion gates fail; then the researchers'
        // gate, his turn, the walk's tie draws (never taking over), the wish
        // and the grant (0 and 19) and the intelligence check (failing).
        test_draws::ScriptedDraws draws({1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 19, 99});
        RunDailyProposalChecks();
        std::vector<int> ranges = draws.Ranges();
        ASSERT_GE(ranges.size(), 5u);
        ranges.erase(ranges.begin(), ranges.begin() + 5);
        EXPECT_EQ(ranges, k.ranges);
        EXPECT_EQ(x.role->ResearchSubject(), kSubjectInfantry);
        EXPECT_TRUE(EventMng::Get().incoming.empty()) << "no transfer was granted";
    }
}

// A colonel whose regiment is gone is passed over even when his draw comes.
TEST_F(ProposalsTest, AColonelWithoutARegimentIsNeverProposed) {
    RegionOrgan& east = EastArea();
    Commander(east, kPostAreaCommander, "方");
    Character& k = Person(std::make_unique<Military>(kRankColonel), "佐", east.RegionId());
    k.command = 10;
    k.fame = 5000;
    test_draws::ScriptedDraws draws({1, 1, 1, 1, 0, 0, 1});
    RunDailyProposalChecks();
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_TRUE(Choices::Pending().empty());
}

// With no aptitude and no class affordable, the class draw could never end:
// no class is named, so no proposal comes.
TEST_F(ProposalsTest, TheNewRegimentClassIsZeroWhenNoneCanBeChosen) {
    RegionOrgan& east = EastArea();
    Character& a = Commander(east, kPostAreaCommander, "方");
    EXPECT_EQ(proposals::ChooseRegimentClass(a, east, -1e9), 0);
    a.SetTrait(kTraitCavalry);
    test_draws::ScriptedDraws draws({0, 1});
    EXPECT_EQ(proposals::ChooseRegimentClass(a, east, -1e9), kClassCavalry);
}

// Two answers on one day may both order an area's stance: the mark stands
// while either waits and falls when the last has fired.
TEST_F(ProposalsTest, TheStanceMarkStandsUntilTheLastStanceOrderHasFired) {
    RegionOrgan& east = EastArea();
    const auto order = [&] {
        auto halt = std::make_unique<DefendingTactics>();
        halt->setArea(&east);
        EventMng::Get().Register(std::move(halt));
    };
    order();
    order();
    EXPECT_TRUE(east.stancePending);
    Frames(1);
    EXPECT_FALSE(east.stancePending) << "both fired in the same frame";

    order();
    Frames(1);
    order();
    EXPECT_TRUE(east.stancePending);
    Frames(1);
    EXPECT_FALSE(east.stancePending);
}


}  // namespace
