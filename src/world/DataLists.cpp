/*
 * Loads the data/list files into memory and checks them, stopping the game through GameExit with a
 * message box when a list cannot serve. ReadListFile turns each CP932 file into cut UTF-8 lines,
 * and every loader below goes through it. NameLists::Load fills the family, given-name and leader
 * lists that the Draw methods later pick from. RegimentSpecTable::Load parses and checks the spec
 * rows that Row hands out. Both loaders clear their old contents first, so a repeated Load starts
 * empty. The file paths are relative, joined to an optional base folder.
 */
#include "world/DataLists.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"
#include "platform/Translate.h"
#include "world/GameExit.h"

namespace {

constexpr const char* kFamilyFile = "data/list/familynamelist.csv";
constexpr const char* kMonsterFile = "data/list/monsternamelist.csv";
constexpr const char* kSpecFile = "data/list/regimentspec.csv";

// With an empty base the path stays relative, so it is found from the working folder.
std::string Under(const std::string& base, const std::string& relative) {
    return base.empty() ? relative : base + "/" + relative;
}

// Given-name files exist for the first five groups only.
constexpr const char* kGivenPrefixes[5] = {"japan", "uk", "roma", "france", "german"};

// Every comma starts a new field, so "a,,b" gives three fields, a trailing comma gives a last
// empty field, and an empty line gives one empty field, never zero.
std::vector<std::string> SplitCommas(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

// Only spaces and tabs count as blanks; an all-blank string gives "" rather than a substring of
// it.
std::string TrimBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A whole number, blanks around it allowed, that an int holds.
bool ParseInt(const std::string& text, int& value) {
    const std::string s = TrimBlanks(text);
    if (s.empty()) return false;
    // strtol sets errno only on failure, so it is cleared first to tell a real ERANGE from one
    // left over by an earlier call.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Anything left after the digits, such as "12x" or "1.5", fails. The range check matters where
    // long is wider than int.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// A finite decimal number, blanks around it allowed.
bool ParseReal(const std::string& text, double& value) {
    const std::string s = TrimBlanks(text);
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Rejects trailing text and also "inf" and "nan", which strtod accepts but isfinite does not.
    if (*end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

constexpr size_t kSpecColumns = 12;
// The table's own header words, matched against the file.
constexpr const char* kSpecColumnNames[kSpecColumns] = {"番号", "名称", "等級", "白兵", "射撃", "法撃",  // not shown
                                                       "機動", "防御", "露出", "後方重み", "展開規則", "展開閾値"};  // not shown

// Reads one row of the table; empty when it has the table's shape, else
// what is wrong with it.
std::string ReadSpecRow(const std::string& line, RegimentSpecRow& row) {
    // Column 0, the row's number, is checked only by the column count; it is never parsed.
    const auto fields = SplitCommas(line);
    if (fields.size() != kSpecColumns)
        return std::to_string(fields.size()) + " columns instead of " + std::to_string(kSpecColumns);
    row.name = fields[1];
    // The name is judged trimmed but stored as written, blanks included.
    if (TrimBlanks(row.name).empty()) return "no name (NONE keeps the regiment's own)";
    // Columns 2 to 7 fill these fields in this order, and the error message takes its word from
    // the matching header name.
    int* const ints[] = {&row.reserved, &row.melee,          &row.shooting,       &row.magic,
                         &row.mobility, &row.defenceRate};
    for (size_t i = 0; i < std::size(ints); ++i)
        if (!ParseInt(fields[2 + i], *ints[i])) return std::string(kSpecColumnNames[2 + i]) + " is not a whole number";
    if (!ParseReal(fields[8], row.exposure)) return std::string(kSpecColumnNames[8]) + " is not a number";
    if (!ParseReal(fields[9], row.rearWeight)) return std::string(kSpecColumnNames[9]) + " is not a number";
    if (!ParseInt(fields[10], row.deploymentRule)) return std::string(kSpecColumnNames[10]) + " is not a whole number";
    if (!ParseInt(fields[11], row.deploymentThreshold))
        return std::string(kSpecColumnNames[11]) + " is not a whole number";
    return {};
}

// Only 2 picks the women's list; 1, and the 0 that leaders keep, both pick the men's list.
int SexIndex(int sex) { return sex == 2 ? 1 : 0; }

// The given-name list of one of the first five groups, men (0) or women (1).
std::string GivenNameFile(int group, int sexIndex) {
    // Group 0 with sexIndex 1, for example, gives data/list/japanfirstnameF.csv.
    return std::string("data/list/") + kGivenPrefixes[group] + "firstname" + (sexIndex ? "F" : "M") + ".csv";
}

}  // namespace

std::string CutCp932Line(const std::string& raw, size_t limit) {
    size_t i = 0;
    while (i < raw.size()) {
        // A lead byte always counts as two bytes, even when it is the last byte and has no trail
        // byte.
        const size_t width = platform::IsCp932LeadByte(static_cast<unsigned char>(raw[i])) ? 2 : 1;
        // Stops before a character that would cross the limit, so a double-byte character at bytes
        // 126 and 127 is dropped whole and the line keeps 126 bytes.
        if (i + width > limit) break;
        i += width;
    }
    // i can pass raw.size() when the last byte is a lead byte with no trail byte, which is why it
    // is clamped.
    return raw.substr(0, std::min(i, raw.size()));
}

bool ReadListFile(const std::string& path, std::vector<std::string>& lines, bool keepEmpty) {
    lines.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string raw;
    auto finishLine = [&] {
        // Only one CR just before the LF is removed, and it is removed before the cut so it never
        // uses up the byte limit.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string cut = CutCp932Line(raw);
        // Emptiness is judged after the cut and before the conversion.
        if (keepEmpty || !cut.empty()) lines.push_back(platform::Cp932ToUtf8(cut));
        raw.clear();
    };
    int ch;
    while ((ch = std::fgetc(file)) != EOF) {
        if (ch == '\n')
            finishLine();
        else
            raw.push_back(static_cast<char>(ch));
    }
    if (!raw.empty()) finishLine();  // a last line without its line end
    std::fclose(file);
    return true;
}

int NamingGroupOfKey(const std::string& key) {
    static const std::pair<const char*, int> kKeys[] = {{"JAPAN", 0},  {"UK", 1},     {"ROMA", 2},  {"FRANCE", 3},
                                                        {"GERMAN", 4}, {"ARABIA", 6}, {"RUSSIA", 7}, {"KOREA", 8},
                                                        {"CHINA", 9},  {"INDIA", 10}};
    // Keys must match exactly: case, and blanks around them, are not forgiven here, though the
    // caller trims the key first.
    for (const auto& [name, group] : kKeys)
        if (key == name) return group;
    return kNamingGroupOther;
}

NameLists& NameLists::Get() {
    static NameLists lists;
    return lists;
}

std::vector<std::string>& NameLists::GivenNames(int group, int sex) {
    // A group outside the range returns a shared empty list. It is cleared on every such call, so
    // whatever a caller writes into it does not last.
    static std::vector<std::string> none;
    if (group < 0 || group >= kNamingGroupCount) {
        none.clear();
        return none;
    }
    return given_[static_cast<size_t>(group)][static_cast<size_t>(SexIndex(sex))];
}

bool NameLists::Load(const std::string& base) {
    families_.clear();
    for (auto& group : given_)
        for (auto& list : group) list.clear();
    leaders_ = {};

    std::vector<std::string> lines;
    // A family file that cannot be opened leaves lines empty, and the empty-list check below then
    // stops the game.
    ReadListFile(Under(base, kFamilyFile), lines);
    for (const std::string& line : lines) {
        const auto fields = SplitCommas(line);
        const std::string key = fields.size() >= 2 ? TrimBlanks(fields[1]) : std::string();
        if (key.empty()) {
            platform::ShowMessageBox(TrF("{file}にエラーがあります。", {{"file", kFamilyFile}}));
            GameExit::Quit(kExitFamilyNameList, std::string(kFamilyFile) + ": a line without its origin key");
            return false;
        }
        // The name in column 0 is kept untrimmed. A key that no entry matches still loads, as
        // group 5.
        families_.push_back(FamilyName{fields[0], NamingGroupOfKey(key)});
    }
    if (families_.empty()) {
        platform::ShowMessageBox(TrF("{file}に名字がありません。", {{"file", kFamilyFile}}));
        GameExit::Quit(kExitFamilyNameList, std::string(kFamilyFile) + " holds no family name");
        return false;
    }

    // Only groups 0 to 4 have files. A missing or empty file leaves its list empty, and that is
    // found only when DrawGivenName is asked for a name from it.
    for (int group = 0; group < 5; ++group)
        for (int sexIndex = 0; sexIndex < 2; ++sexIndex)
            ReadListFile(Under(base, GivenNameFile(group, sexIndex)),
                         given_[static_cast<size_t>(group)][static_cast<size_t>(sexIndex)]);

    ReadListFile(Under(base, kMonsterFile), lines);
    // The file needs at least five lines; only the first five are kept, and the rest are ignored.
    if (lines.size() < leaders_.size()) {
        platform::ShowMessageBox(TrF("{file}に名前が5つありません。", {{"file", kMonsterFile}}));
        GameExit::Quit(kExitMonsterNameList, std::string(kMonsterFile) + " holds fewer than five names");
        return false;
    }
    for (size_t i = 0; i < leaders_.size(); ++i) leaders_[i] = lines[i];
    return true;
}

FamilyName NameLists::DrawFamilyName() const {
    if (families_.empty()) return {};
    // The index comes from platform::Draw with the list's last index as its argument.
    return families_[static_cast<size_t>(platform::Draw(static_cast<int>(families_.size()) - 1))];
}

std::string NameLists::DrawGivenName(int group, int sex) const {
    const std::vector<std::string>* list = nullptr;
    if (group >= 0 && group < kNamingGroupCount) list = &given_[static_cast<size_t>(group)][static_cast<size_t>(SexIndex(sex))];
    if (!list || list->empty()) {
        // Told once: a new world asks for many names before the frame ends.
        if (!GameExit::Get().quit) {
            // Groups 5 to 10 have no given-name file, so the message names the family-name file
            // whose origin key led to the group.
            const bool hasFile = group >= 0 && group < static_cast<int>(std::size(kGivenPrefixes));
            const std::string file = hasFile ? GivenNameFile(group, SexIndex(sex)) : kFamilyFile;
            platform::ShowMessageBox(hasFile ? TrF("{file}に名前がありません。", {{"file", file}})
                                             : TrF("{file}にエラーがあります。", {{"file", file}}));
            GameExit::Quit(kExitGivenNameList, hasFile ? file + " holds no given name"
                                                       : file + ": an origin key of naming group " +
                                                             std::to_string(group) + ", which has no given names");
        }
        return "";
    }
    return (*list)[static_cast<size_t>(platform::Draw(static_cast<int>(list->size()) - 1))];
}

RegimentSpecTable& RegimentSpecTable::Get() {
    static RegimentSpecTable table;
    return table;
}

bool RegimentSpecTable::Load(const std::string& base) {
    // Cleared first, so a failed Load leaves no row from an earlier one.
    rows_ = {};
    rowsRead_ = 0;
    std::vector<std::string> lines;
    // Without the table every regiment would fight at nothing: melee,
    // shooting and defence all 0.
    if (!ReadListFile(Under(base, kSpecFile), lines, true)) {
        platform::ShowMessageBox(TrF("{file}がありません。", {{"file", kSpecFile}}));
        GameExit::Quit(kExitRegimentSpecTable, std::string(kSpecFile) + " cannot be opened");
        return false;
    }
    if (lines.size() < 2) {
        platform::ShowMessageBox(TrF("{file}に連隊の諸元がありません。", {{"file", kSpecFile}}));
        GameExit::Quit(kExitRegimentSpecTable, std::string(kSpecFile) + " holds no rows");
        return false;
    }
    // Every row is used: rows 0-27 equip the kingdom's four classes at the
    // seven technology levels, rows 28-51 are the Demon fronts' regiments.
    // A row of the wrong shape would make regiments without a name that
    // fight at nothing.
    std::string problem;
    // ReadSpecRow writes straight into the next free slot, so a bad row may leave that slot half
    // filled until the reset below.
    for (size_t i = 1; i < lines.size() && rowsRead_ < kRowCount && problem.empty(); ++i) {
        if (std::string wrong = ReadSpecRow(lines[i], rows_[static_cast<size_t>(rowsRead_)]); !wrong.empty())
            problem = "line " + std::to_string(i + 1) + ": " + wrong;
        else
            ++rowsRead_;
    }
    // A file that ends early without a bad row is still refused, for example "holds 40 rows of the
    // 52 the game uses".
    if (problem.empty() && rowsRead_ < kRowCount)
        problem = "holds " + std::to_string(rowsRead_) + " rows of the " + std::to_string(kRowCount) + " the game uses";
    if (!problem.empty()) {
        rows_ = {};
        rowsRead_ = 0;
        platform::ShowMessageBox(TrF("{file}にエラーがあります。", {{"file", kSpecFile}}));
        GameExit::Quit(kExitRegimentSpecTable, std::string(kSpecFile) + ": " + problem);
        return false;
    }
    return true;
}

const RegimentSpecRow& RegimentSpecTable::Row(int index) const {
    // Callers always get a reference, even for a bad index; it is a default row whose values are
    // all zero and whose name is empty.
    static const RegimentSpecRow empty;
    if (index < 0 || index >= kRowCount) return empty;
    return rows_[static_cast<size_t>(index)];
}
