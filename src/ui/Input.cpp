/*
 * Keeps the game's one input state and moves it on once per frame. The last positions, buttons and
 * keys go to the prev fields, the raw reading is folded into a button code, and the step from the
 * previous code to the new one picks the frame's single mouse event. Codes above 3, the drag and
 * wheel states, are written back into button so that the next frame's switch finds them in
 * prevButton.
 */
#include "ui/Input.h"

#include <cstdlib>

InputState& Input() {
    static InputState state;
    return state;
}

void InputState::Update(const RawInput& raw) {
    prevMouseX = mouseX;
    prevMouseY = mouseY;
    mouseEvent = kMouseNothing;
    mouseX = raw.x;
    mouseY = raw.y;
    prevButton = button;
    // Bit 0 adds 1 and bit 1 adds 2, so buttons 3 gives kButtonBoth; any wheel movement takes the
    // place of the buttons for this frame.
    if (raw.wheel > 0)
        button = kButtonWheelForward;
    else if (raw.wheel < 0)
        button = kButtonWheelBackward;
    else
        button = (raw.buttons & 1) + 2 * ((raw.buttons >> 1) & 1);
    prevKeys = keys;
    keys = raw.keys;

    const int now = button;
    if (now == kButtonWheelForward || now == kButtonWheelBackward) {
        // The wheel button codes and the wheel events share the numbers 10 and 11.
        mouseEvent = now;
        // The wheel wins the frame's event but must not end a drag: the
        // release that follows is still the drag's drop, never a click.
        const bool wasDragging = prevButton == kButtonDragBegun || prevButton == kButtonDragging;
        // Otherwise the wheel code stays as button, and the next frame's switch falls to default
        // and reports nothing.
        if (wasDragging && (raw.buttons & 3) == 1) button = prevButton;
        return;
    }
    switch (prevButton) {
        case kButtonLeft:
            if (now == kButtonNone) {
                mouseEvent = kMouseLeftClick;
            } else if (now == kButtonLeft &&
                       (std::abs(prevMouseX - mouseX) >= 3 || std::abs(prevMouseY - mouseY) >= 3)) {
                // Three pixels between two frames with the button held turn
                // the press into a drag.
                mouseEvent = kMouseDragBegun;
                // A move from (100, 100) to (102, 103) starts one; kButtonDragBegun sends the next
                // frame into the drag case.
                button = kButtonDragBegun;
            }
            break;
        case kButtonRight:
            if (now == kButtonNone) mouseEvent = kMouseRightClick;
            break;
        case kButtonBoth:
            if (now == kButtonLeft)
                mouseEvent = kMouseRightReleaseOfBoth;
            else if (now == kButtonRight)
                mouseEvent = kMouseLeftReleaseOfBoth;
            break;
        case kButtonDragBegun:
        case kButtonDragging:
            if (now == kButtonLeft) {
                mouseEvent = kMouseDrag;
                button = kButtonDragging;
            } else if (now == kButtonNone) {
                mouseEvent = kMouseDrop;
            } else {
                mouseEvent = kMouseNothing;
                // Right pressed during a drag gives kButtonBothInDrag, a code no case handles, so
                // the drag ends without a drop.
                button = now == kButtonBoth ? kButtonBothInDrag : kButtonNone;
            }
            break;
        default:
            break;
    }
}
