// The order menus: eleven opening actions, one per kind of person (and one
// for a regiment), each filling the order menu with the orders that can be
// given to whoever was clicked, priced in influence, and opening it beside
// the clicked widget. Orders that cannot be given now show as grey lines or
// not at all. The menu is built afresh from the world every time it opens.
//
// Attaching an opening action to a widget of a list window (a person's
// portrait, a regiment's name):
//     if (auto open = MakePersonOrderAction(person, this))
//         widget->AddLeftAction(std::move(open))->Bind(widget);
//     widget->AddLeftAction(MakeRegimentOrderAction(regiment, area, this))->Bind(widget);
#pragma once

#include <memory>

#include "ui/Effect.h"

class Character;
class Object;
class RegionOrgan;
class Regiment;
class SelectOrderWindow;
class Window;

// Base of the opening actions: empties the menu, lets the subclass fill it,
// and opens it beside the clicked widget, as the modal window.
class OpenOrderWindowEffect : public Effect {
public:
    void Execute() override;
    // The widget the action belongs to, for placing the menu.
    void Bind(Object* widget) override { anchorWidget = widget; }

    // Where the menu opens: beside anchorWidget of anchorWindow; without a
    // bound widget, beside the widget of anchorWindow under the mouse; and
    // without a window, at the mouse.
    Window* anchorWindow = nullptr;
    Object* anchorWidget = nullptr;

protected:
    // Appends the menu's lines; false when there is nobody to give orders
    // to (a vacant office, a person gone from the world), and then the menu
    // stays shut.
    virtual bool Build(SelectOrderWindow& menu) = 0;
};

// ---- the army ------------------------------------------------------------------------
// A regiment: front and rear, the other two areas, disbanding. `window` is
// the list window that opened it (rebuilt for the area after a move is
// ordered); it may be empty.
class OpenRegimentOrderWindow : public OpenOrderWindowEffect {
public:
    Regiment* regiment = nullptr;
    // The area holding it; the menu goes by the area that holds it when it
    // opens, should the regiment have moved since the list was built.
    RegionOrgan* area = nullptr;
    Window* window = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// The area commander: new regiments, the doctrine, dismissal, meeting.
// `window`: the list window that opened it, if any (it rebuilds after a
// dismissal).
class OpenCaptainGeneralOrderWindow : public OpenOrderWindowEffect {
public:
    RegionOrgan* area = nullptr;
    Window* window = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// The front commander: stance, all regiments forward or back, promotion to
// area commander, dismissal, meeting.
class OpenFrontGeneralOrderWindow : public OpenOrderWindowEffect {
public:
    RegionOrgan* area = nullptr;
    Window* window = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// A general without post: appointment to either command of his area,
// transfer to another area, dismissal, meeting. `area`: the area of his
// region.
class OpenNormalGeneralOrderWindow : public OpenOrderWindowEffect {
public:
    Character* character = nullptr;
    RegionOrgan* area = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// An officer of a regiment: promotion of a colonel, transfers, meeting.
class OpenMilitaryOrderWindow : public OpenOrderWindowEffect {
public:
    Character* character = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// ---- the court -------------------------------------------------------------------------
// The governor of an area: praise, blame, meeting.
class OpenGovernorOrderWindow : public OpenOrderWindowEffect {
public:
    RegionOrgan* area = nullptr;
    Window* window = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// The king: the military academy and the huge temple, meeting.
class OpenKingOrderWindow : public OpenOrderWindowEffect {
protected:
    bool Build(SelectOrderWindow& menu) override;
};

// The prime minister: the military expense rate, praise, blame, meeting.
class OpenMinisterOrderWindow : public OpenOrderWindowEffect {
protected:
    bool Build(SelectOrderWindow& menu) override;
};

// The research director: dismissal, meeting.
class OpenDirectorOrderWindow : public OpenOrderWindowEffect {
protected:
    bool Build(SelectOrderWindow& menu) override;
};

// A researcher: the subject of research, appointment as director, meeting.
class OpenInvestigatorOrderWindow : public OpenOrderWindowEffect {
public:
    Character* character = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// A scholar: meeting.
class OpenScholarOrderWindow : public OpenOrderWindowEffect {
public:
    Character* character = nullptr;

protected:
    bool Build(SelectOrderWindow& menu) override;
};

// ---- choosing the action -------------------------------------------------------------
// The opening action of an office (OfficeKind of screens/MainScreen.h); null for
// an office without orders. `anchorWindow` holds the clicked widget;
// `listWindow`, when a list window opened the menu, is rebuilt after a
// commander's dismissal.
std::unique_ptr<OpenOrderWindowEffect> MakeOfficeOrderAction(int office, RegionOrgan* area, Window* anchorWindow,
                                                             Window* listWindow = nullptr);
// The opening action for a person by role and post: the offices, a general
// without post, an officer, a researcher or a scholar; null for anyone who
// takes no orders. `listWindow`: the list window that shows the person.
std::unique_ptr<OpenOrderWindowEffect> MakePersonOrderAction(Character* person, Window* listWindow = nullptr);
// The opening action for a regiment of the area, shown in `listWindow`.
std::unique_ptr<OpenOrderWindowEffect> MakeRegimentOrderAction(Regiment* regiment, RegionOrgan* area,
                                                               Window* listWindow);
