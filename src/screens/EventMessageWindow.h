// The event message log in the main screen's left column: every frame it
// takes the entries the event manager's message log gained, newest on top,
// keeps the latest 40 and scrolls by one entry per wheel step.
#pragma once

#include <deque>
#include <memory>

#include "ui/Window.h"
#include "ui/WidgetsText.h"

class EventMessageWindow : public Window {
public:
    static constexpr int kMaxRows = 40;
    static constexpr int kRowHeight = 28;
    static constexpr int kRowGap = 5;
    static constexpr int kTop = 25;
    // Rows that fit in the window below the title; the wheel stops there.
    static constexpr int kVisibleRows = 17;

    void Init() override;
    // Takes the new entries and lays the rows out.
    void UpdateObjects() override;
    void DrawObjects() override;
    void OnWheelUp() override;
    void OnWheelDown() override;
    const char* ClassName() const override { return "EventMessageWindow"; }

    // Copies the entries the manager's log gained since the last call into
    // the rows (newest first) and drops the oldest beyond 40. The log keeps
    // them all.
    void TakeMessages();
    // Places the rows from the scroll offset on; the rows above it and the
    // rows below the window are hidden.
    void LayOut();

    std::deque<std::unique_ptr<EventWindowObj>> rows;  // newest first
    int offset = 0;
};
