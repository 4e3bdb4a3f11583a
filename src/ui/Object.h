// A widget: something drawn inside a window at a position relative to the
// window's corner, with actions that run on clicks or draw while hovered.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Effect.h"

class Character;
class Regiment;

using EffectList = std::vector<std::unique_ptr<Effect>>;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // wx, wy, ww, wh: the owning window's rectangle.
    virtual void Draw(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    // The highlighted form; the draw passes never call it.
    virtual void DrawAlt(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    virtual void SetText(const std::string& /*text*/) {}
    virtual void OnLeftClick();
    virtual void OnRightClick();
    // Draws the hover actions; the widget itself is not drawn unless one of
    // them draws it.
    virtual void DrawHover(double wx, double wy, double ww, double wh);
    virtual void Update() {}
    // Text widgets take the drawn width of their label as their width.
    virtual void FitWidth() {}
    // This widget when it has a size and the mouse lies in its closed
    // rectangle; null otherwise.
    virtual Object* HitTest(double wx, double wy, double ww, double wh);
    virtual int GetValue() const { return -1; }
    virtual int LineCount() const { return 0; }
    virtual void SetCharacter(Character*) {}
    virtual void OnDrag(double /*wx*/, double /*wy*/, double /*ww*/, double /*wh*/) {}
    virtual void OnDrop() {}
    virtual void SetRevealIndex(int) {}
    virtual int GetRevealIndex() const { return 0; }

    // Appends an action and hands it back for further set-up.
    template <class E>
    E* AddLeftAction(std::unique_ptr<E> action) { return Append(leftActions, std::move(action)); }
    template <class E>
    E* AddRightAction(std::unique_ptr<E> action) { return Append(rightActions, std::move(action)); }
    template <class E>
    E* AddHoverAction(std::unique_ptr<E> action) { return Append(hoverActions, std::move(action)); }

    double x = 0, y = 0;
    bool visible = false;
    bool leftClickable = false;
    bool rightClickable = false;
    bool hoverable = false;
    bool draggable = false;
    std::string label;
    std::string text2;  // a second text: the file path of a save-slot selector
    int font = -1;      // an invalid font handle: text classes draw nothing
    int color0 = 0, color1 = 0;
    double width = 0, height = 0;  // for hit testing; 0 is never hit
    EffectList leftActions;
    EffectList rightActions;
    EffectList hoverActions;

    // Value cells, used by the widget classes that need them; an empty
    // optional or a null pointer is an absent cell. A value cell shows the
    // copy written when the widget was built; a pointer cell shows the live
    // value every frame and never owns what it points to.
    std::optional<int> intValue;
    const int* intPointer = nullptr;
    std::optional<double> doubleValue;
    const double* doublePointer = nullptr;
    const double* doublePointer2 = nullptr;
    const std::string* stringPointer = nullptr;
    Character* characterPointer = nullptr;
    Character* const* officeSlot = nullptr;  // where an office keeps its holder
    Regiment* regimentPointer = nullptr;
    int* sharePointer = nullptr;  // a budget share the widget may change
    std::optional<int> scratch;
    std::optional<bool> boolValue;

protected:
    // Runs the actions in list order. An action may rebuild or close the
    // window that holds this widget; the widget stays alive until the click
    // is over (see ClickScope).
    void RunActions(EffectList& actions);

private:
    template <class E>
    static E* Append(EffectList& list, std::unique_ptr<E> action) {
        E* raw = action.get();
        list.push_back(std::move(action));
        return raw;
    }
};

// While a click is being handled, widgets removed from their window are
// kept alive instead of being destroyed, so the widget whose actions are
// running (and the window code that called it) never touches freed memory.
// They are destroyed when the outermost scope ends. Scopes nest.
class ClickScope {
public:
    ClickScope();
    ~ClickScope();
    ClickScope(const ClickScope&) = delete;
    ClickScope& operator=(const ClickScope&) = delete;

    static bool Active();
    // Takes widgets that are going away: kept until the click is over when
    // one is running, destroyed at once otherwise.
    static void Retire(std::vector<std::unique_ptr<Object>>&& objects);
};
