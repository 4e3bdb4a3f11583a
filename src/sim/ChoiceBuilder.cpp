/*
 * Builds the command events that answers and reports carry, and raises choices and reports. Small
 * templates create a command of a named class and set its character, amount or factor, and the
 * public short forms wrap them. Order attaches a price and turns a command into a register step.
 * AskFrom and Tell strip null portraits, hand the request to Choices or Reports, and only then
 * queue the message when it is non-empty. Register passes a command straight to EventMng::Add.
 */
#include "sim/ChoiceBuilder.h"

#include "sim/CourtshipEvents.h"
#include "sim/EndingEvents.h"
#include "sim/EventMng.h"
#include "sim/KingdomCommands.h"
#include "sim/MiscCommands.h"
#include "sim/PeopleCommands.h"
#include "sim/Reports.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/LatinNames.h"

namespace court {

namespace {

// Sets both the person and the amount, so the command acts on one character by a fixed number.
template <class T>
Command ForPerson(Character* x, int amount) {
    auto command = std::make_unique<T>();
    command->setCharacter(x);
    command->setAmount(amount);
    return command;
}

// The amount is pinned to 0 and the scale goes into the factor, so AssetsOf(x, 1.5) carries amount
// 0 and factor 1.5.
template <class T>
Command Scaled(Character* x, double factor) {
    auto command = std::make_unique<T>();
    command->setCharacter(x);
    command->setAmount(0);
    command->setFactor(factor);
    return command;
}

// For commands that act on no single character: only the amount is set.
template <class T>
Command Plain(int amount) {
    auto command = std::make_unique<T>();
    command->setAmount(amount);
    return command;
}

// Sets only the character. Callers that need more, such as Relation or TraitRoll, set it on the
// returned command.
template <class T>
Command About(Character* x) {
    auto command = std::make_unique<T>();
    command->setCharacter(x);
    return command;
}

// Takes the list by value, so the caller's vector is left as it was. For example, {a, nullptr, b}
// becomes {a, b}, and an all-null list becomes empty.
std::vector<Character*> Present(std::vector<Character*> portraits) {
    std::erase(portraits, nullptr);
    return portraits;
}

}  // namespace

Command Friendly(Character* x, int amount) { return ForPerson<ChangeFriendly>(x, amount); }
Command FriendlyCamp(Character* x, int amount) { return ForPerson<ChangeFriendlyThinking>(x, amount); }
Command FriendlyOpposed(Character* x, int amount) { return ForPerson<ChangeFriendlyNotThinking>(x, amount); }
Command FriendlyAll(int amount) { return Plain<ChangeFriendlyAllThinking>(amount); }
Command FameOfCamp(Character* x, double factor) { return Scaled<ChangeFameThinking>(x, factor); }
Command AssetsOf(Character* x, double factor) { return Scaled<ChangeResource>(x, factor); }
Command Influence(int amount) { return Plain<ChangeFloor>(amount); }
Command MarshalFame(int amount) { return Plain<ChangeMarshalFame>(amount); }
Command FairyFriendly(int amount) { return Plain<ChangeFairyFriendly>(amount); }

Command Relation(Character* x, int level) {
    Command command = About<SetMarshalRelation>(x);
    command->setRelationKind(level);
    return command;
}

Command Marry(Character* x) { return About<MarryEvent>(x); }
Command Elope(Character* x) { return About<ElopementEnding>(x); }

// Every slot of the kTraitCount table starts at 0. Traits outside 0..kTraitCount-1 are dropped
// without notice, and for a repeated trait the later entry wins: {{2, 30}, {2, 50}} leaves
// percent[2] at 50.
Command TraitRoll(Character* k, std::initializer_list<TraitChance> chances) {
    std::vector<int> percent(kTraitCount, 0);
    for (const TraitChance& c : chances)
        if (c.trait >= 0 && c.trait < kTraitCount) percent[static_cast<size_t>(c.trait)] = c.percent;
    Command command = About<ChangeTraitRandomEvent>(k);
    command->setTraitChances(percent);
    return command;
}

Command Stamina(Character* k, int amount) { return ForPerson<ChangeVitallity>(k, amount); }
Command Intellect(Character* k, int amount) { return ForPerson<ChangeIntelligence>(k, amount); }
Command Leadership(Character* k, int amount) { return ForPerson<ChangeLeaderShip>(k, amount); }

// The price is written into the command before it is wrapped, so ChoiceOption::Cost can read it
// back from the step. Order(Influence(-5)) keeps the command's own cost, 0, unless a price is
// passed.
ChoiceAction Order(Command command, int price) {
    command->setCost(price);
    return Step(std::move(command));
}

ChoiceAction Refresh() { return Order(std::make_unique<WindowRefleshEvent>()); }

// The pair is stored in the order given. The flag chooses deepening when true and worsening when
// false.
ChoiceAction RelationBetween(Character* a, Character* b, bool deepen) {
    auto command = std::make_unique<ChangeRelation>();
    command->setCharacterPair(a, b);
    command->setFlag(deepen);
    return Order(std::move(command));
}

// A null lady returns the body unchanged. Otherwise one translated line with her shown full name
// is appended after a newline.
std::string AboutHer(const std::string& body, const Character* lady) {
    return lady ? body + "\n" + TrF("（お相手：{name}）", {{"name", ShownFullName(*lady)}}) : body;
}

// The request is raised before the message is added, so the message is queued after the choice.
void AskFrom(const std::string& title, const std::string& body, std::vector<Character*> portraits,
             const std::string& message, std::vector<ChoiceOption> answers) {
    auto request = std::make_unique<ChoiceRequest>();
    request->title = title;
    request->body = body;
    request->widthType = 1;
    request->portraits = Present(std::move(portraits));
    request->options = std::move(answers);
    Choices::Raise(std::move(request));
    if (!message.empty()) EventMng::Get().AddMessage(message);
}

// Built on the stack and passed to Reports::Raise. The width type is fixed at 1, as in AskFrom.
void Tell(const std::string& body, std::vector<Character*> portraits, const std::string& message,
          const std::string& title) {
    ReportRequest request;
    request.title = title;
    request.body = body;
    request.widthType = 1;
    request.portraits = Present(std::move(portraits));
    Reports::Raise(request);
    if (!message.empty()) EventMng::Get().AddMessage(message);
}

// Uses EventMng::Add, whereas answered choices go through EventMng::Register in Choices::Answer.
void Register(Command command) { EventMng::Get().Add(std::move(command)); }

}  // namespace court
