// People's names in Latin letters, for the English interface. The lists
// data/list/latin/*.csv stand beside the name lists and map each name of
// them to its Latin form; the world and the save files keep the Japanese
// names, and only the display maps them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "world/DataLists.h"

class Character;

class LatinNames {
public:
    // The lists of the start folder, read on first use: a game played in
    // Japanese never reads them.
    static LatinNames& Get();

    // Reads data/list/latin below `base` (the current folder when empty).
    // A missing or broken file leaves its names without a Latin form, so
    // they show as stored; each problem is kept in Problems() and written
    // to standard error once.
    void Load(const std::string& base = {});
    const std::vector<std::string>& Problems() const { return problems_; }

    // The Latin form of a family name of the naming group, of a given name
    // of the group and sex, or of any name of any list; the part itself
    // when no list has it. A family or given name found only in another
    // group's list takes that list's form.
    std::string Family(const std::string& part, int group) const;
    std::string Given(const std::string& part, int group, int sex) const;
    std::string Any(const std::string& part) const;

private:
    LatinNames() = default;
    using Map = std::unordered_map<std::string, std::string>;
    const std::string* Find(const Map& map, const std::string& part) const;
    void Remember(const std::string& part, const std::string& latin);

    bool loaded_ = false;
    std::array<Map, kNamingGroupCount> family_{};
    std::array<std::array<Map, 2>, kNamingGroupCount> given_{};
    Map any_;
    std::vector<std::string> problems_;
};

// The names as the player reads them: as stored in Japanese; in English
// each part in Latin letters, in the order the Japanese name has them, a
// blank between. A name that is not its parts put together (a leader, a
// demon officer, a hand-edited save) is mapped blank- and "・"-separated
// part by part, and a part no list holds shows as the catalogue has it,
// else as stored.
std::string ShownFullName(const Character& c);
std::string ShownGivenName(const Character& c);
