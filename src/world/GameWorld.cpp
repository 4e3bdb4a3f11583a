#include "world/GameWorld.h"

#include <cstdio>
#include <cstdlib>

#include "world/Character.h"

namespace {
GameWorld* g_current = nullptr;
}  // namespace

GameWorld::GameWorld() { state.RebuildDateText(); }
GameWorld::~GameWorld() = default;

GameWorld& GameWorld::Current() {
    if (!g_current) {
        std::fputs("vantor-keep: the world records were used before a game state existed\n", stderr);
        std::abort();
    }
    return *g_current;
}

void GameWorld::MakeCurrent(GameWorld* world) { g_current = world; }
