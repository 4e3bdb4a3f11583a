// Shared drawing resources: the colour table, the five fonts and the
// interface images.
#pragma once

#include <string>

// Builds the colour table (once, at start-up).
void MakeColorTable();
// Registers the game's font file and makes the five fonts.
void InstallFonts();
// Removes the font registration at shutdown.
void RemoveFonts();
