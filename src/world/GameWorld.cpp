/*
 * Tracks the current GameWorld through one file-level pointer. Current stops the program while
 * none is set, and MakeCurrent(nullptr) clears it.
 */
#include "world/GameWorld.h"

#include "platform/Platform.h"
#include "world/Character.h"

namespace {
GameWorld* g_current = nullptr;
}  // namespace

GameWorld::GameWorld() { state.RebuildDateText(); }
GameWorld::~GameWorld() = default;

GameWorld& GameWorld::Current() {
    if (!g_current) platform::Abort("the world records were used before a game state existed");
    return *g_current;
}

void GameWorld::MakeCurrent(GameWorld* world) { g_current = world; }
