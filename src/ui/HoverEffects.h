// Actions that draw while their widget is hovered: highlights, selection
// frames and tooltips. They draw after every window, so a tooltip may cover
// the neighbouring windows, and they stay on the 800 x 600 screen.
#pragma once

#include <string>
#include <vector>

#include "ui/Effect.h"

class Character;
class Object;

// Where a tooltip box goes. The box (left, top)-(right, bottom), exclusive,
// is placed right of the cursor; when it would leave the screen on the right
// it goes to the cursor's left at the same distance, and it is pushed up or
// down to stay inside the screen. Answers the shift to apply to the box and
// to everything drawn in it.
struct TooltipShift {
    int dx = 0, dy = 0;
};
TooltipShift KeepTooltipOnScreen(int left, int top, int right, int bottom, int mouseX);

// The widget's label drawn in its highlight colour (colour 1).
class ChangeFontColorEffect : public Effect {
public:
    explicit ChangeFontColorEffect(Object* target) : target(target) {}
    void HoverDraw(double wx, double wy, double ww, double wh) override;
    Object* target;
};

// The portrait drawn with two red outlines around it.
class DrawSelectCharacterBox : public Effect {
public:
    explicit DrawSelectCharacterBox(Object* portrait) : portrait(portrait) {}
    void HoverDraw(double wx, double wy, double ww, double wh) override;
    Object* portrait;
};

// The person tooltip: the tooltip image with the rank text, the full name
// cut to the tooltip's width and the ideology text.
class ShowPopUPWindowSelectCharacter : public Effect {
public:
    ShowPopUPWindowSelectCharacter(Character* character, int font, int color)
        : character(character), font(font), color(color) {}
    void HoverDraw(double wx, double wy, double ww, double wh) override;
    Character* character;
    int font;
    int color;
    int width = 160;
};

// A text tooltip of one or more lines in a black standard frame.
class ShowPopUPWindowSelectString : public Effect {
public:
    ShowPopUPWindowSelectString(int font, int color, std::vector<std::string> lines = {})
        : font(font), color(color), lines(std::move(lines)) {}
    void HoverDraw(double wx, double wy, double ww, double wh) override;
    int font;
    int color;
    std::vector<std::string> lines;
};

// The widget drawn as it stands: a hovered widget is left to its hover
// actions, so a display with a tooltip draws itself through this one first.
class DrawItselfEffect : public Effect {
public:
    explicit DrawItselfEffect(Object* target) : target(target) {}
    void HoverDraw(double wx, double wy, double ww, double wh) override;
    Object* target;
};

// A tooltip's text broken into the lines of its box, at most kTooltipWidth
// pixels wide in the 12-point font.
inline constexpr int kTooltipWidth = 330;
std::vector<std::string> TooltipLines(const std::string& text);

// Makes a one-line display explain itself: it becomes hoverable over what it
// shows in a window `windowWidth` wide (with room for a live value to grow),
// and while the mouse rests on it, it draws itself and then `text` in a
// tooltip box.
void GiveTooltip(Object& shown, const std::string& text, double windowWidth);
