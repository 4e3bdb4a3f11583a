// The player's language: where a start takes it from, how the choice is
// kept, and how the unattended players read an English screen in the
// game's own words.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "support/CommandLine.h"
#include "ui/LanguageChoice.h"

namespace {

namespace fs = std::filesystem;
using platform::Language;

// Each test starts and ends in Japanese, with its own user folder and
// remembering nothing; the system's language variables are its own too.
class LangAppTest : public ::testing::Test {
protected:
    // Names the folder after the test and the process id, so tests and concurrently running suites
    // never share one. It is wiped first in case an earlier crash left files behind. Start and
    // user folders both point there, so the settings file is written inside it.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("vk_langapp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                   std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        platform::GameFolders folders;
        folders.start = folder_.string();
        folders.user = folder_.string();
        platform::UseGameFolders(folders);
        // The four locale variables are saved and unset, so the machine's own language cannot
        // decide a case; the cases then set only LANG.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // nullopt records that a variable was absent, which TearDown must tell apart from one
            // set to an empty value.
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
    }
    // Puts the shared platform state back to what SetUp assumes: Japanese, no catalogue folders,
    // no remembered originals, default folders, and the saved environment. This matters because
    // these are process-wide settings that later tests inherit.
    void TearDown() override {
        std::string error;
        platform::SetLanguage(Language::Japanese, error);
        platform::SetCatalogueFolders({});
        platform::RememberOriginals(false);
        platform::UseGameFolders({});
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Points the catalogue search at the test build's locale folder before switching, so an
    // English catalogue can be found. An ASSERT in a void helper returns only from the helper, so
    // the caller goes on after a failure.
    static void English() {
        platform::SetCatalogueFolders({VK_TEST_BINARY_DIR "/test-locale"});
        std::string error;
        ASSERT_TRUE(platform::SetLanguage(Language::English, error)) << error;
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // code under test reads it.
    void WriteSettings(const std::string& text) const {
        std::ofstream(SettingsFilePath(), std::ios::binary) << text;
    }

    fs::path folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The order traced by the cases is: command line, then a usable kept choice, then LANG, then
// Japanese. A file that cannot be used falls through and sets a problem; for example, the damaged
// file with no LANG gives Japanese with a problem. A valid object without a language key falls
// through silently.
TEST_F(LangAppTest, AStartTakesTheCommandLineThenTheKeptChoiceThenTheSystem) {
    struct Case {
        const char* what;
        std::optional<Language> commandLine;
        const char* settingsFile;  // null: no file
        const char* lang;          // $LANG
        Language expected;
        bool problem;
    };
    const Case cases[] = {
        {"nothing at all", std::nullopt, nullptr, nullptr, Language::Japanese, false},
        {"the system alone", std::nullopt, nullptr, "en_GB.UTF-8", Language::English, false},
        {"the kept choice before the system", std::nullopt, R"({"language": "ja"})", "en_GB.UTF-8",
         Language::Japanese, false},
        {"the kept choice alone", std::nullopt, R"({"language": "en"})", nullptr, Language::English, false},
        {"the command line before everything", Language::Japanese, R"({"language": "en"})", "en_US.UTF-8",
         Language::Japanese, false},
        {"a file without a language", std::nullopt, R"({"other": 1})", "en_US.UTF-8", Language::English, false},
        {"a damaged file is passed over", std::nullopt, R"({"language": "en")", nullptr, Language::Japanese, true},
        {"a file that is no object", std::nullopt, R"(["en"])", "en_US.UTF-8", Language::English, true},
        {"an unknown language", std::nullopt, R"({"language": "fr"})", nullptr, Language::Japanese, true},
        {"a language that is no text", std::nullopt, R"({"language": 1})", "en_US.UTF-8", Language::English, true},
    };
    for (const Case& c : cases) {
        // The cases share one folder, so each starts by removing the previous case's file.
        // fs::remove reports false rather than failing when the file is absent.
        fs::remove(SettingsFilePath());
        if (c.settingsFile) WriteSettings(c.settingsFile);
        if (c.lang)
            setenv("LANG", c.lang, 1);
        else
            unsetenv("LANG");
        std::string problem;
        EXPECT_EQ(StartLanguage(c.commandLine, problem), c.expected) << c.what;
        // A problem must be reported exactly when the case expects one, not merely whenever the
        // result differs.
        EXPECT_EQ(!problem.empty(), c.problem) << c.what << ": " << problem;
    }
}

// A round trip through the settings file, then two harder starts: a file that already holds other
// keys, and a truncated one.
TEST_F(LangAppTest, TheChoiceIsKeptBesideTheOtherSettingsAndMendsADamagedFile) {
    std::string error;
    ASSERT_TRUE(RememberLanguage(Language::English, error)) << error;
    std::string problem;
    EXPECT_EQ(ReadRememberedLanguage(problem), Language::English);
    EXPECT_TRUE(problem.empty()) << problem;
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

    // Settings the file holds besides stay.
    WriteSettings(R"({"language": "en", "volume": 7})");
    ASSERT_TRUE(RememberLanguage(Language::Japanese, error)) << error;
    std::ifstream in(SettingsFilePath());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The search relies on the exact spacing after the colon, so it also checks that the rewrite
    // keeps the other key in that form.
    EXPECT_NE(text.find("\"volume\": 7"), std::string::npos) << text;
    EXPECT_EQ(ReadRememberedLanguage(problem), Language::Japanese);

    // A damaged file gives way to a sound one.
    WriteSettings("{\"language\": ");
    ASSERT_TRUE(RememberLanguage(Language::English, error)) << error;
    // Cleared so that text left over from an earlier read cannot make this check fail.
    problem.clear();
    EXPECT_EQ(ReadRememberedLanguage(problem), Language::English);
    EXPECT_TRUE(problem.empty()) << problem;
}

// With no catalogue, ChooseLanguage fails before anything happens: the language stays Japanese and
// no settings file appears, so showing the language is tried before keeping it.
TEST_F(LangAppTest, AChoiceThatCannotBeShownChangesNothing) {
    platform::SetCatalogueFolders({(folder_ / "no-catalogue").string()});
    std::string error;
    EXPECT_FALSE(ChooseLanguage(Language::English, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(platform::CurrentLanguage(), Language::Japanese);
    EXPECT_FALSE(fs::exists(SettingsFilePath()));
}

// A folder at the settings path makes writing fail. ChooseLanguage still returns true and switches
// the language, and reports the failed save through error.
TEST_F(LangAppTest, AChoiceThatCannotBeKeptIsShownAllTheSame) {
    // The settings file's place is taken by a folder.
    fs::create_directories(SettingsFilePath());
    platform::SetCatalogueFolders({VK_TEST_BINARY_DIR "/test-locale"});
    std::string error;
    EXPECT_TRUE(ChooseLanguage(Language::English, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(platform::CurrentLanguage(), Language::English);
}

// Only the exact lower-case codes are accepted, in both the separate and the = form. --lang
// together with --replay is refused.
TEST_F(LangAppTest, TheCommandLineNamesTheLanguage) {
    struct Case {
        std::vector<std::string> words;
        bool accepted;
        std::optional<Language> language;
    };
    const Case cases[] = {
        {{"--headless"}, true, std::nullopt},
        {{"--lang", "en"}, true, Language::English},
        {{"--lang=ja"}, true, Language::Japanese},
        {{"--lang", "fr"}, false, std::nullopt},
        {{"--lang", "EN"}, false, std::nullopt},
        // A replay plays in the language it was recorded in.
        {{"--replay", "some.txt", "--lang", "en"}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        Options options;
        std::string message;
        const bool accepted = ParseCommandLine(c.words, options, message);
        // The last word is enough to tell the cases apart in a failure message.
        EXPECT_EQ(accepted, c.accepted) << c.words.back() << ": " << message;
        if (accepted) {
            EXPECT_EQ(options.language, c.language) << c.words.back();
        }
    }
    // The manual page is expected to contain the option with its hyphens escaped as roff writes
    // them.
    EXPECT_NE(ManualPage().find("\\-\\-lang"), std::string::npos);
}

// Once RememberOriginals is on, each Tr, TrF, TrN and TrC call records its shown text against its
// source, so OriginalOf can read an English screen back. The cases cover plain and context
// lookups, filled placeholders (including a translated value inside another sentence), both plural
// counts, wrapped text, joined texts, whole-word matching, and Japanese left as it is.
TEST_F(LangAppTest, AnEnglishScreenReadsInTheGamesOwnWords) {
    English();
    platform::RememberOriginals(true);
    const std::string excellency = Tr("閣下");
    const std::string married = TrF("{first}と{second}が結婚しました。", {{"first", "Anne"}, {"second", excellency}});
    const std::string one = TrN("{n}個の連隊が{region}に到着しました。", 1, {{"region", "South"}});
    const std::string three = TrN("{n}個の連隊が{region}に到着しました。", 3, {{"region", "South"}});
    // A context lookup: "month" with key "1".
    const std::string january = TrC("month", "1");
    struct Case {
        std::string shown;
        std::string original;
    };
    const Case cases[] = {
        {excellency, "閣下"},
        {january, "1"},
        // The values a sentence was filled with are read back too.
        {married, "Anneと閣下が結婚しました。"},
        {one, "1個の連隊がSouthに到着しました。"},
        {three, "3個の連隊がSouthに到着しました。"},
        // A wrapped text's lines joined by blanks, and line feeds, read as
        // the text.
        {"Anne and Your\nExcellency  have married.", "Anneと閣下が結婚しました。"},
        // Texts joined from several, around words the catalogue never gave.
        {married + " " + one + " Unknown words.", "Anneと閣下が結婚しました。 1個の連隊がSouthに到着しました。 Unknown words."},
        // Only whole words: "Your Excellency" inside a longer word is not it.
        {"Your Excellencyship", "Your Excellencyship"},
        // Japanese stays as it is.
        {"報告です。", "報告です。"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::OriginalOf(c.shown), c.original) << c.shown;
}

// Shows that OriginalOf knows a text only if remembering was on when that text was translated.
// shown was made before remembering started, so a second Tr is needed before it maps back, and
// turning remembering off forgets again.
TEST_F(LangAppTest, NothingIsRememberedUnlessAsked) {
    English();
    const std::string shown = Tr("閣下");
    EXPECT_EQ(platform::OriginalOf(shown), shown);
    platform::RememberOriginals(true);
    Tr("閣下");
    EXPECT_EQ(platform::OriginalOf(shown), "閣下");
    platform::RememberOriginals(false);
    EXPECT_EQ(platform::OriginalOf(shown), shown);
}

}  // namespace
