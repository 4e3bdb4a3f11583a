// An action attached to a widget: runs on a click (Execute) or draws while
// the widget is hovered (HoverDraw).
#pragma once

class Object;
class Event;

class Effect {
public:
    Effect() = default;
    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    virtual void HoverDraw(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    virtual void Execute() {}
    virtual void Bind(Object*) {}
    virtual void Prepare(Object*) {}
    virtual Event* PreparedCommand() { return nullptr; }
};
