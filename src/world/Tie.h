// One tie from a person (or the player) to another character.
#pragma once

struct Tie {
    int id = -1;    // the other character's id
    int kind = 0;   // 0 personal relation, 5 spouse, 6 child, others by family role
    int level = 3;  // 0 trust .. 6 hatred; 3 ordinary
};

class FieldVisitor;
// id, kind, level; a count precedes every list of ties.
void Fields(FieldVisitor& v, Tie& t);
