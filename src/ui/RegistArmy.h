// Registration actions for orders to the army: regiments, the areas'
// stance and doctrine, and the military posts. Cells: regiment, area,
// character, number (regiment class or doctrine), flag, postSlot.
#pragma once

#include "sim/PostCommands.h"
#include "sim/RegimentCommands.h"
#include "ui/RegistActions.h"
#include "sim/FrontUpkeepEvents.h"

// ---- regiments and areas -------------------------------------------------------
// The commands mark the world as they are registered (Event::registered):
// a moving regiment, a stance order or a new regiment pending.

// The direction is decided at the click, from where the regiment stands then.
using RegistReplaceRegiment = RegistCommand<ReplaceRegiment, RegistSetter::kRegiment>;
// area: the destination.
using RegistMoveRegiment = RegistCommand<MoveRegiment, RegistSetter::kRegiment, RegistSetter::kArea>;
using RegistAdvancingTactics = RegistCommand<AdvancingTactics, RegistSetter::kArea>;
using RegistDefendingTactics = RegistCommand<DefendingTactics, RegistSetter::kArea>;
// number: the regiment class.
using RegistCreateNewRegiment =
    RegistCommand<CreateNewRegiment, RegistSetter::kRegimentClass, RegistSetter::kArea>;

// area: the area holding the regiment.
using RegistBreakRegiment = RegistCommand<BreakRegiment, RegistSetter::kRegiment, RegistSetter::kArea>;
using RegistAllRegimentAdvance = RegistCommand<AllRegimentAdvance, RegistSetter::kArea>;
using RegistAllRegimentDefence = RegistCommand<AllRegimentDefence, RegistSetter::kArea>;
// number: the doctrine, 0 to abandon it.
using RegistChangeOrganDoctrine = RegistCommand<ChangeOrganDoctrine, RegistSetter::kDoctrine, RegistSetter::kArea>;

// ---- posts -----------------------------------------------------------------------
using RegistChangeCaptainFront = RegistCommand<ChangeCaptainFront, RegistSetter::kArea>;
using RegistDischargeFrontGeneral = RegistCommand<DischargeFrontGeneral, RegistSetter::kArea>;
// character: the general; postSlot: the commander post he takes.
using RegistChangeNormalGeneral =
    RegistCommand<ChangeNormalGeneral, RegistSetter::kArea, RegistSetter::kCharacter, RegistSetter::kPostSlot>;
// area: the destination.
using RegistChangeGeneralRegion = RegistCommand<ChangeGeneralRegion, RegistSetter::kArea, RegistSetter::kCharacter>;
using RegistChangeMilitary = RegistCommand<ChangeMilitary, RegistSetter::kCharacter>;
// flag: 1 allows the officer's transfer, 0 forbids it.
using RegistChangeReplaceFlag = RegistCommand<ChangeReplaceFlag, RegistSetter::kCharacter, RegistSetter::kFlag>;
using RegistForceReplaceOfficer = RegistCommand<ForceReplaceOfficer, RegistSetter::kCharacter>;
