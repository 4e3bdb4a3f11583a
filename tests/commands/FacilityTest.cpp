/*
 * Drives the facility commands through the event manager and checks the states they leave in
 * FacilityState. Founding the academy sets its state to 1 on the frame the command fires, and to 2
 * on day d + 1081. The state commands move finished facilities between 2 and 3 on the next frame.
 * The tests end by reading the prices of two commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandFixture.h"
#include "sim/FacilityCommands.h"
#include "sim/FacilityEvents.h"
#include "sim/Reports.h"
#include "world/WorldRecords.h"

using namespace command_test;

namespace {

TEST_F(CommandTest, AFacilityFoundedOnDayDOpensOnDayDPlus1081) {
    WorldState::Get().running = true;
    Days(5);
    const std::uint32_t founded = WorldState::Get().day;
    Register<EstablishMilitaryAcademy>([](EstablishMilitaryAcademy&) {});
    Frames(1);
    FacilityState& facilities = FacilityState::Get();
    EXPECT_EQ(facilities.academy, 1);
    EXPECT_EQ(LastReport().title, "重要");
    EXPECT_EQ(LastReport().body, kAcademyFoundedText);

    while (WorldState::Get().day < founded + 1080) Frames(1);
    EXPECT_EQ(facilities.academy, 1) << "still being built on day d + 1080";
    while (WorldState::Get().day < founded + 1082) Frames(1);
    EXPECT_EQ(facilities.academy, 2);
    EXPECT_EQ(MessageDays("士官学校が完成しました"), std::vector<std::uint32_t>{founded + 1081});
    EXPECT_EQ(MessageDays("士官学校の創設に着手しました"), std::vector<std::uint32_t>{founded});
    EXPECT_EQ(LastReport().body, kAcademyCompletedText);
}

TEST_F(CommandTest, FinishedFacilitiesCloseAndReopenOnTheNextFrame) {
    FacilityState& facilities = FacilityState::Get();
    facilities.academy = facilities.temple = 2;
    struct Case {
        int state;
        int academy, temple;
    };
    // The first pass closes both facilities (3). The second reopens them (2). Each pass takes
    // effect after a single frame.
    for (const Case& k : {Case{3, 3, 3}, Case{2, 2, 2}}) {
        Register<ChangeMilitaryAcademyState>([&](ChangeMilitaryAcademyState& c) { c.setFacilityState(k.state); });
        Register<ChangeHugeTempleState>([&](ChangeHugeTempleState& c) { c.setFacilityState(k.state); });
        Frames(1);
        EXPECT_EQ(facilities.academy, k.academy);
        EXPECT_EQ(facilities.temple, k.temple);
    }
    EXPECT_EQ(ChangeMilitaryAcademyState().cost(), 50);
    EXPECT_EQ(EstablishHugeTemple().cost(), 1200);
}

}  // namespace
