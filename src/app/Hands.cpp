/*
 * Builds one frame of synthetic input in a RawInput that the game reads like a person's. A press
 * set by PressAt or TapSpace stays down for one frame, and LetGo releases it at the start of the
 * next, so a press and its release always fall on separate frames. The screen moves find a point
 * from window and widget geometry and skip points that lie on a widget or are covered. Each ends
 * in a PressAt or, for a list row out of view, a wheel turn.
 */
#include "app/Hands.h"

#include "app/ScreenLook.h"
#include "platform/Platform.h"
#include "screens/MainScreen.h"
#include "screens/MainWindows.h"
#include "ui/Object.h"
#include "ui/Window.h"

bool Hands::LetGo() {
    // The wheel is a one-frame event, so it is zeroed every frame whether or not anything else is
    // let go.
    state_.wheel = 0;
    // A pending button release comes before a held space key: when both are down, the buttons go
    // up on this call and the space on the next.
    if (releasePending_) {
        state_.buttons = 0;
        releasePending_ = false;
        return true;
    }
    if (spaceDown_) {
        state_.keys[platform::kKeySpace] = 0;
        spaceDown_ = false;
        return true;
    }
    return false;
}

bool Hands::PressAt(int x, int y, int button) {
    // An off-screen point changes nothing, so no release is queued for it.
    if (x < 0 || y < 0 || x >= platform::kScreenWidth || y >= platform::kScreenHeight) return false;
    state_.x = x;
    state_.y = y;
    state_.buttons = button;
    releasePending_ = true;
    return true;
}

void Hands::TapSpace() {
    state_.keys[platform::kKeySpace] = 0x80;
    spaceDown_ = true;
}

void Hands::Wheel(int x, int y, int direction) {
    state_.x = x;
    state_.y = y;
    state_.wheel = direction;
}

bool Hands::CloseReport(const Window& report) {
    // A right click on the report away from its widgets closes it.
    const int margin = 4;
    // There are nine candidate points, 4 pixels in from each edge and at the middle. For example,
    // a report at x 100 of width 200 gives xs 104, 296 and 200. Rows are tried top first, and the
    // first free point is right-clicked.
    const int xs[] = {static_cast<int>(report.x) + margin, static_cast<int>(report.x + report.width) - margin,
                      static_cast<int>(report.x + report.width / 2)};
    const int ys[] = {static_cast<int>(report.y) + margin, static_cast<int>(report.y + report.height) - margin,
                      static_cast<int>(report.y + report.height / 2)};
    for (int y : ys)
        for (int x : xs)
            if (!OnWidget(report, x, y) && !Covered(report, x, y)) return PressAt(x, y, 2);
    return false;
}

bool Hands::ClickSlot(Character* const* slot) {
    const OnGameMainWindow* screen = MainScreen();
    if (!screen || !*slot) return false;
    for (const auto& child : screen->children)
        for (const auto& o : child->objects) {
            if (o->officeSlot != slot || o->leftActions.empty()) continue;
            const int x = static_cast<int>(child->x + o->x + o->width / 2);
            const int y = static_cast<int>(child->y + o->y + o->height / 2);
            // The first matching office decides the result. If its centre is covered, the result
            // is false and no other object is tried.
            return !Covered(*screen, x, y) && PressAt(x, y, 1);
        }
    return false;
}

bool Hands::OpenRegionPage(int region) {
    const OnGameMainWindow* screen = MainScreen();
    if (!screen || region < 0 || region > 3) return false;
    const char* const regionWindows[] = {"CenterAreaWindow", "SouthAreaWindow", "WestAreaWindow", "EastAreaWindow"};
    for (const auto& child : screen->children) {
        if (!IsA(*child, regionWindows[region])) continue;
        // A right click between the window's widgets opens its page.
        const int x = static_cast<int>(child->x + child->width) - 4;
        // Candidates run down the window's right edge, from 30 below its top in steps of 10,
        // stopping 4 above its bottom.
        for (int y = static_cast<int>(child->y) + 30; y < child->y + child->height - 4; y += 10) {
            if (OnWidget(*child, x, y) || Covered(*screen, x, y)) continue;
            if (!PressAt(x, y, 2)) return false;
            // This counts only once the press is made, so openedPages counts presses, not pages
            // seen.
            ++pages_;
            return true;
        }
    }
    return false;
}

Hands::RowClick Hands::ClickRow(const Window& container, const ScrollWindowClass& list, const SeparateWindow& row,
                                const Object& target) {
    if (!row.InBand()) {
        // The wheel over the list, towards the row: up when it lies above.
        Wheel(static_cast<int>(list.x + 2), static_cast<int>(list.y + list.height / 2),
              row.y < list.y + list.headerHeight ? 1 : -1);
        return RowClick::kScrolled;
    }
    // The point is 2 right of and 5 below the widget's top-left corner, inside the row.
    const int x = static_cast<int>(row.x + target.x + 2);
    const int y = static_cast<int>(row.y + target.y + 5);
    return !Covered(container, x, y) && PressAt(x, y, 1) ? RowClick::kPressed : RowClick::kNotPressed;
}
