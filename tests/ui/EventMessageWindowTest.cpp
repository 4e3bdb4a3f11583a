/*
 * Tests the event message log window against the event manager's message list. Added messages
 * reach the window's rows only when a frame's update, or a direct TakeMessages, takes them;
 * drawing takes none. Rows run newest first and stop at forty, while the manager keeps every
 * entry. The mouse wheel moves an offset over the rows, which decides which rows are visible and
 * where they sit.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "sim/EventMng.h"
#include "screens/EventMessageWindow.h"
#include "world/WorldState.h"

namespace {

using ui_test::UiTest;

TEST_F(UiTest, MessageLogKeepsTheNewestFortyOnTopAndScrollsWithinThem) {
    EventMessageWindow log;
    log.width = 200;
    log.height = 600;
    log.Init();
    EventMng& events = EventMng::Get();
    // Forty-one messages, each on its own day, is one more than the window keeps, so the oldest
    // must drop.
    for (int i = 1; i <= 41; ++i) {
        WorldState::Get().day = static_cast<std::uint32_t>(i);
        events.AddMessage("知らせ" + std::to_string(i));
    }
    log.DrawObjects();
    EXPECT_TRUE(log.rows.empty()) << "drawing only paints";
    log.UpdateObjects();  // takes the log's new entries, once a frame
    EXPECT_EQ(events.messages.size(), 41u) << "the manager's log keeps every entry";
    ASSERT_EQ(log.rows.size(), 40u);
    EXPECT_EQ(log.rows.front()->message, "知らせ41");
    EXPECT_EQ(log.rows.back()->message, "知らせ2") << "the 41st pushed out the oldest";
    // Shown gives the row's date, from the day set when the entry was added, not its message text.
    EXPECT_EQ(log.rows.front()->Shown(200), "600年 2月 12日");

    auto visible = [&] {
        int n = 0;
        for (const auto& row : log.rows) n += row->visible;
        return n;
    };
    // Rows stand 33 apart from y 25, and seventeen of them fit in the 600-high window.
    EXPECT_EQ(visible(), 17);
    EXPECT_EQ(log.rows[0]->y, 25);
    EXPECT_EQ(log.rows[1]->y, 25 + 33);

    // Thirty steps overshoot on purpose: the offset stops at 40 - 17 = 23, so the last row is
    // shown at the bottom and row 23 moves to the top at y 25.
    for (int i = 0; i < 30; ++i) log.OnWheelDown();
    EXPECT_EQ(log.offset, 40 - 17);
    EXPECT_FALSE(log.rows[22]->visible);
    EXPECT_TRUE(log.rows[23]->visible);
    EXPECT_EQ(log.rows[23]->y, 25);
    EXPECT_TRUE(log.rows.back()->visible);
    for (int i = 0; i < 30; ++i) log.OnWheelUp();
    EXPECT_EQ(log.offset, 0);

    events.AddMessage("知らせ42");
    log.UpdateObjects();
    ASSERT_EQ(log.rows.size(), 40u);
    EXPECT_EQ(log.rows[0]->message, "知らせ42");
    EXPECT_EQ(log.rows[1]->message, "知らせ41") << "each entry is taken once";
    EXPECT_EQ(log.rows.back()->message, "知らせ3");

    // With fewer entries than the window holds the wheel changes nothing.
    events.Clear();
    // With one entry and room for seventeen, the largest offset is 0.
    EventMessageWindow shortLog;
    shortLog.height = 600;
    events.AddMessage("一件");
    shortLog.TakeMessages();
    shortLog.OnWheelDown();
    EXPECT_EQ(shortLog.offset, 0);
}

}  // namespace
