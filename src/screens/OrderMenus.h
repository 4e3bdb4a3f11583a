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
// and opens it beside the clicked widget, as the modal window. The openers
// differ only in the menu they build, so the cells they read live here.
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

    // Whom the menu is for; an opener reads only the cells its comment names.
    Character* character = nullptr;
    Regiment* regiment = nullptr;
    RegionOrgan* area = nullptr;
    // The list window that opened the menu, rebuilt after an order that
    // changes what it shows; it may be empty.
    Window* window = nullptr;

protected:
    // Appends the menu's lines; false when there is nobody to give orders
    // to (a vacant office, a person gone from the world), and then the menu
    // stays shut.
    virtual bool Build(SelectOrderWindow& menu) = 0;
};

// ---- the army ------------------------------------------------------------------------
// A regiment: front and rear, the other two areas, disbanding. Reads
// `regiment`, `area` (the menu goes by the area that holds it when it opens,
// should the regiment have moved since the list was built) and `window`
// (rebuilt for the area after a move is ordered).
class OpenRegimentOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// The area commander of `area`: new regiments, the doctrine, dismissal,
// meeting. `window` rebuilds after a dismissal.
class OpenCaptainGeneralOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// The front commander of `area`: stance, all regiments forward or back,
// promotion to area commander, dismissal, meeting. `window` as above.
class OpenFrontGeneralOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// A general without post (`character`): appointment to either command of
// `area`, the area of his region, transfer to another area, dismissal,
// meeting.
class OpenNormalGeneralOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// An officer of a regiment (`character`): promotion of a colonel,
// transfers, meeting.
class OpenMilitaryOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// ---- the court -------------------------------------------------------------------------
// The governor of `area`: praise, blame, meeting.
class OpenGovernorOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// The king: the military academy and the huge temple, meeting.
class OpenKingOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// The prime minister: the military expense rate, praise, blame, meeting.
class OpenMinisterOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// The research director: dismissal, meeting.
class OpenDirectorOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// A researcher (`character`): the subject of research, appointment as
// director, meeting.
class OpenInvestigatorOrderWindow : public OpenOrderWindowEffect {
    bool Build(SelectOrderWindow& menu) override;
};

// A scholar (`character`): meeting.
class OpenScholarOrderWindow : public OpenOrderWindowEffect {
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
