// The events' sentences in both languages: a sentence built from a name, a
// post, an area, a camp or a child's title comes out whole in English, the
// parts in their places and the names in Latin letters, while the Japanese
// stays the text it always was.
#include <gtest/gtest.h>

#include "support/English.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/LifeFixture.h"
#include "platform/Translate.h"
#include "sim/ChildEvents.h"
#include "sim/ChoiceBuilder.h"
#include "sim/Choices.h"
#include "sim/CourtshipEvents.h"
#include "sim/EndingEvents.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/LifeCycleEvents.h"
#include "sim/RelationEvents.h"
#include "sim/ResearchEvents.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/LatinNames.h"
#include "world/ResearchMng.h"

using namespace life_test;

namespace {

// Each test uses the game's own translation catalogue, and TearDown switches back to Japanese
// before the base fixture tears down, so a case that ends in English does not leave later tests
// speaking it.
class EnEventsTextTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        UseGameCatalogue();
    }
    void TearDown() override {
        BackToJapanese();
        LifeTest::TearDown();
    }

    // A person of the Japanese naming group with names the Latin lists hold.
    static Character& Named(std::unique_ptr<CharacterClass> role, int sex, const char* family, const char* given,
                            int region = kRegionSouth) {
        // The names must be set before BuildFullName, which builds the full name from them; naming
        // group 0 is the group whose names the Latin lists are expected to hold.
        Character& c = Add(std::move(role), region);
        c.sex = sex;
        c.namingGroup = 0;
        c.familyName = family;
        c.givenName = given;
        c.BuildFullName();
        // Every knowledge entry is set to 100.
        c.knowledge.fill(100);
        return c;
    }
    // A male politician with the governor post in the default south area, aged 65, which the
    // retirement case below depends on.
    static Character& Governor() {
        auto role = std::make_unique<::Politician>();
        role->post = kPostGovernor;
        Character& g = Named(std::move(role), kSexMale, "佐藤", "一郎");
        g.age = 65;
        return g;
    }
    // Returns only the first described line, or an empty string when the event describes nothing,
    // so a missing description fails the comparison rather than reading past an empty vector.
    static std::string Described(Event& e) {
        std::vector<DescribeLine> lines;
        e.describe(lines);
        return lines.empty() ? "" : lines.front().text;
    }
    // Returns the newest message, or an empty string when there are none.
    static std::string LastMessage() {
        const auto& messages = EventMng::Get().messages;
        return messages.empty() ? "" : messages.back().text;
    }
};

TEST_F(EnEventsTextTest, ComposedSentencesComeOutWholeInEitherLanguage) {
    struct Case {
        const char* name;
        // A lambda rather than a value, so each language run builds its own world after the game
        // is reset.
        std::function<std::string()> text;  // builds the world it needs, runs, returns what is shown
        std::string japanese;
        std::string english;
    };
    const std::vector<Case> cases = {
        {"an order naming a person",
         [] {
             MeetingEvent meeting;
             meeting.setCharacter(&Named(std::make_unique<::Politician>(), kSexMale, "佐藤", "一郎"));
             return Described(meeting);
         },
         "佐藤 一郎と会談し、人物の情報を集めます", "Meet Satō Ichirō and learn about them"},
        {"an answer's marriage",
         [] {
             MarryEvent marry;
             marry.setCharacter(&Named(std::make_unique<::Politician>(), kSexFemale, "鈴木", "花子"));
             return Described(marry);
         },
         "鈴木 花子と結婚します", "Marry Suzuki Hanako"},
        {"an answer's elopement",
         [] {
             ElopementEnding elope;
             elope.setCharacter(&Named(std::make_unique<::Politician>(), kSexFemale, "鈴木", "花子"));
             return Described(elope);
         },
         "鈴木 花子と駆け落ちします", "Elope with Suzuki Hanako"},
        {"the lady the court speaks of",
         [] {
             return court::AboutHer(Tr("提案"), &Named(std::make_unique<::Politician>(), kSexFemale, "鈴木", "花子"));
         },
         "提案\n（お相手：鈴木 花子）", "Proposal\n(The lady: Suzuki Hanako)"},
        {"a change of camp: area, post and camp",
         [] {
             ChangeThinkingEvent change;
             change.setCharacter(&Governor());
             change.setIdeology(kIdeologyExtermination);
             change.fire();
             // The report body and the short message are joined with " / " so one comparison
             // checks both texts.
             return LastReport().body + " / " + LastMessage();
         },
         "南部地方の総督が、絶滅主義者になりました。 / 総督が絶滅主義者になりました",
         "The Governor of the South has turned Exterminationist. / The Governor has turned Exterminationist"},
        {"a retirement of old age",
         [] {
             CharacterDeadEvent dead;
             dead.setCharacter(&Governor());
             dead.fire();
             return LastReport().body + " / " + LastMessage();
         },
         "南部地方の総督が引退しました。 / 総督が引退しました",
         "The Governor of the South has retired. / The Governor has retired"},
        {"a doctrine left by its researcher, with the progress kept",
         [] {
             Character& r = Named(std::make_unique<::Politician>(), kSexMale, "佐藤", "一郎");
             // A retired researcher makes the doctrine event stop the research; the progress of
             // 1234.5 is expected to show as 1234, with the fraction dropped.
             r.SetTrait(kTraitRetired);
             ResearchMng& mng = ResearchMng::Get();
             mng.doctrine = 1;
             mng.researcher = &r;
             mng.progress[1] = 1234.5;
             ResearchEventDoctrine().fire();
             return LastReport().body;
         },
         "研究者が去ったため、戦列戦闘の研究は中断されました。進んだ研究（1234/20000）は残ります。",
         "With its researcher gone, research of Line Tactics has stopped. The progress made (1234/20000) is kept."},
        {"the child's title inside a sentence, and a daughter's",
         [] {
             // The child goes into the world's children list and is tied to the marshal as a
             // three-year-old daughter, so the proposal is expected to speak of a daughter.
             Character& k = Add(std::make_unique<MarshalChild>(), kRegionCapital, &WorldState::Get().children);
             k.sex = kSexFemale;
             k.age = 3;
             MarshalState::Get().relations.push_back(Tie{k.id, kTieMarshalChild, 3});
             // The fixed seed pins the draws RunChildUpbringing makes, so both language runs queue
             // the same proposal.
             Seed(SeedFor({{1, 0}, {9, 1}}));
             RunChildUpbringing(k);
             const auto& pending = Choices::Pending();
             // An empty string when no choice was queued makes a missing proposal fail the
             // comparison.
             return pending.empty() ? std::string() : pending.back()->title + " / " + pending.back()->body;
         },
         "提案 / ご息女は食いしん坊のようですな。", "Proposal / Your daughter seems to be quite the glutton."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto language : {platform::Language::Japanese, platform::Language::English}) {
            // Every case runs once per language on a fresh game, with pending choices cleared, so
            // back() is always the choice this run queued.
            StartFreshGame();
            Choices::Pending().clear();
            Speak(language);
            const std::string shown = c.text();
            if (language == platform::Language::Japanese) {
                EXPECT_EQ(shown, c.japanese);
            } else {
                EXPECT_EQ(shown, c.english);
                // Besides the exact text, the English must contain no Japanese characters at all.
                EXPECT_FALSE(HasJapanese(shown)) << shown;
            }
        }
    }
}

}  // namespace
