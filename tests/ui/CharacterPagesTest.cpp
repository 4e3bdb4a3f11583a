/*
 * Tests of the character state pages, which OpenCharacterStateEffect opens. A single
 * CharacterStateWindowControler holds one page and tab per person. The fixture makes ten named
 * characters and looks up the controller through Find. The tests cover duplicates, the nine-page
 * limit, office slots, and closing by right click or the close button. Closing goes through
 * SceneMng's windowToClose and takes effect only in a later UpdateWindows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/SceneMng.h"
#include "screens/OpenEffects.h"
#include "screens/StatePages.h"
#include "world/Character.h"

namespace {

class CharacterPagesTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Ten people give one more than the nine pages the controller accepts.
        for (int i = 0; i < 10; ++i) {
            people.push_back(std::make_unique<Character>(100 + i));
            people.back()->fullName = "人物" + std::to_string(i);
        }
    }
    void TearDown() override {
        UiTest::TearDown();  // destroys the pages before the people go
        people.clear();
    }
    static void Open(Character* c) {
        OpenCharacterStateEffect open;
        open.character = c;
        open.Execute();
    }
    static CharacterStateWindowControler& Controller() {
        CharacterStateWindowControler* c = CharacterStateWindowControler::Find();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    std::vector<std::unique_ptr<Character>> people;
};

TEST_F(CharacterPagesTest, SamePersonGivesOnePageAndATenthIsRefused) {
    SceneMng& scenes = SceneMng::Get();
    Open(people[0].get());
    Open(people[1].get());
    Open(people[0].get());
    // Opening a person who already has a page adds nothing and makes that page current again.
    ASSERT_EQ(scenes.CountWindows("CharacterStateWindowControler"), 1);
    EXPECT_EQ(Controller().pages.size(), 2u);
    EXPECT_EQ(Controller().current->character, people[0].get());

    for (int i = 2; i < 10; ++i) Open(people[static_cast<size_t>(i)].get());
    // Of the ten people opened, the first nine get pages and the tenth is refused, so the ninth
    // stays current. Each page counts as a sub-window, while the controller is the only entry in
    // windows.
    EXPECT_EQ(Controller().pages.size(), 9u);
    EXPECT_EQ(Controller().current->character, people[8].get());
    EXPECT_EQ(scenes.openSubWindows, 9);
    EXPECT_EQ(scenes.windows.size(), 1u);
}

TEST_F(CharacterPagesTest, OfficeSlotOpensWhoeverHoldsTheOfficeNow) {
    Character* office = nullptr;
    OpenCharacterStateEffect open;
    open.officeSlot = &office;
    open.Execute();  // a vacant office opens nothing
    EXPECT_EQ(CharacterStateWindowControler::Find(), nullptr);

    // With both an office holder and a character set, both open, and the office holder's page
    // comes first.
    office = people[3].get();
    open.character = people[4].get();
    open.Execute();
    ASSERT_EQ(Controller().pages.size(), 2u);
    EXPECT_EQ(Controller().pages[0].window->character, people[3].get());
    EXPECT_EQ(Controller().pages[1].window->character, people[4].get());
}

TEST_F(CharacterPagesTest, RightClickAwayClosesTheCurrentPageThenTheController) {
    SceneMng& scenes = SceneMng::Get();
    for (int i = 0; i < 3; ++i) Open(people[static_cast<size_t>(i)].get());
    // A tab's right click makes its page current.
    Controller().pages[0].tab->OnRightClick();
    EXPECT_EQ(Controller().current->character, people[0].get());

    ui_test::UiTest::MouseAt(400, 400);  // over the page, away from every widget
    // One frame of a right click: dispatch, end of frame, then the update that lets the controller
    // drop the closed page.
    auto rightClick = [&] {
        Input().mouseEvent = kMouseRightClick;
        scenes.DispatchInput();
        scenes.EndOfFrame();
        scenes.UpdateWindows();  // the controller lets closed pages go in the next frame's update
    };
    rightClick();
    ASSERT_EQ(Controller().pages.size(), 2u);
    // Closing the current page makes the last page in the list current, not a neighbour of the
    // closed one.
    EXPECT_EQ(Controller().current->character, people[2].get());  // the last page of the list
    EXPECT_EQ(scenes.openSubWindows, 2);

    rightClick();
    ASSERT_EQ(Controller().pages.size(), 1u);
    rightClick();
    // Closing the last page also closes the controller and clears the hover, so nothing points
    // into destroyed widgets.
    EXPECT_EQ(CharacterStateWindowControler::Find(), nullptr);
    EXPECT_TRUE(scenes.windows.empty());
    EXPECT_EQ(scenes.openSubWindows, 0);
    EXPECT_EQ(scenes.hoveredObject, nullptr);
}

TEST_F(CharacterPagesTest, PageClosedThroughTheSceneManagerIsHandedToTheController) {
    SceneMng& scenes = SceneMng::Get();
    Open(people[0].get());
    Open(people[1].get());
    CharacterStateWindow* page = Controller().pages[1].window.get();
    scenes.hoveredObject = nullptr;
    page->OnRightClick();  // stores itself as the window to close
    ASSERT_EQ(scenes.windowToClose, page);
    scenes.EndOfFrame();
    // Neither EndOfFrame nor DrawWindows removes the page. Only UpdateWindows does, and then the
    // remaining page becomes current.
    EXPECT_EQ(Controller().pages.size(), 2u);  // still there until the next frame's update
    scenes.DrawWindows();
    EXPECT_EQ(Controller().pages.size(), 2u) << "drawing only paints";
    scenes.UpdateWindows();
    ASSERT_EQ(Controller().pages.size(), 1u);
    EXPECT_EQ(Controller().current->character, people[0].get());

    // The close button closes the controller and every page with it.
    Object* closeButton = Controller().objects.front().get();
    // Unlike a single page, the controller is gone after EndOfFrame alone, with no UpdateWindows
    // needed.
    closeButton->OnLeftClick();
    scenes.EndOfFrame();
    EXPECT_EQ(CharacterStateWindowControler::Find(), nullptr);
    EXPECT_EQ(scenes.openSubWindows, 0);
}

}  // namespace
