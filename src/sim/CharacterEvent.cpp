#include "sim/CharacterEvent.h"

#include <nlohmann/json.hpp>

#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/Fields.h"
#include "world/GameExit.h"
#include "world/WorldState.h"

void CharacterField(FieldVisitor& v, const char* key, Character*& who) {
    std::int32_t id = IdOf(who);
    v(key, id);
    if (!v.Loads()) return;
    if (!v.Good()) {
        who = nullptr;
        return;
    }
    // -1 is how an empty slot is written; only an id that names nobody is damage.
    who = id == -1 ? nullptr : WorldState::Get().FindAnyCharacter(id);
    if (!who && id != -1) GameExit::Quit(5, "an event names character " + std::to_string(id) + ", who is in no list");
}

void CharacterEvent::ownFields(FieldVisitor& v) { CharacterField(v, "character", character); }
