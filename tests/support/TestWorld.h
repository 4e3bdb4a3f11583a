// Helpers that put the game back to a known start for a test: a fresh game
// made the way a new game or a load makes one, default settings, no exit
// asked for, no input, a seeded generator, and the recording screen.
#pragma once

#include "app/Scenes.h"
#include "platform/Random.h"
#include "sim/EventMng.h"
#include "sim/NewGame.h"
#include "support/RecordedUi.h"
#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

// The game's scenes and person pages, with time standing still when a game
// starts.
inline GameScreens& TestScreens() {
    static GameScreens screens;
    return screens;
}

// What every test starts with: the game's scenes for the scene manager and
// the recording screen for the simulation.
inline void ConnectTestScreens() {
    Screens::Install(&TestScreens());
    RecordedUi().Clear();
    GameUi::Install(&RecordedUi());
}

inline void ResetGameState(std::uint64_t seed = 1) {
    GameSetting::Get().Reset();
    ConnectTestScreens();
    StartFreshGame();
    GameExit::Get().Reset();
    Input().Reset();
    platform::GameRandom().Seed(seed);
}

// Absolute path of a file in the build tree (the game, its data).
inline std::string BuildPath(const std::string& relative) {
    return std::string(VK_TEST_BINARY_DIR) + "/" + relative;
}
