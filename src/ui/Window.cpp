#include "ui/Window.h"

#include "app/Input.h"
#include "app/SceneMng.h"
#include "platform/Platform.h"
#include "ui/Object.h"

Window::~Window() { ClearObjects(); }

void Window::ClearObjects() {
    SceneMng& scenes = SceneMng::Get();
    for (const auto& o : objects) scenes.ForgetObject(o.get());
    objects.clear();
}

Object* Window::AddObject(std::unique_ptr<Object> object) {
    objects.push_back(std::move(object));
    return objects.back().get();
}

bool Window::Owns(const Object* object) const {
    for (const auto& o : objects)
        if (o.get() == object) return true;
    return false;
}

void Window::DrawBack() {
    if (backgroundImage != platform::kInvalidHandle)
        platform::DrawImage(static_cast<int>(x), static_cast<int>(y), backgroundImage, false);
}

void Window::DrawObjects() {
    const Object* hovered = SceneMng::Get().hoveredObject;
    for (const auto& o : objects) {
        if (!o->visible) continue;
        if (o->hoverable && o.get() == hovered) continue;
        o->Draw(x, y, width, height);
    }
}

void Window::DrawHover() {
    const Object* hovered = SceneMng::Get().hoveredObject;
    for (const auto& o : objects)
        if (o->visible && o->hoverable && o.get() == hovered) o->DrawHover(x, y, width, height);
}

void Window::OnLeftClick() {
    Object* hovered = SceneMng::Get().hoveredObject;
    if (hovered && hovered->leftClickable && Owns(hovered)) hovered->OnLeftClick();
}

void Window::OnRightClick() {
    Object* hovered = SceneMng::Get().hoveredObject;
    if (hovered && hovered->rightClickable && Owns(hovered)) hovered->OnRightClick();
}

void Window::OnDrop() { OnLeftClick(); }

Window* Window::HitTest() {
    const InputState& in = Input();
    if (in.mouseX >= x && in.mouseX <= x + width && in.mouseY >= y && in.mouseY <= y + height) return this;
    return nullptr;
}

Object* Window::FindHovered() {
    for (const auto& o : objects)
        if (o->hoverable && o->HitTest(x, y, width, height)) return o.get();
    return nullptr;
}
