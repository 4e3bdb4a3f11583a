// Starting a game: a new world or a saved one.
#pragma once

#include <string>

class GameState;

// Fits the loaded portraits to their frames (before either kind of start).
void FitPortraits();
// A fresh game with a new world and its standing events.
void BuildNewWorld();
// Reads the save file named by the settings; false when it cannot be read.
// Then the slot in use before stays in use, and the title shows why in a
// report (TakeTitleNotice).
bool LoadSavedGame();
// Replaces the game in play with a fresh one, every record at its start
// value (new game, load, and the tests' reset).
GameState& StartFreshGame();
// What the title is to tell the player as it opens (a failed load); empty
// when nothing. Taking it empties it.
std::string TakeTitleNotice();
