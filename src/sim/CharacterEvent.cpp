#include "sim/CharacterEvent.h"

#include <nlohmann/json.hpp>

#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/GameExit.h"
#include "world/WorldState.h"

void WriteCharacterRef(BinaryWriter& out, const Character* c) { out.WriteInt(c ? c->id : -1); }

Character* ReadCharacterRef(BinaryReader& in) {
    const int id = in.ReadInt();
    if (!in.Good()) return nullptr;
    Character* c = WorldState::Get().FindAnyCharacter(id);
    if (!c) GameExit::Quit(5, "an event names character " + std::to_string(id) + ", who is in no list");
    return c;
}

void CharacterEvent::writeOwn(BinaryWriter& out) const { WriteCharacterRef(out, character); }

void CharacterEvent::readOwn(BinaryReader& in) { character = ReadCharacterRef(in); }

void CharacterEvent::dumpOwn(nlohmann::json& j) const { j["character"] = character ? character->id : -1; }
