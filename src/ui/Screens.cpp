/*
 * Keeps the game's installed Screens in one unowned global; Get stops the program until Install
 * has set it.
 */
#include "ui/Screens.h"

#include "platform/Platform.h"

namespace {
Screens* g_installed = nullptr;
}  // namespace

Screens& Screens::Get() {
    if (!g_installed) platform::Abort("the interface asked for its Screens before they were installed");
    return *g_installed;
}

void Screens::Install(Screens* screens) { g_installed = screens; }

void OpenCharacterStateEffect::Execute() {
    if (officeSlot && *officeSlot) Screens::Get().OpenPersonPage(*officeSlot);
    if (character) Screens::Get().OpenPersonPage(character);
}
