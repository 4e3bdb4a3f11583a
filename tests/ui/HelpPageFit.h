// The help's layout check, in either language: nothing on the page shown is
// wider than the window, and its text ends above the arrows.
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "screens/HelpWindow.h"
#include "ui/WidgetsText.h"

// Checks the page `page` (counted from 0) the window shows; returns where its
// text ends.
inline double ExpectHelpPageFits(const HelpWindow& help, int page) {
    double bottom = 0;
    for (const auto& o : help.objects)
        if (const auto* text = dynamic_cast<const LongStringObj*>(o.get())) {
            bottom = std::max(bottom, text->y + 16.0 * text->LineCount());
            for (const auto& line : text->lines)
                EXPECT_LE(line->x + platform::GetTextWidth(line->label, line->font), help.width - 15)
                    << "page " << page + 1 << ": " << line->label;
        }
    EXPECT_LE(bottom, HelpWindow::kTextBottom) << "page " << page + 1 << " runs into the arrows";
    return bottom;
}
