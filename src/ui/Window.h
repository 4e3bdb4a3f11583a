// A rectangle on the screen with a background image and an ordered list of
// widgets. The scene manager owns every window and closes it at the end of a
// frame; a window never deletes itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Object.h"
class Character;
class Regiment;
class RegionOrgan;

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual void DrawBack();
    virtual void DrawObjects();
    virtual void DrawHover();
    virtual void Layout(double /*anchorX*/, double /*anchorY*/, double /*width*/) {}
    virtual void SetRegiment(Regiment*) {}
    virtual void SetCurrentWindow(Window*) {}
    virtual void SetCharacter(Character*) {}
    virtual void SetRegion(RegionOrgan*) {}
    // Builds the window's widgets.
    virtual void Init() {}
    virtual void OnLeftClick();
    virtual void OnRightClick();
    virtual void OnDrop();
    virtual void OnDrag() {}
    // The window itself when the mouse is inside its closed rectangle.
    virtual Window* HitTest();
    // The first hoverable widget under the mouse, in list order.
    virtual Object* FindHovered();
    virtual void OnWheelUp() {}
    virtual void OnWheelDown() {}
    // Rebuilds the contents when every window is asked to.
    virtual void Reflesh() {}
    // Per-frame hook of the ending screen.
    virtual void Step() {}
    // The class name, for the world dump and tests.
    virtual const char* ClassName() const { return "Window"; }

    // Empties the widget list, first making sure no one still points at a
    // widget that is about to go.
    void ClearObjects();
    Object* AddObject(std::unique_ptr<Object> object);
    bool Owns(const Object* object) const;

    double x = 0, y = 0, width = 0, height = 0;
    std::vector<std::unique_ptr<Object>> objects;
    int backgroundImage = -1;  // an invalid image handle draws nothing
};
