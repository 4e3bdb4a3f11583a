#include "ui/CommandOrderObj.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "sim/EventMng.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/RefusalNotice.h"
#include "ui/Widgets.h"
#include "ui/WidgetsText.h"
#include "ui/Window.h"
#include "world/WorldRecords.h"

int OrderPrice(int sumOfCosts, int affinity) {
    const double divisor = (affinity - 50 + 100) / 100.0;
    // An affinity of -50 or less is outside the game's range; it must not
    // divide by zero or make a free order.
    if (divisor <= 0) return INT_MAX;
    const double price = std::trunc(sumOfCosts / divisor);
    if (price >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (price <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(price);
}

CommandOrderObj::CommandOrderObj() {
    visible = leftClickable = rightClickable = hoverable = true;
    SetTextDefaults(*this);
    x = 5;
    height = 14;
}

void CommandOrderObj::Draw(double wx, double wy, double, double) { DrawWidgetText(*this, wx, wy, label, color0); }

void CommandOrderObj::DrawAlt(double wx, double wy, double, double) { DrawWidgetText(*this, wx, wy, label, color1); }

void CommandOrderObj::FitWidth() { width = platform::GetTextWidth(label, font); }

int CommandOrderObj::GetValue() const {
    if (chosenPrice_) return *chosenPrice_;
    int sum = 0;
    for (const Event* command : commands_) sum += command->cost();
    return OrderPrice(sum, affinity);
}

// A free entry is always taken: influence can fall below zero in a losing
// war, and refusing a free answer would leave a choice (and time) stuck.
bool CommandOrderObj::Affordable() const {
    const int price = GetValue();
    return price <= 0 || MarshalState::Get().influence >= price;
}

std::vector<DescribeLine> CommandOrderObj::TooltipLines() const {
    if (chosenPrice_) return chosenLines_;
    std::vector<DescribeLine> lines;
    for (const Event* command : commands_) command->describe(lines);
    lines.push_back(DescribeLine{TrF("必要発言力 {value}", {{"value", FormatInt(GetValue())}}), White()});
    return lines;
}

void CommandOrderObj::OnLeftClick() {
    if (!Affordable()) {
        // Say why nothing happens, beside the entry in the window clicked.
        if (Window* clicked = SceneMng::Get().inputTarget; clicked && clicked->Owns(this))
            ShowRefusalNotice(*clicked, *this, Tr("発言力が足りません"));
        return;
    }
    chosenLines_ = TooltipLines();
    chosenPrice_ = GetValue();
    commands_.clear();
    RunActions(leftActions);
}

TooltipBox OrderTooltipPlace(int windowLeft, int windowTop, int windowWidth, int windowHeight, int entryRight,
                             int entryTop, int boxW, int boxH) {
    const int w = platform::kScreenWidth, h = platform::kScreenHeight;
    // Right of the entry and of the whole window, so no entry is covered;
    // else left of the window; else below it, else above it.
    TooltipBox box{std::max(entryRight, windowLeft + windowWidth) + 5, entryTop - 5};
    if (box.left + boxW > w) {
        box.left = windowLeft - boxW - 5;
        if (box.left < 0) {
            box.left = std::clamp(windowLeft, 0, std::max(0, w - boxW));
            box.top = windowTop + windowHeight + 5;
            if (box.top + boxH > h) box.top = windowTop - boxH - 5;
        }
    }
    if (box.top + boxH > h) box.top = h - boxH;
    box.top = std::max(box.top, 0);
    return box;
}

void CommandOrderObj::DrawHover(double wx, double wy, double ww, double wh) {
    DrawAlt(wx, wy, 0, 0);

    const std::vector<DescribeLine> lines = TooltipLines();
    const int small = Font12();
    int w = 0;
    for (const DescribeLine& line : lines) w = std::max(w, platform::GetTextWidth(line.text, small));
    const int n = static_cast<int>(lines.size());
    // 5 pixels before the text and 9 after it: the text keeps clear of the
    // three-pixel frame on both sides.
    const int boxW = w + 14, boxH = 17 * n + 5;
    const TooltipBox box = OrderTooltipPlace(static_cast<int>(wx), static_cast<int>(wy), static_cast<int>(ww),
                                             static_cast<int>(wh), static_cast<int>(wx + x + width),
                                             static_cast<int>(wy + y), boxW, boxH);
    const int left = box.left, top = box.top;

    DrawStandardFrame(left, top, left + boxW, top + boxH, platform::MakeColor(75, 75, 75));
    // A chosen entry has been paid for; its price must not turn red in the
    // frame before it closes.
    const bool payable = chosenPrice_.has_value() || Affordable();
    for (int i = 0; i < n; ++i) {
        const bool priceLine = i == n - 1;
        const int color = priceLine ? (payable ? White() : Colors().red) : lines[static_cast<size_t>(i)].color;
        platform::DrawString(left + 5, top + 5 + 17 * i, lines[static_cast<size_t>(i)].text, color, small);
    }
}

void CommandOrderEffect::Execute() {
    if (held_) EventMng::Get().Register(std::move(held_));
}

void CommandOrderEffect::Prepare(Object* entry) {
    held_ = BuildCommand();
    if (!held_) return;
    if (auto* order = dynamic_cast<CommandOrderObj*>(entry)) order->AddCommand(held_.get());
}

void UseFloorPoint::Execute() {
    if (entry) MarshalState::Get().influence -= entry->GetValue();
}
