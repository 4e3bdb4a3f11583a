#include "sim/Choices.h"

#include "sim/EventMng.h"
#include "sim/GameState.h"

namespace {
Choices::Handler& InstalledHandler() {
    static Choices::Handler handler = nullptr;
    return handler;
}
}  // namespace

int ChoiceOption::Cost() const {
    int sum = 0;
    for (const ChoiceAction& a : actions)
        if (a.kind == ChoiceAction::kRegister && a.command) sum += a.command->cost();
    return sum;
}

void Choices::SetHandler(Handler handler) { InstalledHandler() = handler; }

std::vector<std::unique_ptr<ChoiceRequest>>& Choices::Pending() { return GameState::Current().pendingChoices; }

void Choices::Raise(std::unique_ptr<ChoiceRequest> request) {
    if (Handler handler = InstalledHandler())
        handler(std::move(request));
    else
        Pending().push_back(std::move(request));
}

void Choices::Answer(ChoiceRequest& request, size_t option) {
    if (option >= request.options.size()) return;
    for (ChoiceAction& a : request.options[option].actions)
        if (a.kind == ChoiceAction::kRegister && a.command) EventMng::Get().Add(std::move(a.command));
}
