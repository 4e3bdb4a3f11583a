// How the game stops in order: a fatal inconsistency sets the exit code and
// the quit flag, the frame finishes, and the loop ends before the next one.
// Kept in the world layer so that world and event code can stop the game
// without knowing the scene manager that reads it.
#pragma once

#include <string>

struct GameExit {
    bool quit = false;
    int code = 0;
    std::string reason;  // for the log line printed at exit; empty when normal

    static GameExit& Get();
    // Stops the game with `exitCode`.
    static void Quit(int exitCode, const std::string& why = {});
    // Stops the game, leaving the exit code as it is.
    static void QuitKeepCode(const std::string& why = {});
    void Reset() { *this = GameExit(); }
};
