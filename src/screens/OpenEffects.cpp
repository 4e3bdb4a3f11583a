/*
 * Carries out the window-opening actions through two helpers that share one rectangle. OpenAndInit
 * hands a fresh window to SceneMng::OpenWindow. AppendPage appends a page and sizes it so the
 * caller can then give it its region or regiment. The controller actions look up the
 * character-state controller or pass a window to SceneMng for closing.
 */
#include "screens/OpenEffects.h"

#include "ui/SceneMng.h"
#include "screens/BudgetWindow.h"
#include "screens/RegimentListWindow.h"
#include "screens/StatePages.h"
#include "world/WorldState.h"

namespace {

constexpr double kX = 100, kY = 50, kWidth = 600, kHeight = 500;

template <class W>
void OpenAndInit() {
    SceneMng::Get().OpenWindow(std::make_unique<W>(), kX, kY, kWidth, kHeight);
}

// A window placed where the pages open, for the caller to fill.
Window* AppendPage(std::unique_ptr<Window> page) {
    Window* w = SceneMng::Get().AppendWindow(std::move(page));
    w->x = kX;
    w->y = kY;
    w->width = kWidth;
    w->height = kHeight;
    return w;
}

}  // namespace

void OpenAreaStatePage(RegionOrgan* area) {
    if (area)
        AppendPage(std::make_unique<SomeRegionStateWindow>())->SetRegion(area);
    else
        OpenAndInit<CenterStateWindow>();
}

void OpenRegimentStateEffect::Execute() {
    if (regiment) AppendPage(std::make_unique<RegimentStateWindow>())->SetRegiment(regiment);
}

void OpenDistributeBudgetWindowEffect::Execute() { OpenAndInit<DistributeBudgetWindow>(); }

void OpenSystemWindowEffect::Execute() {
    // Opens only while timeStop is zero or below; any positive value leaves the action doing
    // nothing.
    if (WorldState::Get().timeStop <= 0) OpenAndInit<SystemWindow>();
}

void OpenRegimentListWindowEffect::Execute() { OpenAndInit<RegimentListWindow>(); }

void OpenFamilyListWindowEffect::Execute() { OpenAndInit<FamilyStateWindow>(); }

void SetCurrentCharacterState::Execute() {
    // Without a controller on screen the action does nothing.
    if (auto* controller = CharacterStateWindowControler::Find()) controller->SetCurrentWindow(page);
}

void CloseCharacterStateWindowControler::Execute() {
    // Only records the window; SceneMng closes it later.
    if (window) SceneMng::Get().windowToClose = window;
}
