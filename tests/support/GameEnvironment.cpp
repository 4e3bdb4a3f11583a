// Every test runs with a game in play, as the game itself does from start-up.
#include <gtest/gtest.h>

#include "sim/GameState.h"

namespace {

class GameEnvironment : public ::testing::Environment {
public:
    void SetUp() override { GameState::StartFresh(); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new GameEnvironment);

}  // namespace
