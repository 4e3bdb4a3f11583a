/*
 * Tests the scrolling list used by the state pages, and the pages themselves inside a running
 * game. ScrollListTest builds a ScrollWindowClass by hand, lays it out, and drives the wheel and
 * hovering directly. StatePagesPlayTest starts a game, closes the opening report with Escape and
 * opens the East area page with a right click. It then reads widgets from the page's List() rows.
 * Tests change world state (influence, knowledge, traits, ties) and follow each change with
 * RequestRefresh and Step so the pages are rebuilt before they are inspected. The helpers HasNote
 * and ShowsAFigure judge the tooltips of figure widgets across all open windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "UiTestSupport.h"
#include "ui/SceneMng.h"
#include "sim/RegimentCommands.h"
#include "ui/CommandOrderObj.h"
#include "screens/OpenEffects.h"
#include "ui/PopUps.h"
#include "screens/StatePages.h"
#include "ui/HoverEffects.h"
#include "ui/RefusalNotice.h"
#include "ui/Widgets.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsText.h"
#include "screens/FigureNotes.h"
#include "screens/MainWindows.h"
#include "screens/BudgetWindow.h"
#include "screens/RegimentListWindow.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/NewWorld.h"
#include "world/Ties.h"
#include "world/RegionOrgan.h"
#include "world/WorldRecords.h"

namespace {

// ---- the list machinery ----------------------------------------------------------------

class ScrollListTest : public ui_test::UiTest {
protected:
    // A list at (0, 100) whose band holds exactly five rows of 50.
    static std::unique_ptr<ScrollWindowClass> ListOf(int rowCount) {
        auto list = std::make_unique<ScrollWindowClass>();
        list->x = 0;
        list->y = 100;
        list->width = 400;
        // Five rows and the four gaps between them, so the band ends at the bottom of the fifth
        // row. The positions below use a row pitch of 55.
        list->height = 5 * SeparateWindow::kHeight + 4 * ScrollWindowClass::kRowGap;
        for (int i = 0; i < rowCount; ++i) {
            auto entry = std::make_unique<ClickableStringObj>();
            entry->label = "row " + std::to_string(i);
            entry->width = 100;
            entry->height = 14;
            list->AddRow().AddObject(std::move(entry));
        }
        // LayOut places the rows. Before it the rows' positions are not set.
        list->LayOut();
        return list;
    }
};

TEST_F(ScrollListTest, WheelStopsWithTheLastRowInViewAndRowsOutsideTheBandTakeNoMouse) {
    auto list = ListOf(10);
    // The sixth row starts below the band: not hovered.
    MouseAt(5, 100 + 5 * 55 + 5);
    EXPECT_EQ(list->FindHovered(), nullptr);

    // Twenty steps down stop at 10 rows less 5 visible = 5.
    for (int i = 0; i < 20; ++i) list->OnWheelDown();
    EXPECT_EQ(list->offset, 5);
    // The first row went above the list: out of sight, out of reach.
    EXPECT_EQ(list->rows[0]->y, -1);
    MouseAt(5, 5);
    EXPECT_EQ(list->FindHovered(), nullptr);
    // After the scroll, the top slot holds row 5 and the fifth slot (y = 325) holds row 9.
    MouseAt(5, 105);
    ASSERT_NE(list->FindHovered(), nullptr);
    EXPECT_EQ(list->FindHovered()->label, "row 5");
    MouseAt(5, 100 + 4 * 55 + 5);
    ASSERT_NE(list->FindHovered(), nullptr);
    EXPECT_EQ(list->FindHovered()->label, "row 9");

    for (int i = 0; i < 20; ++i) list->OnWheelUp();
    EXPECT_EQ(list->offset, 0);

    auto shortList = ListOf(3);
    // Three rows fit in the band, so the wheel does not move it and row 0 stays at the list's top.
    shortList->OnWheelDown();
    EXPECT_EQ(shortList->offset, 0);
    EXPECT_EQ(shortList->rows[0]->y, 100);
}

TEST_F(ScrollListTest, TheWheelOverAPersonPageGoesToItsList) {
    Character person(500);
    person.fullName = "人物";
    OpenCharacterStateEffect open;
    open.character = &person;
    // The page is opened through its effect, and Find then locates the controller it created.
    open.Execute();
    CharacterStateWindowControler* controller = CharacterStateWindowControler::Find();
    ASSERT_NE(controller, nullptr);
    ScrollWindowClass& list = controller->current->List();

    MouseAt(static_cast<int>(list.x + 10), static_cast<int>(list.y + 10));
    Input().mouseEvent = kMouseWheelBackward;
    // The controller hands the hit to the list only for a wheel event. For any other event it
    // takes the hit itself.
    EXPECT_EQ(controller->HitTest(), &list);
    Input().mouseEvent = kMouseNothing;
    EXPECT_EQ(controller->HitTest(), controller);
    // Without the game driver nothing else clears the windows, so the test destroys them itself.
    SceneMng::Get().DestroyAllWindows();
}

// ---- the pages in a game --------------------------------------------------------------

class StatePagesPlayTest : public ui_test::GameDriverTest {
protected:
    void OpenEastPage() {
        StartNewGame();
        Tap(platform::kKeyEscape);
        // A right click in an empty spot of the East window opens its area page. The loop keeps
        // the last matching window.
        RightClick(780, 420);  // between the East window's widgets
        page_ = nullptr;
        for (const auto& w : SceneMng::Get().windows)
            if (auto* p = dynamic_cast<SomeRegionStateWindow*>(w.get())) page_ = p;
        ASSERT_NE(page_, nullptr);
        ASSERT_EQ(page_->area, &EastArea());
    }
    // The people shown by portraits in the page's list.
    std::vector<const Character*> ListedPeople() const {
        // A non-null characterPointer marks a portrait widget.
        std::vector<const Character*> people;
        for (const auto& row : page_->List().rows)
            for (const auto& o : row->objects)
                if (o->characterPointer) people.push_back(o->characterPointer);
        return people;
    }
    // A widget of the list by its label, and where to click it.
    std::pair<SeparateWindow*, Object*> ListWidget(const std::string& label) const {
        // Returns the first widget with that label, or a pair of nulls when none matches.
        for (const auto& row : page_->List().rows)
            for (const auto& o : row->objects)
                if (o->label == label) return {row.get(), o.get()};
        return {nullptr, nullptr};
    }
    void ClickWidget(const Window& window, const Object& widget, int button = 1) {
        // Button 1 is a left click and 2 a right click. The (2, 5) offset lands inside the
        // widget's text.
        Click(static_cast<int>(window.x + widget.x + 2), static_cast<int>(window.y + widget.y + 5), button);
    }

    SomeRegionStateWindow* page_ = nullptr;
};

TEST_F(StatePagesPlayTest, ARegimentIsSentToAnotherAreaFromTheAreaPage) {
    OpenEastPage();
    SceneMng& scenes = SceneMng::Get();
    EXPECT_GT(scenes.openSubWindows, 0) << "the grid ignores the mouse meanwhile";

    ASSERT_FALSE(EastArea().regiments.empty());
    Regiment* regiment = EastArea().regiments.front().get();
    const auto [row, name] = ListWidget(regiment->name);
    ASSERT_NE(name, nullptr) << "the regiment is listed by name";

    // The influence is set to 100 so the order is affordable; the drop to 90 after the order shows
    // that it cost 10.
    MarshalState::Get().influence = 100;
    ClickWidget(*row, *name);
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    CommandOrderObj* move = nullptr;
    for (const auto& o : menu.objects)
        if (o->label == "西部地方へ移動する") move = dynamic_cast<CommandOrderObj*>(o.get());
    ASSERT_NE(move, nullptr) << "the regiment's order menu opened beside its name";

    ClickWidget(menu, *move);
    // Two frames let the order run before its effects are checked.
    Step(2);
    EXPECT_TRUE(regiment->advanceScheduled);
    EXPECT_DOUBLE_EQ(MarshalState::Get().influence, 90);
    bool queued = false;
    // Looks through the queued events for a MoveRegiment of this regiment.
    EventMng::Get().ForEach([&](const Event& e) {
        if (const auto* m = dynamic_cast<const MoveRegiment*>(&e)) queued = queued || m->regiment == regiment;
    });
    EXPECT_TRUE(queued);
    // The page was rebuilt for its area and still lists the regiment until
    // it marches off.
    EXPECT_EQ(scenes.CountWindows("SomeRegionStateWindow"), 1);
    EXPECT_NE(ListWidget(regiment->name).second, nullptr);

    // A right click on the name opens the regiment's page on top.
    const auto [row2, name2] = ListWidget(regiment->name);
    ClickWidget(*row2, *name2, 2);
    EXPECT_EQ(scenes.CountWindows("RegimentStateWindow"), 1);
}

TEST_F(StatePagesPlayTest, OnlyKnownActivePeopleAreListedAndARefreshRebuildsTheList) {
    OpenEastPage();
    Character* politician = nullptr;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->region == kRegionEast && c->RoleKind() == kRolePolitician) politician = c.get();
    ASSERT_NE(politician, nullptr);
    auto listed = [&] {
        const auto people = ListedPeople();
        return std::find(people.begin(), people.end(), politician) != people.end();
    };

    struct Case {
        int knowledge;
        bool dead;
        bool shown;
    };
    // Knowledge 99 hides the person and 100 shows them, unless they are dead. The dead trait is
    // set only in the last case, so it does not leak into the others.
    for (const Case& k : {Case{99, false, false}, Case{100, false, true}, Case{100, true, false}}) {
        politician->knowledge[0] = k.knowledge;
        if (k.dead) politician->SetTrait(kTraitDead);
        // RequestRefresh followed by a Step rebuilds the list for the new state.
        SceneMng::Get().RequestRefresh();
        Step();
        EXPECT_EQ(listed(), k.shown) << "knowledge " << k.knowledge << (k.dead ? ", dead" : "");
    }
}

TEST_F(StatePagesPlayTest, CentralPageOpensFromTheGovernmentWindowWithItsOffices) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    RightClick(590, 250);  // between the central government window's widgets
    SceneMng& scenes = SceneMng::Get();
    ASSERT_EQ(scenes.CountWindows("CenterStateWindow"), 1);
    Screenshot("screen_center_page.png");
    // A right click away from every widget closes it again.
    RightClick(680, 60);
    EXPECT_EQ(scenes.CountWindows("CenterStateWindow"), 0);
    EXPECT_EQ(scenes.openSubWindows, 0);
}

TEST_F(StatePagesPlayTest, TheFamilyPageSaysWhenThereIsNobodyAndShowsWifeAndChildren) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    // At the start of a game the family page shows its no-family text and an empty list.
    OpenFamilyListWindowEffect().Execute();
    FamilyStateWindow* page = nullptr;
    for (const auto& w : SceneMng::Get().windows)
        if (auto* p = dynamic_cast<FamilyStateWindow*>(w.get())) page = p;
    ASSERT_NE(page, nullptr);
    auto says = [&](const std::string& text) {
        return std::any_of(page->objects.begin(), page->objects.end(),
                           [&](const auto& o) { return o->label == text; });
    };
    EXPECT_TRUE(says(FamilyStateWindow::kNoFamilyText));
    EXPECT_TRUE(page->List().rows.empty());

    Character* wife = nullptr;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->sex == kSexFemale) wife = c.get();
    ASSERT_NE(wife, nullptr);
    // The spouse tie is added to the Marshal's relations by id.
    MarshalState::Get().relations.push_back(Tie{wife->id, kTieMarshalSpouse, 3});
    Character* child = CreateMarshalChildCharacter(*wife);
    SceneMng::Get().RequestRefresh();
    Step();
    EXPECT_FALSE(says(FamilyStateWindow::kNoFamilyText));
    EXPECT_TRUE(says("配偶者"));
    EXPECT_TRUE(says(wife->fullName)) << "the wife is named";
    // The wife is shown among the page's own objects, and the child takes the list's one row.
    ASSERT_EQ(page->List().rows.size(), 1u);
    const auto& childRow = page->List().rows[0]->objects;
    EXPECT_TRUE(std::any_of(childRow.begin(), childRow.end(), [&](const auto& o) { return o->label == child->fullName; }))
        << "the child is named";
    bool childShown = false;
    // The child's portrait opens the child's page.
    for (const auto& o : page->List().rows[0]->objects)
        for (const auto& action : o->rightActions)
            if (const auto* open = dynamic_cast<const OpenCharacterStateEffect*>(action.get()))
                childShown = childShown || open->character == child;
    EXPECT_TRUE(childShown);
}

}  // namespace

namespace {

// Whether a widget explains itself under the mouse with a text tooltip.
bool HasNote(const Object& o) {
    // A note needs a hoverable widget with a positive size and at least one text tooltip that has
    // lines.
    if (!o.hoverable || o.width <= 0 || o.height <= 0) return false;
    for (const auto& action : o.hoverActions)
        if (const auto* tip = dynamic_cast<const ShowPopUPWindowSelectString*>(action.get()); tip && !tip->lines.empty())
            return true;
    return false;
}

// The widgets that show a figure: a labelled value, a rate, a share.
bool ShowsAFigure(const Object& o) {
    // A widget counts as a figure only if it is one of these types. Any other widget is left out
    // of the check.
    return dynamic_cast<const ShowParameterObj*>(&o) || dynamic_cast<const ShowParameterPointerObj*>(&o) ||
           dynamic_cast<const ShowDoubleParameterPointerObj*>(&o) || dynamic_cast<const ShowParameterRateObj*>(&o) ||
           dynamic_cast<const ShowParameterPointerRateObj*>(&o) ||
           dynamic_cast<const ShowParameterPointerRate0Obj*>(&o) || dynamic_cast<const ShowGrowthRateObj*>(&o) ||
           dynamic_cast<const ShowBudgetObj*>(&o) || dynamic_cast<const ShowBudgetRateObj*>(&o) ||
           dynamic_cast<const ShowTotalBudgetRateObj*>(&o) || dynamic_cast<const ShowIntPointerObj*>(&o) ||
           dynamic_cast<const ShowTerritoryObj*>(&o) || dynamic_cast<const ShowTacticsCourseObj*>(&o) ||
           dynamic_cast<const ShowDoctrineObj*>(&o);
}

}  // namespace

// Every figure of the main screen, the pages, the budget window and the
// regiment list's column titles says what it means; a right click on one
// still closes its page.
TEST_F(StatePagesPlayTest, EveryFigureSaysWhatItMeans) {
    OpenEastPage();
    SceneMng& scenes = SceneMng::Get();
    // Opens a regiment page, the central page, the budget window and the regiment list on top of
    // the East page, then steps once so they are all laid out.
    OpenRegimentStateEffect(EastArea().regiments.front().get()).Execute();
    CenterStateWindow* center = nullptr;
    {
        auto page = std::make_unique<CenterStateWindow>();
        page->x = 100;
        page->y = 50;
        page->width = 600;
        page->height = 500;
        // The raw pointer is taken before ownership moves into the scene manager.
        center = page.get();
        scenes.AppendWindow(std::move(page));
        // Init runs only after the window has been appended.
        center->Init();
    }
    OpenDistributeBudgetWindowEffect().Execute();
    OpenRegimentListWindowEffect().Execute();
    Step();

    int figures = 0;
    auto check = [&](const Window& w, const char* where) {
        for (const auto& o : w.objects)
            if (ShowsAFigure(*o)) {
                ++figures;
                EXPECT_TRUE(HasNote(*o)) << where << ": " << o->label;
            }
    };
    for (const auto& w : scenes.windows) {
        // Each top-level window is checked, and for the main window also the named child windows.
        check(*w, w->ClassName());
        if (auto* main = dynamic_cast<OnGameMainWindow*>(w.get()))
            for (const char* child : {"InformationWindow", "EastAreaWindow", "CenterAreaWindow", "FairyKingdomWindow"})
                if (Window* c = main->Child(child)) check(*c, child);
        if (auto* list = dynamic_cast<RegimentListWindow*>(w.get())) {
            int headers = 0;
            for (const auto& row : list->rows)
                for (const auto& o : row->objects)
                    if (o->label == "指揮統制" || o->label == "戦略優位" || o->label == "損耗率" ||
                        o->label == "前回戦果" || o->label == "位置") {
                        ++headers;
                        EXPECT_TRUE(HasNote(*o)) << "regiment list column " << o->label;
                    }
            // Five column titles in each of three areas gives 15.
            EXPECT_EQ(headers, 15) << "five columns in each of three areas";
        }
    }
    // More than 40 figures shows that the walk actually reached the windows' widgets.
    EXPECT_GT(figures, 40);
    // Each label, written exactly as shown (leading spaces included), must have a note.
    for (const char* label : {"指揮統制", "戦略優位", "損耗率", "前回戦果", "発展度", "経済成長", "外交関係", "領有率",
                              "絶滅主義", "主戦主義", "穏健主義", "非戦主義", "戦術研究予算", "　　諜報予算"})
        EXPECT_NE(FigureNote(label), nullptr) << label;
}

// The area page counts the people it cannot list yet, names everyone under
// the portrait, and a left click on someone who takes no orders says so.
TEST_F(StatePagesPlayTest, TheAreaPageNamesItsPeopleAndCountsTheUnknown) {
    OpenEastPage();
    int unknown = 0;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->region == kRegionEast && c->RoleKind() == kRolePolitician) c->knowledge[0] = 100;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->region == kRegionEast && c->RoleKind() == kRoleMilitary && c->PostOf() == kPostNone) {
            // Every other East officer without a post gets knowledge 0. Here the counter only
            // alternates, and it is reset below.
            c->knowledge[0] = unknown % 2 == 0 ? 0 : c->knowledge[0];
            ++unknown;
        }
    unknown = 0;
    // Counts the East people who are still not listed, are neither dead nor retired, and hold one
    // of these five roles. This is the number the notice must show.
    for (const auto& c : WorldState::Get().kingdom)
        if (c->region == kRegionEast && !Listed(c.get()) && !c->HasTrait(kTraitDead) && !c->HasTrait(kTraitRetired) &&
            (c->RoleKind() == kRoleMilitary || c->RoleKind() == kRolePolitician || c->RoleKind() == kRoleScholar ||
             c->RoleKind() == kRoleMerchant || c->RoleKind() == kRoleTraveller))
            ++unknown;
    ASSERT_GT(unknown, 0);
    SceneMng::Get().RequestRefresh();
    Step();
    EXPECT_NE(ListWidget("ほかに知られていない人物が " + std::to_string(unknown) + " 人").second, nullptr);

    // Every portrait has its person's name below it, cut to the portrait's
    // width.
    int portraits = 0;
    for (const auto& row : page_->List().rows)
        for (const auto& o : row->objects)
            if (const Character* c = o->characterPointer) {
                ++portraits;
                // A name belongs to a portrait if it has the same x, sits more than 40 pixels
                // lower and is not empty, and its first three bytes begin the full name. Three
                // bytes are one character of Japanese text in UTF-8, which allows for the cut
                // name.
                const bool named = std::any_of(row->objects.begin(), row->objects.end(), [&](const auto& n) {
                    return n->y > o->y + 40 && n->x == o->x && !n->label.empty() &&
                           (c->fullName.rfind(n->label.substr(0, 3), 0) == 0);
                });
                EXPECT_TRUE(named) << c->fullName;
            }
    EXPECT_GT(portraits, 0);

    // A politician without office takes no orders: a left click says so
    // beside the list instead of doing nothing.
    for (const auto& row : page_->List().rows)
        for (const auto& o : row->objects)
            if (const Character* c = o->characterPointer;
                c && c->RoleKind() == kRolePolitician && c->PostOf() == kPostNone) {
                // A left click on the first politician without an office must show a visible
                // refusal notice in the same row. The test ends at that first one.
                o->OnLeftClick();
                const bool told = std::any_of(row->objects.begin(), row->objects.end(), [](const auto& n) {
                    return dynamic_cast<const RefusalNoticeObj*>(n.get()) && n->visible;
                });
                EXPECT_TRUE(told) << c->fullName;
                return;
            }
    // This is reached only when the page lists no politician without an office.
    ADD_FAILURE() << "no politician without office on the page";
}

// A page opened from the menu leaves nothing of the main screen hovered:
// with the mouse still on the menu entry above the page, the entry neither
// stays highlighted nor draws a tooltip over the page. 研究戦術 opens the
// research page like 予算配分.
TEST_F(StatePagesPlayTest, APageLeavesNothingBeneathItHovered) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    SceneMng& scenes = SceneMng::Get();
    // The mouse rests on the menu entry so it is hovered before the click.
    MoveTo(212, 47);  // 連隊リスト in the menu, just above the list's top edge
    Step();
    ASSERT_NE(scenes.hoveredObject, nullptr);
    Click(212, 47);
    ASSERT_EQ(scenes.CountWindows("RegimentListWindow"), 1);
    Step(2);
    // Two frames after the list opens, nothing stays hovered, although the mouse has not moved.
    EXPECT_EQ(scenes.hoveredObject, nullptr);
    RightClick(400, 300);
    Step();
    // A right click closes the list, bringing the count of open sub-windows back to zero.
    ASSERT_EQ(scenes.openSubWindows, 0);

    Click(230, 32);  // 研究戦術 なし
    EXPECT_EQ(scenes.CountWindows("DistributeBudgetWindow"), 1);
}
