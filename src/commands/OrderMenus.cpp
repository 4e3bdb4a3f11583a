/*
 * Creates the effects that open an order menu for an office or a person, and places that menu next
 * to the widget that opened it. MakeOfficeOrderAction chooses the menu by office;
 * MakePersonOrderAction chooses by the person's role, post and rank, and hands governors and area
 * or front commanders over to the office builder. Execute lets the effect fill the one shared
 * SelectOrderWindow and then opens it. A static initializer installs the office builder as the
 * main screen's hook.
 */
#include "commands/OrderMenus.h"

#include "app/Input.h"
#include "app/SceneMng.h"
#include "ui/MainScreen.h"
#include "ui/PopUps.h"
#include "ui/Window.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"

void OpenOrderWindowEffect::Execute() {
    SelectOrderWindow& menu = SelectOrderWindow::Get();
    // The shared menu is emptied before Build fills it, and closed if Build fails, so no old
    // entries ever show.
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

std::unique_ptr<OpenOrderWindowEffect> MakeOfficeOrderAction(int office, RegionOrgan* area, Window* anchorWindow) {
    std::unique_ptr<OpenOrderWindowEffect> action;
    switch (office) {
        case kOfficeKing: action = std::make_unique<OpenKingOrderWindow>(); break;
        case kOfficePrimeMinister: action = std::make_unique<OpenMinisterOrderWindow>(); break;
        case kOfficeResearchDirector: action = std::make_unique<OpenDirectorOrderWindow>(); break;
        case kOfficeGovernor: {
            auto open = std::make_unique<OpenGovernorOrderWindow>();
            // Only the governor and the area and front commanders carry an area.
            open->area = area;
            action = std::move(open);
            break;
        }
        case kOfficeAreaCommander: {
            auto open = std::make_unique<OpenCaptainGeneralOrderWindow>();
            open->area = area;
            action = std::move(open);
            break;
        }
        case kOfficeFrontCommander: {
            auto open = std::make_unique<OpenFrontGeneralOrderWindow>();
            open->area = area;
            action = std::move(open);
            break;
        }
        // An unknown office returns null before anchorWindow is set.
        default: return nullptr;
    }
    action->anchorWindow = anchorWindow;
    return action;
}

std::unique_ptr<OpenOrderWindowEffect> MakePersonOrderAction(Character* person) {
    // A null person, or a person with no role, gets no menu.
    if (!person || !person->role) return nullptr;
    const int post = person->PostOf();
    switch (person->RoleKind()) {
        case kRoleKing: return std::make_unique<OpenKingOrderWindow>();
        case kRolePolitician:
            if (post == kPostPrimeMinister) return std::make_unique<OpenMinisterOrderWindow>();
            // Handed over with no anchor window, so unless an anchor is set later, Execute opens
            // the menu at the mouse.
            if (post == kPostGovernor) return MakeOfficeOrderAction(kOfficeGovernor, AreaOf(person->region), nullptr);
            return nullptr;
        case kRoleMilitary: {
            // Every rank below general gets the personal military menu.
            if (person->SubType() != kRankGeneral) {
                auto open = std::make_unique<OpenMilitaryOrderWindow>();
                open->character = person;
                return open;
            }
            RegionOrgan* area = AreaOf(person->region);
            if (post == kPostAreaCommander) return MakeOfficeOrderAction(kOfficeAreaCommander, area, nullptr);
            if (post == kPostFrontCommander) return MakeOfficeOrderAction(kOfficeFrontCommander, area, nullptr);
            // A general who holds neither commander post gets the general's menu, tied to the area
            // of his region.
            auto open = std::make_unique<OpenNormalGeneralOrderWindow>();
            open->character = person;
            open->area = area;
            return open;
        }
        case kRoleInvestigator: {
            if (post == kPostResearchDirector) return std::make_unique<OpenDirectorOrderWindow>();
            auto open = std::make_unique<OpenInvestigatorOrderWindow>();
            open->character = person;
            return open;
        }
        case kRoleScholar: {
            auto open = std::make_unique<OpenScholarOrderWindow>();
            open->character = person;
            return open;
        }
        default: return nullptr;
    }
}

namespace {

// The slot argument is ignored; only the office, the area and the window are used.
std::unique_ptr<Effect> OfficeOrderHook(int office, RegionOrgan* area, Character* const*, Window* window) {
    return MakeOfficeOrderAction(office, area, window);
}

// Nothing else in the program knows of the order menus: linked in, they
// give the main screen its office actions from the start.
const bool kInstalled = [] {
    InstallOrderMenus();
    return true;
}();

}  // namespace

// Assigning the hook replaces any office action that was installed before.
void InstallOrderMenus() { MainScreenHooks::Get().officeOrderAction = &OfficeOrderHook; }
