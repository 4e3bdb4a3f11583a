// The Marshal's everyday orders given the way a player gives them: a click
// on an office portrait of the main screen, a click on a menu entry, and the
// world changed on the next frames.
#include <gtest/gtest.h>

#include <string>

#include "GameDriver.h"
#include "ui/SceneMng.h"
#include "ui/CommandOrderObj.h"
#include "ui/PopUps.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"
#include "world/WorldRecords.h"

namespace {

class MarshalOrdersPlayTest : public ui_test::GameDriverTest {
protected:
    // Opens the office's menu by its portrait and picks the entry; false
    // when the menu has no such entry.
    bool Order(int portraitX, int portraitY, const std::string& entryLabel) {
        Click(portraitX, portraitY);
        SelectOrderWindow& menu = SelectOrderWindow::Get();
        for (const auto& o : menu.objects) {
            auto* entry = dynamic_cast<CommandOrderObj*>(o.get());
            if (!entry || entry->label != entryLabel) continue;
            Click(static_cast<int>(menu.x + entry->x + 2), static_cast<int>(menu.y + entry->y + entry->height / 2));
            Step(2);  // the chosen commands fire on the next frame
            return true;
        }
        RightClick(portraitX, portraitY);  // dismiss the menu
        return false;
    }
};

TEST_F(MarshalOrdersPlayTest, RateFormingAppointmentPraiseAndBlameTakeEffect) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    MarshalState& marshal = MarshalState::Get();
    marshal.influence = 500;
    RegionOrgan& east = EastArea();

    const double rate = FinanceState::Get().militaryRate;
    ASSERT_TRUE(Order(430, 130, "軍事費率の引き上げを要求する"));  // the prime minister
    EXPECT_GT(FinanceState::Get().militaryRate, rate);

    ASSERT_TRUE(Order(630, 290, "歩兵連隊の編成を命じる"));  // the East area commander
    EXPECT_TRUE(east.newRegimentPending);

    Character* governor = east.governor;
    const int before = governor->friendlinessBase;
    ASSERT_TRUE(Order(630, 210, "賞賛する"));
    EXPECT_GT(governor->friendlinessBase, before);
    const int praised = governor->friendlinessBase;
    ASSERT_TRUE(Order(630, 210, "非難する"));
    EXPECT_LT(governor->friendlinessBase, praised);

    Character* front = east.frontCommander;
    ASSERT_TRUE(Order(630, 370, "方面司令官に任命する"));
    EXPECT_EQ(east.areaCommander, front);
    EXPECT_NE(east.frontCommander, front) << "the vacated front command is filled";

    EXPECT_LT(marshal.influence, 500);
    EXPECT_GE(marshal.influence, 0);
}

}  // namespace
