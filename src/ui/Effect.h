// An action attached to a widget: runs on a click (Execute) or draws while
// the widget is hovered (HoverDraw).
//
// Each concrete action keeps its own cells as typed members, filled by the
// code that builds the widget. Pointer members refer to data owned elsewhere
// (characters, regiments, windows, widgets) and are never freed by the
// action; value members are copies taken when the action was built.
#pragma once

class Object;
class Event;

class Effect {
public:
    Effect() = default;
    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // wx, wy, ww, wh: the rectangle of the window that holds the widget.
    virtual void HoverDraw(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    virtual void Execute() {}
    // Ties the action to the menu entry whose cost it charges.
    virtual void Bind(Object*) {}
    // Registration actions build and keep their command for the given entry.
    virtual void Prepare(Object*) {}
    virtual Event* PreparedCommand() { return nullptr; }
};
