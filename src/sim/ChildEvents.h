// The upbringing of the player's children.
#pragma once

class Character;

// Gives the child one upbringing event chosen by its age.
void RunChildUpbringing(Character& child);
