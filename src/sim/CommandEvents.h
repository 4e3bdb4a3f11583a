// The commands that orders and answers carry into the world, by theme.
//
// Type ids not in the save-file factory: ChangeTraitRandomEvent 104,
// ChangeIntelligence 105, DischargeFrontGeneral 106 and ChangeResource 107.
// They are immediate and never saved, so the factory never needs them; build
// them by class.
#pragma once

#include "sim/FacilityCommands.h"
#include "sim/KingdomCommands.h"
#include "sim/MiscCommands.h"
#include "sim/PeopleCommands.h"
#include "sim/PostCommands.h"
#include "sim/RegimentCommands.h"
