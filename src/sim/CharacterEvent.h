// Base of the events that concern one person and save that person's id.
#pragma once

#include "sim/Event.h"

class CharacterEvent : public Event {
public:
    void setCharacter(Character* c) override { character = c; }
    void writeOwn(BinaryWriter& out) const override;
    void readOwn(BinaryReader& in) override;
    void dumpOwn(nlohmann::json& j) const override;

    Character* character = nullptr;
};

// Writes a character reference as its id (-1 for none).
void WriteCharacterRef(BinaryWriter& out, const Character* c);
// Reads an id and finds the character in any list; an id that names no one
// stops the game with exit code 5 and yields null.
Character* ReadCharacterRef(BinaryReader& in);
