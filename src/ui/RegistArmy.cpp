#include "ui/RegistArmy.h"

#include "world/RegionOrgan.h"
#include "world/Regiment.h"

void RegistReplaceRegiment::Registered(Event& command) {
    if (!regiment) return;
    command.setToRear(regiment->rear == kRegimentRear ? kRegimentFront : kRegimentRear);
    regiment->advanceScheduled = true;
}

void RegistMoveRegiment::Registered(Event&) {
    if (regiment) regiment->advanceScheduled = true;
}

void RegistAdvancingTactics::Registered(Event&) {
    if (area) area->stancePending = true;
}

void RegistDefendingTactics::Registered(Event&) {
    if (area) area->stancePending = true;
}

void RegistCreateNewRegiment::Registered(Event&) {
    if (area) area->newRegimentPending = true;
}
