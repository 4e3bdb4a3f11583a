#include "ui/Object.h"

#include "app/Input.h"
#include "ui/Effect.h"

Object::Object() = default;
Object::~Object() = default;

void Object::OnLeftClick() {
    for (const auto& e : leftActions) e->Execute();
}

void Object::OnRightClick() {
    for (const auto& e : rightActions) e->Execute();
}

void Object::DrawHover(double wx, double wy, double ww, double wh) {
    for (const auto& e : hoverActions) e->HoverDraw(wx, wy, ww, wh);
}

Object* Object::HitTest(double wx, double wy, double, double) {
    if (width == 0 || height == 0) return nullptr;
    const InputState& in = Input();
    const double left = wx + x, top = wy + y;
    if (in.mouseX >= left && in.mouseX <= left + width && in.mouseY >= top && in.mouseY <= top + height)
        return this;
    return nullptr;
}
