// The save-file records of a person and of a tie.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "world/Tie.h"

class BinaryWriter;
class BinaryReader;
class Character;

void WriteTie(BinaryWriter& out, const Tie& tie);
Tie ReadTie(BinaryReader& in);
// A count followed by the records.
void WriteTies(BinaryWriter& out, const std::vector<Tie>& ties);
std::vector<Tie> ReadTies(BinaryReader& in);

// The person's field list (world/Fields.h): the role's kind and record come
// after the knowledge in the file; the dump shows what they mean instead.
class FieldVisitor;
void Fields(FieldVisitor& v, Character& c);

void WriteCharacter(BinaryWriter& out, const Character& c);
// Reads one record; the role comes from the role factory (a kind outside
// 0..10 stops the game with exit code 1). The portrait picture is not
// restored here (see RestorePortrait).
std::unique_ptr<Character> ReadCharacter(BinaryReader& in);

// A list of records: the count, then each person. Reading appends to `list`
// in file order and restores each portrait; stops early on a damaged file.
// The dump of one person, as the `characters` of the world dump.
nlohmann::json DumpCharacter(const Character& c);

void WriteCharacterList(BinaryWriter& out, const std::vector<std::unique_ptr<Character>>& list);
void ReadCharacterList(BinaryReader& in, std::vector<std::unique_ptr<Character>>& list);
