/*
 * Holds the installed GameUi behind a plain pointer and stops the program when asked before one is
 * installed; the recording screen parks choices in the pending list.
 */
#include "sim/GameUi.h"

#include "platform/Platform.h"

namespace {
GameUi* g_installed = nullptr;
}  // namespace

GameUi& GameUi::Get() {
    if (!g_installed) platform::Abort("the simulation asked for its GameUi before one was installed");
    return *g_installed;
}

void GameUi::Install(GameUi* ui) { g_installed = ui; }

void RecordingGameUi::Choice(std::unique_ptr<ChoiceRequest> request) {
    Choices::Pending().push_back(std::move(request));
}
