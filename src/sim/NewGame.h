// Starting a game: a new world or a saved one.
#pragma once

class GameState;

// Fits the loaded portraits to their frames (before either kind of start).
void FitPortraits();
// A fresh game with a new world and its standing events.
void BuildNewWorld();
// Reads the save file named by the settings; false when it cannot be read
// (a damaged file is named in a message box).
bool LoadSavedGame();
// Replaces the game in play with a fresh one, every record at its start
// value (new game, load, and the tests' reset).
GameState& StartFreshGame();
