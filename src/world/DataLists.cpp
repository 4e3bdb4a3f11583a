#include "world/DataLists.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"
#include "world/GameExit.h"

namespace {

constexpr const char* kFamilyFile = "data/list/familynamelist.csv";
constexpr const char* kMonsterFile = "data/list/monsternamelist.csv";
constexpr const char* kSpecFile = "data/list/regimentspec.csv";

std::string Under(const std::string& base, const std::string& relative) {
    return base.empty() ? relative : base + "/" + relative;
}

// Given-name files exist for the first five groups only.
constexpr const char* kGivenPrefixes[5] = {"japan", "uk", "roma", "france", "german"};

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

std::string TrimBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

int ToInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }
double ToReal(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

int SexIndex(int sex) { return sex == 2 ? 1 : 0; }

}  // namespace

std::string CutCp932Line(const std::string& raw, size_t limit) {
    size_t i = 0;
    while (i < raw.size()) {
        const size_t width = platform::IsCp932LeadByte(static_cast<unsigned char>(raw[i])) ? 2 : 1;
        if (i + width > limit) break;
        i += width;
    }
    return raw.substr(0, std::min(i, raw.size()));
}

bool ReadListFile(const std::string& path, std::vector<std::string>& lines, bool keepEmpty) {
    lines.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string raw;
    auto finishLine = [&] {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string cut = CutCp932Line(raw);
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
    for (const auto& [name, group] : kKeys)
        if (key == name) return group;
    return kNamingGroupOther;
}

NameLists& NameLists::Get() {
    static NameLists lists;
    return lists;
}

std::vector<std::string>& NameLists::GivenNames(int group, int sex) {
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
    ReadListFile(Under(base, kFamilyFile), lines);
    for (const std::string& line : lines) {
        const auto fields = SplitCommas(line);
        const std::string key = fields.size() >= 2 ? TrimBlanks(fields[1]) : std::string();
        if (key.empty()) {
            platform::ShowMessageBox(std::string(kFamilyFile) + "にエラーがあります。");
            GameExit::Quit(kExitFamilyNameList, std::string(kFamilyFile) + ": a line without its origin key");
            return false;
        }
        families_.push_back(FamilyName{fields[0], NamingGroupOfKey(key)});
    }
    if (families_.empty()) {
        platform::ShowMessageBox(std::string(kFamilyFile) + "に名字がありません。");
        GameExit::Quit(kExitFamilyNameList, std::string(kFamilyFile) + " holds no family name");
        return false;
    }

    for (int group = 0; group < 5; ++group) {
        for (int sexIndex = 0; sexIndex < 2; ++sexIndex) {
            const std::string file =
                std::string("data/list/") + kGivenPrefixes[group] + "firstname" + (sexIndex ? "F" : "M") + ".csv";
            ReadListFile(Under(base, file), given_[static_cast<size_t>(group)][static_cast<size_t>(sexIndex)]);
        }
    }

    ReadListFile(Under(base, kMonsterFile), lines);
    if (lines.size() < leaders_.size()) {
        platform::ShowMessageBox(std::string(kMonsterFile) + "に名前が5つありません。");
        GameExit::Quit(kExitMonsterNameList, std::string(kMonsterFile) + " holds fewer than five names");
        return false;
    }
    for (size_t i = 0; i < leaders_.size(); ++i) leaders_[i] = lines[i];
    return true;
}

FamilyName NameLists::DrawFamilyName() const {
    if (families_.empty()) return {};
    return families_[static_cast<size_t>(platform::Draw(static_cast<int>(families_.size()) - 1))];
}

std::string NameLists::DrawGivenName(int group, int sex) const {
    const std::vector<std::string>* list = nullptr;
    if (group >= 0 && group < kNamingGroupCount) list = &given_[static_cast<size_t>(group)][static_cast<size_t>(SexIndex(sex))];
    if (!list || list->empty()) {
        GameExit::Quit(10, "no given name for naming group " + std::to_string(group) + " and sex " +
                               std::to_string(sex));
        return "";
    }
    return (*list)[static_cast<size_t>(platform::Draw(static_cast<int>(list->size()) - 1))];
}

RegimentSpecTable& RegimentSpecTable::Get() {
    static RegimentSpecTable table;
    return table;
}

bool RegimentSpecTable::Load(const std::string& base) {
    rows_ = {};
    rowsRead_ = 0;
    std::vector<std::string> lines;
    // Without the table every regiment would fight at nothing: melee,
    // shooting and defence all 0.
    if (!ReadListFile(Under(base, kSpecFile), lines, true)) {
        platform::ShowMessageBox(std::string(kSpecFile) + "がありません。");
        GameExit::Quit(kExitRegimentSpecTable, std::string(kSpecFile) + " cannot be opened");
        return false;
    }
    for (size_t i = 1; i < lines.size() && rowsRead_ < kRowCount; ++i) {
        auto fields = SplitCommas(lines[i]);
        fields.resize(12);
        RegimentSpecRow& row = rows_[static_cast<size_t>(rowsRead_++)];
        row.name = fields[1];
        row.reserved = ToInt(fields[2]);
        row.melee = ToInt(fields[3]);
        row.shooting = ToInt(fields[4]);
        row.magic = ToInt(fields[5]);
        row.mobility = ToInt(fields[6]);
        row.defenceRate = ToInt(fields[7]);
        row.exposure = ToReal(fields[8]);
        row.rearWeight = ToReal(fields[9]);
        row.deploymentRule = ToInt(fields[10]);
        row.deploymentThreshold = ToInt(fields[11]);
    }
    if (rowsRead_ == 0) {
        platform::ShowMessageBox(std::string(kSpecFile) + "に連隊の諸元がありません。");
        GameExit::Quit(kExitRegimentSpecTable, std::string(kSpecFile) + " holds no rows");
        return false;
    }
    return true;
}

const RegimentSpecRow& RegimentSpecTable::Row(int index) const {
    static const RegimentSpecRow empty;
    if (index < 0 || index >= kRowCount) return empty;
    return rows_[static_cast<size_t>(index)];
}
