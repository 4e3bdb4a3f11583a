/*
 * Implements the leaf steps of the three walkers that share each record's field list. SaveWriter
 * hands each field to the binary writer in list order. SaveReader reads the fields back in that
 * same order and turns a value the game cannot hold into a failure of the reader, which also stops
 * list walking. DumpWriter builds JSON through a stack of open containers: BeginList and
 * BeginRecord push one, and the matching End call pops it.
 */
#include "world/Fields.h"

#include <cmath>
#include <sstream>

#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/CharacterMng.h"

using nlohmann::json;

// A missing person becomes -1, which SaveReader::Person reads back as nobody.
int IdOf(const Character* c) { return c ? c->id : -1; }

// ---- writing ----------------------------------------------------------------------

void SaveWriter::Int(const char*, std::int32_t& value) { out_.WriteInt(value); }
void SaveWriter::Real(const char*, double& value) { out_.WriteReal(value); }
void SaveWriter::Byte(const char*, bool& value) { out_.WriteBool(value); }
void SaveWriter::Text(const char*, std::string& value) { out_.WriteString(value); }
void SaveWriter::Person(const char*, Character*& who, PersonBook) { out_.WriteInt(IdOf(who)); }

// Only vectors are counted. An array's length is fixed on both sides, so nothing is written for
// it, and the writer walks every element.
std::int32_t SaveWriter::BeginList(const char*, std::int32_t size, bool counted) {
    if (counted) out_.WriteInt(size);
    return size;
}

// ---- reading ----------------------------------------------------------------------

bool SaveReader::Good() const { return in_.Good(); }
void SaveReader::Int(const char*, std::int32_t& value) { value = in_.ReadInt(); }
void SaveReader::Real(const char* key, double& value) {
    value = in_.ReadReal();
    // The check is skipped after a failed read so that the earlier failure stays the reported one.
    // It also covers real fields that have no Range.
    if (in_.Good() && !std::isfinite(value)) Refuse(key, "is not a finite number");
}
void SaveReader::Byte(const char*, bool& value) { value = in_.ReadBool(); }
void SaveReader::Text(const char*, std::string& value) { value = in_.ReadString(); }

void SaveReader::Person(const char*, Character*& who, PersonBook book) {
    const int id = in_.ReadInt();
    // Any negative id means nobody, not only -1.
    if (id < 0) {
        who = nullptr;
        return;
    }
    const CharacterMng& people = CharacterMng::Get();
    switch (book) {
        case PersonBook::kKingdom: who = people.Find(id); break;
        case PersonBook::kDemon: who = people.FindDemon(id); break;
        case PersonBook::kFairy: who = people.FindFairy(id); break;
    }
}

// For a counted list the count read from the file replaces `size`, and the caller clears the
// vector and appends that many elements.
std::int32_t SaveReader::BeginList(const char*, std::int32_t size, bool counted) {
    return counted ? in_.ReadCount() : size;
}

void SaveReader::Refuse(const char* key, const std::string& why) {
    // List elements are visited with a null key, so they get a generic name. For example, a bad
    // difficulty reads "difficulty 7 is outside 0..4".
    in_.Fail(std::string(key ? key : "a list entry") + " " + why);
}

namespace {
// Uses default stream formatting, so 100 prints as "100" and kMoneyMax as "1e+12".
std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

void FieldVisitor::RefuseValue(const char* key, double value, Range allowed) {
    Refuse(key, Number(value) + " is outside " + Number(allowed.lo) + ".." + Number(allowed.hi));
}

void FieldVisitor::RefuseValue(const char* key, std::int32_t value, OneOf allowed) {
    std::string list;
    // With 20 against OneOf{12, 18, 24, 30}, the message is "20 is none of 12, 18, 24, 30".
    for (std::size_t i = 0; i < allowed.count; ++i) list += (list.empty() ? "" : ", ") + std::to_string(allowed.values[i]);
    Refuse(key, std::to_string(value) + " is none of " + list);
}

// ---- the dump ---------------------------------------------------------------------

json& DumpWriter::Put(const char* key, json value) {
    // The stack's back is the innermost open list or record. A null key appends to an array, and a
    // key assigns into an object, replacing any earlier value under that key. The returned slot is
    // what BeginList and BeginRecord push.
    json& parent = *stack_.back();
    if (!key) {
        parent.push_back(std::move(value));
        return parent.back();
    }
    json& slot = parent[key];
    slot = std::move(value);
    return slot;
}

void DumpWriter::Person(const char* key, Character*& who, PersonBook) { Put(key, IdOf(who)); }

std::int32_t DumpWriter::BeginList(const char* key, std::int32_t size, bool) {
    // The counted flag is ignored: every list becomes a JSON array in the dump.
    stack_.push_back(&Put(key, json::array()));
    return size;
}

void DumpWriter::BeginRecord(const char* key) { stack_.push_back(&Put(key, json::object())); }
