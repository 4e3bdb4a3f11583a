// The frame's input as every window and widget reads it: the mouse, the
// button state machine that turns presses into clicks, drags and drops, and
// the keyboard.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Button states.
enum ButtonState : int {
    kButtonNone = 0,
    kButtonLeft = 1,
    kButtonRight = 2,
    kButtonBoth = 3,
    kButtonDragBegun = 6,
    kButtonDragging = 7,
    kButtonBothInDrag = 8,
    kButtonWheelForward = 10,
    kButtonWheelBackward = 11,
};

// Mouse events.
enum MouseEvent : int {
    kMouseNothing = 0,
    kMouseLeftClick = 1,
    kMouseRightClick = 2,
    kMouseLeftReleaseOfBoth = 4,
    kMouseRightReleaseOfBoth = 5,
    kMouseDragBegun = 6,
    kMouseDrag = 7,
    kMouseDrop = 9,
    kMouseWheelForward = 10,
    kMouseWheelBackward = 11,
};

// One frame's raw reading of the devices.
struct RawInput {
    int x = 0, y = 0;
    int buttons = 0;  // bit 0 left, bit 1 right
    int wheel = 0;    // positive forward
    std::array<std::uint8_t, 256> keys{};
};

struct InputState {
    int mouseX = 0, mouseY = 0;
    int prevMouseX = 0, prevMouseY = 0;
    int button = kButtonNone;
    int prevButton = kButtonNone;
    int mouseEvent = kMouseNothing;
    std::array<std::uint8_t, 256> keys{};
    std::array<std::uint8_t, 256> prevKeys{};

    // Feeds one frame's reading through the state machine.
    void Update(const RawInput& raw);
    // A key that was down last frame and is up now.
    bool KeyReleased(int scanCode) const {
        return prevKeys[static_cast<size_t>(scanCode)] != 0 && keys[static_cast<size_t>(scanCode)] == 0;
    }
    void Reset() { *this = InputState(); }
};

// The game's one input state.
InputState& Input();
