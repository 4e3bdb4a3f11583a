// Helpers that put the process-wide game state back to a known start for a
// test.
#pragma once

#include "ui/Input.h"
#include "ui/SceneMng.h"
#include "sim/EventMng.h"
#include "platform/Random.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

inline void ResetGameState(std::uint64_t seed = 1) {
    GameSetting::Get().Reset();
    WorldState::Get().Reset();
    MarshalState::Get().Reset();
    FinanceState::Get().Reset();
    FairyKingdomState::Get().Reset();
    FacilityState::Get().Reset();
    EventMng::Get().Clear();
    GameExit::Get().Reset();
    Input().Reset();
    platform::GameRandom().Seed(seed);
}

// Absolute path of a file in the build tree (the game, its data).
inline std::string BuildPath(const std::string& relative) {
    return std::string(VK_TEST_BINARY_DIR) + "/" + relative;
}
