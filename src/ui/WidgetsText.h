// One-line displays of texts and numbers, and multi-line text. A display
// built with a value shows the copy taken when it was built; one built with
// a pointer shows the live value every frame.
//
// Numbers are formatted in the C locale whatever the process locale says,
// and a label is only ever inserted as text, never used as a format.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Widgets.h"

// ---- formatting --------------------------------------------------------------
// printf's "%d" of v.
std::string FormatInt(long long v);
// printf's "%<width>.<precision>f" of v: rounded to the precision and padded
// on the left with blanks to the width.
std::string FormatFixed(double v, int width, int precision);
// "%s %d": the label, a blank and the number.
std::string LabelInt(const std::string& label, long long v);
// "%s %<width>.<precision>f％" with the per-cent sign.
std::string LabelRate(const std::string& label, double v, int width, int precision);
// The per-cent sign every rate ends with: full-width in Japanese, "%" in
// English.
const char* PercentSign();

// ---- texts ---------------------------------------------------------------------
// The string a pointer cell points to, live.
class ShowStringPointerObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// The world's date text, in colour 0 while time flows and colour 1 while it
// stands still (the day driver's own test).
class ShowDateObj : public ShowStringPointerObj {
public:
    int ShownColor() const override;
};

// A name through a pointer cell, cut short with a "…" where it would cross
// (window width - x - 5).
class ShowCharacterNameObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// ---- numbers with a label --------------------------------------------------
// "%s %d" of the label and the int value cell.
class ShowParameterObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// Appends a "%s %d" display of a value copied now at (x, y) of the window.
ShowParameterObj* AddParameterAt(Window& window, const std::string& label, int value, double x, double y);

// "%s %d" of the label and the live int; with redBelowZero, drawn in red
// while the value shown is below zero.
class ShowParameterPointerObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
    int ShownColor() const override;
    bool redBelowZero = false;
};

// "%s %d" of the label and the live double, truncated; with redBelowZero,
// drawn in red while the value shown is below zero.
class ShowDoubleParameterPointerObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
    int ShownColor() const override;
    bool redBelowZero = false;
};

// "%s %3.1f％" of the label and the double value cell.
class ShowParameterRateObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "%s %3.0f％" of the label and the double value cell.
class ShowParameterRate0Obj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "%s %3.1f％" of the label and the live double.
class ShowParameterPointerRateObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "%s %3.0f％" of the label and the live double.
class ShowParameterPointerRate0Obj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "%s %d / %d": the label and two live doubles, truncated (treasury and
// annual budget); in red while the first one shown is below zero.
class ShowBudgetObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
    int ShownColor() const override;
};

// "%s %d％": the label and a live budget share.
class ShowBudgetRateObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "%s %d％": the label and the sum of the seven budget shares.
class ShowTotalBudgetRateObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "経済成長 %3.2f％" of (live growth factor - 1) x 100.
class ShowGrowthRateObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "%d" of a live int, always white.
class ShowIntPointerObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
    int ShownColor() const override;
};

// The label followed by one, two or three dots, changing every 60 frames.
class ShowNowLoadingObj : public ShowStringObj {
public:
    // Counts the frame.
    void Update() override;
    std::string Shown(double ww) const override;
    // The text shown with the counter at `counter`.
    static std::string TextAt(const std::string& label, long counter);
    long counter = 0;
};

// One entry of the event message log: the date of its day stamp (without
// the era name) and, 14 pixels below, the message, cut with a "…" at the
// window's edge.
class EventWindowObj : public ShowStringObj {
public:
    EventWindowObj(std::string message, std::uint32_t day);
    void Draw(double wx, double wy, double ww, double wh) override;
    // The date line.
    std::string Shown(double ww) const override;
    // The message line, cut to the window.
    std::string ShownMessage(double ww) const;
    std::string message;
    std::uint32_t day = 0;
};

// ---- multi-line text -------------------------------------------------------
// A text wrapped into lines 16 pixels apart that fit (width - x - 5).
class LongStringObj : public Object {
public:
    LongStringObj();
    // Wraps the text with the widget's own font, colour 0 and width.
    void SetText(const std::string& text) override;
    // Takes the font, colour and width first.
    void SetText(const std::string& text, int font, int color, double width);
    void Draw(double wx, double wy, double ww, double wh) override;
    int LineCount() const override { return static_cast<int>(lines.size()); }

    std::vector<std::unique_ptr<ShowStringObj>> lines;
};

// A multi-line text of the ending screen: hidden until revealed.
class EndingMessageObj : public LongStringObj {
public:
    EndingMessageObj();
    void SetRevealIndex(int index) override { revealIndex = index; }
    int GetRevealIndex() const override { return revealIndex; }
    int revealIndex = 0;
};
