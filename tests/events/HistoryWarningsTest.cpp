// The event log's warnings: an area's territory falling below 30 % (once a
// month at most, measured against the month's start) and a treasury a month
// in the red, then each whole year it stays there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/EventMng.h"
#include "sim/History.h"
#include "support/TestWorld.h"
#include "world/RegionOrgan.h"

namespace {

TEST(HistoryWarningsTest, AFallingFrontAndAnEmptyTreasuryAreToldInTheLog) {
    ResetGameState();
    WorldState& world = WorldState::Get();
    for (RegionOrgan* area : Areas()) area->territory = 5000;
    EastArea().territory = 4000;
    FinanceState::Get().treasury = 1000;
    History::Get().Begin();

    struct Day {
        std::uint32_t day;
        std::int32_t east;  // territory in hundredths of a percent
        double treasury;
        std::vector<std::string> told;
    };
    const std::string fall = "東部の領有率が30％を切りました";
    const Day days[] = {
        {1, 3100, 1000, {}},
        {2, 2990, 1000, {fall}},
        {3, 3010, 1000, {}},
        {4, 2900, 1000, {}},  // wavering about the mark: told once a month
        {30, 2900, 1000, {}},
        {32, 2800, 1000, {}},  // the month began below it
        {60, 3200, 1000, {}},
        {61, 2950, 1000, {fall}},
        {62, 2950, -1, {}},
        {91, 2950, -500, {}},
        {92, 2950, -500, {"国庫の赤字が1ヶ月続いています"}},
        {93, 2950, -500, {}},
        {122, 2950, -800, {}},  // not every month: the log keeps forty lines
        {421, 2950, -800, {}},
        {422, 2950, -800, {"国庫の赤字が1年続いています"}},
        {782, 2950, -800, {"国庫の赤字が2年続いています"}},
        {783, 2950, 10, {}},
        {784, 2950, -1, {}},
        {813, 2950, -1, {}},
        {814, 2950, -1, {"国庫の赤字が1ヶ月続いています"}},
    };
    size_t seen = EventMng::Get().messages.size();
    for (const Day& d : days) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        world.day = d.day;
        EastArea().territory = d.east;
        FinanceState::Get().treasury = d.treasury;
        History::Get().NewDay();
        std::vector<std::string> told;
        const auto& messages = EventMng::Get().messages;
        for (size_t i = seen; i < messages.size(); ++i) told.push_back(messages[i].text);
        seen = messages.size();
        EXPECT_EQ(told, d.told);
    }
}

}  // namespace
