// Helpers that put the game back to a known start for a test: a fresh game
// made the way a new game or a load makes one, default settings, no exit
// asked for, no input and a seeded generator.
#pragma once

#include "platform/Random.h"
#include "sim/EventMng.h"
#include "sim/NewGame.h"
#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

inline void ResetGameState(std::uint64_t seed = 1) {
    GameSetting::Get().Reset();
    StartFreshGame();
    GameExit::Get().Reset();
    Input().Reset();
    platform::GameRandom().Seed(seed);
}

// Absolute path of a file in the build tree (the game, its data).
inline std::string BuildPath(const std::string& relative) {
    return std::string(VK_TEST_BINARY_DIR) + "/" + relative;
}
