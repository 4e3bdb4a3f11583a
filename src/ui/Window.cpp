/*
 * Keeps a window's widget list and routes drawing, updates and clicks through the scene manager's
 * hovered object. A click goes to whatever the scene manager stored as hoveredObject from
 * FindHovered. Drawing skips that widget in DrawObjects and draws it in DrawHover, after the
 * others. Widgets leave the list only through ClearObjects or RemoveObject, which first make the
 * scene manager forget them and then hand them to ClickScope::Retire instead of destroying them on
 * the spot.
 */
#include "ui/Window.h"

#include <algorithm>

#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "ui/Object.h"

Window::~Window() { ClearObjects(); }

void Window::ClearObjects() {
    if (objects.empty()) return;
    SceneMng& scenes = SceneMng::Get();
    // Every widget is forgotten before anything moves, so the scene manager holds no pointer to a
    // widget that is leaving.
    for (const auto& o : objects) scenes.ForgetObject(o.get());
    // Moved out before anything is destroyed, so a widget destructor that
    // looks at this window sees an empty list, never a half-cleared one.
    std::vector<std::unique_ptr<Object>> gone = std::move(objects);
    objects.clear();
    // Ownership passes to ClickScope::Retire rather than ending here. Every click path in this
    // file runs inside a ClickScope.
    ClickScope::Retire(std::move(gone));
}

Object* Window::AddObject(std::unique_ptr<Object> object) {
    objects.push_back(std::move(object));
    return objects.back().get();
}

void Window::RemoveObject(const Object* object) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == object; });
    // A pointer the window does not own is ignored, so removing the same widget twice does
    // nothing.
    if (it == objects.end()) return;
    SceneMng::Get().ForgetObject(object);
    std::vector<std::unique_ptr<Object>> gone;
    gone.push_back(std::move(*it));
    objects.erase(it);
    ClickScope::Retire(std::move(gone));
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
        // The hovered widget is drawn later by its hover actions, above
        // every window.
        if (o->hoverable && o.get() == hovered) continue;
        o->Draw(x, y, width, height);
    }
}

void Window::DrawHover() {
    const Object* hovered = SceneMng::Get().hoveredObject;
    for (const auto& o : objects)
        if (o->visible && o->hoverable && o.get() == hovered) o->DrawHover(x, y, width, height);
}

void Window::UpdateObjects() {
    // The indexed loop rereads the size on each step, so widgets added by an Update are also
    // updated in the same pass, without invalidating iterators.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->Update();
}

// The hovered object is always what this window's FindHovered answered for
// this frame's event (the scene manager asks right before the click), so it
// may also be a widget of a row or page the window contains.
void Window::OnLeftClick() {
    ClickScope scope;
    Object* hovered = SceneMng::Get().hoveredObject;
    if (hovered && hovered->leftClickable) hovered->OnLeftClick();
}

void Window::OnRightClick() {
    ClickScope scope;
    Object* hovered = SceneMng::Get().hoveredObject;
    if (hovered && hovered->rightClickable) hovered->OnRightClick();
}

// Runs the left-click path, with its own ClickScope, on the hovered widget.
void Window::OnDrop() { OnLeftClick(); }

Window* Window::HitTest() {
    const InputState& in = Input();
    // Edges count as inside: a window at x 100 with width 50 takes mouse x from 100 through 150.
    if (in.mouseX >= x && in.mouseX <= x + width && in.mouseY >= y && in.mouseY <= y + height) return this;
    return nullptr;
}

Object* Window::FindHovered() {
    for (const auto& o : objects)
        if (o->hoverable && o->HitTest(x, y, width, height)) return o.get();
    return nullptr;
}

void RightClickOrCloseWhenNothingHovered(Window& window) {
    SceneMng& scenes = SceneMng::Get();
    if (!scenes.hoveredObject) {
        // The window is only marked here; the scene manager does the closing, never this call.
        scenes.windowToClose = &window;
        return;
    }
    ClickScope scope;
    if (scenes.hoveredObject->rightClickable) scenes.hoveredObject->OnRightClick();
}

void RightClickOrCloseUnlessClickable(Window& window) {
    SceneMng& scenes = SceneMng::Get();
    Object* hovered = scenes.hoveredObject;
    if (!hovered || !hovered->rightClickable) {
        scenes.windowToClose = &window;
        return;
    }
    ClickScope scope;
    hovered->OnRightClick();
}

void DrawStandardFrame(int x1, int y1, int x2, int y2, int fillColor) {
    // The two outline colours are made once, on first use.
    static const int kOuter = platform::MakeColor(128, 128, 128);
    static const int kMiddle = platform::MakeColor(166, 202, 240);
    platform::DrawBox(x1, y1, x2, y2, fillColor, true);
    // The outlines go over the fill, grey, light blue, then grey. For (0,0)-(100,50), the
    // outermost runs from (1,1) to (99,49).
    const int insets[3] = {1, 2, 3};
    const int colors[3] = {kOuter, kMiddle, kOuter};
    for (int i = 0; i < 3; ++i)
        platform::DrawBox(x1 + insets[i], y1 + insets[i], x2 - insets[i], y2 - insets[i], colors[i], false);
}
