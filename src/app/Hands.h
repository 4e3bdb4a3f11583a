// The hands an unattended player plays with: synthetic mouse and keyboard
// input, a press on one frame and its release on the next, and the moves a
// person makes on the game's screens to reach a menu: an office on the main
// screen, an area's page, a row of a list. Every click takes the same input
// path as a person's.
#pragma once

#include "screens/ScrollList.h"
#include "ui/Input.h"

class Character;
class Object;
class Window;

class Hands {
public:
    // Each frame starts here: the wheel rests, and what was pressed on the
    // last frame is let go. True when letting go is all this frame does.
    bool LetGo();
    // The input of the frame as the hands left it.
    const RawInput& Input() const { return state_; }

    // A press of the button (1 left, 2 right) at (x, y); false off screen.
    bool PressAt(int x, int y, int button);
    // A tap of the space key, which starts and stops time.
    void TapSpace();
    // A right click on the window away from its widgets (closes reports,
    // pages and lists).
    bool CloseReport(const Window& report);
    // A click on the office of the main screen that shows the slot's holder.
    bool ClickSlot(Character* const* slot);
    // Opens the state page of the region (0 the capital, 1..3 the areas).
    bool OpenRegionPage(int region);
    void Wheel(int x, int y, int direction);

    // On a list (the list of a page, `container`): the first row in which
    // `pick` finds a widget (null for none) is scrolled into view with the
    // wheel over the list and, once it shows, the widget is clicked.
    enum class RowClick { kNoRow, kScrolled, kPressed, kNotPressed };
    template <class Pick>
    RowClick ClickInList(const Window& container, const ScrollWindowClass& list, Pick&& pick) {
        for (const auto& row : list.rows)
            if (const Object* target = pick(*row)) return ClickRow(container, list, *row, *target);
        return RowClick::kNoRow;
    }

    long openedPages() const { return pages_; }

private:
    RowClick ClickRow(const Window& container, const ScrollWindowClass& list, const SeparateWindow& row,
                      const Object& target);

    RawInput state_;
    bool releasePending_ = false;
    bool spaceDown_ = false;
    long pages_ = 0;
};
