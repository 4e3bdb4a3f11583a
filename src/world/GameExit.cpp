/*
 * Keeps one process-wide stop request. A later Quit replaces the code but keeps the first
 * non-empty reason.
 */
#include "world/GameExit.h"

GameExit& GameExit::Get() {
    static GameExit exit;
    return exit;
}

void GameExit::Quit(int exitCode, const std::string& why) {
    GameExit& e = Get();
    e.quit = true;
    e.code = exitCode;
    if (e.reason.empty()) e.reason = why;
}
