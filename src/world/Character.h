// One person of the game world: names, sex, region, parameters, traits,
// what the player's intelligence service knows, ties to other people and the
// role that says which post the person holds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/CharacterClass.h"
#include "world/Tie.h"

class Regiment;

// Trait and condition bits. 0..13 are seven exclusive pairs (even/odd).
enum Trait : int {
    kTraitHumble = 0,          // 謙虚
    kTraitArrogant = 1,        // 傲慢
    kTraitFair = 2,            // 公正
    kTraitUnjust = 3,          // 不正
    kTraitChaste = 4,          // 貞節
    kTraitLustful = 5,         // 好色
    kTraitGenerous = 6,        // 寛大
    kTraitNarrow = 7,          // 狭量
    kTraitDecisive = 8,        // 果断
    kTraitLazy = 9,            // 怠惰
    kTraitMerciful = 10,       // 慈悲
    kTraitCruel = 11,          // 冷酷
    kTraitTimid = 12,          // 臆病
    kTraitReckless = 13,       // 無謀
    kTraitInfantry = 14,       // 歩兵適正
    kTraitCavalry = 15,        // 騎兵適正
    kTraitMagicTroops = 16,    // 法兵適正
    kTraitSummon = 17,         // 召喚適正
    kTraitWhiteMage = 18,      // 白魔導師
    kTraitBattleCommand = 19,  // 戦場指揮
    kTraitTactician = 20,      // 戦術家
    kTraitResearch = 21,       // 研究開発
    kTraitRobust = 22,         // 頑健
    kTraitGraveWound = 23,     // 重傷
    kTraitOverwork = 24,       // 過労
    kTraitIllness = 25,        // 病気
    kTraitDead = 26,           // 死亡
    kTraitRetired = 27,        // 引退
    kTraitCount = 28,
};

// The 28 trait bits' names as catalogue keys, in bit order; ShownTraitName
// gives one in the player's language ("" for no trait).
extern const std::array<const char*, kTraitCount> kTraitNames;
std::string ShownTraitName(int trait);

enum Sex : int { kSexMale = 1, kSexFemale = 2 };

enum Ideology : int {
    kIdeologyExtermination = 0,  // 絶滅
    kIdeologyPacifism = 1,       // 非戦
    kIdeologyModerate = 2,       // 穏健
    kIdeologyWarlike = 3,        // 主戦
};

enum Region : int { kRegionCapital = 0, kRegionSouth = 1, kRegionWest = 2, kRegionEast = 3 };

// Knowledge items: 0 the person is known at all, 1 skills, 2 character and
// ideology, 3 command, 4 stamina, 5 intellect, 6 fame, 7 assets.
constexpr int kKnowledgeCount = 8;
constexpr int kKnowledgeKnown = 100;
constexpr int kKnowledgeMax = 65535;

class Character {
public:
    // A new person takes as id the number of people in the five world lists,
    // which stays unique because nobody is destroyed during a game.
    Character();
    // A person read from a file keeps its stored id.
    explicit Character(int storedId);
    ~Character();
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    int id = -1;
    std::string familyName;
    std::string givenName;
    std::string fullName;
    int sex = 0;
    std::unique_ptr<CharacterClass> role;
    int namingGroup = 5;
    int region = kRegionCapital;
    int friendlinessBase = 50;
    int age = 0;
    int fame = 0;
    int ideology = kIdeologyModerate;
    int assets = 0;
    int portrait = -1;  // image handle, -1 none
    std::string portraitFile;
    int command = 1;
    int intellect = 1;
    int stamina = 1;
    int temperament = 2;
    std::uint32_t traits = 0;
    std::array<int, kKnowledgeCount> knowledge{0, 0, 0, 0, 0, 0, 0, kKnowledgeKnown};
    std::vector<Tie> ties;

    // Role fields, safe on a person without a role (-1 kind, post 6, rank 5).
    int RoleKind() const { return role ? role->roleKind : -1; }
    int PostOf() const { return role ? role->post : kPostNone; }
    int SubType() const { return role ? role->subType : kRankNone; }
    int RegimentId() const { return role ? role->RegimentId() : 0; }
    Regiment* AssignedRegiment() const { return role ? role->AssignedRegiment() : nullptr; }
    void SetRole(std::unique_ptr<CharacterClass> newRole) { role = std::move(newRole); }

    void BuildFullName();
    std::string Title() const;
    // The post's and the area's names are in the player's language.
    std::string RegionName() const { return RegionNameOf(region); }
    static std::string RegionNameOf(int region);
    // An ideologist's name is the catalogue key (絶滅主義者 ..): the English
    // needs the one person (Tr) or the whole camp (IdeologistsNameOf, the
    // context "plural").
    std::string IdeologyName() const { return IdeologyNameOf(ideology); }
    static std::string IdeologyNameOf(int ideology);
    static std::string IdeologistsNameOf(int ideology);

    // Family ties: the first entry of the kind, -1 when none.
    int FatherId() const;
    int MotherId() const;
    int SpouseId() const;
    bool HasChildTie() const;

    bool HasTrait(int bit) const { return bit >= 0 && bit < kTraitCount && (traits >> bit & 1u) != 0; }
    // Dead or retired: out of the kingdom's life, whatever list holds him.
    bool HasLeft() const { return HasTrait(kTraitDead) || HasTrait(kTraitRetired); }
    // Setting one trait of an exclusive pair clears its partner.
    void SetTrait(int bit);
    void ClearTrait(int bit);

    // Parameters lowered by wounds, overwork and illness; at least 1.
    int EffectiveCommand() const;
    int EffectiveIntellect() const;
    int EffectiveStamina() const;
    // Technology t in the research-subject numbering (1..5).
    double ResearchRating(int technology) const;
    // Regiment class c: 1 infantry, 2 cavalry, 3 summon, 4 magic troops.
    int CommandRating(int regimentClass) const;
    bool HasAptitude(int regimentClass) const;

    void AddKnowledge(int index, int amount);
    void RaiseKnowledge(int index) { AddKnowledge(index, 1); }
    bool IsKnown(int index) const;

    // The shown 友好度: own attitude plus the mood of those who share the
    // ideology, warmer for the player's spouse.
    int Friendliness() const;

    // Scales by m with one draw deciding the rounding of the fraction.
    void ScaleFame(double m);
    void ScaleAssets(double m);
    // fame × assets without overflow, for the ideology weights.
    std::int64_t Weight() const { return static_cast<std::int64_t>(fame) * assets; }

    // Death, retirement or dismissal from the game: fills the vacated post,
    // leaves the regiment, takes the RemoveCharacter role and moves to the
    // departed list unless a living relative of the player.
    void RemoveFromPlay();

    // How many people the process has destroyed so far: a lookup that keeps
    // pointers to people trusts them only while this has not changed.
    static std::uint64_t DestroyedCount() { return destroyed_; }

private:
    static inline std::uint64_t destroyed_ = 0;
};

// Scales a fame or assets value (see Character::ScaleFame).
int ScaleValue(int value, double m);
