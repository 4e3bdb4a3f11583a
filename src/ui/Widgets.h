// The basic widgets: a text, a clickable text, a text with a tooltip and a
// portrait (or any image) that opens its person's page. The rest of the
// catalogue is split by theme: WidgetsText.h (one-line displays and
// multi-line text), WidgetsRealm.h (offices, regiments, research),
// WidgetsSettings.h (option selectors), WidgetsBudget.h (budget controls)
// and CommandOrderObj.h (the priced order entry).
#pragma once

#include <string>

#include "ui/Object.h"

class Window;

// Text widgets start with the default window font (14 point), white, and
// yellow as their highlight; builders change what they need.
void SetTextDefaults(Object& o);
// Draws `text` at the widget's place in its window, with its font. The text
// is never a format string.
void DrawWidgetText(const Object& o, double wx, double wy, const std::string& text, int color);

// One line of text, visible only. The displays of the catalogue derive from
// it and say what they show: Shown is the text drawn in a window of width
// ww (the label here), ShownColor its colour (colour 0 here).
class ShowStringObj : public Object {
public:
    ShowStringObj();
    void Draw(double wx, double wy, double ww, double wh) override;
    void FitWidth() override;
    virtual std::string Shown(double ww) const;
    virtual int ShownColor() const { return color0; }
};

// Appends a one-line text at (x, y) of the window, 14 point and white unless
// the caller changes it; hands it back.
ShowStringObj* AddTextAt(Window& window, const std::string& text, double x, double y);

// A text that runs its actions when clicked. Give it a ChangeFontColorEffect
// bound to itself as hover action to show the label highlighted while the
// mouse rests on it, and a size (FitWidth and a height) so it can be hit.
class ClickableStringObj : public Object {
public:
    ClickableStringObj();
    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawAlt(double wx, double wy, double ww, double wh) override;
    void FitWidth() override;
};

// A text with a tooltip: while hovered it draws its label, then its hover
// actions (normally a ShowPopUPWindowSelectString). Not clickable.
class ShowSelectStringObj : public Object {
public:
    ShowSelectStringObj();
    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawHover(double wx, double wy, double ww, double wh) override;
    void FitWidth() override;
};

// An image stretched to the widget's size: a person's portrait, or any
// interface image (the controller's close button).
class CharacterGraphObj : public Object {
public:
    CharacterGraphObj();
    void Draw(double wx, double wy, double ww, double wh) override;
    // The image with the red selection frame.
    void DrawAlt(double wx, double wy, double ww, double wh) override;
    // Shows c's portrait at 36 x 50: a right click opens c's page; hovering
    // frames the portrait and shows c's tooltip.
    void SetCharacter(Character* c) override;

    int image = -1;
};

// A portrait that also remembers its person (characterPointer) for the
// window that built it, e.g. the tabs of the person pages.
class HaveCharacterPointerCharacterGraphObj : public CharacterGraphObj {
public:
    void SetCharacter(Character* c) override;
};

// A portrait of the ending screen: hidden until the ending window reveals it
// by its index.
class EndingCharacterGraphObj : public CharacterGraphObj {
public:
    EndingCharacterGraphObj();
    void SetRevealIndex(int index) override { revealIndex = index; }
    int GetRevealIndex() const override { return revealIndex; }
    int revealIndex = 0;
};
