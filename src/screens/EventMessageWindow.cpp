/*
 * Keeps the event log's rows. Each update takes the new messages from EventMng and puts them at
 * the front of a deque capped at kMaxRows. It then places the rows by the scroll offset. The rows
 * are drawn by this window after its own objects, rather than added as objects.
 */
#include "screens/EventMessageWindow.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "sim/EventMng.h"
#include "ui/Widgets.h"
#include "ui/WidgetsText.h"

void EventMessageWindow::Init() {
    ClearObjects();
    auto title = std::make_unique<ShowStringObj>();
    title->label = Tr("イベント");
    title->x = static_cast<int>(width) / 2 - platform::GetTextWidth(title->label, title->font) / 2;
    AddObject(std::move(title));
}

void EventMessageWindow::TakeMessages() {
    for (MessageEntry& m : EventMng::Get().TakeNewMessages()) {
        rows.push_front(std::make_unique<EventWindowObj>(std::move(m.text), m.day));
        // New rows go in at the front, so the row dropped from the back is the oldest.
        if (static_cast<int>(rows.size()) > kMaxRows) rows.pop_back();
    }
}

void EventMessageWindow::LayOut() {
    const int first = std::max(offset, 0);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        EventWindowObj& row = *rows[static_cast<size_t>(i)];
        // Each row takes 33 pixels. With offset 2, row 2 sits at 25 and row 3 at 58.
        const int top = kTop + (i - first) * (kRowHeight + kRowGap);
        // A row shows only when it lies wholly inside the window.
        row.visible = i >= first && top + kRowHeight <= height;
        row.y = top;
    }
}

void EventMessageWindow::UpdateObjects() {
    TakeMessages();
    LayOut();
    Window::UpdateObjects();
}

void EventMessageWindow::DrawObjects() {
    Window::DrawObjects();
    for (const auto& row : rows)
        if (row->visible) row->Draw(x, y, width, height);
}

void EventMessageWindow::OnWheelUp() {
    offset = std::max(offset - 1, 0);
    LayOut();
}

void EventMessageWindow::OnWheelDown() {
    // The offset stops where the last kVisibleRows rows fill the window, and never goes below 0.
    // With 10 rows it stays 0.
    offset = std::max(std::min(offset + 1, static_cast<int>(rows.size()) - kVisibleRows), 0);
    LayOut();
}
