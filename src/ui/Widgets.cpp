/*
 * Implements the basic widgets. Each constructor sets which flags apply (visible, clickable by
 * either button, hoverable), and the text widgets also take the default font and colours. Every
 * draw adds the widget's own x and y to the window origin it is given. ShowStringObj draws
 * whatever Shown and ShownColor return, so a derived display overrides only those two. A
 * portrait's behaviour comes from the actions its SetCharacter attaches, not from its drawing
 * code.
 */
#include "ui/Widgets.h"

#include "ui/Resources.h"
#include "platform/Platform.h"
#include "ui/CharacterText.h"
#include "ui/HoverEffects.h"
#include "ui/Screens.h"
#include "ui/Window.h"

void SetTextDefaults(Object& o) {
    o.font = Font14();
    o.color0 = White();
    o.color1 = Yellow();
}

// The origin and offset are added as doubles and only then cut to whole pixels: 10.6 + 4.6 draws
// at 15, not 14.
void DrawWidgetText(const Object& o, double wx, double wy, const std::string& text, int color) {
    platform::DrawString(static_cast<int>(wx + o.x), static_cast<int>(wy + o.y), text, color, o.font);
}

ShowStringObj::ShowStringObj() {
    visible = true;
    SetTextDefaults(*this);
}

// The window width is passed through so a derived Shown can cut its text to the room left; the
// height goes unused.
void ShowStringObj::Draw(double wx, double wy, double ww, double) {
    DrawWidgetText(*this, wx, wy, Shown(ww), ShownColor());
}

std::string ShowStringObj::Shown(double) const { return label; }

// The width follows the label and font as they are now, so call this again after changing either.
void ShowStringObj::FitWidth() { width = platform::GetTextWidth(label, font); }

// The window takes ownership through Add; the pointer handed back lets the caller change font or
// colour afterwards.
ShowStringObj* AddTextAt(Window& window, const std::string& text, double x, double y) {
    auto shown = std::make_unique<ShowStringObj>();
    shown->label = text;
    shown->x = x;
    shown->y = y;
    return window.Add(std::move(shown));
}

ClickableStringObj::ClickableStringObj() {
    visible = leftClickable = rightClickable = hoverable = true;
    SetTextDefaults(*this);
}

void ClickableStringObj::Draw(double wx, double wy, double, double) {
    DrawWidgetText(*this, wx, wy, label, color0);
}

// The highlighted form draws the same label in color1 instead of color0.
void ClickableStringObj::DrawAlt(double wx, double wy, double, double) {
    DrawWidgetText(*this, wx, wy, label, color1);
}

void ClickableStringObj::FitWidth() { width = platform::GetTextWidth(label, font); }

ShowSelectStringObj::ShowSelectStringObj() {
    visible = hoverable = true;
    SetTextDefaults(*this);
}

void ShowSelectStringObj::Draw(double wx, double wy, double, double) {
    DrawWidgetText(*this, wx, wy, label, color0);
}

// The label is drawn first and the hover actions after it, so a tooltip lands on top of the text.
void ShowSelectStringObj::DrawHover(double wx, double wy, double ww, double wh) {
    DrawWidgetText(*this, wx, wy, label, color0);
    Object::DrawHover(wx, wy, ww, wh);
}

void ShowSelectStringObj::FitWidth() { width = platform::GetTextWidth(label, font); }

// It gets no text defaults, since it draws an image and no label.
CharacterGraphObj::CharacterGraphObj() { visible = leftClickable = rightClickable = hoverable = true; }

void CharacterGraphObj::Draw(double wx, double wy, double, double) {
    const int x1 = static_cast<int>(wx + x), y1 = static_cast<int>(wy + y);
    platform::DrawExtendImage(x1, y1, static_cast<int>(wx + x + width), static_cast<int>(wy + y + height), image,
                              false);
}

void CharacterGraphObj::DrawAlt(double wx, double wy, double ww, double wh) {
    DrawSelectCharacterBox(this).HoverDraw(wx, wy, ww, wh);
}

// Any size set before is overwritten with 36 x 50. The actions are appended to whatever the widget
// already holds.
void CharacterGraphObj::SetCharacter(Character* c) {
    image = PortraitImage(c);
    width = 36;
    height = 50;
    auto open = std::make_unique<OpenCharacterStateEffect>();
    open->character = c;
    AddRightAction(std::move(open));
    AddHoverAction(std::make_unique<DrawSelectCharacterBox>(this));
    AddHoverAction(std::make_unique<ShowPopUPWindowSelectCharacter>(c, Font12(), White()));
}

// The pointer is stored before the base call, so it is already set when the actions are attached.
void HaveCharacterPointerCharacterGraphObj::SetCharacter(Character* c) {
    characterPointer = c;
    CharacterGraphObj::SetCharacter(c);
}

// Revealed one after another by the ending window, never all at once.
EndingCharacterGraphObj::EndingCharacterGraphObj() { visible = false; }
