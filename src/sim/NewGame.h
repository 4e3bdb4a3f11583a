// Starting a game: a new world or a saved one.
#pragma once

// Fits the loaded portraits to their frames (before either kind of start).
void FitPortraits();
// Resets every world record and builds a new world with its standing events.
void BuildNewWorld();
// Reads the save file named by the settings; false when it cannot be read
// (a damaged file is named in a message box).
bool LoadSavedGame();
// Resets every world record to its start value (new game, load).
void ResetWorldRecords();
