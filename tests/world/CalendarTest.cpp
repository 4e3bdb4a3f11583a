/*
 * Checks the calendar WorldState::FormatDate uses, twelve 30-day months from year 600: day 389 is
 * 360 + 29, year 601, month 1, day 30, and false drops the era prefix.
 */
#include <gtest/gtest.h>

#include "world/WorldState.h"

TEST(Calendar, DayCountsBecomeDates) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "王国歴 600年 1月 1日"},     {29, "王国歴 600年 1月 30日"},   {30, "王国歴 600年 2月 1日"},
        {359, "王国歴 600年 12月 30日"}, {360, "王国歴 601年 1月 1日"},   {14400, "王国歴 640年 1月 1日"},
    };
    for (auto [day, text] : cases) EXPECT_EQ(WorldState::FormatDate(day, true), text) << day;
    EXPECT_EQ(WorldState::FormatDate(389, false), "601年 1月 30日");
}
