// Building the court's choices: answers as lists of actions, the friendliness
// commands most answers carry, and raising a choice with its message.
//
// The court's answers never cost influence: every command an answer holds
// is priced 0 unless the builder names a price, so a choice always has an
// answer the player can click, however low the influence has fallen.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/Choices.h"
#include "sim/EventMng.h"
#include "sim/KingdomCommands.h"
#include "sim/MiscCommands.h"
#include "sim/PeopleCommands.h"
#include "sim/Reports.h"

namespace court {

inline ChoiceAction Order(std::unique_ptr<Event> command, int price = 0) {
    command->setCost(price);
    return {ChoiceAction::kRegister, std::move(command)};
}
inline ChoiceAction Close() { return {ChoiceAction::kClose, nullptr}; }

template <class T>
std::unique_ptr<Event> PersonAmount(Character* who, int amount) {
    auto c = std::make_unique<T>();
    c->setAmount(amount);
    c->setCharacter(who);
    return c;
}
// ChangeFriendly, ChangeFriendlyThinking, ChangeFriendlyNotThinking for who.
inline ChoiceAction CF(Character* who, int n) { return Order(PersonAmount<ChangeFriendly>(who, n)); }
inline ChoiceAction CFT(Character* who, int n) { return Order(PersonAmount<ChangeFriendlyThinking>(who, n)); }
inline ChoiceAction CFNT(Character* who, int n) { return Order(PersonAmount<ChangeFriendlyNotThinking>(who, n)); }
// ChangeFairyFriendly.
inline std::unique_ptr<Event> FairyFriendly(int n) {
    auto c = std::make_unique<ChangeFairyFriendly>();
    c->setAmount(n);
    return c;
}
inline ChoiceAction FF(int n) { return Order(FairyFriendly(n)); }
// Every window rebuilds once the answer's commands have fired.
inline ChoiceAction Refresh() { return Order(std::make_unique<WindowRefleshEvent>()); }
// ChangeRelation between a and b, deepening or worsening.
inline ChoiceAction Relation(Character* a, Character* b, bool deepen) {
    auto c = std::make_unique<ChangeRelation>();
    c->setCharacterPair(a, b);
    c->setFlag(deepen);
    return Order(std::move(c));
}

template <class... Actions>
ChoiceOption Answer(std::string label, Actions&&... actions) {
    ChoiceOption option;
    option.label = std::move(label);
    (option.actions.push_back(std::forward<Actions>(actions)), ...);
    return option;
}

// Raises the choice (width type 1) with its answers in order (the first is
// drawn lowest), then adds the message when there is one.
template <class... Options>
void Ask(const std::string& title, const std::string& body, std::vector<Character*> portraits,
         const std::string& message, Options&&... answers) {
    auto request = std::make_unique<ChoiceRequest>();
    request->title = title;
    request->body = body;
    request->widthType = 1;
    request->portraits = std::move(portraits);
    (request->options.push_back(std::forward<Options>(answers)), ...);
    Choices::Raise(std::move(request));
    if (!message.empty()) EventMng::Get().AddMessage(message);
}

// A report of width type 1 titled "報告", then its message when there is one.
inline void Tell(const std::string& body, std::vector<Character*> portraits, const std::string& message) {
    ReportRequest request;
    request.body = body;
    request.widthType = 1;
    request.portraits = std::move(portraits);
    Reports::Raise(request);
    if (!message.empty()) EventMng::Get().AddMessage(message);
}

}  // namespace court
