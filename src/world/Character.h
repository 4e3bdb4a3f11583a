// One person of the game world. (Placeholder record: the full character with
// its role, parameters, traits and ties is built on top of this.)
#pragma once

#include <string>

class Character {
public:
    int id = -1;
    std::string familyName, givenName, fullName;
};
