// The small records beside the world state: the player's own values, the
// treasury, the Fairy Kingdom and the two facilities. Get() gives the
// current game's (see GameWorld).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/Tie.h"

class Character;
class BinaryWriter;
class BinaryReader;

// The player (the Marshal) is not a Character; this record holds their values.
struct MarshalState {
    int age = 15;
    std::vector<Tie> relations;  // kind 0 personal (level 0..6), 5 spouse, 6 child
    int fame = 0;
    double influence = 0.0;

    static MarshalState& Get();
    void Reset() { *this = MarshalState(); }

    int RelationLevel(const Character* c) const;          // 3 when there is none
    bool IsFreeToCourt(const Character* c) const;
    bool IsSpouse(const Character* c) const;
    bool IsChild(const Character* c) const;
    int FamilyKind(const Character* c) const;             // kind of the level-3 entry, else 0
    int ChildCount() const;
    bool HasSpouse() const;
    Character* Spouse() const;
    void RemovePersonalRelation(const Character* c);
    void RemoveSpouse();
    bool HasGoodRelation(const Character* c) const;        // level 0, 1 or 2
    // Personal relations fade: 0 -> 1 -> 2 -> gone; 4, 5 and 6 are forgotten.
    void DriftRelation(const Character* c);

private:
    const Tie* FindPersonal(int id) const;
    bool HasEntry(const Character* c, int kind) const;
};

struct FinanceState {
    static constexpr int kShareCount = 7;
    std::array<int, kShareCount> shares{10, 10, 10, 10, 10, 10, 10};
    double treasury = 5580.0;
    double annualBudget = 18000.0;
    double militaryRate = 1.0;
    int revenue = 1350000;

    static FinanceState& Get();
    void Reset() { *this = FinanceState(); }
};

// The Fairy Kingdom's state flags, also its action numbers.
enum FairyFlag : int {
    kFairyBattleSupport = 0,  // 戦闘支援
    kFairyObstruction = 1,    // 戦闘妨害
    kFairyDisruption = 2,     // 魔王国攪乱
    kFairyUnification = 3,    // 魔王国統一
    kFairyTreaty = 4,         // 友好条約
    kFairyHostile = 5,        // 敵対姿勢
    kFairyTrade = 6,          // 経済交流
};

struct FairyKingdomState {
    static constexpr int kFlagCount = 7;
    Character* king = nullptr;
    int sentimentOffset = 0;
    double sentiment = 50.0;
    std::array<bool, kFlagCount> flags{};

    static FairyKingdomState& Get();
    void Reset() { *this = FairyKingdomState(); }
};

// The save records (world/Fields.h). The dump shows the fairy sentiment
// beside them; the file leaves it to be worked out after loading.
class FieldVisitor;
void Fields(FieldVisitor& v, MarshalState& m);
void Fields(FieldVisitor& v, FinanceState& f);
void Fields(FieldVisitor& v, FairyKingdomState& f);

struct FacilityState {
    int academy = 0;  // military academy state
    int temple = 0;   // huge temple state

    static FacilityState& Get();
    void Reset() { *this = FacilityState(); }
};

void Fields(FieldVisitor& v, FacilityState& f);
