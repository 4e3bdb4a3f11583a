// Registration actions for orders about people: friendliness, fame, assets
// and parameters, traits, relations, dismissal, and the player's private
// life. Cells: character (and secondCharacter for a pair), amount, factor,
// flag, number (trait index or relation level), traitChances.
#pragma once

#include "sim/KingdomCommands.h"
#include "sim/PeopleCommands.h"
#include "ui/RegistActions.h"
#include "sim/CourtshipEvents.h"
#include "sim/EndingEvents.h"

using RegistChangeFriendly = RegistCommand<ChangeFriendly, RegistSetter::kAmount, RegistSetter::kCharacter>;
using RegistChangeFriendlyThinking =
    RegistCommand<ChangeFriendlyThinking, RegistSetter::kAmount, RegistSetter::kCharacter>;
using RegistChangeFriendlyAllThinking = RegistCommand<ChangeFriendlyAllThinking, RegistSetter::kAmount>;
using RegistChangeFriendlyNotThinking =
    RegistCommand<ChangeFriendlyNotThinking, RegistSetter::kAmount, RegistSetter::kCharacter>;

using RegistChangeFame =
    RegistCommand<ChangeFame, RegistSetter::kAmount, RegistSetter::kCharacter, RegistSetter::kFactor>;
using RegistChangeFameThinking =
    RegistCommand<ChangeFameThinking, RegistSetter::kAmount, RegistSetter::kFactor, RegistSetter::kCharacter>;
using RegistChangeResource =
    RegistCommand<ChangeResource, RegistSetter::kCharacter, RegistSetter::kAmount, RegistSetter::kFactor>;
using RegistChangeLeaderShip = RegistCommand<ChangeLeaderShip, RegistSetter::kCharacter, RegistSetter::kAmount>;
using RegistChangeIntelligence = RegistCommand<ChangeIntelligence, RegistSetter::kCharacter, RegistSetter::kAmount>;
using RegistChangeVitallity = RegistCommand<ChangeVitallity, RegistSetter::kCharacter, RegistSetter::kAmount>;

// flag 1 gains the trait `number`, 0 loses it.
using RegistChangeTraitEvent =
    RegistCommand<ChangeTraitEvent, RegistSetter::kCharacter, RegistSetter::kFlag, RegistSetter::kTrait>;
using RegistChangeTraitRandomEvent =
    RegistCommand<ChangeTraitRandomEvent, RegistSetter::kCharacter, RegistSetter::kTraitChances>;

// flag 1 deepens the relation of character and secondCharacter, 0 worsens it.
using RegistChangeRelation = RegistCommand<ChangeRelation, RegistSetter::kCharacterPair, RegistSetter::kFlag>;
// number: the level of the player's personal relation.
using RegistSetMarshalRelation =
    RegistCommand<SetMarshalRelation, RegistSetter::kRelationKind, RegistSetter::kCharacter>;
using RegistDismissAppointment = RegistCommand<DismissAppointment, RegistSetter::kCharacter>;
using RegistSuggestPartnership = RegistCommand<SuggestPartnership, RegistSetter::kCharacter>;

using RegistMeetingEvent = RegistCommand<MeetingEvent, RegistSetter::kCharacter>;
using RegistMarryEvent = RegistCommand<MarryEvent, RegistSetter::kCharacter>;
using RegistElopementEnding = RegistCommand<ElopementEnding, RegistSetter::kCharacter>;
