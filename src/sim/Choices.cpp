/*
 * Prices answers and carries them out. Raise passes a request to the game's UI, Pending exposes
 * the game state's waiting list, and Answer moves the chosen option's commands into EventMng.
 */
#include "sim/Choices.h"

#include "sim/EventMng.h"
#include "sim/GameUi.h"
#include "sim/GameState.h"

// Close steps, and register steps whose command has already been moved out, add nothing to the
// sum.
int ChoiceOption::Cost() const {
    int sum = 0;
    for (const ChoiceAction& a : actions)
        if (a.kind == ChoiceAction::kRegister && a.command) sum += a.command->cost();
    return sum;
}

std::vector<std::unique_ptr<ChoiceRequest>>& Choices::Pending() { return GameState::Current().pendingChoices; }

void Choices::Raise(std::unique_ptr<ChoiceRequest> request) { GameUi::Get().Choice(std::move(request)); }

// An out-of-range option does nothing. The commands are moved out, so answering the same option
// again registers nothing.
void Choices::Answer(ChoiceRequest& request, size_t option) {
    if (option >= request.options.size()) return;
    for (ChoiceAction& a : request.options[option].actions)
        if (a.kind == ChoiceAction::kRegister && a.command) EventMng::Get().Register(std::move(a.command));
}
