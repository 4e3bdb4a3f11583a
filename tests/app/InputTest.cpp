/*
 * Drives the mouse and keyboard state machine in InputState one frame at a time and checks what
 * each frame reports. Each Case is a named sequence of Steps. A fresh InputState is fed one
 * RawInput per Step, built by Raw from the step's position, button mask and wheel. After each
 * Update, both mouseEvent and button must equal the step's expectations. State carries across the
 * steps of one case only, so the order of the steps is the scenario itself, and a second test
 * toggles one key entry to check when KeyReleased turns true.
 */
#include "ui/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One frame of input and the two values InputState must show after it. As the cases use it,
// buttons is a bit mask (1 left, 2 right, 3 both), and wheel is a signed turn where a positive
// value is expected to read as forward and a negative one as backward.
struct Step {
    int x, y, buttons, wheel;
    int expectEvent;
    int expectButton;
};

// The name is printed with every failing expectation, since all cases run inside a single test.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// Copies only position, buttons and wheel; the keys stay as a default-constructed RawInput has
// them, so these cases exercise the mouse alone.
RawInput Raw(const Step& s) {
    RawInput r;
    r.x = s.x;
    r.y = s.y;
    r.buttons = s.buttons;
    r.wheel = s.wheel;
    return r;
}

}  // namespace

// Traced drag case: left is held at (10,10), then a three-pixel move to (13,10) reports DragBegun,
// further frames report Drag, and the release reports Drop instead of a click. In the "small
// moves" case each frame moves two pixels per axis, which stays a click.
TEST(InputStateMachine, FrameSequencesGiveTheirEvents) {
    const std::vector<Case> cases = {
        {"press and release in place is a left click",
         {{10, 10, 1, 0, kMouseNothing, kButtonLeft}, {10, 10, 0, 0, kMouseLeftClick, kButtonNone}}},
        {"small moves while held stay a click",
         {{10, 10, 1, 0, 0, 1}, {12, 12, 1, 0, 0, 1}, {14, 14, 1, 0, 0, 1}, {16, 16, 0, 0, kMouseLeftClick, 0}}},
        {"three pixels between two frames start a drag, release drops",
         {{10, 10, 1, 0, 0, 1},
          {13, 10, 1, 0, kMouseDragBegun, kButtonDragBegun},
          {14, 10, 1, 0, kMouseDrag, kButtonDragging},
          {14, 10, 1, 0, kMouseDrag, kButtonDragging},
          {14, 10, 0, 0, kMouseDrop, kButtonNone}}},
        {"vertical three pixels also start a drag",
         {{10, 10, 1, 0, 0, 1}, {10, 7, 1, 0, kMouseDragBegun, kButtonDragBegun}}},
        {"right press and release is a right click",
         {{5, 5, 2, 0, 0, kButtonRight}, {5, 5, 0, 0, kMouseRightClick, 0}}},
        {"releasing one of both gives 4 or 5, then an ordinary click",
         {{5, 5, 3, 0, 0, kButtonBoth},
          {5, 5, 1, 0, kMouseRightReleaseOfBoth, kButtonLeft},
          {5, 5, 0, 0, kMouseLeftClick, kButtonNone}}},
        {"releasing left of both gives 4",
         {{5, 5, 3, 0, 0, 3}, {5, 5, 2, 0, kMouseLeftReleaseOfBoth, 2}, {5, 5, 0, 0, kMouseRightClick, 0}}},
        {"both released at once give nothing",
         {{5, 5, 3, 0, 0, 3}, {5, 5, 0, 0, kMouseNothing, 0}}},
        {"the wheel wins over the buttons",
         {{5, 5, 1, 1, kMouseWheelForward, kButtonWheelForward},
          {5, 5, 1, -2, kMouseWheelBackward, kButtonWheelBackward},
          {5, 5, 0, 0, kMouseNothing, 0}}},
        {"right button during a drag cancels it",
         {{10, 10, 1, 0, 0, 1},
          {20, 10, 1, 0, kMouseDragBegun, kButtonDragBegun},
          {20, 10, 3, 0, kMouseNothing, kButtonBothInDrag},
          {20, 10, 0, 0, kMouseNothing, 0}}},
        {"a drag never turns into a click",
         {{10, 10, 1, 0, 0, 1}, {20, 10, 1, 0, 6, 6}, {10, 10, 1, 0, 7, 7}, {10, 10, 0, 0, kMouseDrop, 0}}},
        {"a wheel turn during a drag keeps the drag, so the release is still a drop",
         {{10, 10, 1, 0, 0, 1},
          {20, 10, 1, 0, kMouseDragBegun, kButtonDragBegun},
          {20, 10, 1, 0, kMouseDrag, kButtonDragging},
          {20, 10, 1, 1, kMouseWheelForward, kButtonDragging},
          {20, 10, 1, -1, kMouseWheelBackward, kButtonDragging},
          {22, 10, 1, 0, kMouseDrag, kButtonDragging},
          {22, 10, 0, 0, kMouseDrop, kButtonNone},
          {22, 10, 1, 0, 0, kButtonLeft},
          {22, 10, 0, 0, kMouseLeftClick, kButtonNone}}},
        {"a wheel turn right after the drag began keeps it too",
         {{10, 10, 1, 0, 0, 1},
          {20, 10, 1, 0, kMouseDragBegun, kButtonDragBegun},
          {20, 10, 1, 1, kMouseWheelForward, kButtonDragBegun},
          {20, 10, 1, 0, kMouseDrag, kButtonDragging},
          {20, 10, 0, 0, kMouseDrop, kButtonNone}}},
    };
    for (const Case& c : cases) {
        // A new InputState per case keeps a held button or a running drag from leaking into the
        // next case.
        InputState in;
        int frame = 0;
        for (const Step& s : c.steps) {
            in.Update(Raw(s));
            // The case name and frame index pin down the failing step among all the cases.
            EXPECT_EQ(in.mouseEvent, s.expectEvent) << c.name << ", frame " << frame;
            EXPECT_EQ(in.button, s.expectButton) << c.name << ", frame " << frame;
            ++frame;
        }
    }
}

// Release is edge-triggered. Holding for two frames reports nothing, the first frame with the key
// up reports it, and a further frame still up reports nothing again, so Update must compare each
// frame with the one before.
TEST(InputStateMachine, KeyReleaseIsSeenOnceOnTheFrameItGoesUp) {
    InputState in;
    // The same RawInput is reused, so only this one key entry differs between frames.
    RawInput r;
    r.keys[0x39] = 0x80;
    in.Update(r);
    EXPECT_FALSE(in.KeyReleased(0x39));
    in.Update(r);
    EXPECT_FALSE(in.KeyReleased(0x39));
    r.keys[0x39] = 0;
    in.Update(r);
    EXPECT_TRUE(in.KeyReleased(0x39));
    in.Update(r);
    EXPECT_FALSE(in.KeyReleased(0x39));
}
