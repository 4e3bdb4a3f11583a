/*
 * Gives character code static access to application callbacks held in one shared instance. Scene
 * checks and refreshes go through the optional function pointers, and reports go to Reports::Raise
 * with the people as portraits.
 */
#include "world/CharacterHooks.h"

#include "sim/Reports.h"

CharacterHooks& CharacterHooks::Get() {
    static CharacterHooks hooks;
    return hooks;
}

bool CharacterHooks::InGameScene() {
    auto inGame = Get().inGameScene;
    return inGame && inGame();
}

void CharacterHooks::RefreshWindows() {
    if (auto refresh = Get().refreshWindows) refresh();
}

void CharacterHooks::Report(const std::string& text, const std::vector<Character*>& people) {
    ReportRequest request;
    request.widthType = 1;
    request.body = text;
    request.portraits = people;
    Reports::Raise(request);
}
