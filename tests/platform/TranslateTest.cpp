/*
 * Tests the translation layer: filling named placeholders, turning language codes and locale
 * environment variables into a Language, looking up English text in a compiled catalogue, and
 * falling back to the Japanese key when no entry exists. Tests that switch language derive from
 * TranslateTest, whose TearDown returns to Japanese and clears the catalogue folders. ScopedEnv
 * puts back every environment variable a test changes. Japanese needs no catalogue, while English
 * needs a readable one in the folders searched.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Translate.h"
#include "support/English.h"

namespace {

// Sets or clears environment variables for one test and puts them back.
class ScopedEnv {
public:
    // The old value, or its absence, is recorded before the change so the destructor can undo it;
    // a null value unsets the variable.
    void Set(const char* name, const char* value) {
        if (const char* old = std::getenv(name))
            saved_.push_back({name, std::string(old)});
        else
            saved_.push_back({name, std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restoring the newest entry first means a name set twice ends with the value it had before
    // the first Set.
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Each test starts and ends in Japanese, looking in the folders it names.
class TranslateTest : public ::testing::Test {
protected:
    // Undoes any language or folder change a test made, so the next test starts in Japanese with
    // no test folders set; gtest runs TearDown even after a failed assertion.
    void TearDown() override {
        std::string error;
        platform::SetLanguage(platform::Language::Japanese, error);
        platform::SetCatalogueFolders({});
    }
    // VK_TEST_BINARY_DIR comes from the build; the test-locale folder there holds the small
    // catalogue these tests expect.
    static void UseTestCatalogue() { platform::SetCatalogueFolders({VK_TEST_BINARY_DIR "/test-locale"}); }
    static void English() {
        std::string error;
        ASSERT_TRUE(platform::SetLanguage(platform::Language::English, error)) << error;
    }
    static void Japanese() {
        std::string error;
        ASSERT_TRUE(platform::SetLanguage(platform::Language::Japanese, error)) << error;
    }
};

// Each known name is replaced wherever it appears, in any order, and numbers are written as
// digits. An unknown name or an unmatched brace is left as written, and in {{name}} only the inner
// {name} is replaced.
TEST(FillPlaceholdersTest, ReplacesTheNamedPartsAndLeavesTheRest) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"{name}と{other}", "ザルヴォグとJohn"},
        {"{other} and {name}", "John and ザルヴォグ"},  // another order
        {"{n}% chance", "35% chance"},                   // a number
        {"{name}, {name}", "ザルヴォグ, ザルヴォグ"},    // twice
        {"{unknown} stays", "{unknown} stays"},          // a fault shows
        {"open { brace", "open { brace"},
        {"close } brace", "close } brace"},
        {"{{name}}", "{ザルヴォグ}"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPlaceholders(c.pattern, {{"name", "ザルヴォグ"}, {"other", std::string("John")}, {"n", 35}}),
                  c.expected)
            << c.pattern;
}

TEST(LanguageTest, CodesAndTheSystemsChoice) {
    EXPECT_EQ(platform::LanguageFromCode("ja"), platform::Language::Japanese);
    EXPECT_EQ(platform::LanguageFromCode("en"), platform::Language::English);
    for (const char* bad : {"", "EN", "english", "fr", "en_GB"}) EXPECT_FALSE(platform::LanguageFromCode(bad)) << bad;
    EXPECT_STREQ(platform::LanguageCode(platform::Language::English), "en");
    EXPECT_STREQ(platform::LanguageCode(platform::Language::Japanese), "ja");

    struct Case {
        const char *language, *all, *messages, *lang;
        platform::Language expected;
    };
    using L = platform::Language;
    // The rows show the order of precedence: LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG.
    // LANGUAGE may list several codes separated by colons, and the first supported one wins. An
    // empty value is skipped, and anything that is neither English nor Japanese gives Japanese.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, L::Japanese},             // nothing set
        {nullptr, nullptr, nullptr, "C.UTF-8", L::Japanese},           // the plain locale
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", L::English},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", L::Japanese},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", L::Japanese},       // neither: Japanese
        {nullptr, "en_US.UTF-8", nullptr, "ja_JP.UTF-8", L::English},  // LC_ALL before LANG
        {nullptr, nullptr, "en_US@euro", "ja_JP.UTF-8", L::English},   // LC_MESSAGES before LANG
        {"ja", "en_US.UTF-8", nullptr, nullptr, L::Japanese},          // LANGUAGE first of all
        {"fr:en:ja", nullptr, nullptr, "ja_JP.UTF-8", L::English},     // the first of ours it lists
        {"", nullptr, nullptr, "en_US.UTF-8", L::English},             // an empty one counts as unset
    };
    for (const Case& c : cases) {
        // A fresh ScopedEnv for each row sets all four variables, unsetting the null ones, so no
        // row sees the previous row's values.
        ScopedEnv env;
        env.Set("LANGUAGE", c.language);
        env.Set("LC_ALL", c.all);
        env.Set("LC_MESSAGES", c.messages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(platform::SystemLanguage(), c.expected)
            << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " "
            << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// Japanese is the language the keys are written in, so lookups return the key unchanged while
// placeholders are still filled.
TEST_F(TranslateTest, JapaneseShowsTheKeyItselfWithoutReadingACatalogue) {
    UseTestCatalogue();
    const char* key = "閣下";
    EXPECT_EQ(platform::CurrentLanguage(), platform::Language::Japanese);
    EXPECT_EQ(Tr(key), key);  // the very same text, nothing looked up
    EXPECT_STREQ(TrC("month", "1"), "1");
    EXPECT_EQ(TrF("{first}と{second}が結婚しました。", {{"first", "A"}, {"second", "B"}}), "AとBが結婚しました。");
    EXPECT_EQ(TrN("{n}個の連隊が{region}に到着しました。", 3, {{"region", "南部地方"}}),
              "3個の連隊が南部地方に到着しました。");
}

TEST_F(TranslateTest, EnglishLooksUpEachKindOfEntryAndFallsBackToTheKey) {
    UseTestCatalogue();
    English();
    EXPECT_EQ(platform::CurrentLanguage(), platform::Language::English);
    EXPECT_STREQ(Tr("閣下"), "Your Excellency");
    // The std::string overload is compared by value with EXPECT_EQ, while the const char* overload
    // returns a C string checked with EXPECT_STREQ.
    EXPECT_EQ(Tr(std::string("閣下")), "Your Excellency");
    EXPECT_STREQ(TrC("month", "1"), "January");
    EXPECT_EQ(TrF("{first}と{second}が結婚しました。", {{"first", "Anne"}, {"second", "John"}}),
              "Anne and John have married.");
    const char* plural = "{n}個の連隊が{region}に到着しました。";
    // The count picks the catalogue's plural form. A count of 1 takes the singular entry, which
    // here spells the number as a word, while 0 and 2 take the plural and fill {n} with digits.
    EXPECT_EQ(TrN(plural, 1, {{"region", "South"}}), "One regiment has arrived in the South.");
    EXPECT_EQ(TrN(plural, 2, {{"region", "South"}}), "2 regiments have arrived in the South.");
    EXPECT_EQ(TrN(plural, 0, {{"region", "South"}}), "0 regiments have arrived in the South.");

    // Not in the catalogue: the Japanese key, never an empty text.
    const char* missing = "目録にない文です。";
    EXPECT_EQ(Tr(missing), missing);
    // A context entry that is missing falls back to its key as well, and the same key under
    // another context is a different entry.
    EXPECT_STREQ(TrC("month", "13"), "13");
    EXPECT_STREQ(TrC("other", "1"), "1");  // the same key in another context
    EXPECT_EQ(TrF("{name}は目録にない", {{"name", "John"}}), "Johnは目録にない");
    EXPECT_EQ(TrN("{n}人は目録にない", 2), "2人は目録にない");
    EXPECT_STREQ(Tr(""), "");  // the empty key is the catalogue's header: never shown
}

// LANGUAGE is set to fr so the test can check that switching language leaves that variable, and
// the process's numeric, character and message locales, exactly as they were. Two rounds show that
// a second switch works like the first.
TEST_F(TranslateTest, SwitchingBackAndForthLeavesTheRestOfTheProcessAsItWas) {
    UseTestCatalogue();
    ScopedEnv env;
    env.Set("LANGUAGE", "fr");
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    const std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
    for (int round = 0; round < 2; ++round) {
        English();
        EXPECT_STREQ(Tr("閣下"), "Your Excellency") << round;
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numeric);
        EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), ctype);
        Japanese();
        EXPECT_STREQ(Tr("閣下"), "閣下") << round;
        EXPECT_EQ(std::setlocale(LC_MESSAGES, nullptr), messages);
        EXPECT_STREQ(std::getenv("LANGUAGE"), "fr");
    }
    // Setting the language already in use changes nothing.
    std::string error;
    EXPECT_TRUE(platform::SetLanguage(platform::Language::Japanese, error));
}

TEST_F(TranslateTest, EnglishWithoutAReadableCatalogueIsRefusedAndJapaneseStays) {
    const std::string folder = testing::TempDir() + "vk-broken-locale";
    std::filesystem::create_directories(folder + "/en/LC_MESSAGES");
    std::ofstream(folder + "/en/LC_MESSAGES/vantor-keep.mo") << "not a catalogue";
    struct Case {
        std::vector<std::string> folders;
        const char* reason;
    };
    // One folder lacks the English catalogue altogether, and the other holds a file that is not a
    // catalogue. Each failure must name its cause and the folder, and leave Japanese in force.
    const Case cases[] = {
        {{"/nonexistent-vk-locale"}, "no English catalogue"},
        {{folder}, "cannot read the catalogue"},
    };
    for (const Case& c : cases) {
        platform::SetCatalogueFolders(c.folders);
        std::string error;
        EXPECT_FALSE(platform::SetLanguage(platform::Language::English, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.folders.front()), std::string::npos) << error;
        EXPECT_EQ(platform::CurrentLanguage(), platform::Language::Japanese);
        EXPECT_STREQ(Tr("閣下"), "閣下");
    }
}

TEST_F(TranslateTest, TheGamesOwnCatalogueIsFoundBesideTheProgram) {
    // The build compiles po/en.po into locale/ beside the program, which is
    // where the game looks first.
    ASSERT_EQ(platform::CatalogueFolders().front(), VK_TEST_BINARY_DIR "/locale");
    English();
    for (const char* key : {"報告", "元帥に就任しました", "発言力が足りません"}) {
        const std::string shown = Tr(key);
        EXPECT_NE(shown, key);
        // HasJapanese checks that the shown text was translated rather than passed through as the
        // key.
        EXPECT_FALSE(HasJapanese(shown)) << shown;
    }
    const std::string sentence = TrF("{first}と{second}が結婚しました。", {{"first", "Anne"}, {"second", "John"}});
    EXPECT_FALSE(HasJapanese(sentence)) << sentence;
    EXPECT_LT(sentence.find("Anne"), sentence.find("John")) << sentence;
    // A translated month name holds no digits, unlike the fallback key 12.
    EXPECT_EQ(std::string(TrC("month", "12")).find_first_of("0123456789"), std::string::npos);
}

}  // namespace
