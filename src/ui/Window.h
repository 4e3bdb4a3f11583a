// A rectangle on the screen with a background image and an ordered list of
// widgets. The scene manager owns every window and closes it at the end of a
// frame; a window never deletes itself.
//
// Opening a window: create it, hand it to SceneMng::OpenWindow (appends it
// on top, places it and calls Init), or AppendWindow it and fill it with
// SetCharacter / SetRegiment / SetRegion. Closing: SceneMng::CloseWindow, or
// store it as SceneMng::windowToClose.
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
    // Only the order menu places itself beside an anchor.
    virtual void Layout(double /*anchorX*/, double /*anchorY*/, double /*width*/) {}
    virtual void SetRegiment(Regiment*) {}
    // The character-state controller rebuilds its tabs around this page.
    virtual void SetCurrentWindow(Window*) {}
    // A window that holds others of its own (the controller its pages)
    // takes one that is being closed instead of letting it be destroyed;
    // false when the window is not one of its own.
    virtual bool AdoptClosedWindow(Window*) { return false; }
    virtual void SetCharacter(Character*) {}
    virtual void SetRegion(RegionOrgan*) {}
    // Builds the window's widgets (empties the list first).
    virtual void Init() {}
    // The window's own work of each frame, before it is drawn (if it is):
    // the scene manager calls it once a frame for every window. The base
    // runs every widget's Update.
    virtual void UpdateObjects();
    virtual void OnLeftClick();
    virtual void OnRightClick();
    // A drop clicks like a left click unless a window says otherwise.
    virtual void OnDrop();
    virtual void OnDrag() {}
    // The window itself when the mouse is inside its closed rectangle.
    virtual Window* HitTest();
    // The first hoverable widget under the mouse, in list order.
    virtual Object* FindHovered();
    virtual void OnWheelUp() {}
    virtual void OnWheelDown() {}

    // Row set-up of scroll-list rows: a row is given its visible band, its
    // section label and its entries, and SetY places it and answers its
    // height. The Add operations answer false when the row is full.
    virtual void SetBand(int /*top*/, int /*height*/) {}
    virtual void SetRowLabel(const std::string& /*label*/) {}
    virtual bool AddRowCharacter(Character*) { return false; }
    virtual bool AddRowRegiment(Regiment*) { return false; }
    virtual bool AddRowOffice(Character* const* /*officeSlot*/) { return false; }
    virtual bool RowIsFull() const { return false; }
    virtual int SetY(int /*y*/) { return 0; }

    // Pop-up construction steps.
    virtual void MakeBody() {}
    virtual void SetWidthType(int /*type*/) {}
    virtual void PlaceCascaded() {}
    virtual void PlacePortraits() {}

    // The area a region list remembers for its rebuilds.
    virtual void SetListRegion(RegionOrgan*) {}

    // Rebuilds the contents when every window is asked to.
    virtual void Reflesh() {}
    // Per-frame hook of the ending screen.
    virtual void Step() {}
    // The class name, for the world dump and tests.
    virtual const char* ClassName() const { return "Window"; }

    // Empties the widget list, first making sure no one still points at a
    // widget that is about to go. Safe from inside a widget's own click.
    void ClearObjects();
    Object* AddObject(std::unique_ptr<Object> object);
    template <class T>
    T* Add(std::unique_ptr<T> object) {
        T* raw = object.get();
        AddObject(std::move(object));
        return raw;
    }
    // Takes one widget out of the list, as safely as ClearObjects.
    void RemoveObject(const Object* object);
    bool Owns(const Object* object) const;

    double x = 0, y = 0, width = 0, height = 0;
    std::vector<std::unique_ptr<Object>> objects;
    int backgroundImage = -1;  // an invalid image handle draws nothing
};

// The two right-click close rules, for a window's OnRightClick.
// State windows and reports: over a hovered widget the click goes to it (and
// is lost if it is not right-clickable); with nothing hovered the window
// closes.
void RightClickOrCloseWhenNothingHovered(Window& window);
// Budget, system and regiment-list windows: a right-clickable hovered widget
// takes the click; otherwise the window closes.
void RightClickOrCloseUnlessClickable(Window& window);

// The box look shared by tooltips and menus: a filled rectangle from
// (x1, y1) to (x2, y2) (exclusive) and three one-pixel outlines inset by 1,
// 2 and 3 pixels.
void DrawStandardFrame(int x1, int y1, int x2, int y2, int fillColor);
