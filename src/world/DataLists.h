// The data lists read from data/list: family names with their origin, given
// names by origin and sex, the five leader names, and the regiment spec table.
// On disk they are CP932 text with CR LF or LF line ends; in memory UTF-8.
#pragma once

#include <array>
#include <string>
#include <vector>

constexpr int kNamingGroupCount = 11;  // 0 JAPAN .. 10 INDIA; 5 is "other"
constexpr int kNamingGroupOther = 5;
// The kit's line reader fills a 128-byte buffer: a line keeps at most 127 bytes.
constexpr size_t kMaxLineBytes = 127;

// Cuts a raw CP932 line to the byte limit without splitting a double-byte
// character.
std::string CutCp932Line(const std::string& raw, size_t limit = kMaxLineBytes);
// The lines of a CP932 list file as UTF-8: CR LF and LF both end a line, each
// line is cut to 127 bytes and the rest of it dropped. Empty lines are
// skipped unless `keepEmpty` (where the line number is the row number).
// False when the file cannot be opened.
bool ReadListFile(const std::string& path, std::vector<std::string>& lines, bool keepEmpty = false);
// Naming group of an origin key: JAPAN 0, UK 1, ROMA 2, FRANCE 3, GERMAN 4,
// ARABIA 6, RUSSIA 7, KOREA 8, CHINA 9, INDIA 10, anything else 5.
int NamingGroupOfKey(const std::string& key);

struct FamilyName {
    std::string name;
    int group = kNamingGroupOther;
};

class NameLists {
public:
    static NameLists& Get();

    // Reads every list below `base` (the start folder when empty). A family
    // line without its key, an empty family list or a monster list shorter
    // than five lines ends the game in order with its exit code; false then.
    bool Load(const std::string& base = {});

    // Picks a family name row; an empty list gives an empty name of group 5
    // (Load has already stopped the game then).
    FamilyName DrawFamilyName() const;
    // Picks a given name of the group and sex; an empty list stops the game
    // with exit code 10, naming the list's file in a message box (the
    // family-name list when the group has no file: its origin key leads
    // nowhere), and gives "".
    std::string DrawGivenName(int group, int sex) const;
    // Demon King, King of dragons, Count of the dead, Chief of the beastmen,
    // Fairy King.
    const std::array<std::string, 5>& LeaderNames() const { return leaders_; }

    std::vector<FamilyName>& Families() { return families_; }
    std::vector<std::string>& GivenNames(int group, int sex);

private:
    NameLists() = default;
    std::vector<FamilyName> families_;
    std::array<std::array<std::vector<std::string>, 2>, kNamingGroupCount> given_;
    std::array<std::string, 5> leaders_;
};

// One row of the regiment spec table. Applying it to a regiment sets its spec
// index to the row number, the name unless it is "NONE", and the values in
// the order declared here.
struct RegimentSpecRow {
    std::string name;
    int reserved = 0;
    int melee = 0;
    int shooting = 0;
    int magic = 0;
    int mobility = 0;
    int defenceRate = 0;
    double exposure = 0.0;
    double rearWeight = 0.0;
    int deploymentRule = 0;
    int deploymentThreshold = 0;

    bool GivesName() const { return name != "NONE"; }
};

class RegimentSpecTable {
public:
    static constexpr int kRowCount = 52;
    static RegimentSpecTable& Get();

    // Reads data/list/regimentspec.csv: a header line, then the 52 rows the
    // game uses (lines past them are not read). A file that cannot be
    // opened, or whose rows are fewer or not of the table's shape (twelve
    // columns, a name, numbers in the ten value columns), ends the game in
    // order with its exit code and keeps no row; false then.
    bool Load(const std::string& base = {});
    // Row by index; an index outside the table gives an empty row.
    const RegimentSpecRow& Row(int index) const;
    int RowsRead() const { return rowsRead_; }

private:
    RegimentSpecTable() = default;
    std::array<RegimentSpecRow, kRowCount> rows_{};
    int rowsRead_ = 0;
};
