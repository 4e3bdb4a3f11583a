#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PeopleFixture.h"
#include "platform/Translate.h"
#include "support/English.h"
#include "world/Character.h"
#include "world/DataLists.h"
#include "world/LatinNames.h"

using people_test::Scratch;

namespace {

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

class LatinNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetCatalogueFolders({VK_TEST_BINARY_DIR "/test-locale"});
        LatinNames::Get().Load(VK_TEST_BINARY_DIR);
    }
    void TearDown() override {
        std::string error;
        platform::SetLanguage(platform::Language::Japanese, error);
        platform::SetCatalogueFolders({});
        LatinNames::Get().Load(VK_TEST_BINARY_DIR);
    }
    static void English() {
        std::string error;
        ASSERT_TRUE(platform::SetLanguage(platform::Language::English, error)) << error;
    }
    static std::unique_ptr<Character> Person(int group, int sex, const std::string& family, const std::string& given) {
        auto c = std::make_unique<Character>(1);
        c->namingGroup = group;
        c->sex = sex;
        c->familyName = family;
        c->givenName = given;
        c->BuildFullName();
        return c;
    }
};

// The generated data folder: every name a new game can draw has a Latin
// form of Latin letters, so no Japanese name reaches an English screen.
TEST_F(LatinNamesTest, EveryNameOfTheGeneratedListsHasALatinForm) {
    ASSERT_TRUE(LatinNames::Get().Problems().empty()) << LatinNames::Get().Problems().front();
    NameLists& lists = NameLists::Get();
    ASSERT_TRUE(lists.Load(VK_TEST_BINARY_DIR));
    const LatinNames& latin = LatinNames::Get();
    int checked = 0;
    auto check = [&](const std::string& japanese, const std::string& shown) {
        ++checked;
        EXPECT_NE(shown, japanese);
        EXPECT_FALSE(HasJapanese(shown)) << japanese << " -> " << shown;
        EXPECT_FALSE(shown.empty()) << japanese;
    };
    for (const FamilyName& f : lists.Families()) check(f.name, latin.Family(f.name, f.group));
    for (int group = 0; group < kNamingGroupCount; ++group)
        for (int sex : {kSexMale, kSexFemale})
            for (const std::string& given : lists.GivenNames(group, sex)) check(given, latin.Given(given, group, sex));
    for (const std::string& leader : lists.LeaderNames()) check(leader, latin.Any(leader));
    EXPECT_GT(checked, 500);
}

TEST_F(LatinNamesTest, EnglishShowsEachPartInLatinLettersInTheJapaneseOrder) {
    struct Case {
        int group, sex;
        const char *family, *given, *expected;
    };
    const Case cases[] = {
        {0, kSexMale, "佐藤", "一郎", "Satō Ichirō"},               // family name first
        {1, kSexMale, "スミス", "ジョン", "John Smith"},              // given name first
        {2, kSexMale, "ユリウス", "ガイウス", "Julius Gaius"},        // as the Japanese has it
        {2, kSexFemale, "ユリウス", "ユリア", "Julia"},               // a Roman woman's one name
        {3, kSexMale, "アンリ", "アンリ", "Henri Henry"},             // one spelling per list
        {4, kSexMale, "ブラウン", "ハンス", "Hans Braun"},            // the German list's Braun,
        {1, kSexMale, "ブラウン", "ジョン", "John Brown"},            // the English list's Brown
        {1, kSexFemale, "ミュラー", "アン", "Anne Müller"},           // found in another group's list
        {1, kSexMale, "ヴァンター", "ジョン", "John ヴァンター"},     // no list has it: as stored
    };
    English();
    for (const Case& c : cases) {
        EXPECT_EQ(ShownFullName(*Person(c.group, c.sex, c.family, c.given)), c.expected) << c.family << " " << c.given;
    }
    EXPECT_EQ(ShownGivenName(*Person(0, kSexFemale, "佐藤", "花子")), "Hanako");
}

TEST_F(LatinNamesTest, NamesThatAreNotTheirPartsAreMappedPartByPart) {
    English();
    Character leader(2);
    leader.fullName = "ザルヴォグ";  // the leaders have a full name only
    EXPECT_EQ(ShownFullName(leader), "Zalvog");
    Character officer(3);
    officer.fullName = "低級仕官";  // a demon officer's name is a title
    EXPECT_EQ(ShownFullName(officer), "低級仕官") << "not in the tests' catalogue: as stored";
    // A save edited by hand: the full name no longer matches its parts.
    const auto edited = Person(1, kSexMale, "スミス", "ジョン");
    edited->fullName = "ジョン・ヴァンター スミス";
    EXPECT_EQ(ShownFullName(*edited), "John ヴァンター Smith");
}

TEST_F(LatinNamesTest, JapaneseShowsTheStoredNamesAndSavesKeepThem) {
    const auto person = Person(1, kSexMale, "スミス", "ジョン");
    EXPECT_EQ(ShownFullName(*person), "ジョン・スミス");
    EXPECT_EQ(ShownGivenName(*person), "ジョン");
    English();
    EXPECT_EQ(ShownFullName(*person), "John Smith");
    EXPECT_EQ(person->fullName, "ジョン・スミス");
    EXPECT_EQ(person->givenName, "ジョン");
}

TEST_F(LatinNamesTest, MissingOrBrokenListsLeaveTheirNamesAsStored) {
    Scratch data;
    data.Write("data/list/latin/familynamelist.csv", "佐藤,JAPAN,Satō\nスミス,UK\n,UK,Nobody\n\r\n");
    data.Write("data/list/latin/ukfirstnameM.csv", "ジョン,John\r\n");
    LatinNames::Get().Load(data.Base());
    const std::vector<std::string>& problems = LatinNames::Get().Problems();
    // Two bad lines, nine given-name lists and the leaders' list missing.
    EXPECT_EQ(problems.size(), 12u);
    EXPECT_NE(problems.front().find("familynamelist.csv line 2"), std::string::npos) << problems.front();
    English();
    EXPECT_EQ(ShownFullName(*Person(0, kSexMale, "佐藤", "一郎")), "Satō 一郎");
    EXPECT_EQ(ShownFullName(*Person(1, kSexMale, "スミス", "ジョン")), "John スミス");
    EXPECT_TRUE(IsAscii(LatinNames::Get().Given("ジョン", 1, kSexMale)));
}

}  // namespace
