// The few things character rules need from the screen side: report pop-ups,
// whether the game scene is current, and window refreshes. Set by the
// subsystem that provides each; an unset hook does nothing (or says no).
#pragma once

#include <string>
#include <vector>

struct CharacterHooks {
    // A report pop-up with a title, a text and the portraits (image handles)
    // of the people it is about.
    void (*showReport)(const std::string& title, const std::string& text, const std::vector<int>& portraits) =
        nullptr;
    // True while the in-game scene is current.
    bool (*inGameScene)() = nullptr;
    // Asks every window to refresh at the end of the frame.
    void (*refreshWindows)() = nullptr;

    static CharacterHooks& Get();

    // Convenience wrappers that respect unset hooks.
    static void ShowReport(const std::string& title, const std::string& text, const std::vector<int>& portraits);
    static bool InGameScene();
    static void RefreshWindows();
};
