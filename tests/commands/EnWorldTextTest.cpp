// The world's and the orders' texts in English: whole sentences with their
// parts in English order, people's names in Latin letters, dates and
// regiment names in English words; and Japanese as it was, the saved names
// untouched.
#include <functional>

#include "commands/CommandFixture.h"
#include "platform/Translate.h"
#include "sim/SaveGame.h"
#include "support/English.h"
#include "world/LatinNames.h"
#include "world/WorldState.h"

using namespace command_test;

namespace {

// Keeps only the text of each line that describe fills in and drops the rest of a DescribeLine, so
// one case can be compared as plain strings in Japanese and in English.
std::vector<std::string> EnWorldDescribe(const Event& e) {
    std::vector<DescribeLine> lines;
    e.describe(lines);
    std::vector<std::string> out;
    for (const DescribeLine& l : lines) out.push_back(l.text);
    return out;
}

// Builds a T, lets the caller's setter fill it and hands it back as an Event. Unlike the fixture's
// Register, it never gives the command to EventMng, so describing it queues and fires nothing.
template <class T, class F>
std::unique_ptr<Event> EnWorldBuilt(F&& setUp) {
    auto command = std::make_unique<T>();
    setUp(*command);
    return command;
}

// The game's own catalogue, as the build compiles it from po/en.po.
class EnWorldTextTest : public CommandTest {
protected:
    // The base set-up runs first so the realm exists before the game's catalogue is put in place.
    void SetUp() override {
        CommandTest::SetUp();
        UseGameCatalogue();
    }
    // Japanese is restored before the base tear-down, so a case that stops partway with English
    // set does not leave it set for later tests.
    void TearDown() override {
        BackToJapanese();
        CommandTest::TearDown();
    }
    // Only switches to English. Each test switches back itself through platform::SetLanguage, so
    // the next case's Japanese check runs in Japanese.
    static void English() { Speak(platform::Language::English); }
    // A person whose name is made of list names, so it has a Latin form.
    static Character& Named(std::unique_ptr<CharacterClass> role, const char* family, const char* given,
                            int sex = kSexMale, int region = 0) {
        // namingGroup 0 and the list names give the person a Latin form. BuildFullName runs after
        // family and given names are set, so fullName is composed from them, as in the "佐藤 一郎"
        // checked at the end of the first test.
        Character& c = Add(std::move(role), region);
        c.namingGroup = 0;
        c.sex = sex;
        c.familyName = family;
        c.givenName = given;
        c.BuildFullName();
        return c;
    }
};

}  // namespace

// Every case is described twice from one built command, first in Japanese and then in English, so
// only the language setting differs between the two texts.
TEST_F(EnWorldTextTest, OrdersDescribeThemselvesInWholeEnglishSentences) {
    // a and b share the family name "佐藤". Their ideologies pick the camps named in the fame and
    // opposed-camp cases.
    Character& a = Named(std::make_unique<Military>(kRankColonel), "佐藤", "一郎");
    a.ideology = kIdeologyWarlike;
    Character& b = Named(std::make_unique<Military>(kRankCaptain), "佐藤", "花子", kSexFemale);
    b.ideology = kIdeologyExtermination;
    Regiment& regiment = AddRegiment(EastArea(), kClassInfantry);

    struct Case {
        const char* what;
        std::function<std::unique_ptr<Event>()> make;
        std::vector<std::string> english;
        std::vector<std::string> japanese;
    };
    const std::vector<Case> cases = {
        {"a person's friendliness",
         [&] { return EnWorldBuilt<ChangeFriendly>([&](auto& c) { c.setCharacter(&a); c.setAmount(3); }); },
         {"The friendliness of Satō Ichirō rises"},
         {"佐藤 一郎の友好度が上昇します"}},
        {"a camp's fame, unchanged",
         [&] { return EnWorldBuilt<ChangeFameThinking>([&](auto& c) { c.setCharacter(&a); c.setFactor(1.0); }); },
         {"The fame of Warmongers is unchanged"},
         {"主戦主義者の名声が"}},
        {"the opposed camps",
         [&] {
             // An amount of -1 on b, whose camp is Exterminationists, makes the sentence name the
             // opposed camps and say "falls".
             return EnWorldBuilt<ChangeFriendlyNotThinking>([&](auto& c) { c.setCharacter(&b); c.setAmount(-1); });
         },
         {"The friendliness of those opposed to the Exterminationists falls"},
         {"絶滅主義者の対立思想の友好度が低下します"}},
        {"a chance of a trait",
         [&] {
             // One chance per trait, all zero except Robust at 20. The describe text shows only
             // that trait, as "20%".
             std::vector<int> chances(kTraitCount, 0);
             chances[kTraitRobust] = 20;
             return EnWorldBuilt<ChangeTraitRandomEvent>([&](auto& c) { c.setCharacter(&a); c.setTraitChances(chances); });
         },
         {"20% chance that Satō Ichirō gains the trait Robust"},
         {"20％の確率で、佐藤 一郎が頑健を得ます"}},
        {"a relation by given names",
         [&] { return EnWorldBuilt<ChangeRelation>([&](auto& c) { c.setCharacterPair(&a, &b); c.setFlag(true); }); },
         {"Ichirō and Hanako may grow closer"},
         {"一郎と花子の関係が深まる可能性があります"}},
        {"a promotion to a rank",
         [&] { return EnWorldBuilt<ChangeMilitary>([&](auto& c) { c.setCharacter(&b); }); },
         {"Satō Hanako is promoted to Major"},
         {"佐藤 花子を少佐に昇進させます"}},
        {"a parameter",
         [&] { return EnWorldBuilt<ChangeLeaderShip>([&](auto& c) { c.setCharacter(&b); c.setAmount(-1); }); },
         {"The command of Satō Hanako falls"},
         {"佐藤 花子の統率力が低下します"}},
        {"the treasury",
         [&] { return EnWorldBuilt<ChangeGold>([&](auto& c) { c.setAmount(-300); }); },
         {"Spends 300 from the budget"},
         {"予算から300支出します"}},
        {"the military rate",
         [&] { return EnWorldBuilt<ChangeBudgetPercent>([&](auto& c) { c.setFactor(-2.5); }); },
         {"The military rate falls by 2.5%"},
         {"軍事費率が2.5%低下します"}},
        {"a Fairy Kingdom action",
         [&] { return EnWorldBuilt<ChangeFairyAction>([&](auto& c) { c.setFairyAction(0); c.setFlag(false); }); },
         {"The Fairy Kingdom ends: Battle support"},
         {"戦闘支援を解消します"}},
        {"a regiment's move",
         [&] { return EnWorldBuilt<MoveRegiment>([&](auto& c) { c.setRegiment(&regiment); c.setArea(&WestArea()); }); },
         {"The Infantry Regiment No. 1 moves to the West"},
         {"第1歩兵連隊を西部地方に移動させます"}},
        {"a new regiment",
         [&] {
             return EnWorldBuilt<CreateNewRegiment>(
                 [&](auto& c) { c.setArea(&EastArea()); c.setRegimentClass(kClassCavalry); });
         },
         {"A new Cavalry Regiment is formed in the East"},
         {"東部地方で新しい騎兵連隊を編成します"}},
        {"a doctrine",
         [&] { return EnWorldBuilt<ChangeOrganDoctrine>([&](auto& c) { c.setArea(&SouthArea()); c.setDoctrine(1); }); },
         {"The South adopts Line Tactics"},
         {"南部地方の戦術を戦列戦闘に変更します"}},
        {"research",
         [&] {
             return EnWorldBuilt<ChangeResearchCategory>(
                 [&](auto& c) { c.setCharacter(&a); c.setResearchCategory(5); });
         },
         {"Satō Ichirō researches Barrier technology"},
         {"佐藤 一郎に結界技術を研究させます"}},
    };
    // Order matters in each pass: Japanese is checked, English is set and checked, and Japanese is
    // set again before the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<Event> command = c.make();
        EXPECT_EQ(EnWorldDescribe(*command), c.japanese);
        English();
        const std::vector<std::string> english = EnWorldDescribe(*command);
        EXPECT_EQ(english, c.english);
        // Besides matching the expected sentence, each English line must hold no Japanese
        // character at all.
        for (const std::string& line : english) EXPECT_FALSE(HasJapanese(line)) << line;
        std::string error;
        // Without this switch the next case's Japanese expectation would be compared with English
        // text.
        ASSERT_TRUE(platform::SetLanguage(platform::Language::Japanese, error)) << error;
    }
    // What the saves keep stays Japanese whatever was shown.
    EXPECT_EQ(a.fullName, "佐藤 一郎");
    // Showing English never rewrites the stored Japanese names that the saves keep.
    EXPECT_EQ(regiment.name, "第1歩兵連隊");
}

// Days count from 0 with 30-day months and 360-day years, starting at year 600.
TEST_F(EnWorldTextTest, DatesReadAsTheKingdomsYearAndTheMonthsName) {
    struct Case {
        std::uint32_t day;
        bool era;
        const char* japanese;
        const char* english;
    };
    // 360*2 + 30*11 + 29 = 1079 is year 602, month 12, day 30. 30*4 + 9 = 129 is month 5, day 10.
    // The era flag decides whether the kingdom's year form is used.
    const Case cases[] = {
        {0, true, "王国歴 600年 1月 1日", "Year 600 of the Kingdom, January 1"},
        {360 * 2 + 30 * 11 + 29, true, "王国歴 602年 12月 30日", "Year 602 of the Kingdom, December 30"},
        {30 * 4 + 9, false, "600年 5月 10日", "May 10, 600"},
    };
    // In Japanese the era form puts "王国歴" before the year. Without the era flag, only the year,
    // month and day are shown.
    for (const Case& c : cases) EXPECT_EQ(WorldState::FormatDate(c.day, c.era), c.japanese) << c.day;
    // The information panel's line: the era form in Japanese, a form that
    // fits the line in English.
    EXPECT_EQ(WorldState::FormatPanelDate(360 * 39 + 30 * 8 + 29), "王国歴 639年 9月 30日");
    English();
    for (const Case& c : cases) EXPECT_EQ(WorldState::FormatDate(c.day, c.era), c.english) << c.day;
    // In English the panel does not use FormatDate's era sentence. It puts the month first and
    // then "Year 639".
    EXPECT_EQ(WorldState::FormatPanelDate(360 * 39 + 30 * 8 + 29), "September 30, Year 639");
}

// ShownName translates a stored name only when it matches the kingdom's "第<number><class>連隊"
// pattern with a known class, or comes from the regiment table. Any other name is shown as stored.
TEST_F(EnWorldTextTest, RegimentsShowTheirNameInTheLanguageAndKeepItStored) {
    struct Case {
        const char* stored;
        const char* english;
    };
    const Case cases[] = {
        {"第3歩兵連隊", "Infantry Regiment No. 3"},
        {"第12召喚連隊", "Summoned Regiment No. 12"},
        {"小鬼の歩兵団", "Goblin Infantry"},  // a Demon regiment's, from the regiment table
        {"第歩兵連隊", "第歩兵連隊"},          // no number: not the kingdom's pattern, shown as stored
        {"第3竜連隊", "第3竜連隊"},            // no such class
    };
    Regiment& regiment = AddRegiment(EastArea(), kClassSummon);
    // A single regiment is reused. Each case overwrites its stored name, checks both languages,
    // and switches back to Japanese.
    for (const Case& c : cases) {
        regiment.name = c.stored;
        EXPECT_EQ(regiment.ShownName(), c.stored);
        English();
        EXPECT_EQ(regiment.ShownName(), c.english);
        // Translation is done only for display, and the stored name is never changed.
        EXPECT_EQ(regiment.name, c.stored);
        std::string error;
        ASSERT_TRUE(platform::SetLanguage(platform::Language::Japanese, error)) << error;
    }
    // A new regiment is named in Japanese while the player reads English.
    English();
    Regiment& formed = AddRegiment(WestArea(), kClassMagicTroops);
    EXPECT_EQ(formed.name, "第1法兵連隊");
    EXPECT_EQ(formed.ShownName(), "Mage Regiment No. 1");
}

// Titles, region and area names, camp names, trait names and load-failure texts all follow the
// language. The stored keys do not.
TEST_F(EnWorldTextTest, NamesOfPostsPlacesAndLoadFailuresAreEnglish) {
    Character& governor = Named(WithPost(std::make_unique<Politician>(), kPostGovernor), "佐藤", "一郎");
    Character& merchant = Named(std::make_unique<Merchant>(), "佐藤", "花子", kSexFemale, kRegionSouth);
    // endedEarly selects the "ends partway" sentence. Without it, the "is damaged" sentence is
    // used. part holds the Japanese key that the text translates.
    LoadFailure cut;
    cut.part = "人物";
    cut.endedEarly = true;
    LoadFailure broken;
    broken.part = "妖精王国";

    English();
    EXPECT_EQ(governor.Title(), "Governor");
    EXPECT_EQ(merchant.Title(), "Merchant") << "one person's title, not the heading of a list";
    EXPECT_EQ(merchant.RegionName(), "South");
    EXPECT_EQ(EastArea().Name(), "East");
    EXPECT_EQ(Character::IdeologistsNameOf(kIdeologyPacifism), "Pacifists");
    EXPECT_EQ(ShownTraitName(kTraitGraveWound), "Gravely wounded");
    EXPECT_EQ(DamageText(cut), "The file ends partway through the part \"People\".");
    EXPECT_EQ(DamageText(broken), "The part \"Fairy Kingdom\" is damaged.");
    // DamageText translates only the text it returns. The part key stays Japanese for the detail
    // of a report.
    EXPECT_EQ(cut.part, "人物") << "the detail for a bug report keeps the key";

    std::string error;
    // The same objects give Japanese text again after the switch, so no English form is kept from
    // the calls above.
    ASSERT_TRUE(platform::SetLanguage(platform::Language::Japanese, error)) << error;
    EXPECT_EQ(merchant.Title(), "商人");
    EXPECT_EQ(Character::IdeologistsNameOf(kIdeologyPacifism), "非戦主義者");
    EXPECT_EQ(DamageText(cut), "ファイルが人物のデータの途中で切れています。");
    EXPECT_EQ(DamageText(broken), "妖精王国のデータが壊れています。");
}
