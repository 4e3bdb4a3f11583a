/*
 * Each control holds a pointer to one share, and every change goes through Lower or Raise. These
 * keep a share between 0 and 100 and refuse a raise once the shares add up to 100. With a null
 * pointer, clicks and drags change nothing and the slider draws no knob.
 */
#include "ui/WidgetsBudget.h"

#include <algorithm>

#include "ui/Input.h"
#include "ui/Resources.h"
#include "platform/Platform.h"
#include "world/WorldRecords.h"

// The total is recomputed from FinanceState on every call, so it always sees the latest edits.
int TotalBudgetShares() {
    int sum = 0;
    for (int share : FinanceState::Get().shares) sum += share;
    return sum;
}

namespace {

void Lower(int& share) { share = std::max(share - 1, 0); }

// The check comes before the step: at a total of 99 the share rises and the total reaches 100,
// while at 100 it stays put. The min then caps the share itself at 100.
void Raise(int& share) {
    if (TotalBudgetShares() < 100) ++share;
    share = std::min(share, 100);
}

// The offsets dx and dy are relative to the widget's place and are added before truncating.
void DrawPart(const Object& o, double wx, double wy, double dx, double dy, int image) {
    platform::DrawImage(static_cast<int>(wx + o.x + dx), static_cast<int>(wy + o.y + dy), InterfaceImage(image), true);
}

}  // namespace

TriangleButtonObj::TriangleButtonObj(int* share) {
    visible = leftClickable = hoverable = true;
    sharePointer = share;
}

void LeftTriangleButtonObj::OnLeftClick() {
    if (sharePointer) Lower(*sharePointer);
}

void LeftTriangleButtonObj::Draw(double wx, double wy, double, double) { DrawPart(*this, wx, wy, 0, 0, kImageLeftButton); }

void LeftTriangleButtonObj::DrawHover(double wx, double wy, double, double) {
    DrawPart(*this, wx, wy, 0, 0, kImageLeftButtonHovered);
}

void RightTriangleButtonObj::OnLeftClick() {
    if (sharePointer) Raise(*sharePointer);
}

void RightTriangleButtonObj::Draw(double wx, double wy, double, double) {
    DrawPart(*this, wx, wy, 0, 0, kImageRightButton);
}

void RightTriangleButtonObj::DrawHover(double wx, double wy, double, double) {
    DrawPart(*this, wx, wy, 0, 0, kImageRightButtonHovered);
}

ShowSliderObj::ShowSliderObj(int* share) {
    visible = hoverable = draggable = true;
    sharePointer = share;
}

// The bar is drawn 4 pixels down. The knob's left edge sits 3 pixels left of the share's pixel, so
// a share of 50 puts it at x + 47.
void ShowSliderObj::Draw(double wx, double wy, double, double) {
    DrawPart(*this, wx, wy, 0, 4, kImageSlider);
    if (sharePointer) DrawPart(*this, wx, wy, *sharePointer - 3, 0, kImageSliderKnob);
}

void ShowSliderObj::DrawHover(double wx, double wy, double ww, double wh) { Draw(wx, wy, ww, wh); }

// Only the direction of the move counts: moving 1 or 40 pixels right in one frame raises the share
// by one. The first frame with no remembered position only records the mouse.
void ShowSliderObj::OnDrag(double, double, double, double) {
    const int mouseX = Input().mouseX;
    if (sharePointer && rememberedMouseX) {
        if (mouseX < *rememberedMouseX)
            Lower(*sharePointer);
        else if (mouseX > *rememberedMouseX)
            Raise(*sharePointer);
    }
    rememberedMouseX = mouseX;
}
