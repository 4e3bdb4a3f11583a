// A regiment of the kingdom or of the Demon King's realm, and the regiment
// lookup over the six lists that hold them (three areas, three demon fronts).
#pragma once

#include <memory>
#include <string>
#include <vector>

class Character;
class RegionOrgan;

// Regiment classes. The numbering is the regiment's own; research numbers the
// same technologies differently (see ResearchMng.h).
enum RegimentClass : int {
    kClassInfantry = 1,     // 歩兵
    kClassCavalry = 2,      // 騎兵
    kClassSummon = 3,       // 召喚
    kClassMagicTroops = 4,  // 法兵
};

constexpr int kRegimentFront = 0;
constexpr int kRegimentRear = 1;

class Regiment {
public:
    // A new regiment takes the smallest id that no regiment of the six lists
    // holds, so construct it only right before it joins one of them.
    Regiment();
    // A regiment read from a file keeps its stored id.
    explicit Regiment(int storedId);
    Regiment(const Regiment&) = delete;
    Regiment& operator=(const Regiment&) = delete;

    int regimentClass = 0;
    int id = 0;
    std::string name;
    int loss = 0;                 // 損耗率 in hundredths of a percent
    int melee = 0;                // attacks and command are stored × 100
    int shooting = 0;
    int magic = 0;
    int mobility = 0;
    int commandControl = 5000;
    int currentCommand = 0;
    int strategicAdvantage = 100;
    int barrierLevel = 0;
    int defenceRate = 0;
    bool doubling = false;
    double exposure = 1.0;
    int reservedSpec = 0;         // kept from the table, read by no rule
    double rearWeight = 0.0;
    int deploymentRule = 0;
    int deploymentThreshold = 0;
    int battles = 0;
    int totalResult = 0;
    int lastResult = 0;
    int lastAverage = 0;
    int rear = kRegimentRear;
    std::vector<int> officers;    // character ids, colonel first by custom only
    Character* commander = nullptr;
    int specIndex = 0;
    std::vector<Character*> engagedOfficers;
    bool advanceScheduled = false;

    // Sets the class and names the regiment after the kingdom's regiments of
    // that class in the three areas (this one not counted): 第n歩兵連隊.
    void SetClass(int c);
    // The name as the player reads it; `name` itself is saved and stays
    // Japanese in every language.
    std::string ShownName() const;
    // Copies a row of the regiment spec table. The barrier level belongs to
    // one weighing or battle, so it starts again from 0 with every row.
    void ApplySpecRow(int row);
    // The row for the class at the kingdom's technology level.
    void ApplyKingdomSpec();

    // 平均戦果: 0 before the first battle.
    int AverageResult() const { return battles ? totalResult / battles : 0; }
    // The last colonel of the officer list commands; nobody changes when
    // there is no colonel.
    void RefreshCommander();
    // How well the officers lead: the kingdom form (colonel, field officers,
    // captains, each rated for the class) or, for a regiment of a demon
    // front, the product of its officers' effective command over 5.
    double OfficerQuality() const;
    double KingdomOfficerQuality() const;
    double DemonOfficerQuality() const;
};

using RegimentList = std::vector<std::unique_ptr<Regiment>>;

// The smallest id ≥ 1 that the lookup does not find.
int AllocateRegimentId();
// East, west and south areas, then the east, west and south demon fronts;
// disbanded regiments are never found. Null when none.
Regiment* FindRegiment(int id);
// The area whose list holds the regiment, or null.
RegionOrgan* OwningArea(const Regiment* regiment);
// The region id of the demon front (3 east, 2 west, 1 south) whose list
// holds the regiment, 0 when none does.
int DemonFrontOf(const Regiment* regiment);
// The owning area's name, 魔王国東部/西部/南部 for a demon front, "" otherwise.
// This and the class and position names are in the player's language.
std::string LocationName(const Regiment* regiment);

// 歩兵連隊 .. 法兵連隊 for 1..4, "ERROR" otherwise.
std::string RegimentClassName(int regimentClass);
// 歩兵, 騎兵, 召喚, 法兵 for 1..4, "" otherwise: the word of a kingdom
// regiment's saved name, so Japanese in every language (a catalogue key).
std::string RegimentClassShortName(int regimentClass);
// 前線部隊 / 後方部隊, "error" otherwise; the short form 前線 / 後方.
std::string PositionName(int rear);
std::string PositionShortName(int rear);

// A member of the Demon King's list of grade 1, 2 or 3 (post 12, 13, 14),
// drawn uniformly; null, without a draw, when there is none.
Character* DrawDemonOfficer(int grade);
