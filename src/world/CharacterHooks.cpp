#include "world/CharacterHooks.h"

CharacterHooks& CharacterHooks::Get() {
    static CharacterHooks hooks;
    return hooks;
}

void CharacterHooks::ShowReport(const std::string& title, const std::string& text, const std::vector<int>& portraits) {
    if (auto show = Get().showReport) show(title, text, portraits);
}

bool CharacterHooks::InGameScene() {
    auto inGame = Get().inGameScene;
    return inGame && inGame();
}

void CharacterHooks::RefreshWindows() {
    if (auto refresh = Get().refreshWindows) refresh();
}
