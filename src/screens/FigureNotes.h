// What the figures of the main screen, the pages and the regiment list mean,
// told in a sentence or two under the mouse: a new player meets 指揮統制 or
// 戦略優位 with nothing else to learn them from.
#pragma once

#include <string_view>

class Object;

// The note for a figure, in the player's language, by its label
// ("指揮統制", "絶滅主義", "戦術研究予算", ...) as written in the code or as
// shown in the player's language; null for a label without one.
const char* FigureNote(std::string_view label);

// Gives the display the note of `label`. A label without a note is named on
// standard error and the display stays as it was; the pages' tests find
// every figure left without one.
void ExplainFigure(Object& shown, std::string_view label, double windowWidth);
// The same, by the display's own label.
void ExplainFigure(Object& shown, double windowWidth);
