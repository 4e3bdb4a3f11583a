/*
 * Formats numbers and labelled values for the one-line displays, and wraps long text into lines.
 * FormatInt and FormatFixed build the digits, LabelInt and LabelRate join a label, a blank and the
 * number, and the rate forms add the translated per-cent sign. Each value display shows an empty
 * text while its cell or pointer is empty. Live doubles pass through Truncated, so a NaN or a huge
 * value still gives an integer.
 */
#include "ui/WidgetsText.h"

#include <charconv>
#include <cmath>

#include "ui/Resources.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/TextFit.h"
#include "ui/Window.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

// ---- formatting --------------------------------------------------------------
// std::to_chars never looks at the locale, unlike printf, and rounds the
// exact binary value the way printf does.

std::string FormatInt(long long v) {
    // 32 bytes hold the 20 characters of the longest long long, sign included, so to_chars always
    // has room here.
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

std::string FormatFixed(double v, int width, int precision) {
    char buf[400];  // the widest double in fixed notation has 309 digits before the point
    const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    // If to_chars fails, the text falls back to "0", and the padding below still applies to it.
    std::string text = result.ec == std::errc() ? std::string(buf, result.ptr) : std::string("0");
    // Pads on the left only, and never cuts a wider text. For example, 7.0 with width 3 and
    // precision 1 gives "7.0" unchanged, while precision 0 gives "7", padded to "  7".
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string LabelInt(const std::string& label, long long v) { return label + " " + FormatInt(v); }

const char* PercentSign() { return Tr("％"); }

std::string LabelRate(const std::string& label, double v, int width, int precision) {
    return label + " " + FormatFixed(v, width, precision) + PercentSign();
}

namespace {

// A live double shown as "%d": truncated towards zero, and kept inside the
// range an integer can hold.
long long Truncated(double v) {
    // NaN maps to 0. Values beyond ±9.2e18 are clamped inside the long long range, because casting
    // an out-of-range double to an integer is undefined. Otherwise the cast truncates: 12.9 gives
    // 12 and -3.7 gives -3.
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return 9200000000000000000LL;
    if (v <= -9.2e18) return -9200000000000000000LL;
    return static_cast<long long>(v);
}

}  // namespace

// ---- texts ---------------------------------------------------------------------

std::string ShowStringPointerObj::Shown(double) const { return stringPointer ? *stringPointer : std::string(); }

int ShowDateObj::ShownColor() const { return WorldState::Get().TimeFlows() ? color0 : color1; }

std::string ShowCharacterNameObj::Shown(double ww) const {
    if (!stringPointer) return {};
    // For example, with ww 200 and x 40 the name may take 155 pixels before it is cut.
    return CutWithEllipsis(*stringPointer, font, static_cast<int>(ww) - static_cast<int>(x) - 5);
}

// ---- numbers with a label --------------------------------------------------

std::string ShowParameterObj::Shown(double) const { return intValue ? LabelInt(label, *intValue) : std::string(); }

// The value is copied into the widget's int cell, so later changes to the source never show. The
// window takes ownership of the widget, and the raw pointer returned is the one it now holds.
ShowParameterObj* AddParameterAt(Window& window, const std::string& label, int value, double x, double y) {
    auto shown = std::make_unique<ShowParameterObj>();
    shown->label = label;
    shown->intValue = value;
    shown->x = x;
    shown->y = y;
    return window.Add(std::move(shown));
}

std::string ShowParameterPointerObj::Shown(double) const {
    return intPointer ? LabelInt(label, *intPointer) : std::string();
}

int ShowParameterPointerObj::ShownColor() const {
    return redBelowZero && intPointer && *intPointer < 0 ? Colors().red : color0;
}

std::string ShowDoubleParameterPointerObj::Shown(double) const {
    return doublePointer ? LabelInt(label, Truncated(*doublePointer)) : std::string();
}

int ShowDoubleParameterPointerObj::ShownColor() const {
    // The red test uses the truncated value, so -0.5 shows as 0 and keeps colour 0.
    return redBelowZero && doublePointer && Truncated(*doublePointer) < 0 ? Colors().red : color0;
}

std::string ShowParameterRateObj::Shown(double) const {
    return doubleValue ? LabelRate(label, *doubleValue, 3, 1) : std::string();
}

std::string ShowParameterRate0Obj::Shown(double) const {
    return doubleValue ? LabelRate(label, *doubleValue, 3, 0) : std::string();
}

std::string ShowParameterPointerRateObj::Shown(double) const {
    return doublePointer ? LabelRate(label, *doublePointer, 3, 1) : std::string();
}

std::string ShowParameterPointerRate0Obj::Shown(double) const {
    return doublePointer ? LabelRate(label, *doublePointer, 3, 0) : std::string();
}

int ShowBudgetObj::ShownColor() const {
    // Only the first value decides the colour; a negative second value stays in colour 0.
    return doublePointer && Truncated(*doublePointer) < 0 ? Colors().red : color0;
}

std::string ShowBudgetObj::Shown(double) const {
    // Both pointers are needed; with either one empty the display is blank.
    if (!doublePointer || !doublePointer2) return {};
    return LabelInt(label, Truncated(*doublePointer)) + " / " + FormatInt(Truncated(*doublePointer2));
}

std::string ShowBudgetRateObj::Shown(double) const {
    return sharePointer ? LabelInt(label, *sharePointer) + PercentSign() : std::string();
}

std::string ShowTotalBudgetRateObj::Shown(double) const {
    long long sum = 0;
    // Sums every entry of FinanceState's shares into a long long, so adding the int shares cannot
    // overflow the total.
    for (int share : FinanceState::Get().shares) sum += share;
    return LabelInt(label, sum) + PercentSign();
}

std::string ShowGrowthRateObj::Shown(double) const {
    // A factor of 1.05 shows as "5.00", and a factor below 1 gives a negative rate.
    return doublePointer ? LabelRate(Tr("経済成長"), (*doublePointer - 1) * 100, 3, 2) : std::string();
}

std::string ShowIntPointerObj::Shown(double) const { return intPointer ? FormatInt(*intPointer) : std::string(); }

int ShowIntPointerObj::ShownColor() const { return White(); }

std::string ShowNowLoadingObj::TextAt(const std::string& label, long counter) {
    // The counter cycles every 180 frames: 0 to 59 gives one dot, 60 to 119 two, and 120 to 179
    // three. For example, counter 250 leaves 70, which gives two dots.
    const long c = counter % 180;
    if (c < 60) return label + ".";
    if (c < 120) return label + "..";
    return label + "...";
}

std::string ShowNowLoadingObj::Shown(double) const { return TextAt(label, counter); }

void ShowNowLoadingObj::Update() { ++counter; }

EventWindowObj::EventWindowObj(std::string text, std::uint32_t stamp) : message(std::move(text)), day(stamp) {
    x = 5;
    font = Font12();
    color0 = White();
}

std::string EventWindowObj::Shown(double) const { return WorldState::FormatDate(day, false); }

// A long message would run on over the neighbouring window; a shorter one
// may use the whole row, up to the window's edge.
std::string EventWindowObj::ShownMessage(double ww) const {
    // Unlike a character name, no 5-pixel margin is kept here; the cut falls at ww - x.
    return CutWithEllipsis(message, font, static_cast<int>(ww) - static_cast<int>(x));
}

void EventWindowObj::Draw(double wx, double wy, double ww, double wh) {
    ShowStringObj::Draw(wx, wy, ww, wh);
    platform::DrawString(static_cast<int>(wx + x), static_cast<int>(wy + y + 14), ShownMessage(ww), color0, font);
}

// ---- multi-line text -------------------------------------------------------

LongStringObj::LongStringObj() {
    visible = true;
    SetTextDefaults(*this);
}

void LongStringObj::SetText(const std::string& text) {
    // Old line widgets are dropped first, so a new text replaces the lines rather than adding to
    // them.
    lines.clear();
    // Wrap leaves a text that fits as one line, without measuring a long
    // text whole first (a costly measurement of a new text).
    std::vector<std::string> parts = Wrap(text, font, static_cast<int>(x), static_cast<int>(width));
    for (size_t i = 0; i < parts.size(); ++i) {
        auto line = std::make_unique<ShowStringObj>();
        line->label = std::move(parts[i]);
        line->font = font;
        line->color0 = color0;
        line->x = x;
        // Each line is a plain ShowStringObj with the widget's font, colour and x. A three-line
        // text puts its lines at y, y + 16 and y + 32.
        line->y = y + 16.0 * static_cast<double>(i);
        lines.push_back(std::move(line));
    }
}

void LongStringObj::SetText(const std::string& text, int textFont, int color, double textWidth) {
    // The settings are kept on the widget before wrapping, so a later one-argument SetText wraps
    // with them again.
    font = textFont;
    color0 = color;
    width = textWidth;
    SetText(text);
}

void LongStringObj::Draw(double wx, double wy, double ww, double wh) {
    for (const auto& line : lines) line->Draw(wx, wy, ww, wh);
}

// Starts invisible, unlike its base, so Window::DrawObjects skips it until visible is set.
EndingMessageObj::EndingMessageObj() { visible = false; }
