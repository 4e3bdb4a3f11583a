#include "sim/GameState.h"

#include <cstdio>
#include <cstdlib>

#include "world/Character.h"

namespace {
std::unique_ptr<GameState>& InPlay() {
    static std::unique_ptr<GameState> game;
    return game;
}
}  // namespace

GameState::GameState() = default;
GameState::~GameState() = default;

GameState& GameState::Current() {
    if (!InPlay()) {
        std::fputs("vantor-keep: the game state was used before the first game was started\n", stderr);
        std::abort();
    }
    return *InPlay();
}

GameState& GameState::StartFresh() {
    std::unique_ptr<GameState>& inPlay = InPlay();
    auto fresh = std::make_unique<GameState>();
    if (inPlay) fresh->events.ContinueIds(inPlay->events.NextId());
    GameWorld::MakeCurrent(&fresh->world);
    // The old game goes only once the new one is in play: nothing can reach
    // its records while they are being destroyed.
    std::unique_ptr<GameState> old = std::move(inPlay);
    inPlay = std::move(fresh);
    old.reset();
    return *inPlay;
}
