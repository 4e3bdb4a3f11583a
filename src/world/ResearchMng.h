// Research: the five technologies with their points and levels, the sixteen
// doctrines with their progress, the doctrine under research and its
// researcher, the regiment class lookup and the doctrine rules.
//
// The five technologies are numbered three ways, and mixing them up is the
// classic fault here:
//
//   technology  storage (points, budget share k+1, save)  research subject  regiment class
//   歩兵         0                                          1                 1
//   騎兵         1                                          2                 2
//   法兵         2                                          4                 4
//   召喚         3                                          3                 3
//   結界         4                                          5                 none
//
// Every function below says which numbering it takes.
#pragma once

#include <array>
#include <string>
#include <vector>

class Character;
class Regiment;
class RegionOrgan;

constexpr int kTechnologyCount = 5;
constexpr int kDoctrineCount = 16;
constexpr double kDoctrineDone = 20000.0;
constexpr int kPointsPerLevel = 20000;
constexpr int kTopTechnologyLevel = 7;

// Storage positions.
enum TechnologyStorage : int {
    kStoreInfantry = 0,
    kStoreCavalry = 1,
    kStoreMagicTroops = 2,
    kStoreSummon = 3,
    kStoreBarrier = 4,
};

// Research subjects (an Investigator's numbering); 0 is none.
enum ResearchSubject : int {
    kSubjectNone = 0,
    kSubjectInfantry = 1,
    kSubjectCavalry = 2,
    kSubjectSummon = 3,
    kSubjectMagicTroops = 4,
    kSubjectBarrier = 5,
};

// The five aptitudes the doctrine rules read, always in this order.
struct Aptitudes {
    bool infantry = false;     // 歩兵適正
    bool cavalry = false;      // 騎兵適正
    bool magicTroops = false;  // 法兵適正
    bool summon = false;       // 召喚適正
    bool whiteMage = false;    // 白魔導師
};

using DoctrineFlags = std::array<bool, kDoctrineCount>;

// Conversions between the numberings; -1 where a technology has no number.
int StorageOfSubject(int subject);
int SubjectOfStorage(int storage);
int StorageOfClass(int regimentClass);

class ResearchMng {
public:
    // The current game's (see GameWorld).
    static ResearchMng& Get();

    std::array<double, kTechnologyCount> points{20000, 20000, 20000, 0, 0};  // storage order
    int barrierValuePerLevel = 10;
    std::array<double, kDoctrineCount> progress{};
    int doctrine = 0;                 // under research; 0 none
    Character* researcher = nullptr;  // who works on it

    void Reset() { *this = ResearchMng(); }

    // truncate(points) / 20000, by storage position.
    int LevelOfStorage(int storage) const;
    int LevelOfSubject(int subject) const { return LevelOfStorage(StorageOfSubject(subject)); }
    // Level for a regiment class 1..4; any other class stops the game with
    // exit code 3 and gives -1.
    int LevelOfClass(int regimentClass) const;
    int BarrierLevel() const { return LevelOfStorage(kStoreBarrier); }

    // The row of the regiment spec table for a kingdom regiment's class at
    // its technology level. Outside the table the game stops with exit code
    // 2 and the row is 0. A technology past level 7 keeps the level-7 row.
    int GetRegimentClass(const Regiment& regiment) const;
    int RowForClass(int regimentClass, int level) const;

    // Money of one day: a technology (storage position) is funded by its
    // share until level 7; doctrines by share 0 while one is researched.
    double DailyTechnologyBudget(int storage) const;
    double DailyDoctrineBudget() const;

    bool IsResearched(int d) const { return d >= 0 && d < kDoctrineCount && progress[static_cast<size_t>(d)] >= kDoctrineDone; }
    // How many of the fifteen doctrines (1..15) are researched.
    int ResearchedDoctrineCount() const {
        int n = 0;
        for (int d = 1; d < kDoctrineCount; ++d) n += IsResearched(d);
        return n;
    }

    // 歩兵技術 .. 結界技術 by research subject; "" outside 1..5.
    static std::string TechnologyName(int subject);
    // なし, 戦列戦闘 .. 縦深結界; "ERROR" outside 0..15.
    static std::string DoctrineName(int d);

    // ---- the research days --------------------------------------------------
    // One technology research day for subject t with the researchers R (the
    // kingdom's investigators in list order): the director's and every
    // matching researcher's contribution, then the gain scaled by 0.7^level.
    // Returns the gain.
    double ResearchSubjectDay(int subject, const std::vector<Character*>& staff);
    // X's contribution to `amount` for subject t; `contributed` collects
    // those who have given today.
    void Contribute(double& amount, Character& x, int subject, const std::vector<Character*>& staff,
                    std::vector<int>& contributed) const;
    // The part of a contribution that changes the amount, without the draws.
    void ApplyContribution(double& amount, const Character& x, int subject, const std::vector<Character*>& staff,
                           std::vector<int>& contributed) const;
    // The gain a research day of the subject would bring now, drawing
    // nothing: what the research page estimates the time left from.
    double TechnologyDayEstimate(int subject, const std::vector<Character*>& staff) const;
    // The doctrine researcher's work of one research day, before completion.
    double DoctrineAmount() const;

    // ---- doctrines --------------------------------------------------------------
    // The aptitudes a general has, or finds among those he trusts (level 0
    // or 1 ties).
    static Aptitudes AptitudesOf(const Character& general);
    // The doctrines the general could propose: not researched yet, their
    // predecessors researched, the needed aptitudes and technologies at hand.
    DoctrineFlags DoctrineAvailability(const Character& general) const;
    // Clears the doctrines the aptitudes do not support and those that a
    // later doctrine in the flags supersedes. Flag 0 is left as it is.
    static DoctrineFlags FilterDoctrines(const DoctrineFlags& flags, const Aptitudes& aptitudes);

    // Bonuses of the researched doctrines and of the area's adopted doctrine
    // to a set of the area's regiments. The caller has just reapplied their
    // spec rows, so applying twice gives the same values.
    void ApplyDoctrineEffects(const RegionOrgan& area, const std::vector<Regiment*>& set);

    void StartDoctrineResearch(int d, Character* who) {
        doctrine = d;
        researcher = who;
    }
    // Ends the research; its progress stays for a later resumption.
    void CancelDoctrineResearch() {
        doctrine = 0;
        researcher = nullptr;
    }
};
