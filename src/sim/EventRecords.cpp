// Save fields of the events that carry more than the base record.
#include <nlohmann/json.hpp>

#include "sim/LifeCycleEvents.h"
#include "sim/RelationEvents.h"
#include "world/BinaryFile.h"
#include "world/Character.h"

void ChildCharacterEvent::writeOwn(BinaryWriter& out) const {
    WriteCharacterRef(out, mother);
    WriteCharacterRef(out, father);
}

void ChildCharacterEvent::readOwn(BinaryReader& in) {
    mother = ReadCharacterRef(in);
    father = ReadCharacterRef(in);
}

void ChildCharacterEvent::dumpOwn(nlohmann::json& j) const {
    j["mother"] = mother ? mother->id : -1;
    j["father"] = father ? father->id : -1;
}

void RegistCreateMarshalChild::writeOwn(BinaryWriter& out) const { out.WriteBool(birthPending); }
void RegistCreateMarshalChild::readOwn(BinaryReader& in) { birthPending = in.ReadBool(); }
void RegistCreateMarshalChild::dumpOwn(nlohmann::json& j) const { j["birth_pending"] = birthPending; }

void ChangeThinkingEvent::writeOwn(BinaryWriter& out) const {
    out.WriteInt(ideology);
    CharacterEvent::writeOwn(out);
}

void ChangeThinkingEvent::readOwn(BinaryReader& in) {
    ideology = in.ReadInt();
    CharacterEvent::readOwn(in);
}

void ChangeThinkingEvent::dumpOwn(nlohmann::json& j) const {
    CharacterEvent::dumpOwn(j);
    j["ideology"] = ideology;
}
