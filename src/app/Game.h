// The game's run: start-up, the frame loop and shutdown.
#pragma once

#include "app/Automation.h"

// Runs the game with the given options and returns the process exit code.
int RunGame(const Options& options);
