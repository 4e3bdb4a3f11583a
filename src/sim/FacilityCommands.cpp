#include "sim/FacilityCommands.h"

#include "sim/CommandsCommon.h"
#include "sim/EventMng.h"
#include "sim/Reports.h"
#include "world/WorldRecords.h"

using namespace commands;

void EstablishFacility::fire() {
    facility_.State() = kFacilityBeingBuilt;
    Reports::Raise(2, facility_.foundedText, Tr("重要"));
    facility_.scheduleCompletion();
    EventMng::Get().AddMessage(facility_.foundedMessage);
    PostOwnRemoval();
}

void EstablishFacility::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, facility_.foundLine, NeutralColor());
}

void ChangeFacilityState::fire() {
    // Only a finished facility is opened or closed; the menus offer nothing
    // else, and any other value would leave the state meaningless.
    if (state == kFacilityWorking || state == kFacilityClosed) facility_.State() = state;
    PostOwnRemoval();
}

void ChangeFacilityState::describe(std::vector<DescribeLine>& lines) const {
    if (state == kFacilityWorking) AddLine(lines, facility_.openLine, NeutralColor());
    if (state == kFacilityClosed) AddLine(lines, facility_.closeLine, NeutralColor());
}
