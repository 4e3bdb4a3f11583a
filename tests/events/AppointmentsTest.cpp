// The people's daily reports and requests: how many are picked, and members
// driven through the daily check with scripted draws.
#include <gtest/gtest.h>

#include "commands/CommandFixture.h"
#include "sim/AppointmentEvents.h"
#include "sim/Choices.h"
#include "support/Draws.h"
#include "support/RecordedUi.h"
#include "world/CentralOrgan.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

using command_test::CommandTest;

class AppointmentsTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        Choices::Clear();
        RecordedUi().reports.clear();
    }
    void TearDown() override {
        Choices::Clear();
        CommandTest::TearDown();
    }
    static int IndexOf(const Character& c) {
        const auto& kingdom = WorldState::Get().kingdom;
        for (size_t i = 0; i < kingdom.size(); ++i)
            if (kingdom[i].get() == &c) return static_cast<int>(i);
        return -1;
    }
    static void Like(Character& a, const Character& b, int level) {
        a.ties.push_back(Tie{b.id, kTiePersonal, level});
    }
};

TEST_F(AppointmentsTest, PicksAreOnePerHundredPlusOneByChance) {
    struct Case {
        int people, draw, picks;
    };
    const std::vector<Case> cases = {
        {40, 0, 1},  {40, 99, 1},    // 40 > draw or not: never two
        {100, 0, 1}, {100, 99, 1},   // nothing left over for the chance
        {250, 49, 3}, {250, 50, 2},  // the third with chance 50 in 100
    };
    for (const Case& k : cases) {
        test_draws::ScriptedDraws draws({k.draw});
        EXPECT_EQ(AppointmentPickCount(k.people), k.picks) << k.people << " " << k.draw;
        EXPECT_EQ(draws.Ranges(), std::vector<int>{99});
    }
}

// An officer's feelings for a fellow officer move the regiment's command and
// control by 100 per step, held within 0..15000; a liked fellow is never the
// subject of a transfer request.
TEST_F(AppointmentsTest, AnOfficersFeelingsMoveTheRegimentsCommandAndControl) {
    Regiment& regiment = AddRegiment(EastArea(), kClassInfantry);
    Character& x = Officer(regiment, kRankMajor, EastArea().RegionId(), "甲");
    Character& y = Officer(regiment, kRankCaptain, EastArea().RegionId(), "乙");
    x.friendlinessBase = 80;
    x.knowledge[0] = 100;
    struct Case {
        int level, before, after;
    };
    const std::vector<Case> cases = {{1, 5000, 5200}, {1, 15000, 15000}, {4, 0, 0}, {6, 5000, 4700}};
    for (const Case& k : cases) {
        x.ties.clear();
        Like(x, y, k.level);
        regiment.commandControl = k.before;
        // The pick count, the pick, no friend's tip, no affair; the choice's
        // draw and the intelligence check, both failing.
        test_draws::ScriptedDraws draws({99, IndexOf(x), 1, 1, 99, 99});
        RunDailyAppointments();
        EXPECT_EQ(draws.Left(), 0u) << k.level;
        EXPECT_EQ(regiment.commandControl, k.after) << k.level;
        EXPECT_TRUE(Choices::Pending().empty()) << k.level;
    }
    // Disliked, and the draw comes: the request with its two answers.
    x.ties.clear();
    Like(x, y, 6);
    AddRegiment(EastArea(), kClassCavalry);
    test_draws::ScriptedDraws draws({99, IndexOf(x), 1, 1, 0, 99});
    RunDailyAppointments();
    ASSERT_EQ(Choices::Pending().size(), 1u);
    const ChoiceRequest& request = *Choices::Pending().front();
    EXPECT_EQ(request.body, "士官が他の士官を別な連隊に異動させることを求めております。");
    EXPECT_EQ(request.options[1].label, "希望を叶える");
    EXPECT_EQ(request.options[1].Cost(), 0);
    EXPECT_EQ(MessageDays("士官の異動を求められました").size(), 1u);
}

// An affair needs a living spouse: a widower is no husband to divorce. His
// pick goes on as an unmarried person's (a researcher has no member of his
// own), and the tie to his late wife stays on his family page.
TEST_F(AppointmentsTest, AnAffairEndsAMarriageButNeverAWidowhood) {
    for (bool widowed : {false, true}) {
        SCOPED_TRACE(widowed ? "widowed" : "married");
        StartFreshGame();
        RecordedUi().reports.clear();
        Character& x = Person(std::make_unique<Investigator>(), "夫");
        Character& wife = Person(std::make_unique<Politician>(), "妻");
        Character& lover = Person(std::make_unique<Politician>(), "恋人");
        wife.sex = lover.sex = kSexFemale;
        x.friendlinessBase = 50;
        x.ties = {Tie{wife.id, kTieSpouse, kLevelNormal}, Tie{lover.id, kTiePersonal, 0}};
        wife.ties = {Tie{x.id, kTieSpouse, kLevelNormal}};
        if (widowed) {
            wife.SetTrait(kTraitDead);
            wife.RemoveFromPlay();
        }
        // The pick count, the pick, the affair's draw; the lover (the second
        // tie), both draws of 0..19 under b = 3, the intelligence check.
        test_draws::ScriptedDraws draws({99, IndexOf(x), 0, 1, 0, 0, 99});
        RunDailyAppointments();
        EXPECT_EQ(x.SpouseId(), widowed ? wife.id : -1);
        EXPECT_EQ(wife.SpouseId(), widowed ? x.id : -1);
        EXPECT_EQ(draws.Left(), widowed ? 4u : 0u);
        EXPECT_TRUE(RecordedUi().reports.empty());
    }
}

// A riot costs the player fame by the ideology's average share.
TEST_F(AppointmentsTest, ARiotCostsFameByTheIdeologysShare) {
    Person(std::make_unique<Politician>(), "他");  // so that the pick is a draw
    Character& x = Person(std::make_unique<Politician>(), "民");
    x.ideology = kIdeologyWarlike;
    x.friendlinessBase = 10;
    for (IdeologyShares* s : {&CentralOrgan::Get().ideologyShares, &EastArea().ideologyShares,
                              &WestArea().ideologyShares, &SouthArea().ideologyShares})
        (*s)[kIdeologyWarlike] = 25;
    MarshalState::Get().fame = 100;
    test_draws::ScriptedDraws draws({99, IndexOf(x), 1, 0});
    RunDailyAppointments();
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_EQ(MarshalState::Get().fame, 97);
    ASSERT_FALSE(RecordedUi().reports.empty());
    EXPECT_EQ(RecordedUi().reports.back().body.rfind("主戦主義者達が、暴動を起こしております。", 0), 0u);
}

// Scholars who dislike each other argue: the abler mind takes fame from the
// other by 5 % of the loser's fame per point of intellect between them; the
// argument comes when a draw falls below the dislike (less for the humble,
// more for the arrogant), and only with another scholar.
TEST_F(AppointmentsTest, ADebateMovesFameToTheAblerScholar) {
    struct Case {
        const char* what;
        int xIntellect, yIntellect, xFame, yFame, draw;
        bool yIsScholar;
        int xAfter, yAfter;
    };
    const std::vector<Case> cases = {
        {"x wins", 8, 3, 50, 100, 0, true, 75, 75},     // m = trunc(5 * 0.05 * 100)
        {"x loses", 2, 6, 40, 10, 2, true, 32, 18},     // m = trunc(4 * 0.05 * 40)
        {"floor 1", 9, 1, 10, 2, 0, true, 10, 2},       // m = trunc(8 * 0.05 * 2) = 0
        {"draw too high", 8, 3, 50, 100, 3, true, 50, 100},
        {"equal minds", 5, 5, 50, 100, 0, true, 50, 100},
    };
    for (const Case& k : cases) {
        Person(std::make_unique<Politician>(), "他");
        Character& x = Person(std::make_unique<Scholar>(), "甲");
        Character& y = Person(std::make_unique<Scholar>(), "乙");
        x.friendlinessBase = y.friendlinessBase = 50;
        x.intellect = k.xIntellect;
        y.intellect = k.yIntellect;
        x.fame = k.xFame;
        y.fame = k.yFame;
        Like(x, y, 6);  // sign -3: t = 3
        // The pick count, the pick, no affair, the debate (the one tie needs
        // no draw), the argument's draw, then (when it came) a failing
        // intelligence check.
        std::vector<int> script = {99, IndexOf(x), 1, 0, k.draw};
        if (k.draw < 3 && k.xIntellect != k.yIntellect) script.push_back(99);
        test_draws::ScriptedDraws draws(script);
        RunDailyAppointments();
        EXPECT_EQ(draws.Left(), 0u) << k.what;
        EXPECT_EQ(x.fame, k.xAfter) << k.what;
        EXPECT_EQ(y.fame, k.yAfter) << k.what;
    }
    // A politician is no partner for a debate: the tie is looked at ten
    // times (with one tie, no draw), then nothing.
    Person(std::make_unique<Politician>(), "他");
    Character& x = Person(std::make_unique<Scholar>(), "甲");
    Character& y = Person(std::make_unique<Politician>(), "乙");
    x.friendlinessBase = 50;
    y.fame = 100;
    Like(x, y, 6);
    test_draws::ScriptedDraws draws({99, IndexOf(x), 1, 0});
    RunDailyAppointments();
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_EQ(y.fame, 100);
}

// A scholar's ideology spreads to a friend with a draw below the difference
// of their intellects; a pacifist turns an officer only moderate, and never
// talks a moderate officer round.
TEST_F(AppointmentsTest, AScholarSpreadsHisIdeologyToFriends) {
    struct Case {
        const char* what;
        bool officer;
        int yIdeology, draw, after;
        bool drawn;  // the spread's own draw is made
    };
    const std::vector<Case> cases = {
        {"politician convinced", false, kIdeologyWarlike, 6, kIdeologyPacifism, true},
        {"politician unmoved", false, kIdeologyWarlike, 7, kIdeologyWarlike, true},
        {"officer made moderate", true, kIdeologyWarlike, 0, kIdeologyModerate, true},
        {"moderate officer kept", true, kIdeologyModerate, 0, kIdeologyModerate, false},
        {"same mind", false, kIdeologyPacifism, 0, kIdeologyPacifism, false},
    };
    for (const Case& k : cases) {
        Person(std::make_unique<Politician>(), "他");
        Character& x = Person(std::make_unique<Scholar>(), "甲");
        Character& y = k.officer ? Person(std::make_unique<Military>(kRankCaptain), "乙")
                                 : Person(std::make_unique<Politician>(), "乙");
        x.friendlinessBase = 50;
        x.ideology = kIdeologyPacifism;
        x.intellect = 9;
        y.intellect = 2;  // a difference of 7
        y.ideology = k.yIdeology;
        Like(x, y, 1);  // sign +2
        // The pick count, the pick, no affair, the spread (the one tie needs
        // no draw); then the spread's draw and, when it took, a failing
        // intelligence check.
        std::vector<int> script = {99, IndexOf(x), 1, 1};
        if (k.drawn) script.push_back(k.draw);
        if (k.drawn && k.draw < 7) script.push_back(99);
        test_draws::ScriptedDraws draws(script);
        RunDailyAppointments();
        EXPECT_EQ(draws.Left(), 0u) << k.what;
        EXPECT_EQ(y.ideology, k.after) << k.what;
    }
}

}  // namespace
