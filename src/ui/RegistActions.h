// Registration actions: the left-click actions of an order entry (or of a
// choice's answer) that carry its commands. Each builds its command when
// the entry is built (Prepare), from the cells the builder filled, and hands
// it to the event manager when the entry is chosen (Execute).
//
// Nearly all of them differ only in the command they build and the setters
// they call, so one template does the work and the named actions are its
// instances (RegistPeople.h, RegistArmy.h, RegistRealm.h). Building an entry:
//
//     CommandOrderObj* entry = menu.AddEntry("賞賛する");
//     AppendRegist<RegistChangeFame>(*entry, [&](RegistAction& a) {
//         a.character = person;
//         a.factor = 1.2;
//     })->PreparedCommand()->setCost(10);
//     AppendPaymentAndClose(*entry);
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "ui/CommandOrderObj.h"
#include "world/Character.h"

class RegionOrgan;
class Regiment;
class Window;

// The setters a registration action may call, each fed from its cell.
enum class RegistSetter {
    kRegiment,          // setRegiment(regiment)
    kArea,              // setArea(area)
    kRegimentClass,     // setRegimentClass(number)
    kDoctrine,          // setDoctrine(number)
    kResearchCategory,  // setResearchCategory(number)
    kCharacter,         // setCharacter(character)
    kCharacterPair,     // setCharacterPair(character, secondCharacter)
    kPostSlot,          // setPostSlot(postSlot)
    kFlag,              // setFlag(flag)
    kTrait,             // setTrait(number)
    kTraitChances,      // setTraitChances(traitChances)
    kRelationKind,      // setRelationKind(number)
    kAmount,            // setAmount(amount)
    kFactor,            // setFactor(factor)
    kFairyAction,       // setFairyAction(number)
    kFacilityState,     // setFacilityState(number)
    kWindow,            // setWindow(window)
};

// The cells of every registration action. An action reads only the cells
// its setters name; the others stay as built.
class RegistAction : public CommandOrderEffect {
public:
    Character* character = nullptr;
    Character* secondCharacter = nullptr;
    RegionOrgan* area = nullptr;
    Regiment* regiment = nullptr;
    Window* window = nullptr;  // the window to rebuild (WindowInit)
    int amount = 0;
    double factor = 0.0;
    // A regiment class, doctrine, research category, Fairy Kingdom action,
    // relation level, facility state or trait index, as the command takes.
    int number = 0;
    bool flag = false;
    std::array<int, kTraitCount> traitChances{};
    // The commander post the slot stands for: 3 area commander, 4 front.
    int postSlot = 0;

protected:
    void Apply(Event& command, RegistSetter setter) const;
};

// The registration action that builds a Command and calls the setters in
// the order given.
template <class Command, RegistSetter... kSetters>
class RegistCommand : public RegistAction {
protected:
    std::unique_ptr<Event> BuildCommand() override {
        auto command = std::make_unique<Command>();
        (Apply(*command, kSetters), ...);
        return command;
    }
};

// ---- building entries ----------------------------------------------------------
// Appends a registration action to the entry's left-click actions, lets
// `fill` set its cells, and prepares its command for the entry.
template <class A, class Fill>
A* AppendRegist(CommandOrderObj& entry, Fill&& fill) {
    A* action = entry.AddLeftAction(std::make_unique<A>());
    std::forward<Fill>(fill)(*action);
    action->Prepare(&entry);
    return action;
}
template <class A>
A* AppendRegist(CommandOrderObj& entry) {
    return AppendRegist<A>(entry, [](A&) {});
}
// Sets the price of the command an action has prepared (the builder's own
// price for a command, which overrides the one its class and setters gave).
void PriceCommand(Effect& action, int cost);
// The payment of the entry's price.
void AppendPayment(CommandOrderObj& entry);
// Closes the order menu at the end of the frame.
void AppendCloseMenu(CommandOrderObj& entry);
// What every paid order does once its commands are registered: pay, then
// close the menu.
void AppendPaymentAndClose(CommandOrderObj& entry);
// Every window rebuilds once the entry's commands have fired.
void AppendRefresh(CommandOrderObj& entry);
