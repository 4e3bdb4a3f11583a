// One field list per saved record: the save writer, the save reader and the
// world dump all walk the same list, so a field is named once.
//
// Adding a record: write its list beside the record, in save order, with the
// dump's key for each field, and declare it in the record's header:
//
//     void Fields(FieldVisitor& v, Regiment& r) {
//         v("class", r.regimentClass);         // int32, real, flag byte, text
//         v("officers", r.officers);           // a vector: a count, then each
//         v.Person("king", c.king, PersonBook::kKingdom);  // an id, -1 none
//         if (v.Saves()) v("stance", a.stance);  // a copy the dump leaves out
//         v.Shown("melee", r.melee);           // only the dump shows it
//         v("friendliness", c.friendliness, Range{0, 100});  // checked on reading
//         v("speed", s.gameSpeed, OneOf{12, 18, 24, 30});
//     }
//
// A range or a set of values is what the game can ever hold in the field;
// only the save reader enforces it (a value outside refuses the whole
// file), the writer and the dump pass over it. Every int a file can carry
// gets one, so that no damaged value reaches the rules: an open-ended
// counter gets a bound far beyond any game but well short of overflow.
//
// and walk it with Save(out, record), Load(in, record), Dump(record) or
// DumpInto(json, record). A std::array has no count in the file; a
// std::vector has one. A nested record is any type with its own Fields; it
// becomes an object in the dump. Keep widths and order exactly as the file
// has them: the list is the file format.
//
// Adding an event class: state its type id (`static constexpr int kTypeId`,
// passed to Setup), add a row for it to sim/EventFactory.cpp, and list its
// own fields in an ownFields override (a command: moreFields, after the
// price), calling its base class's list where the file has it. People are
// CharacterField, areas AreaField and regiments RegimentField
// (sim/CharacterEvent.h, sim/CommandsCommon.h):
//
//     void ChangeFriendly::moreFields(FieldVisitor& v) {
//         CharacterField(v, "character", character);
//         v("amount", amount);
//     }
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

class BinaryReader;
class BinaryWriter;
class Character;

// The values a field may hold, both ends included.
struct Range {
    double lo, hi;
    bool Holds(double v) const { return v >= lo && v <= hi; }
};
// The values an int field may hold, when they are a few (up to eight). The
// values are copied: a OneOf may outlive the braces it was made from.
struct OneOf {
    OneOf(std::initializer_list<std::int32_t> allowed) {
        for (std::int32_t v : allowed)
            if (count < values.size()) values[count++] = v;
    }
    std::array<std::int32_t, 8> values{};
    std::size_t count = 0;
    bool Holds(std::int32_t v) const {
        for (std::size_t i = 0; i < count; ++i)
            if (v == values[i]) return true;
        return false;
    }
};

// Bounds for values the rules leave open: far beyond what any game reaches
// (a 40-year game stays below a hundredth of them), and far enough below
// the int32 limit that the rules' sums and products of them cannot wrap.
inline constexpr double kCounterMax = 1'000'000;   // fame, assets, results
inline constexpr double kAgeMax = 1000;
inline constexpr double kMoneyMax = 1e12;          // treasury, influence
inline constexpr double kRevenueMax = 1'000'000'000;
inline constexpr double kIdMax = 100'000'000;      // person, regiment, event ids
inline constexpr double kLastDay = 100'000'000;    // some 270,000 years

// Where a saved person id is looked up when reading: a kingdom id that names
// nobody stops the game with code 5, a demon id with 6.
enum class PersonBook { kKingdom, kDemon, kFairy };

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True for the save writer and reader, false for the dump.
    virtual bool Saves() const = 0;
    // True only while reading a save file.
    virtual bool Loads() const { return false; }
    // False once a read ran past the end; lists stop walking then.
    virtual bool Good() const { return true; }

    // ---- the kinds of field ----
    virtual void Int(const char* key, std::int32_t& value) = 0;
    virtual void Real(const char* key, double& value) = 0;
    // A one-byte flag.
    virtual void Byte(const char* key, bool& value) = 0;
    // CP932 on disk, UTF-8 in the game.
    virtual void Text(const char* key, std::string& value) = 0;
    // A person saved by id (-1 for none) and shown by id.
    virtual void Person(const char* key, Character*& who, PersonBook book) = 0;
    // A value only the dump shows (derived, or shown in another form).
    virtual void Shown(const char* key, const nlohmann::json& value) { (void)key, (void)value; }
    // A value read that the game can never hold: the reader refuses the
    // file, saying `why`; the writer and the dump never call it.
    virtual void Refuse(const char* key, const std::string& why) { (void)key, (void)why; }

    // ---- structure ----
    // A list of `size` elements; `counted` lists have their count before
    // them in the file. Returns how many elements to walk: the size, or the
    // count read from the file (the caller makes room for them).
    virtual std::int32_t BeginList(const char* key, std::int32_t size, bool counted) = 0;
    virtual void EndList() {}
    // A nested record: an object in the dump, nothing in the file.
    virtual void BeginRecord(const char* key) { (void)key; }
    virtual void EndRecord() {}

    // ---- the list's shorthand ----
    void operator()(const char* key, std::int32_t& value) { Int(key, value); }
    void operator()(const char* key, double& value) { Real(key, value); }
    void operator()(const char* key, bool& value) { Byte(key, value); }
    void operator()(const char* key, std::string& value) { Text(key, value); }
    // The day counter: unsigned in the game, an int32 in the file.
    void operator()(const char* key, std::uint32_t& value) {
        std::int32_t v = static_cast<std::int32_t>(value);
        Int(key, v);
        value = static_cast<std::uint32_t>(v);
    }
    // Checked fields: the reader refuses a value outside the allowed ones.
    void operator()(const char* key, std::int32_t& value, Range allowed) {
        Int(key, value);
        if (Loads() && Good() && !allowed.Holds(value)) RefuseValue(key, value, allowed);
    }
    void operator()(const char* key, std::int32_t& value, OneOf allowed) {
        Int(key, value);
        if (Loads() && Good() && !allowed.Holds(value)) RefuseValue(key, value, allowed);
    }
    void operator()(const char* key, double& value, Range allowed) {
        Real(key, value);
        if (Loads() && Good() && !allowed.Holds(value)) RefuseValue(key, value, allowed);
    }
    template <class T, std::size_t N, class Allowed>
    void operator()(const char* key, std::array<T, N>& values, Allowed allowed) {
        BeginList(key, static_cast<std::int32_t>(N), false);
        for (T& value : values) (*this)(nullptr, value, allowed);
        EndList();
    }
    template <class T, class Allowed>
    void operator()(const char* key, std::vector<T>& values, Allowed allowed) {
        const std::int32_t n = BeginList(key, static_cast<std::int32_t>(values.size()), true);
        if (Loads()) {
            values.clear();
            for (std::int32_t i = 0; i < n && Good(); ++i) {
                values.emplace_back();
                (*this)(nullptr, values.back(), allowed);
            }
        } else {
            for (T& value : values) (*this)(nullptr, value, allowed);
        }
        EndList();
    }

    template <class T, std::size_t N>
    void operator()(const char* key, std::array<T, N>& values) {
        BeginList(key, static_cast<std::int32_t>(N), false);
        for (T& value : values) (*this)(nullptr, value);
        EndList();
    }
    template <class T>
    void operator()(const char* key, std::vector<T>& values) {
        const std::int32_t n = BeginList(key, static_cast<std::int32_t>(values.size()), true);
        if (Loads()) {
            values.clear();
            for (std::int32_t i = 0; i < n && Good(); ++i) {
                values.emplace_back();
                (*this)(nullptr, values.back());
            }
        } else {
            for (T& value : values) (*this)(nullptr, value);
        }
        EndList();
    }
    // A nested record with its own Fields.
    template <class R>
    requires std::is_class_v<R>
    void operator()(const char* key, R& record) {
        BeginRecord(key);
        Fields(*this, record);
        EndRecord();
    }

    // Flags saved as one int32 each (0 or 1) and shown as true or false.
    template <std::size_t N>
    void IntFlags(const char* key, std::array<bool, N>& flags) {
        BeginList(key, static_cast<std::int32_t>(N), false);
        for (bool& flag : flags) {
            if (Saves()) {
                std::int32_t v = flag ? 1 : 0;
                (*this)(nullptr, v, OneOf{0, 1});
                flag = v != 0;
            } else {
                Shown(nullptr, flag);
            }
        }
        EndList();
    }
    // A queue of values, kept as a vector is.
    template <class T, class Push, class Allowed>
    void Queue(const char* key, std::deque<T>& values, Push&& push, Allowed allowed) {
        const std::int32_t n = BeginList(key, static_cast<std::int32_t>(values.size()), true);
        if (Loads()) {
            values.clear();
            for (std::int32_t i = 0; i < n && Good(); ++i) {
                T value{};
                (*this)(nullptr, value, allowed);
                push(value);
            }
        } else {
            for (T& value : values) (*this)(nullptr, value, allowed);
        }
        EndList();
    }

private:
    void RefuseValue(const char* key, double value, Range allowed);
    void RefuseValue(const char* key, std::int32_t value, OneOf allowed);
};

// The three walkers. The writer and the dump only read the record; the list
// takes it by non-const reference so that one list serves all three.
class SaveWriter : public FieldVisitor {
public:
    explicit SaveWriter(BinaryWriter& out) : out_(out) {}
    bool Saves() const override { return true; }
    void Int(const char* key, std::int32_t& value) override;
    void Real(const char* key, double& value) override;
    void Byte(const char* key, bool& value) override;
    void Text(const char* key, std::string& value) override;
    void Person(const char* key, Character*& who, PersonBook book) override;
    std::int32_t BeginList(const char* key, std::int32_t size, bool counted) override;

private:
    BinaryWriter& out_;
};

class SaveReader : public FieldVisitor {
public:
    explicit SaveReader(BinaryReader& in) : in_(in) {}
    bool Saves() const override { return true; }
    bool Loads() const override { return true; }
    bool Good() const override;
    void Int(const char* key, std::int32_t& value) override;
    void Real(const char* key, double& value) override;
    void Byte(const char* key, bool& value) override;
    void Text(const char* key, std::string& value) override;
    void Person(const char* key, Character*& who, PersonBook book) override;
    std::int32_t BeginList(const char* key, std::int32_t size, bool counted) override;
    void Refuse(const char* key, const std::string& why) override;

private:
    BinaryReader& in_;
};

// Fills a JSON object (or array) with the record's dump.
class DumpWriter : public FieldVisitor {
public:
    explicit DumpWriter(nlohmann::json& root) : stack_{&root} {}
    bool Saves() const override { return false; }
    void Int(const char* key, std::int32_t& value) override { Put(key, value); }
    void Real(const char* key, double& value) override { Put(key, value); }
    void Byte(const char* key, bool& value) override { Put(key, value); }
    void Text(const char* key, std::string& value) override { Put(key, value); }
    void Person(const char* key, Character*& who, PersonBook book) override;
    void Shown(const char* key, const nlohmann::json& value) override { Put(key, value); }
    std::int32_t BeginList(const char* key, std::int32_t size, bool counted) override;
    void EndList() override { stack_.pop_back(); }
    void BeginRecord(const char* key) override;
    void EndRecord() override { stack_.pop_back(); }

private:
    // Under the key in an object, appended in an array.
    nlohmann::json& Put(const char* key, nlohmann::json value);
    std::vector<nlohmann::json*> stack_;
};

template <class R>
void Save(BinaryWriter& out, const R& record) {
    SaveWriter v(out);
    Fields(v, const_cast<R&>(record));
}

template <class R>
void Load(BinaryReader& in, R& record) {
    SaveReader v(in);
    Fields(v, record);
}

// The record's dump, added to `j` (an object).
template <class R>
void DumpInto(nlohmann::json& j, const R& record) {
    DumpWriter v(j);
    Fields(v, const_cast<R&>(record));
}

template <class R>
nlohmann::json Dump(const R& record) {
    nlohmann::json j = nlohmann::json::object();
    DumpInto(j, record);
    return j;
}

int IdOf(const Character* c);
