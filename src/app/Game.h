// The game's run: start-up, the frame loop and shutdown.
#pragma once

#include "app/Automation.h"

// Lets the layers reach the game's own: the scene manager makes the game's
// scenes and person pages, the simulation's reports, choices and ending go
// to the pop-ups and the ending screen, and an empty game is in play. The
// options say whether time runs once a game is on screen (--run) and
// whether an ending is only recorded (--keep-playing). RunGame does it
// first; a benchmark that drives part of the game does it too.
void ConnectGame(const Options& options);
// Runs the game with the given options and returns the process exit code.
int RunGame(const Options& options);
