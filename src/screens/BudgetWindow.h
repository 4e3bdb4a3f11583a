// The budget and research window (予算・研究): the state of doctrine and
// technology research, each item with a tooltip of what it does, and the
// seven budget shares with their step buttons and sliders.
#pragma once

#include <string>
#include <vector>

#include "screens/SubWindows.h"

class DistributeBudgetWindow : public SubWindow {
public:
    void Init() override;
    void OnRightClick() override;
    // A drag (and its drop) moves the slider under the mouse.
    void OnDrag() override;
    void OnDrop() override;
    const char* ClassName() const override { return "DistributeBudgetWindow"; }
};

// The tooltip of doctrine d (1..15): its description, research and choice
// effects, and prerequisites; empty for any other number.
std::vector<std::string> DoctrineTooltip(int d);
// The tooltip of a technology level (storage 0..4, level 1..7): one line
// per value it brings; empty outside those ranges.
std::vector<std::string> TechnologyLevelTooltip(int storage, int level);
