// The option selectors of the settings screens: clickable texts holding one
// option's value, drawn in colour 0 while that option is the current
// setting and grey otherwise. They compare at every draw, so a click on an
// option moves the mark at once.
#pragma once

#include <string>

#include "platform/Translate.h"
#include "ui/Effect.h"
#include "ui/Widgets.h"

class SelectOptionObj : public ClickableStringObj {
public:
    SelectOptionObj();
    void Draw(double wx, double wy, double ww, double wh) override;
    // Whether this option is the current setting.
    virtual bool IsCurrent() const = 0;
};

class SelectDifficultObj : public SelectOptionObj {
public:
    explicit SelectDifficultObj(int value) { intValue = value; }
    bool IsCurrent() const override;
};

class SelectFemaleRateObj : public SelectOptionObj {
public:
    explicit SelectFemaleRateObj(int value) { intValue = value; }
    bool IsCurrent() const override;
};

class SelectGameSpeedObj : public SelectOptionObj {
public:
    explicit SelectGameSpeedObj(int value) { intValue = value; }
    bool IsCurrent() const override;
};

class SelectGameStopFlagObj : public SelectOptionObj {
public:
    explicit SelectGameStopFlagObj(bool value) { boolValue = value; }
    bool IsCurrent() const override;
};

class SelectSaveSpanObj : public SelectOptionObj {
public:
    explicit SelectSaveSpanObj(int value) { intValue = value; }
    bool IsCurrent() const override;
};

// Compares its second text (a save file path) with the slot in use.
class SelectSaveSlotObj : public SelectOptionObj {
public:
    explicit SelectSaveSlotObj(std::string path) { text2 = std::move(path); }
    bool IsCurrent() const override;
};

// One language of the settings screen's "言語 / Language" line: its name in
// that language, marked while it is the language shown.
class SelectLanguageObj : public SelectOptionObj {
public:
    explicit SelectLanguageObj(platform::Language value) : language(value) {}
    bool IsCurrent() const override;
    platform::Language language;
};

// Switches the game to a language at once and remembers it for the next
// start; the screens on show are built again in it. A language that cannot
// be shown, or a choice that cannot be remembered, is told in a report.
class SetLanguageEffect : public Effect {
public:
    explicit SetLanguageEffect(platform::Language value) : language(value) {}
    void Execute() override;
    platform::Language language;
};
