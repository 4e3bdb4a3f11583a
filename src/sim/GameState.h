// One game: its world records, its scheduled events, the choices waiting for
// the screen, the ending it reached, the battle managers' working lists and
// the history of its course and the tally of the player's household.
// A new game or a load replaces the game in play with a fresh one, so no
// record of the old game can be missed; the records' Get() reach the one in
// play. Outside it stay what is chosen before a game or read once per
// process: the game settings, the data lists, the portraits and the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sim/Battle.h"
#include "sim/Choices.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
#include "sim/History.h"
#include "sim/HouseholdTally.h"
#include "world/GameWorld.h"

class GameState {
public:
    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The game in play. Asking before the first one was started is a fault
    // in the program: it stops with a message.
    static GameState& Current();
    // Replaces the game in play with a fresh one and returns it. The event
    // id counter runs on from the old game (only a new game's standing
    // events start it again at 0), so no new event can take the id of one
    // still named somewhere; the random generator, seeded once per process,
    // draws on where it is.
    static GameState& StartFresh();
    // For a load: puts a fresh game in play like StartFresh, but hands back
    // the game that was in play (null before the first) instead of
    // destroying it, so that a refused load can put it back with PutBack.
    static std::unique_ptr<GameState> StartFreshKeepingOld();
    // Puts `old` back in play (when it is null, a fresh game) and destroys
    // the one in play.
    static void PutBack(std::unique_ptr<GameState> old);

    // Tells the games of one run apart: each game put in play, new or
    // loaded, has a number of its own, never handed out again.
    const std::uint64_t serial;
    // Declared first: the events and choices below point into it.
    GameWorld world;
    EventMng events;
    std::vector<std::unique_ptr<ChoiceRequest>> pendingChoices;
    EndingRecord ending;
    BattleMng smallBattle{kBattleSmall};
    BattleMng mediumBattle{kBattleMedium};
    BattleMng largeBattle{kBattleLarge};
    History history;
    HouseholdTally household;
};
