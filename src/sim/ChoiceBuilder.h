// Building the choices and reports that the court and the household raise:
// the commands their answers carry, in the short forms the rules speak of,
// answers as lists of steps, and raising a choice or a report with its
// message.
//
// An answer is a list of steps run in order: commands (registered as the
// order menus register theirs) and the close. The answer's price, the sum of
// its commands' costs, is paid as it is chosen. A command keeps its own cost
// (a negative Influence is a price); the court's orders are priced 0 unless
// a price is named, so a court's choice always has an answer the player can
// click, however low the influence has fallen.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/Choices.h"
#include "platform/Translate.h"

class Character;

namespace court {

using Command = std::unique_ptr<Event>;

// ---- commands -------------------------------------------------------------------------
Command Friendly(Character* x, int amount);              // x's friendliness base
Command FriendlyCamp(Character* x, int amount);          // everyone sharing x's ideology
Command FriendlyOpposed(Character* x, int amount);       // the ideologies opposed to x's
Command FriendlyAll(int amount);                         // everyone
Command FameOfCamp(Character* x, double factor);         // fame of x's camp, scaled
Command AssetsOf(Character* x, double factor);           // x's assets, scaled
Command Influence(int amount);                           // a negative amount is a price
Command MarshalFame(int amount);
Command Relation(Character* x, int level);               // the player's personal relation
Command Marry(Character* x);
Command Elope(Character* x);
Command FairyFriendly(int amount);                       // the Fairy Kingdom's sentiment

struct TraitChance {
    int trait;
    int percent;
};
// At most one of the traits, each with its chance (tried in trait order).
Command TraitRoll(Character* k, std::initializer_list<TraitChance> chances);
Command Stamina(Character* k, int amount);
Command Intellect(Character* k, int amount);
Command Leadership(Character* k, int amount);

// ---- steps ----------------------------------------------------------------------------
// The close of the choice.
struct CloseStep {
    operator ChoiceAction() const { return {ChoiceAction::kClose, nullptr}; }
};
inline constexpr CloseStep Close{};

inline ChoiceAction Step(Command command) { return {ChoiceAction::kRegister, std::move(command)}; }
inline ChoiceAction Step(ChoiceAction action) { return action; }

// A command at the price named, 0 when none is.
ChoiceAction Order(Command command, int price = 0);
// The court's short forms, each priced 0: ChangeFriendly, ChangeFriendlyThinking,
// ChangeFriendlyNotThinking for who, and ChangeFairyFriendly.
inline ChoiceAction CF(Character* who, int n) { return Order(Friendly(who, n)); }
inline ChoiceAction CFT(Character* who, int n) { return Order(FriendlyCamp(who, n)); }
inline ChoiceAction CFNT(Character* who, int n) { return Order(FriendlyOpposed(who, n)); }
inline ChoiceAction FF(int n) { return Order(FairyFriendly(n)); }
// Every window rebuilds once the answer's commands have fired.
ChoiceAction Refresh();
// ChangeRelation between a and b, deepening or worsening.
ChoiceAction RelationBetween(Character* a, Character* b, bool deepen);

template <class... Steps>
ChoiceOption Answer(std::string label, Steps&&... steps) {
    ChoiceOption option;
    option.label = std::move(label);
    (option.actions.push_back(Step(std::forward<Steps>(steps))), ...);
    return option;
}

// ---- raising ---------------------------------------------------------------------------
// A choice of width type 1 with its answers in order (the first is drawn
// lowest), then its message when there is one.
void AskFrom(const std::string& title, const std::string& body, std::vector<Character*> portraits,
             const std::string& message, std::vector<ChoiceOption> answers);
template <class... Answers>
void Ask(const std::string& title, const std::string& body, std::vector<Character*> portraits,
         const std::string& message, Answers&&... answers) {
    std::vector<ChoiceOption> all;
    (all.push_back(std::forward<Answers>(answers)), ...);
    AskFrom(title, body, std::move(portraits), message, std::move(all));
}

// The court speaks of "the lady" without naming her: a line below the
// body says whom it means, so the player need not guess from the portrait.
std::string AboutHer(const std::string& body, const Character* lady);

// A report of width type 1, titled "報告" (in the player's language) unless
// another title is named,
// then its message when there is one.
void Tell(const std::string& body, std::vector<Character*> portraits, const std::string& message = "",
          const std::string& title = Tr("報告"));

// Hands commands to the incoming queue: they take effect on the next frame.
void Register(Command command);
template <class... Commands>
void AtOnce(Commands&&... commands) {
    (Register(std::forward<Commands>(commands)), ...);
}

}  // namespace court
