// Every test runs with the layers connected and a game in play, as the game
// itself does from start-up.
#include <gtest/gtest.h>

#include "sim/GameState.h"
#include "support/TestWorld.h"

namespace {

class GameEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ConnectTestScreens();
        GameState::StartFresh();
    }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new GameEnvironment);

}  // namespace
