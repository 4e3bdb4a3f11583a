// A widget: something drawn inside a window at a position relative to the
// window's corner, with actions that run on clicks or draw while hovered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Effect.h"
class Character;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // wx, wy, ww, wh: the owning window's rectangle.
    virtual void Draw(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    virtual void DrawAlt(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    virtual void SetText(const std::string& /*text*/) {}
    virtual void OnLeftClick();
    virtual void OnRightClick();
    // Draws the hover actions; the widget itself is not drawn unless one of
    // them draws it.
    virtual void DrawHover(double wx, double wy, double ww, double wh);
    virtual void Update() {}
    virtual void FitWidth() {}
    virtual Object* HitTest(double wx, double wy, double ww, double wh);
    virtual int GetValue() const { return -1; }
    virtual int LineCount() const { return 0; }
    virtual void SetCharacter(Character*) {}
    virtual void OnDrag(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    virtual void OnDrop() {}
    virtual void SetRevealIndex(int) {}
    virtual int GetRevealIndex() const { return 0; }

    double x = 0, y = 0;
    bool visible = false;
    bool leftClickable = false;
    bool rightClickable = false;
    bool hoverable = false;
    bool draggable = false;
    std::string label;
    std::string text2;
    int font = -1;
    int color0 = 0, color1 = 0;
    double width = 0, height = 0;
    std::vector<std::unique_ptr<Effect>> leftActions;
    std::vector<std::unique_ptr<Effect>> rightActions;
    std::vector<std::unique_ptr<Effect>> hoverActions;
};
