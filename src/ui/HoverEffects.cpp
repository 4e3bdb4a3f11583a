/*
 * Hover drawing for widgets: a recoloured label, a red frame on a portrait, pop-up boxes with a
 * person's rank, name and ideology or with text lines, and the widget redrawn under its tooltip.
 * The pop-ups sit beside the mouse and pass through KeepTooltipOnScreen; GiveTooltip fits a widget
 * with the redraw and a wrapped text pop-up.
 */
#include "ui/HoverEffects.h"

#include <algorithm>

#include "ui/Input.h"
#include "ui/Resources.h"
#include "platform/Platform.h"
#include "ui/CharacterText.h"
#include "ui/Object.h"
#include "ui/TextFit.h"
#include "ui/Widgets.h"
#include "ui/Window.h"

// A box too far right is mirrored about the mouse: mouse 700, left 705 and width 200 give a right
// edge of 695 and dx -210. The top and left limits are applied last, so they win when the box is
// larger than the screen.
TooltipShift KeepTooltipOnScreen(int left, int top, int right, int bottom, int mouseX) {
    TooltipShift shift;
    const int w = right - left;
    if (right > platform::kScreenWidth) {
        const int mirroredRight = mouseX - (left - mouseX);
        shift.dx = mirroredRight - w - left;
    }
    if (left + shift.dx < 0) shift.dx = -left;
    if (bottom > platform::kScreenHeight) shift.dy = platform::kScreenHeight - bottom;
    if (top + shift.dy < 0) shift.dy = -top;
    return shift;
}

void ChangeFontColorEffect::HoverDraw(double wx, double wy, double, double) {
    if (!target) return;
    platform::DrawString(static_cast<int>(wx + target->x), static_cast<int>(wy + target->y), target->label,
                         target->color1, target->font);
}

void DrawSelectCharacterBox::HoverDraw(double wx, double wy, double ww, double wh) {
    if (!portrait) return;
    portrait->Draw(wx, wy, ww, wh);
    const int x1 = static_cast<int>(wx + portrait->x);
    const int y1 = static_cast<int>(wy + portrait->y);
    const int x2 = static_cast<int>(wx + portrait->x + portrait->width);
    const int y2 = static_cast<int>(wy + portrait->y + portrait->height);
    // The second box is inset one pixel on each side, so the red border is two pixels wide.
    platform::DrawBox(x1, y1, x2, y2, Colors().red, false);
    platform::DrawBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Colors().red, false);
}

void ShowPopUPWindowSelectCharacter::HoverDraw(double, double, double, double) {
    if (!character) return;
    const InputState& in = Input();
    const int background = InterfaceImage(kImageCharacterPopUp);
    // Both sizes are handed to GetImageSize by reference, to be sized by the background image.
    int boxW = width + 20, boxH = 50;
    platform::GetImageSize(background, boxW, boxH);
    const int left = in.mouseX + 5, top = in.mouseY;
    const TooltipShift s = KeepTooltipOnScreen(left, top, left + boxW, top + boxH, in.mouseX);
    // The shift moves the mouse point itself, so the image and the three text rows, 14 pixels
    // apart, move together.
    const int mx = in.mouseX + s.dx, my = in.mouseY + s.dy;

    platform::DrawImage(mx + 5, my, background, true);
    platform::DrawString(mx + 15, my + 5, RankText(character), color, font);
    platform::DrawString(mx + 15, my + 19, CutWithEllipsis(FullNameText(character), font, width - 5), color, font);
    platform::DrawString(mx + 15, my + 33, IdeologyText(character), color, font);
}

void ShowPopUPWindowSelectString::HoverDraw(double, double, double, double) {
    if (lines.empty()) return;
    const InputState& in = Input();
    int w = 0;
    for (const std::string& line : lines) w = std::max(w, platform::GetTextWidth(line, font));
    const int n = static_cast<int>(lines.size());
    const int left = in.mouseX + 10, top = in.mouseY - 5;
    // The text starts 5 pixels into the box; it ends 8 pixels before the
    // box's right edge, clear of the three-pixel frame (glyphs may be drawn
    // a pixel beyond their measured width).
    const int right = in.mouseX + 15 + w + 8, bottom = in.mouseY + 14 * n + 5;
    const TooltipShift s = KeepTooltipOnScreen(left, top, right, bottom, in.mouseX);

    DrawStandardFrame(left + s.dx, top + s.dy, right + s.dx, bottom + s.dy, platform::MakeColor(0, 0, 0));
    for (int i = 0; i < n; ++i)
        platform::DrawString(in.mouseX + 15 + s.dx, in.mouseY + 14 * i + s.dy, lines[static_cast<size_t>(i)],
                             color, font);
}

void DrawItselfEffect::HoverDraw(double wx, double wy, double ww, double wh) {
    if (target) target->Draw(wx, wy, ww, wh);
}

std::vector<std::string> TooltipLines(const std::string& text) {
    return Wrap(text, Font12(), 0, kTooltipWidth + 5);
}

void GiveTooltip(Object& shown, const std::string& text, double windowWidth) {
    // A live value may grow by a digit or two after the widget is built.
    constexpr int kRoomToGrow = 16;
    const auto* line = dynamic_cast<const ShowStringObj*>(&shown);
    const std::string drawn = line ? line->Shown(windowWidth) : shown.label;
    // The width only grows, to the drawn text plus the room to grow; a ShowStringObj is measured
    // by what it shows at the window's width.
    shown.width = std::max(shown.width, static_cast<double>(platform::GetTextWidth(drawn, shown.font) + kRoomToGrow));
    if (shown.height == 0) shown.height = 14;
    shown.hoverable = true;
    // The redraw is added before the text pop-up.
    shown.AddHoverAction(std::make_unique<DrawItselfEffect>(&shown));
    shown.AddHoverAction(std::make_unique<ShowPopUPWindowSelectString>(Font12(), White(), TooltipLines(text)));
}
