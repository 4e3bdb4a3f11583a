// Registration actions for orders to the army: regiments, the areas'
// stance and doctrine, and the military posts. Cells: regiment, area,
// character, number (regiment class or doctrine), flag, postSlot.
//
// Four of them also mark the world as they register, so that the order
// menus show the order as under way from that moment until it fires.
#pragma once

#include "sim/PostCommands.h"
#include "sim/RegimentCommands.h"
#include "ui/RegistActions.h"
#include "sim/FrontUpkeepEvents.h"

// ---- regiments and areas -------------------------------------------------------
// The direction is decided at the click, from where the regiment stands
// then; the regiment is marked as moving.
class RegistReplaceRegiment : public RegistCommand<ReplaceRegiment, RegistSetter::kRegiment> {
protected:
    void Registered(Event& command) override;
};

// area: the destination. The regiment is marked as moving.
class RegistMoveRegiment : public RegistCommand<MoveRegiment, RegistSetter::kRegiment, RegistSetter::kArea> {
protected:
    void Registered(Event& command) override;
};

// The area's stance order is marked as pending.
class RegistAdvancingTactics : public RegistCommand<AdvancingTactics, RegistSetter::kArea> {
protected:
    void Registered(Event& command) override;
};
class RegistDefendingTactics : public RegistCommand<DefendingTactics, RegistSetter::kArea> {
protected:
    void Registered(Event& command) override;
};

// number: the regiment class. The area's new regiment is marked as pending.
class RegistCreateNewRegiment
    : public RegistCommand<CreateNewRegiment, RegistSetter::kRegimentClass, RegistSetter::kArea> {
protected:
    void Registered(Event& command) override;
};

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
