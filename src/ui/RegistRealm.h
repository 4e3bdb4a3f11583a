// Registration actions for orders to the realm: research, the facilities,
// the player's standing, the treasury, the Fairy Kingdom and the windows.
// Cells: character, amount, factor, number (research category, doctrine,
// facility state or Fairy Kingdom action), flag, window, area.
#pragma once

#include "sim/KingdomCommands.h"
#include "sim/MiscCommands.h"
#include "sim/PostCommands.h"
#include "ui/RegistActions.h"
#include "sim/FacilityCommands.h"

// ---- research --------------------------------------------------------------------
using RegistChangeDirector = RegistCommand<ChangeDirector, RegistSetter::kCharacter>;
using RegistChangeResearchCategory =
    RegistCommand<ChangeResearchCategory, RegistSetter::kCharacter, RegistSetter::kResearchCategory>;
using RegistResearchNewDoctrine =
    RegistCommand<SetResearchDoctrineEvent, RegistSetter::kDoctrine, RegistSetter::kCharacter>;

// ---- facilities ------------------------------------------------------------------
using RegistEstablishMilitaryAcademy = RegistCommand<EstablishMilitaryAcademy>;
using RegistChangeMilitaryAcademyState = RegistCommand<ChangeMilitaryAcademyState, RegistSetter::kFacilityState>;
using RegistEstablishHugeTemple = RegistCommand<EstablishHugeTemple>;
using RegistChangeHugeTempleState = RegistCommand<ChangeHugeTempleState, RegistSetter::kFacilityState>;

// ---- the player, the treasury, the Fairy Kingdom ---------------------------------
// A negative amount is a price, paid with the entry.
using RegistChangeFloor = RegistCommand<ChangeFloor, RegistSetter::kAmount>;
using RegistChangeMarshalFame = RegistCommand<ChangeMarshalFame, RegistSetter::kAmount>;
using RegistChangeGold = RegistCommand<ChangeGold, RegistSetter::kAmount>;
// factor: percentage points of the military expense rate.
using RegistChangeBudgetPercent = RegistCommand<ChangeBudgetPercent, RegistSetter::kFactor>;
using RegistChangeFairyFriendly = RegistCommand<ChangeFairyFriendly, RegistSetter::kAmount>;
// flag 1 promises the action `number`, 0 ends it.
using RegistChangeFairyAction = RegistCommand<ChangeFairyAction, RegistSetter::kFairyAction, RegistSetter::kFlag>;

// ---- windows ---------------------------------------------------------------------
// The window rebuilds for the area (or plainly, without one) once the
// entry's commands have fired.
using RegistWindowInit = RegistCommand<WindowInit, RegistSetter::kWindow, RegistSetter::kArea>;
// Every window rebuilds once the entry's commands have fired.
using WindowRefleshEffect = RegistCommand<WindowRefleshEvent>;
