#include "ui/RegistActions.h"

#include <vector>

#include "ui/RegistRealm.h"
#include "ui/PopUps.h"

void RegistAction::Apply(Event& command, RegistSetter setter) const {
    switch (setter) {
        case RegistSetter::kRegiment: command.setRegiment(regiment); break;
        case RegistSetter::kArea: command.setArea(area); break;
        case RegistSetter::kRegimentClass: command.setRegimentClass(number); break;
        case RegistSetter::kDoctrine: command.setDoctrine(number); break;
        case RegistSetter::kResearchCategory: command.setResearchCategory(number); break;
        case RegistSetter::kCharacter: command.setCharacter(character); break;
        case RegistSetter::kCharacterPair: command.setCharacterPair(character, secondCharacter); break;
        case RegistSetter::kPostSlot: command.setPostSlot(postSlot); break;
        case RegistSetter::kFlag: command.setFlag(flag); break;
        case RegistSetter::kTrait: command.setTrait(number); break;
        case RegistSetter::kTraitChances:
            command.setTraitChances(std::vector<int>(traitChances.begin(), traitChances.end()));
            break;
        case RegistSetter::kRelationKind: command.setRelationKind(number); break;
        case RegistSetter::kAmount: command.setAmount(amount); break;
        case RegistSetter::kFactor: command.setFactor(factor); break;
        case RegistSetter::kFairyAction: command.setFairyAction(number); break;
        case RegistSetter::kFacilityState: command.setFacilityState(number); break;
        case RegistSetter::kWindow: command.setWindow(window); break;
    }
}

void PriceCommand(Effect& action, int cost) {
    if (Event* command = action.PreparedCommand()) command->setCost(cost);
}

void AppendPayment(CommandOrderObj& entry) { entry.AddLeftAction(std::make_unique<UseFloorPoint>())->Bind(&entry); }

void AppendCloseMenu(CommandOrderObj& entry) { entry.AddLeftAction(std::make_unique<CloseOrderWindowEffect>()); }

void AppendPaymentAndClose(CommandOrderObj& entry) {
    AppendPayment(entry);
    AppendCloseMenu(entry);
}

void AppendRefresh(CommandOrderObj& entry) { AppendRegist<WindowRefleshEffect>(entry); }
