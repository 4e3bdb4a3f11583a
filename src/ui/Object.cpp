#include "ui/Object.h"

#include "ui/Input.h"
#include "ui/Effect.h"

namespace {

int g_clickDepth = 0;

std::vector<std::unique_ptr<Object>>& Graveyard() {
    static std::vector<std::unique_ptr<Object>> retired;
    return retired;
}

}  // namespace

ClickScope::ClickScope() { ++g_clickDepth; }

ClickScope::~ClickScope() {
    if (--g_clickDepth > 0) return;
    // Move them out first: a destructor that retires more widgets must not
    // append to the list being destroyed.
    while (!Graveyard().empty()) {
        std::vector<std::unique_ptr<Object>> doomed = std::move(Graveyard());
        Graveyard().clear();
        doomed.clear();
    }
}

bool ClickScope::Active() { return g_clickDepth > 0; }

void ClickScope::Retire(std::vector<std::unique_ptr<Object>>&& objects) {
    if (Active()) {
        for (auto& o : objects) Graveyard().push_back(std::move(o));
    }
    objects.clear();
}

Object::Object() = default;
Object::~Object() = default;

void Object::RunActions(EffectList& actions) {
    ClickScope scope;
    // By index: an action may append to the list it is running from.
    for (size_t i = 0; i < actions.size(); ++i) actions[i]->Execute();
}

void Object::OnLeftClick() { RunActions(leftActions); }

void Object::OnRightClick() { RunActions(rightActions); }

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
