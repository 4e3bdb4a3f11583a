// The budget controls: step buttons and a slider that change one budget
// share through a pointer cell, never letting the seven shares add up to
// more than 100.
#pragma once

#include <optional>

#include "ui/Object.h"

// The sum of the seven budget shares.
int TotalBudgetShares();

class TriangleButtonObj : public Object {
public:
    explicit TriangleButtonObj(int* share = nullptr);
};

// Lowers the share by one, not below 0. Runs no actions.
class LeftTriangleButtonObj : public TriangleButtonObj {
public:
    using TriangleButtonObj::TriangleButtonObj;
    void OnLeftClick() override;
    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawHover(double wx, double wy, double ww, double wh) override;
};

// Raises the share by one while the shares add up to less than 100.
class RightTriangleButtonObj : public TriangleButtonObj {
public:
    using TriangleButtonObj::TriangleButtonObj;
    void OnLeftClick() override;
    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawHover(double wx, double wy, double ww, double wh) override;
};

// A slider whose knob sits one pixel right per percent; a drag moves the
// share by at most one per frame, the way the mouse moved.
class ShowSliderObj : public Object {
public:
    explicit ShowSliderObj(int* share = nullptr);
    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawHover(double wx, double wy, double ww, double wh) override;
    void OnDrag(double wx, double wy, double ww, double wh) override;
    std::optional<int> rememberedMouseX;
};
