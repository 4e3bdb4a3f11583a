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
    if (widget && !window && scenes.inputTarget && scenes.inputTarget->Owns(widget)) window = scenes.inputTarget;
    if (widget && window)
        menu.Open(window->x + widget->x, window->y + widget->y, widget->width);
    else
        menu.Open(Input().mouseX, Input().mouseY, 0);
}

namespace {

template <class Open>
std::unique_ptr<OpenOrderWindowEffect> AreaOffice(RegionOrgan* area, Window* listWindow) {
    auto open = std::make_unique<Open>();
    open->area = area;
    open->window = listWindow;
    return open;
}

template <class Open>
std::unique_ptr<OpenOrderWindowEffect> PersonMenu(Character* person) {
    auto open = std::make_unique<Open>();
    open->character = person;
    return open;
}

std::unique_ptr<OpenOrderWindowEffect> PersonAction(Character* person, Window* listWindow) {
    const int post = person->PostOf();
    RegionOrgan* area = AreaOf(person->region);
    switch (person->RoleKind()) {
        case kRoleKing: return MakeOfficeOrderAction(kOfficeKing, nullptr, listWindow, listWindow);
        case kRolePolitician:
            if (post == kPostPrimeMinister)
                return MakeOfficeOrderAction(kOfficePrimeMinister, nullptr, listWindow, listWindow);
            if (post == kPostGovernor) return MakeOfficeOrderAction(kOfficeGovernor, area, listWindow, listWindow);
            return nullptr;
        case kRoleMilitary:
            if (person->SubType() != kRankGeneral) return PersonMenu<OpenMilitaryOrderWindow>(person);
            if (post == kPostAreaCommander)
                return MakeOfficeOrderAction(kOfficeAreaCommander, area, listWindow, listWindow);
            if (post == kPostFrontCommander)
                return MakeOfficeOrderAction(kOfficeFrontCommander, area, listWindow, listWindow);
            if (post != kPostNone) return nullptr;
            {
                auto open = std::make_unique<OpenNormalGeneralOrderWindow>();
                open->character = person;
                open->area = area;
                return open;
            }
        case kRoleInvestigator:
            if (post == kPostResearchDirector)
                return MakeOfficeOrderAction(kOfficeResearchDirector, nullptr, listWindow, listWindow);
            return PersonMenu<OpenInvestigatorOrderWindow>(person);
        case kRoleScholar: return PersonMenu<OpenScholarOrderWindow>(person);
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<OpenOrderWindowEffect> MakeOfficeOrderAction(int office, RegionOrgan* area, Window* anchorWindow,
                                                             Window* listWindow) {
    std::unique_ptr<OpenOrderWindowEffect> action;
    switch (office) {
        case kOfficeKing: action = std::make_unique<OpenKingOrderWindow>(); break;
        case kOfficePrimeMinister: action = std::make_unique<OpenMinisterOrderWindow>(); break;
        case kOfficeResearchDirector: action = std::make_unique<OpenDirectorOrderWindow>(); break;
        case kOfficeGovernor: action = AreaOffice<OpenGovernorOrderWindow>(area, listWindow); break;
        case kOfficeAreaCommander: action = AreaOffice<OpenCaptainGeneralOrderWindow>(area, listWindow); break;
        case kOfficeFrontCommander: action = AreaOffice<OpenFrontGeneralOrderWindow>(area, listWindow); break;
        default: return nullptr;
    }
    action->anchorWindow = anchorWindow;
    return action;
}

std::unique_ptr<OpenOrderWindowEffect> MakePersonOrderAction(Character* person, Window* listWindow) {
    if (!person || !person->role) return nullptr;
    std::unique_ptr<OpenOrderWindowEffect> action = PersonAction(person, listWindow);
    if (action) action->anchorWindow = listWindow;
    return action;
}

std::unique_ptr<OpenOrderWindowEffect> MakeRegimentOrderAction(Regiment* regiment, RegionOrgan* area,
                                                               Window* listWindow) {
    auto open = std::make_unique<OpenRegimentOrderWindow>();
    open->regiment = regiment;
    open->area = area;
    open->window = listWindow;
    open->anchorWindow = listWindow;
    return open;
}

