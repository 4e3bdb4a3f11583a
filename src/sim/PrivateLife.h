// What the meetings, the courtship and the children's upbringing share: the
// commands their answers carry, in the short form the household speaks of
// them, and the building of their choices and reports.
//
// An answer is a list of steps run in order: commands (registered as the
// order menus register theirs) and the close. The answer's price, the sum of
// its commands' costs, is paid as it is chosen.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/Choices.h"

class Character;

namespace privatelife {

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

struct TraitChance {
    int trait;
    int percent;
};
// At most one of the traits, each with its chance (tried in trait order).
Command TraitRoll(Character* k, std::initializer_list<TraitChance> chances);
Command Stamina(Character* k, int amount);
Command Intellect(Character* k, int amount);
Command Leadership(Character* k, int amount);

// ---- answers ---------------------------------------------------------------------------
struct CloseStep {};
inline constexpr CloseStep Close{};

inline ChoiceAction Step(Command command) { return {ChoiceAction::kRegister, std::move(command)}; }
inline ChoiceAction Step(CloseStep) { return {ChoiceAction::kClose, nullptr}; }

template <class... Steps>
ChoiceOption Answer(const std::string& label, Steps&&... steps) {
    ChoiceOption option;
    option.label = label;
    (option.actions.push_back(Step(std::forward<Steps>(steps))), ...);
    return option;
}

// A choice of width type 1 with the person's portrait; the first answer is
// drawn lowest.
void ChooseFrom(const std::string& title, const std::string& body, Character* portrait,
                std::vector<ChoiceOption> answers);
template <class... Answers>
void Choose(const std::string& title, const std::string& body, Character* portrait, Answers&&... answers) {
    std::vector<ChoiceOption> all;
    (all.push_back(std::forward<Answers>(answers)), ...);
    ChooseFrom(title, body, portrait, std::move(all));
}

// A report of width type 1 with the person's portrait.
void Tell(const std::string& title, const std::string& body, Character* portrait);

// Hands commands to the incoming queue: they take effect on the next frame.
void Register(Command command);
template <class... Commands>
void AtOnce(Commands&&... commands) {
    (Register(std::forward<Commands>(commands)), ...);
}

}  // namespace privatelife
