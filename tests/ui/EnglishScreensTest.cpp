// The screens in English: the sentences they build from parts come out whole
// in either language, and the pages drawn with them fit their windows.
#include <gtest/gtest.h>

#include "support/English.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "HelpPageFit.h"
#include "platform/Translate.h"
#include "screens/BudgetWindow.h"
#include "screens/FigureNotes.h"
#include "screens/HelpWindow.h"
#include "screens/MainScreen.h"
#include "screens/OpenEffects.h"
#include "screens/OrderMenus.h"
#include "screens/RegimentListWindow.h"
#include "screens/StatePages.h"
#include "screens/WarHistoryWindow.h"
#include "ui/PopUps.h"
#include "ui/SceneMng.h"
#include "ui/Widgets.h"
#include "ui/WidgetsBudget.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsText.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// Switches the lookups to English for one test and back to Japanese after.
class EnglishScope {
public:
    EnglishScope() {
        UseGameCatalogue();
        std::string error;
        ok = platform::SetLanguage(platform::Language::English, error);
        EXPECT_TRUE(ok) << error;
    }
    ~EnglishScope() { BackToJapanese(); }
    bool ok = false;
};

std::unique_ptr<Regiment> EnScreensRegiment(const std::string& name) {
    auto r = std::make_unique<Regiment>(9000);
    r->name = name;
    return r;
}

// Each composed text of the screens, in Japanese as it always read and in
// English as one sentence with its parts in place.
TEST(EnglishScreensTextTest, ComposedTextsReadWholeInBothLanguages) {
    struct Case {
        const char* what;
        std::function<std::string()> text;
        const char* japanese;
        const char* english;
    };
    const std::vector<Case> cases = {
        {"a kingdom regiment", [] { return EnScreensRegiment("第3歩兵連隊")->ShownName(); }, "第3歩兵連隊",
         "Infantry Regiment No. 3"},
        {"a two-digit number", [] { return EnScreensRegiment("第12召喚連隊")->ShownName(); }, "第12召喚連隊",
         "Summoned Regiment No. 12"},
        {"a demon regiment", [] { return EnScreensRegiment("魔獣騎兵団")->ShownName(); }, "魔獣騎兵団",
         "Beast Riders"},
        // Not a name SetClass gives: shown as it stands rather than garbled.
        {"a name of another form", [] { return EnScreensRegiment("第連隊")->ShownName(); }, "第連隊", "第連隊"},
        {"days left", [] { return TimeLeftText(1000, 100); }, "あと約10日", "~10 days"},
        {"one day left", [] { return TimeLeftText(100, 100); }, "あと約1日", "~1 day"},
        {"months left", [] { return TimeLeftText(6000, 100); }, "あと約2か月", "~2 months"},
        {"years left", [] { return TimeLeftText(72000, 100); }, "あと約2年", "~2 years"},
        {"a rate", [] { return LabelRate(Tr("外交関係"), 52.4, 3, 0); }, "外交関係  52％", "Relations  52%"},
        {"a level's value",
         [] {
             const std::vector<std::string> lines = TechnologyLevelTooltip(0, 1);
             return lines.empty() ? std::string() : lines.front();
         },
         "白兵攻撃力：2", "Melee attack: 2"},
        {"a doctrine's prerequisites",
         [] {
             const std::vector<std::string> lines = DoctrineTooltip(6);
             return lines.empty() ? std::string() : lines.back();
         },
         "前提戦術：戦列戦闘　騎兵突撃", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text(), c.japanese) << c.what;

    EnglishScope english;
    ASSERT_TRUE(english.ok);
    for (const Case& c : cases) {
        const std::string shown = c.text();
        if (c.english)
            EXPECT_EQ(shown, c.english) << c.what;
        else
            EXPECT_FALSE(HasJapanese(shown)) << c.what << ": " << shown;
    }
}

// A figure keeps its note when its label is shown in English, padded or not.
TEST(EnglishScreensTextTest, FiguresFindTheirNotesByTheEnglishLabel) {
    const std::string japanese = FigureNote("指揮統制");
    EnglishScope english;
    ASSERT_TRUE(english.ok);
    for (const char* key : {"指揮統制", "発展度", "諜報予算", "　　諜報予算", "配分合計", "外交関係"}) {
        const char* byKey = FigureNote(key);
        ASSERT_NE(byKey, nullptr) << key;
        EXPECT_FALSE(HasJapanese(byKey)) << key;
        const std::string label = Tr(key);
        EXPECT_EQ(FigureNote(label), std::string(byKey)) << label;
    }
    EXPECT_NE(FigureNote("指揮統制"), japanese);
}

class EnglishScreensPlayTest : public ui_test::GameDriverTest {
protected:
    // The texts of a window and of the rows of its list, if it has one.
    static std::vector<std::string> Texts(Window& w, double ww) {
        std::vector<std::string> texts;
        auto take = [&](const Window& from) {
            for (const auto& o : from.objects) {
                if (const auto* shown = dynamic_cast<const ShowStringObj*>(o.get()))
                    texts.push_back(shown->Shown(ww));
                else
                    texts.push_back(o->label);
                if (const auto* text = dynamic_cast<const LongStringObj*>(o.get()))
                    for (const auto& line : text->lines) texts.push_back(line->label);
            }
        };
        take(w);
        if (auto* page = dynamic_cast<HaveScrollWindow*>(&w))
            for (const auto& row : page->List().rows) take(*row);
        return texts;
    }
    // Fails on every text of the window that holds a Japanese character.
    static void ExpectEnglish(Window& w, const std::string& where) {
        for (const std::string& text : Texts(w, w.width))
            EXPECT_FALSE(HasJapanese(text)) << where << ": " << text;
    }
    template <class W>
    W* Find() {
        for (const auto& w : SceneMng::Get().windows)
            if (auto* found = dynamic_cast<W*>(w.get())) return found;
        return nullptr;
    }
};

// Every help page fits its window in English, as it does in Japanese, and
// its items keep their marks in the margin.
TEST_F(EnglishScreensPlayTest, EveryHelpPageFitsInEnglish) {
    EnglishScope english;
    ASSERT_TRUE(english.ok);
    StartNewGame();
    OpenHelpWindowEffect().Execute();
    Step();
    HelpWindow* help = Find<HelpWindow>();
    ASSERT_NE(help, nullptr);
    for (int page = 0; page < static_cast<int>(HelpPages().size()); ++page) {
        help->ShowPage(page);
        Step();
        Screenshot("screen_help_en_" + std::to_string(page + 1) + ".png");
        ExpectEnglish(*help, "help page " + std::to_string(page + 1));
        ExpectHelpPageFits(*help, page);
    }
}

// The budget, the regiment list and the course of the war hold no Japanese
// text in English, and their labels stay clear of the widgets beside them.
TEST_F(EnglishScreensPlayTest, TheListWindowsReadInEnglish) {
    EnglishScope english;
    ASSERT_TRUE(english.ok);
    StartNewGame();
    Tap(platform::kKeyEscape);

    OpenDistributeBudgetWindowEffect().Execute();
    Step();
    auto* budget = Find<DistributeBudgetWindow>();
    ASSERT_NE(budget, nullptr);
    Screenshot("screen_budget_en.png");
    ExpectEnglish(*budget, "budget");
    // Each share's label ends left of its arrow button.
    for (const auto& o : budget->objects) {
        const auto* share = dynamic_cast<const ShowBudgetRateObj*>(o.get());
        if (!share) continue;
        for (const auto& button : budget->objects)
            if (dynamic_cast<const LeftTriangleButtonObj*>(button.get()) && button->y == share->y) {
                EXPECT_LE(share->x + platform::GetTextWidth(share->Shown(budget->width), share->font), button->x)
                    << "runs into the share's arrow: " << share->label;
            }
    }
    SceneMng::Get().CloseWindow(budget);
    Step();

    OpenRegimentListWindowEffect().Execute();
    Step();
    auto* list = Find<RegimentListWindow>();
    ASSERT_NE(list, nullptr);
    Screenshot("screen_regiments_en.png");
    ExpectEnglish(*list, "regiment list");
    SceneMng::Get().CloseWindow(list);
    Step();

    OpenWarHistoryWindowEffect().Execute();
    Step();
    auto* history = Find<WarHistoryWindow>();
    ASSERT_NE(history, nullptr);
    for (int tab = 0; tab < kHistoryTabCount; ++tab) {
        history->ShowTab(tab);
        Step();
        ExpectEnglish(*history, "war history tab " + std::to_string(tab + 1));
        for (const auto& o : history->objects) {
            const auto* text = dynamic_cast<const ShowStringObj*>(o.get());
            if (!text) continue;
            EXPECT_LE(text->x + platform::GetTextWidth(text->Shown(history->width), text->font), history->width - 10)
                << "tab " << tab + 1 << ": " << text->label;
        }
    }
}

// The figures of an area's page and of a regiment's page read in English
// and end before the page's list begins.
TEST_F(EnglishScreensPlayTest, PageFiguresStayLeftOfTheList) {
    EnglishScope english;
    ASSERT_TRUE(english.ok);
    StartNewGame();
    Tap(platform::kKeyEscape);
    // The longest tactics and stance a page can show.
    EastArea().doctrine = 3;  // 浸透戦術
    OpenAreaStatePage(&EastArea());
    Step();
    OpenRegimentStateEffect(EastArea().regiments.front().get()).Execute();
    Step();
    int pages = 0;
    for (const auto& w : SceneMng::Get().windows) {
        auto* page = dynamic_cast<HaveScrollWindow*>(w.get());
        if (!page || (!dynamic_cast<SomeRegionStateWindow*>(page) && !dynamic_cast<RegimentStateWindow*>(page)))
            continue;
        ++pages;
        for (const auto& o : page->objects) {
            const auto* text = dynamic_cast<const ShowStringObj*>(o.get());
            if (!text || text->y < 25) continue;  // the title above the list
            const std::string shown = text->Shown(page->width);
            EXPECT_FALSE(HasJapanese(shown)) << page->ClassName() << ": " << shown;
            EXPECT_LE(page->x + text->x + platform::GetTextWidth(shown, text->font), page->List().x)
                << page->ClassName() << ": " << shown;
        }
    }
    EXPECT_EQ(pages, 2);
}

// A person's page keeps its values, its traits and an officer's regiment
// inside the page in English, and no two of a row overlap.
TEST_F(EnglishScreensPlayTest, APersonsPageFitsItsWidth) {
    EnglishScope english;
    ASSERT_TRUE(english.ok);
    StartNewGame();
    Tap(platform::kKeyEscape);
    Character* officer = nullptr;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->RoleKind() == kRoleMilitary && c->AssignedRegiment()) officer = c.get();
    ASSERT_NE(officer, nullptr);
    for (int& known : officer->knowledge) known = 100;
    officer->assets = 123456;
    officer->AssignedRegiment()->name = "第12召喚連隊";  // the longest name in English
    CharacterStateWindowControler::OpenPage(officer);
    Step();
    Screenshot("screen_person_en.png");
    const CharacterStateWindowControler* pages = CharacterStateWindowControler::Find();
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(pages->current, nullptr);
    const Window& page = *pages->current;
    struct Span {
        double y, left, right;
        std::string text;
    };
    std::vector<Span> spans;
    for (const auto& o : page.objects) {
        const auto* text = dynamic_cast<const ShowStringObj*>(o.get());
        if (!text || text->y < 100) continue;  // the title, rank and name above
        const std::string shown = text->Shown(page.width);
        spans.push_back({text->y, text->x, text->x + platform::GetTextWidth(shown, text->font), shown});
        EXPECT_LE(spans.back().right, page.width - 5) << shown;
    }
    EXPECT_GT(spans.size(), 30u);
    for (const Span& a : spans)
        for (const Span& b : spans) {
            if (&a == &b || a.y != b.y || a.left >= b.left) continue;
            EXPECT_LT(a.right, b.left) << a.text << " / " << b.text;
        }
}

// The order menus of a regiment and of an area's commanders offer their
// orders in English.
TEST_F(EnglishScreensPlayTest, OrderMenusReadInEnglish) {
    EnglishScope english;
    ASSERT_TRUE(english.ok);
    StartNewGame();
    Tap(platform::kKeyEscape);
    RegionOrgan& east = EastArea();
    ASSERT_FALSE(east.regiments.empty());

    SelectOrderWindow& menu = SelectOrderWindow::Get();
    std::vector<std::unique_ptr<OpenOrderWindowEffect>> opens;
    opens.push_back(MakeRegimentOrderAction(east.regiments.front().get(), &east, nullptr));
    opens.push_back(MakeOfficeOrderAction(kOfficeAreaCommander, &east, nullptr));
    opens.push_back(MakeOfficeOrderAction(kOfficeFrontCommander, &east, nullptr));
    opens.push_back(MakeOfficeOrderAction(kOfficeKing, nullptr, nullptr));
    opens.push_back(MakeOfficeOrderAction(kOfficePrimeMinister, nullptr, nullptr));
    for (size_t i = 0; i < opens.size(); ++i) {
        ASSERT_NE(opens[i], nullptr) << i;
        opens[i]->Execute();
        Step();
        ASSERT_FALSE(menu.objects.empty()) << "menu " << i;
        ExpectEnglish(menu, "order menu " + std::to_string(i));
        menu.Close();
        Step();
    }
}

}  // namespace
