// The budget and research window (予算・研究): the state of doctrine and
// technology research, each item with a tooltip of what it does, and the
// seven budget shares with their step buttons and sliders.
#pragma once

#include <string>
#include <vector>

#include "screens/SubWindows.h"
#include "ui/Object.h"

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

// How long a research of `remaining` points takes at `perDay` points a day,
// as the page says it: "あと約N日" under two months, "あと約Nか月" under two
// years, else "あと約N年"; "予算なし" when nothing comes in.
std::string TimeLeftText(double remaining, double perDay);

// A research's progress towards its next step (a technology's next level,
// or the doctrine under research when storage is kDoctrineBar): a bar with
// the points, and at estimateX (relative to the bar) the time left at the
// current budget and researchers. Live: it follows the research while the
// page is open.
class ResearchProgressObj : public Object {
public:
    static constexpr int kDoctrineBar = -1;
    explicit ResearchProgressObj(int storage);
    void Draw(double wx, double wy, double ww, double wh) override;
    // The points done and needed, 0 needed when there is nothing to do.
    void Progress(double& done, double& needed, double& perDay) const;
    std::string PointsText() const;
    std::string EstimateText() const;
    int storage;
    double estimateX = 0, estimateY = 0;
};
