/*
 * Runs the shared opening of every order menu and builds the opening actions. Execute empties the
 * single SelectOrderWindow, lets the subclass's Build fill it, closes it when Build finds nobody,
 * and then places it from the anchor. MakePersonOrderAction picks an opener from the person's role
 * and post. Office holders are routed through MakeOfficeOrderAction with no person, so their menu
 * follows the office. Opener fills the cells that every opener shares.
 */
#include "screens/OrderMenus.h"

#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "screens/MainScreen.h"
#include "ui/PopUps.h"
#include "ui/Window.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"

void OpenOrderWindowEffect::Execute() {
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    // Clearing first keeps the lines of the last opening out of this one.
    menu.Clear();
    if (!Build(menu)) {
        menu.Close();
        return;
    }

    SceneMng& scenes = SceneMng::Get();
    Window* window = anchorWindow;
    Object* widget = anchorWidget;
    // Clicked widgets are hovered and their window is the input target.
    if (!widget && window && scenes.hoveredObject && window->Owns(scenes.hoveredObject)) widget = scenes.hoveredObject;
    // A bound widget with no window falls back to the input target, but only if that window owns
    // the widget, so the offsets below come from the right window.
    if (widget && !window && scenes.inputTarget && scenes.inputTarget->Owns(widget)) window = scenes.inputTarget;
    // The menu opens at the widget's screen position: a window at (100, 50) and a widget at (20,
    // 30) with width 80 give (120, 80) and width 80. Without both a widget and a window, it opens
    // at the mouse with width 0.
    if (widget && window)
        menu.Open(window->x + widget->x, window->y + widget->y, widget->width);
    else
        menu.Open(Input().mouseX, Input().mouseY, 0);
}

namespace {

// An opener with its cells set; the anchor is the caller's to set.
template <class Open>
std::unique_ptr<OpenOrderWindowEffect> Opener(Character* person, RegionOrgan* area = nullptr,
                                              Window* listWindow = nullptr, Regiment* regiment = nullptr) {
    std::unique_ptr<OpenOrderWindowEffect> open = std::make_unique<Open>();
    open->character = person;
    open->area = area;
    open->window = listWindow;
    open->regiment = regiment;
    return open;
}

std::unique_ptr<OpenOrderWindowEffect> PersonAction(Character* person, Window* listWindow) {
    const int post = person->PostOf();
    RegionOrgan* area = AreaOf(person->region);
    switch (person->RoleKind()) {
        // The office actions get no person, only the office and the area; the list window serves
        // both as anchor and as the window to rebuild.
        case kRoleKing: return MakeOfficeOrderAction(kOfficeKing, nullptr, listWindow, listWindow);
        case kRolePolitician:
            if (post == kPostPrimeMinister)
                return MakeOfficeOrderAction(kOfficePrimeMinister, nullptr, listWindow, listWindow);
            if (post == kPostGovernor) return MakeOfficeOrderAction(kOfficeGovernor, area, listWindow, listWindow);
            return nullptr;
        case kRoleMilitary:
            // A military person below general rank gets the officer menu, whatever his post.
            if (person->SubType() != kRankGeneral) return Opener<OpenMilitaryOrderWindow>(person);
            if (post == kPostAreaCommander)
                return MakeOfficeOrderAction(kOfficeAreaCommander, area, listWindow, listWindow);
            if (post == kPostFrontCommander)
                return MakeOfficeOrderAction(kOfficeFrontCommander, area, listWindow, listWindow);
            // A general holding any other post takes no orders here.
            if (post != kPostNone) return nullptr;
            // A general without post gets the area of his region, which may be null; his menu then
            // offers only transfers, dismissal and meeting.
            return Opener<OpenNormalGeneralOrderWindow>(person, area);
        case kRoleInvestigator:
            if (post == kPostResearchDirector)
                return MakeOfficeOrderAction(kOfficeResearchDirector, nullptr, listWindow, listWindow);
            return Opener<OpenInvestigatorOrderWindow>(person);
        case kRoleScholar: return Opener<OpenScholarOrderWindow>(person);
        default: return nullptr;
    }
}

}  // namespace

// Only the governor and the two commanders carry the area and the list window; an unknown office
// returns null before any anchor is set.
std::unique_ptr<OpenOrderWindowEffect> MakeOfficeOrderAction(int office, RegionOrgan* area, Window* anchorWindow,
                                                             Window* listWindow) {
    std::unique_ptr<OpenOrderWindowEffect> action;
    switch (office) {
        case kOfficeKing: action = Opener<OpenKingOrderWindow>(nullptr); break;
        case kOfficePrimeMinister: action = Opener<OpenMinisterOrderWindow>(nullptr); break;
        case kOfficeResearchDirector: action = Opener<OpenDirectorOrderWindow>(nullptr); break;
        case kOfficeGovernor: action = Opener<OpenGovernorOrderWindow>(nullptr, area, listWindow); break;
        case kOfficeAreaCommander: action = Opener<OpenCaptainGeneralOrderWindow>(nullptr, area, listWindow); break;
        case kOfficeFrontCommander: action = Opener<OpenFrontGeneralOrderWindow>(nullptr, area, listWindow); break;
        default: return nullptr;
    }
    action->anchorWindow = anchorWindow;
    return action;
}

std::unique_ptr<OpenOrderWindowEffect> MakePersonOrderAction(Character* person, Window* listWindow) {
    // Nobody, or a person without a role, takes no orders.
    if (!person || !person->role) return nullptr;
    std::unique_ptr<OpenOrderWindowEffect> action = PersonAction(person, listWindow);
    if (action) action->anchorWindow = listWindow;
    return action;
}

std::unique_ptr<OpenOrderWindowEffect> MakeRegimentOrderAction(Regiment* regiment, RegionOrgan* area,
                                                               Window* listWindow) {
    // No person is set: the regiment and the area identify the menu, and listWindow is both the
    // anchor and the window rebuilt after a move.
    std::unique_ptr<OpenOrderWindowEffect> open = Opener<OpenRegimentOrderWindow>(nullptr, area, listWindow, regiment);
    open->anchorWindow = listWindow;
    return open;
}

