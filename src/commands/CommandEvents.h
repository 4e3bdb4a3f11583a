// The commands that orders and answers carry into the world, by theme.
//
// Type ids not in the save-file factory: ChangeTraitRandomEvent 104,
// ChangeIntelligence 105, DischargeFrontGeneral 106 and ChangeResource 107.
// They are immediate and never saved, so the factory never needs them; build
// them by class.
#pragma once

#include "commands/FacilityCommands.h"
#include "commands/KingdomCommands.h"
#include "commands/MiscCommands.h"
#include "commands/PeopleCommands.h"
#include "commands/PostCommands.h"
#include "commands/RegimentCommands.h"
