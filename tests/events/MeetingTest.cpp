/*
 * Tests the meeting event: its cost and description, the item it learns about the person, the
 * conversation picked by camp and traits, the courtship suggestion and a friend's tip. Each test
 * builds people with the fixture, scripts the generator with SeedFor in the order the meeting
 * draws, and lets a frame fire a MeetingEvent. Results are then read from the captured reports in
 * Raised, the pending choice requests, the person's knowledge values and the marshal's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "events/LifeFixture.h"
#include "sim/Choices.h"
#include "sim/CourtshipEvents.h"
#include "world/Character.h"
#include "world/CharacterClass.h"

using namespace life_test;

namespace {

// Shared helpers: Known makes a person whose learning draws nothing, Meet fires a meeting on them,
// and Asked reads the newest choice.
class MeetingTest : public LifeTest {
protected:
    // A person of the 主戦主義 camp known in every item, so the meeting's
    // learning draws nothing.
    static Character& Known(std::unique_ptr<CharacterClass> role, int sex = kSexMale) {
        Character& x = Person(std::move(role), 40, kRegionCapital, sex);
        x.ideology = kIdeologyWarlike;
        x.knowledge.fill(100);
        return x;
    }
    // The event is queued through the manager and fired by the single RunFrame here, so any draws
    // seeded before the call are used up by the time it returns.
    static MeetingEvent& Meet(Character& x) {
        auto* meeting = EventMng::Get().Add<MeetingEvent>();
        meeting->setCharacter(&x);
        EventMng::Get().RunFrame();
        return *meeting;
    }
    // Choices pile up in order, so back() is the request raised last; null means the meeting asked
    // nothing.
    static ChoiceRequest* Asked() {
        auto& pending = Choices::Pending();
        return pending.empty() ? nullptr : pending.back().get();
    }
};

// The event is built on the stack and fired by hand, which shows that fire itself asks for its
// removal and posts the message without the manager's frame.
TEST_F(MeetingTest, AMeetingCostsTenAndIsOverOnceItTookPlace) {
    Character& x = Known(std::make_unique<::Politician>());
    x.fullName = "佐藤 一郎";
    MeetingEvent meeting;
    meeting.setCharacter(&x);
    EXPECT_EQ(meeting.cost(), 10);
    std::vector<DescribeLine> lines;
    meeting.describe(lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "佐藤 一郎と会談し、人物の情報を集めます");

    meeting.fire();
    EXPECT_EQ(EventMng::Get().removals.back(), meeting.id);
    EXPECT_EQ(EventMng::Get().messages.back().text, "政治家と会談しました");
}

TEST_F(MeetingTest, LearningTakesOneItemStillUnknownAndEndsWhenNoneIs) {
    struct Case {
        const char* name;
        std::vector<int> unknown;  // among items 1..6
        int draw;                  // the draw among them (none for one or none)
        int learnt;                // -1: nothing
    };
    const Case cases[] = {
        {"one left: no draw needed", {4}, -1, 4},
        {"two left: the draw picks the second", {2, 5}, 1, 5},
        {"two left: the draw picks the first", {2, 5}, 0, 2},
        // Items 0 and 7 lag behind, which once made the draw endless.
        {"nothing left in 1..6", {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& x = Known(std::make_unique<::Politician>());
        // Item 0 sits at 50 and item 7 stays unknown at 0, so a learn must pick only among items
        // 1..6 and the empty case must stop without drawing.
        x.knowledge[0] = 50;
        x.knowledge[7] = 0;
        for (int item : c.unknown) x.knowledge[static_cast<size_t>(item)] = 10;
        std::vector<std::pair<int, int>> draws;
        // The draw's range is the count of unknown items minus one and its value indexes them; for
        // {2, 5}, value 1 gives item 5.
        if (c.draw >= 0) draws.push_back({static_cast<int>(c.unknown.size()) - 1, c.draw});
        draws.push_back({3, 1});  // no tip
        draws.push_back({3, 1});  // no conversation
        Seed(SeedFor(draws));
        Meet(x);
        for (int item = 1; item <= 6; ++item) {
            const bool wasUnknown = std::count(c.unknown.begin(), c.unknown.end(), item) > 0;
            // Known items stay at 100, the learnt item rises by 100 from 10 to 110, and the other
            // unknown items stay at 10.
            EXPECT_EQ(x.knowledge[static_cast<size_t>(item)], !wasUnknown ? 100 : item == c.learnt ? 110 : 10)
                << "item " << item;
        }
        // A learn also adds 100 to index 0, so 50 becomes 150; with nothing left it stays 50.
        EXPECT_EQ(x.knowledge[0], c.learnt < 0 ? 50 : 150);
    }
}

// The camp's value is the average of the comrade's and the person's bases: 10 and 50 give 30
// (hostile), 30 and 70 give 50 (warm), 20 and 60 give 40 (neither), 0 and 70 give 35 (not
// hostile).
TEST_F(MeetingTest, TheConversationFollowsTheCampAndThePersonsTraits) {
    enum Kind { kNone, kReport, kChoice };
    struct Case {
        const char* name;
        int comradeBase, ownBase;  // the camp averages the two
        int trait;                 // -1: none
        int traitDraw;             // 0 speaks by the trait
        bool king;
        int courtship;             // the player's level with the person, 3 none
        Kind kind;
        const char* title;
        std::string body;
        int friendlyAfter, influenceAfter;  // a report's effects, a frame later
    };
    const std::string camp = "主戦主義者";
    const Case cases[] = {
        {"hostile camp, humble", 10, 50, kTraitHumble, 0, false, 3, kReport, "報告",
         "閣下の" + camp + "に対する態度には問題があるのではないかと指摘しています。", 50, 0},
        {"hostile camp, nothing special", 10, 50, -1, 0, false, 3, kReport, "報告",
         "元帥閣下とお話しできることは光栄ではありますが、何故" + camp + "を敵視なさっておいでなのでしょうかと、申しております。",
         51, 0},
        {"hostile camp, fair: a request", 10, 50, kTraitFair, 0, false, 3, kChoice, "要求",
         "閣下の" + camp + "に対する扱いが不満のようです。悪意があるわけではないのなら、公式に謝罪と弁明をして欲しいと求めています。",
         0, 0},
        {"hostile camp, narrow", 10, 50, kTraitNarrow, 0, false, 3, kReport, "報告",
         "王弟元帥閣下ともなると、誰でも好きなときに好きな場所へ呼びつけられるとはいいご身分ですなと･･･とても不満げです。", 47, 0},
        {"warm person, unjust", 30, 70, kTraitUnjust, 0, false, 3, kChoice, "提案",
         camp + "はきっと閣下のお力になれると存じます。私めも尽力いたしますので、助力をお願いしたいとのことですが･･･どうされますか。",
         0, 0},
        {"warm person, unjust but not today", 30, 70, kTraitUnjust, 1, false, 3, kReport, "報告",
         camp + "一同、元帥閣下に忠誠を誓うものです。よしなにお願いいたします。との事です。", 71, 0},
        {"warm person, fair", 30, 70, kTraitFair, 0, false, 3, kReport, "報告",
         "お会いできて光栄です。" + camp +
             "一同、王国のために働いております。これからも閣下のために力を尽くしましょう、と申しております。",
         72, 10},  // its camp's point counts for the person too
        {"warm person, narrow: a choice titled as a report", 30, 70, kTraitNarrow, 0, false, 3, kChoice, "報告",
         camp + "こそがこの国を愛しているのだから他の思想を非難すべきだと主張していますが･･･どうされますか。", 0, 0},
        {"camp at 40, person at 60: neither table", 20, 60, -1, 0, false, 3, kNone, "", "", 60, 0},
        {"camp at 35 is not hostile", 0, 70, -1, 0, false, 3, kReport, "報告",
         camp + "一同、元帥閣下に忠誠を誓うものです。よしなにお願いいたします。との事です。", 71, 0},
        {"the king never converses", 10, 50, -1, 0, true, 3, kNone, "", "", 50, 0},
        {"a lady being courted does not either", 10, 50, -1, 0, false, 2, kNone, "", "", 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts a fresh game and clears the captured reports, so the last message and
        // report belong to this case alone.
        StartFreshGame();
        Raised::All().clear();
        Character& x = c.king ? Known(std::make_unique<King>()) : Known(std::make_unique<::Politician>());
        x.friendlinessBase = c.ownBase;
        Character& comrade = Politician(40);
        comrade.ideology = kIdeologyWarlike;
        comrade.friendlinessBase = c.comradeBase;
        if (c.trait >= 0) x.SetTrait(c.trait);
        // A courtship level other than 3 puts a tie to the person in the marshal's relations;
        // level 2 stands for a lady being courted.
        if (c.courtship != 3) MarshalState::Get().relations.push_back(Tie{x.id, 0, c.courtship});
        MarshalState::Get().influence = 50;
        std::vector<std::pair<int, int>> draws{{3, 1}, {3, 0}};  // no tip, then the conversation
        // A trait adds one more draw in 0..1, where 0 makes the person speak by the trait.
        if (c.trait >= 0) draws.push_back({1, c.traitDraw});
        Seed(SeedFor(draws));
        Meet(x);
        // The second frame lets a report's effects on friendliness and influence take hold.
        EventMng::Get().RunFrame();

        EXPECT_EQ(EventMng::Get().messages.back().text, x.Title() + "と会談しました");
        switch (c.kind) {
            case kNone:
                EXPECT_TRUE(Raised::All().empty());
                EXPECT_EQ(Asked(), nullptr);
                EXPECT_EQ(x.knowledge[2], 100) << "no glimpse of character without a conversation";
                break;
            case kReport:
                ASSERT_EQ(Raised::All().size(), 1u);
                EXPECT_EQ(Raised::All()[0].title, c.title);
                EXPECT_EQ(Raised::All()[0].body, c.body);
                EXPECT_EQ(Raised::All()[0].widthType, 1);
                EXPECT_EQ(Raised::All()[0].portraits, std::vector<Character*>{&x});
                // A conversation gives a glimpse of item 2, lifting it from 100 to 105.
                EXPECT_EQ(x.knowledge[2], 105);
                break;
            case kChoice:
                ASSERT_NE(Asked(), nullptr);
                EXPECT_EQ(Asked()->title, c.title);
                EXPECT_EQ(Asked()->body, c.body);
                EXPECT_EQ(Asked()->portraits, std::vector<Character*>{&x});
                EXPECT_EQ(x.knowledge[2], 105);
                break;
        }
        // Choices change nothing until they are answered, so only reports and silent cases are
        // checked for effects.
        if (c.kind != kChoice) {
            EXPECT_EQ(x.friendlinessBase, c.friendlyAfter);
            EXPECT_EQ(MarshalState::Get().influence, 50 + c.influenceAfter);
        }
    }
}

TEST_F(MeetingTest, TheApologyCostsTenAndTheOtherAnswersNothing) {
    Character& x = Known(std::make_unique<::Politician>());
    // With no comrade the person alone makes the camp, so 20 puts it in the hostile table.
    x.friendlinessBase = 20;  // a cold camp of one
    x.SetTrait(kTraitFair);
    // The draws are: no tip, the conversation, and 0 so the fair trait speaks and raises the
    // request.
    Seed(SeedFor({{3, 1}, {3, 0}, {1, 0}}));
    Meet(x);
    ASSERT_NE(Asked(), nullptr);
    ASSERT_EQ(Asked()->options.size(), 2u);
    EXPECT_EQ(Asked()->options[0].label, "元帥として当然のことをしているだけだ");
    EXPECT_EQ(Asked()->options[0].Cost(), 0);
    EXPECT_EQ(Asked()->options[1].label, "他意はない。釈明しよう");
    EXPECT_EQ(Asked()->options[1].Cost(), 10);
}

// No draws are scripted: the suggestion for a young woman with base 100 comes ahead of the
// conversation, and the huge fame settles her answer.
TEST_F(MeetingTest, ALadyWhoMayBeCourtedIsSuggestedFirstAndOnlyUntilTheCourtshipBegins) {
    Character& lady = Known(std::make_unique<::Politician>(), kSexFemale);
    lady.age = 20;
    lady.friendlinessBase = 100;
    MarshalState::Get().fame = 1000000;  // she surely accepts
    Meet(lady);
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(Asked()->title, "提案");
    EXPECT_EQ(Asked()->body,
              "そういえば、閣下にはまだ奥方様がおられませんな。いかがでございましょう、もしお気に召されたなら親睦を深められては。"
              "\n（お相手：" + lady.fullName + "）");
    EXPECT_EQ(lady.knowledge[2], 105);
    ASSERT_EQ(Asked()->options.size(), 2u);
    EXPECT_EQ(Asked()->options[0].label, "そういう目でみているわけではない");
    // Option 1 starts the courtship, which after one frame shows as relation level 2.
    Choices::Answer(*Asked(), 1);
    EventMng::Get().RunFrame();
    EXPECT_EQ(MarshalState::Get().RelationLevel(&lady), 2);

    // Courted now: neither a suggestion nor a conversation, whatever the draws.
    Choices::Clear();
    // Twenty seeds try many draw sequences; none may bring a suggestion, a conversation or a
    // report once she is courted.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        Meet(lady);
    }
    // Both stay empty after the loop; the pending choices were cleared before it, and the
    // suggestion earlier raised no report.
    EXPECT_EQ(Asked(), nullptr);
    EXPECT_TRUE(Raised::All().empty());
}

TEST_F(MeetingTest, AFriendsSecretIsToldWhenStillUnknown) {
    struct Case {
        const char* name;
        int friendLevel;     // the person's relation with the friend
        bool alreadyKnown;   // the friend's drawn item is known already
        bool told;
    };
    const Case cases[] = {
        {"a trusted friend", 0, false, true},
        {"after ten draws the last one is taken, even a foe", 5, false, true},
        {"nothing new to tell", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFreshGame();
        Raised::All().clear();
        // The king never converses, so any report here can only be the tip.
        Character& king = Known(std::make_unique<King>());  // the king may give a tip
        Character& friendOf = Politician(30);
        king.ties.push_back(Tie{friendOf.id, 0, c.friendLevel});
        const int item = 3;
        if (c.alreadyKnown) friendOf.knowledge[item] = 100;
        // One tie: its draws take nothing from the generator.
        Seed(SeedFor({{3, 0}, {5, item - 1}}));
        Meet(king);
        // The item is known afterwards in every case, whether told now or known before.
        EXPECT_EQ(friendOf.IsKnown(item), true);
        if (c.told) {
            ASSERT_FALSE(Raised::All().empty());
            const ReportRequest& tip = Raised::All().back();
            EXPECT_EQ(tip.title, "報告");
            EXPECT_EQ(tip.body, "会談中に、仲のよい人物についての情報を提供してくれました。");
            EXPECT_EQ(tip.portraits, std::vector<Character*>{&friendOf});
        } else {
            EXPECT_TRUE(Raised::All().empty());
        }
        EXPECT_EQ(Asked(), nullptr);
    }
}

}  // namespace
