// What character rules need from outside the world records: the report
// pop-ups they raise, whether the game scene is current, and window
// refreshes. The scene hooks are set by the application; unset, the game
// scene counts as not current and refreshes do nothing.
#pragma once

#include <string>
#include <vector>

class Character;

struct CharacterHooks {
    // True while the in-game scene is current.
    bool (*inGameScene)() = nullptr;
    // Asks every window to refresh at the end of the frame.
    void (*refreshWindows)() = nullptr;

    static CharacterHooks& Get();

    static bool InGameScene();
    static void RefreshWindows();
    // A report pop-up (width type 1, titled 報告) about these people.
    static void Report(const std::string& text, const std::vector<Character*>& people);
};
