/*
 * Gives people's names in Latin letters when the game's language is English. On first use, Get
 * loads CSV lists that map stored name parts to Latin forms: family names per naming group, given
 * names per group and sex, and monster names. Every entry also goes into one pooled map. Family
 * and Given look in their specific map first, then in the pool, and finally return the part
 * itself. ShownFullName and ShownGivenName decide between rebuilding a name from its parts and
 * translating it piece by piece.
 */
#include "world/LatinNames.h"

#include <fstream>
#include <iostream>

#include "platform/Translate.h"
#include "world/Character.h"
#include "world/NameOrder.h"

namespace {

constexpr const char* kFolder = "data/list/latin/";
constexpr const char* kGivenPrefixes[5] = {"japan", "uk", "roma", "france", "german"};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Splits on every comma with no quoting and keeps empty fields: "a,,b" gives three fields, and
    // an empty line gives one empty field.
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The lines of a UTF-8 list, line ends (LF or CR LF) removed, empty lines
// skipped; false when the file cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    lines.clear();
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return true;
}

bool IsEnglish() { return platform::CurrentLanguage() == platform::Language::English; }

}  // namespace

LatinNames& LatinNames::Get() {
    static LatinNames names;
    // Load sets loaded_ before reading anything, so missing lists are never retried. Their names
    // then show as stored.
    if (!names.loaded_) names.Load();
    return names;
}

void LatinNames::Load(const std::string& base) {
    loaded_ = true;
    for (auto& m : family_) m.clear();
    for (auto& group : given_)
        for (auto& m : group) m.clear();
    any_.clear();
    problems_.clear();
    // An empty base reads from "data/list/latin/" relative to the working folder. Clearing every
    // map first means a second Load replaces the earlier contents rather than adding to them.
    const std::string folder = (base.empty() ? std::string() : base + "/") + kFolder;
    std::vector<std::string> lines;
    auto read = [&](const std::string& name, std::size_t columns, auto use) {
        const std::string path = folder + name;
        if (!ReadLines(path, lines)) {
            problems_.push_back(path + ": cannot be read; its names show as stored");
            return;
        }
        // Line numbers count only non-empty lines, because ReadLines drops the empty ones. A line
        // is used only when it has exactly `columns` fields and its first and last fields are not
        // empty.
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const auto fields = Fields(lines[n]);
            if (fields.size() != columns || fields.front().empty() || fields.back().empty()) {
                problems_.push_back(path + " line " + std::to_string(n + 1) + ": not " +
                                    (columns == 3 ? "name,KEY,Latin" : "name,Latin"));
                continue;
            }
            use(fields);
        }
    };
    read("familynamelist.csv", 3, [&](const std::vector<std::string>& f) {
        // The KEY column chooses the naming group. emplace keeps the first entry for a name, so
        // earlier lines win. Family forms enter the pool before given forms, so a part found in
        // both lists shows its family form through Any.
        family_[static_cast<std::size_t>(NamingGroupOfKey(f[1]))].emplace(f[0], f[2]);
        Remember(f[0], f[2]);
    });
    // Reads ten files, one per prefix and sex. The prefix's position is used as the naming group,
    // and sexIndex 1 is female, matching Given's lookup. For example, "romafirstnameF.csv" fills
    // given_[2][1].
    for (int group = 0; group < 5; ++group)
        for (int sexIndex = 0; sexIndex < 2; ++sexIndex)
            read(std::string(kGivenPrefixes[group]) + "firstname" + (sexIndex ? "F" : "M") + ".csv", 2,
                 [&](const std::vector<std::string>& f) {
                     given_[static_cast<std::size_t>(group)][static_cast<std::size_t>(sexIndex)].emplace(f[0], f[1]);
                     Remember(f[0], f[1]);
                 });
    // Monster names go only into the pool, where Any and LatinByParts reach them.
    read("monsternamelist.csv", 2, [&](const std::vector<std::string>& f) { Remember(f[0], f[1]); });
    // Problems do not stop loading; each one is printed once per load.
    for (const std::string& problem : problems_) std::cerr << "vantor-keep: " << problem << '\n';
}

void LatinNames::Remember(const std::string& part, const std::string& latin) { any_.emplace(part, latin); }

const std::string* LatinNames::Find(const Map& map, const std::string& part) const {
    const auto it = map.find(part);
    return it == map.end() ? nullptr : &it->second;
}

std::string LatinNames::Family(const std::string& part, int group) const {
    if (group >= 0 && group < kNamingGroupCount)
        if (const std::string* found = Find(family_[static_cast<std::size_t>(group)], part)) return *found;
    return Any(part);
}

std::string LatinNames::Given(const std::string& part, int group, int sex) const {
    if (group >= 0 && group < kNamingGroupCount)
        if (const std::string* found =
                Find(given_[static_cast<std::size_t>(group)][sex == kSexFemale ? 1u : 0u], part))
            return *found;
    return Any(part);
}

std::string LatinNames::Any(const std::string& part) const {
    const std::string* found = Find(any_, part);
    return found ? *found : part;
}

namespace {

// Each blank- or "・"-separated part of `name` in Latin letters, joined by
// blanks; a part without a Latin form goes through the catalogue (a demon
// officer's title) and else stays as it is.
std::string LatinByParts(const std::string& name) {
    const LatinNames& latin = LatinNames::Get();
    std::string out;
    std::size_t start = 0;
    // Emits name[start, end) only when it is non-empty, so repeated separators leave no empty
    // parts. Tr is tried only when Any returned the part unchanged.
    auto flush = [&](std::size_t end) {
        if (end > start) {
            const std::string part = name.substr(start, end - start);
            std::string shown = latin.Any(part);
            if (shown == part) shown = Tr(part);
            if (!out.empty()) out += ' ';
            out += shown;
        }
    };
    for (std::size_t i = 0; i < name.size();) {
        static constexpr std::string_view kDot = "・";  // not shown
        if (name[i] == ' ') {
            flush(i);
            // Each branch moves both i and start past the separator, which is one byte for a blank
            // and the full length of the dot's UTF-8 bytes.
            start = ++i;
        } else if (name.compare(i, kDot.size(), kDot) == 0) {
            flush(i);
            start = i += kDot.size();
        } else {
            ++i;
        }
    }
    flush(name.size());
    return out;
}

}  // namespace

std::string ShownFullName(const Character& c) {
    if (!IsEnglish()) return c.fullName;
    const std::string stored = ComposeFullName(c.namingGroup, c.sex, c.familyName, c.givenName, "・");  // not shown
    // The name is rebuilt from Latin parts only when fullName is exactly the composition of its
    // stored parts. ComposeFullName then keeps the group's name order, with a blank as the
    // separator. Any other full name is translated part by part.
    const bool fromParts = !c.familyName.empty() && !c.givenName.empty() && stored == c.fullName;
    if (!fromParts) return LatinByParts(c.fullName);
    const LatinNames& latin = LatinNames::Get();
    return ComposeFullName(c.namingGroup, c.sex, latin.Family(c.familyName, c.namingGroup),
                                  latin.Given(c.givenName, c.namingGroup, c.sex), " ");
}

std::string ShownGivenName(const Character& c) {
    if (!IsEnglish()) return c.givenName;
    // Outside English the stored given name is returned; in English, a name with no Latin form
    // also comes back unchanged.
    return LatinNames::Get().Given(c.givenName, c.namingGroup, c.sex);
}
