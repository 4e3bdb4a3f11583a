/*
 * Defines the colour-table and font set-up calls with empty bodies.
 */
#include "app/Resources.h"

void MakeColorTable() {}
void InstallFonts() {}
void RemoveFonts() {}
