// What the interface shows of a person: rank text, full name, ideology text
// and portrait, all safe to ask of a null person. The texts are in the
// player's language, the name in Latin letters in English.
#pragma once

#include <string>

class Character;

// The title of the person's post or rank ("" for nobody).
std::string RankText(const Character* c);
std::string FullNameText(const Character* c);
// 絶滅主義者, 非戦主義者, 穏健主義者 or 主戦主義者 ("" for nobody).
std::string IdeologyText(const Character* c);
// The portrait image handle; the invalid handle for nobody.
int PortraitImage(const Character* c);
