// Starting a game: a new world or a saved one.
#pragma once

#include <string>

// Fits the loaded portraits to their frames (before either kind of start).
void FitPortraits();
// Resets every world record and builds a new world with its standing events.
void BuildNewWorld();
// Reads the save file named by the settings; false when it cannot be read.
// Then the slot in use before stays in use, and the title shows why in a
// report (TakeTitleNotice).
bool LoadSavedGame();
// What the title is to tell the player as it opens (a failed load); empty
// when nothing. Taking it empties it.
std::string TakeTitleNotice();
// Resets every world record to its start value (new game, load).
void ResetWorldRecords();
