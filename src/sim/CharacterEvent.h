// Base of the events that concern one person and save that person's id.
#pragma once

#include "sim/Event.h"

class CharacterEvent : public Event {
public:
    void setCharacter(Character* c) override { character = c; }
    void ownFields(FieldVisitor& v) override;

    Character* character = nullptr;
};

// A person an event names, in its field list: the id (-1 for none); reading
// finds the person in any list, and an id that names no one (-1 too) stops
// the game with exit code 5 and yields null.
void CharacterField(FieldVisitor& v, const char* key, Character*& who);
