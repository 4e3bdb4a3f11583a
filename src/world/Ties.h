// Ties between people: the kinds of a tie entry, the relation level names
// and the intelligence check that gates every report about a relation.
// The rules that read and change ties are CharacterMng's (CharacterMng.h).
#pragma once

#include <string>
#include <vector>

#include "world/Tie.h"

enum TieKind : int {
    kTiePersonal = 0,  // level 0 信頼 .. 6 憎悪
    kTieFather = 1,    // in the child's list
    kTieMother = 2,    // in the child's list
    kTieChild = 3,     // in the parent's list
    kTieSpouse = 4,    // in both spouses' lists
    kTieMarshalSpouse = 5,  // the player's spouse (MarshalState only)
    kTieMarshalChild = 6,   // a child of the player (MarshalState only)
};

constexpr int kLevelNormal = 3;  // 普通: the level when there is no entry

// 信頼, 友好, 好意, 普通, 嫌悪, 拒絶, 憎悪 for 0..6; "" otherwise.
std::string RelationLevelName(int level);

// The daily intelligence spending (share of the annual budget over 360 days)
// must beat a draw in 0..99. One draw every call.
bool IntelligenceCheck();

// The first entry in `ties` for character `otherId` of `kind`, or null.
Tie* FindTie(std::vector<Tie>& ties, int otherId, int kind);
const Tie* FindTie(const std::vector<Tie>& ties, int otherId, int kind);
