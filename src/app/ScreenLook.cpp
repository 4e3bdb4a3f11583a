/*
 * Hit tests here read the scene manager's window list, where later windows lie above earlier ones.
 * Points are compared in screen coordinates, meaning window position plus object offset, and
 * rectangle edges count as inside.
 */
#include "app/ScreenLook.h"

#include <cstring>

#include "screens/MainScreen.h"
#include "screens/MainWindows.h"
#include "ui/Object.h"
#include "ui/SceneMng.h"
#include "ui/Window.h"
#include "world/CentralOrgan.h"
#include "world/RegionOrgan.h"

bool IsA(const Window& w, const char* className) { return std::strcmp(w.ClassName(), className) == 0; }

bool OnWidget(const Window& w, int x, int y) {
    for (const auto& o : w.objects) {
        // Non-hoverable objects are skipped, and so is any object with zero width or height.
        if (!o->hoverable || o->width == 0 || o->height == 0) continue;
        const double left = w.x + o->x, top = w.y + o->y;
        if (x >= left && x <= left + o->width && y >= top && y <= top + o->height) return true;
    }
    return false;
}

// Only windows after w in the list count as above it. If w is not in the list at all, the result
// is false.
bool Covered(const Window& w, int x, int y) {
    const auto& windows = SceneMng::Get().windows;
    bool above = false;
    for (const auto& other : windows) {
        if (other.get() == &w) {
            above = true;
            continue;
        }
        if (above && x >= other->x && x <= other->x + other->width && y >= other->y && y <= other->y + other->height)
            return true;
    }
    return false;
}

const OnGameMainWindow* MainScreen() {
    for (const auto& w : SceneMng::Get().windows)
        if (IsA(*w, "OnGameMainWindow")) return dynamic_cast<const OnGameMainWindow*>(w.get());
    return nullptr;
}

// The central offices are checked before each area's three slots. The result is the slot's
// address, so a caller can find which slot to click, and a null person gives null.
Character* const* OfficeShowing(const Character* person) {
    if (!person) return nullptr;
    CentralOrgan& center = CentralOrgan::Get();
    for (Character* const* slot : {&center.primeMinister, &center.researchDirector})
        if (*slot == person) return slot;
    for (RegionOrgan* area : Areas())
        for (Character* const* slot : {&area->governor, &area->areaCommander, &area->frontCommander})
            if (*slot == person) return slot;
    return nullptr;
}
