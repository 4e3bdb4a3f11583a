// The commands that orders and answers carry into the world.
#pragma once

#include "commands/CommandOrderEvent.h"

class ChangeFriendly : public CommandOrderEvent {
public:
    ChangeFriendly() { Setup(14, 0, 6); }
};

class SetResearchDoctrineEvent : public CommandOrderEvent {
public:
    SetResearchDoctrineEvent() { Setup(23, 0, 6); }
};

class ChangeOrganDoctrine : public CommandOrderEvent {
public:
    ChangeOrganDoctrine() { Setup(25, 0, 6); }
};

class CreateNewRegiment : public CommandOrderEvent {
public:
    CreateNewRegiment() { Setup(26, 180, 3); }
};

class ChangeGold : public CommandOrderEvent {
public:
    ChangeGold() { Setup(27, 0, 6); }
};

class ChangeBudgetPercent : public CommandOrderEvent {
public:
    ChangeBudgetPercent() { Setup(28, 0, 6); }
};

class ChangeResearchCategory : public CommandOrderEvent {
public:
    ChangeResearchCategory() { Setup(30, 0, 6); }
};

class DismissAppointment : public CommandOrderEvent {
public:
    DismissAppointment() { Setup(35, 0, 6); }
};

class ChangeFriendlyThinking : public CommandOrderEvent {
public:
    ChangeFriendlyThinking() { Setup(36, 0, 6); }
};

class ChangeCaptainFront : public CommandOrderEvent {
public:
    ChangeCaptainFront() { Setup(37, 0, 6); }
};

class WindowInit : public CommandOrderEvent {
public:
    WindowInit() { Setup(38, 0, 6); }
};

class ChangeNormalGeneral : public CommandOrderEvent {
public:
    ChangeNormalGeneral() { Setup(39, 0, 6); }
};

class ChangeRelation : public CommandOrderEvent {
public:
    ChangeRelation() { Setup(41, 0, 6); }
};

class ChangeMilitary : public CommandOrderEvent {
public:
    ChangeMilitary() { Setup(42, 0, 6); }
};

class ChangeFriendlyNotThinking : public CommandOrderEvent {
public:
    ChangeFriendlyNotThinking() { Setup(43, 0, 6); }
};

class ChangeReplaceFlag : public CommandOrderEvent {
public:
    ChangeReplaceFlag() { Setup(45, 0, 6); }
};

class BreakRegiment : public CommandOrderEvent {
public:
    BreakRegiment() { Setup(46, 0, 6); }
};

class MoveRegiment : public CommandOrderEvent {
public:
    MoveRegiment() { Setup(47, 29, 3); }
};

class WindowRefleshEvent : public CommandOrderEvent {
public:
    WindowRefleshEvent() { Setup(48, 0, 6); }
};

class ChangeDirector : public CommandOrderEvent {
public:
    ChangeDirector() { Setup(62, 0, 6); }
};

class SuggestPartnership : public CommandOrderEvent {
public:
    SuggestPartnership() { Setup(71, 0, 6); }
};

class ChangeFloor : public CommandOrderEvent {
public:
    ChangeFloor() { Setup(78, 0, 6); }
};

class ChangeFame : public CommandOrderEvent {
public:
    ChangeFame() { Setup(79, 0, 6); }
};

class ChangeFameThinking : public CommandOrderEvent {
public:
    ChangeFameThinking() { Setup(80, 0, 6); }
};

class ChangeFriendlyAllThinking : public CommandOrderEvent {
public:
    ChangeFriendlyAllThinking() { Setup(81, 0, 6); }
};

class SetMarshalRelation : public CommandOrderEvent {
public:
    SetMarshalRelation() { Setup(82, 0, 6); }
};

class ChangeMarshalFame : public CommandOrderEvent {
public:
    ChangeMarshalFame() { Setup(83, 0, 6); }
};

class ChangeLeaderShip : public CommandOrderEvent {
public:
    ChangeLeaderShip() { Setup(87, 0, 6); }
};

class ChangeTraitEvent : public CommandOrderEvent {
public:
    ChangeTraitEvent() { Setup(88, 0, 6); }
};

class ChangeFairyAction : public CommandOrderEvent {
public:
    ChangeFairyAction() { Setup(92, 0, 6); }
};

class ChangeFairyFriendly : public CommandOrderEvent {
public:
    ChangeFairyFriendly() { Setup(93, 0, 6); }
};

class DismissMinister : public CommandOrderEvent {
public:
    DismissMinister() { Setup(94, 0, 6); }
};

class ChangeGeneralRegion : public CommandOrderEvent {
public:
    ChangeGeneralRegion() { Setup(95, 0, 6); }
};

class AllRegimentAdvance : public CommandOrderEvent {
public:
    AllRegimentAdvance() { Setup(96, 0, 6); }
};

class AllRegimentDefence : public CommandOrderEvent {
public:
    AllRegimentDefence() { Setup(97, 0, 6); }
};

class AnyMessageEvent : public CommandOrderEvent {
public:
    AnyMessageEvent() { Setup(102, 0, 6); }
};

class ChangeVitallity : public CommandOrderEvent {
public:
    ChangeVitallity() { Setup(103, 0, 6); }
};
