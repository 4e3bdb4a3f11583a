// How the game stops in order: a fatal inconsistency sets the exit code and
// the quit flag, the frame finishes, and the loop ends before the next one.
// Kept in the world layer so that world and event code can stop the game
// without knowing the scene manager that reads it.
#pragma once

#include <string>

// A data file the game cannot do without is missing or broken: the player
// is told which, and the exit code says it to a script. The world's own
// codes are 1-7, the title's exit entry 11.
constexpr int kExitGivenNameList = 10;  // empty when a name is needed
constexpr int kExitFamilyNameList = 12;
constexpr int kExitMonsterNameList = 13;
constexpr int kExitPortraitFolder = 14;
constexpr int kExitRegimentSpecTable = 15;
constexpr int kExitFontFile = 16;  // no font that can draw the game's texts

struct GameExit {
    bool quit = false;
    int code = 0;
    std::string reason;  // for the log line printed at exit; empty when normal

    static GameExit& Get();
    // Stops the game with `exitCode`.
    static void Quit(int exitCode, const std::string& why = {});
    void Reset() { *this = GameExit(); }
};
