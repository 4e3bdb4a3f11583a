// The option selectors of the settings screens: clickable texts holding one
// option's value, drawn in colour 0 while that option is the current
// setting and grey otherwise. They compare at every draw, so a click on an
// option moves the mark at once.
#pragma once

#include <string>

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
