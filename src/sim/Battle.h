// Battles at a front: the three battle managers (small, medium, large), the
// deferred damage of one phase, the strength of a side in the daily
// weighing, and the casualty check of an officer.
#pragma once

#include <deque>
#include <vector>

class Character;
class Regiment;
class RegionOrgan;

enum BattleScale : int { kBattleSmall = 0, kBattleMedium = 1, kBattleLarge = 2 };

// Everything a side's attack reads is read before any hit of the phase
// lands; the hits wait here and land in the order they were made.
class CombatDamageEffect {
public:
    CombatDamageEffect(Regiment* source, Regiment* target, int amount, int* counter)
        : source(source), target(target), amount(amount), counter(counter) {}
    void Execute();

    Regiment* source;
    Regiment* target;
    int amount;
    int* counter;  // the damage total of the source's side
};

// The target absorbs part of a hit by its defence and barrier (one draw),
// loses command, gains loss, and the source is credited with the result.
void TakeDamage(Regiment& target, int amount, int& counter, Regiment& source);

// An officer's chance to fall: `risk` is the loss of his regiment in
// percent. A narrow hit wounds (through the life cycle's wound event), a
// clear one, or any hit on one already gravely wounded, kills.
void CasualtyCheck(Character& officer, double risk);

// Mobility as the ground lets it count: a third in mountains and marsh,
// two thirds in forest and along rivers.
double TerrainMobility(int terrain, int mobility);

// How well a regiment is led in battle, from its side's leader, its
// commander and the officers engaged; absent people leave their term out.
double OfficerMultiplier(const Regiment& r, const Character* sideLeader, const std::vector<Character*>& fieldOfficers,
                         const std::vector<Character*>& captains);

class BattleMng {
public:
    // The game in play's manager of that scale (see GameState).
    static BattleMng& Of(int scale);
    static int TurnsOf(int scale);

    // One battle of this size in the area against the facing front, led on
    // the Demon side by `frontLeader`. False when neither side had anybody
    // at the front, so nothing was fought.
    bool Fight(RegionOrgan& area, Character* frontLeader);

    std::vector<Regiment*> kingdom;
    std::vector<Regiment*> demon;
    std::deque<CombatDamageEffect> pending;
    int kingdomDamage = 0;  // dealt by the kingdom
    int demonDamage = 0;    // dealt by the Demon realm

private:
    friend class GameState;
    explicit BattleMng(int scale) : scale_(scale) {}
    BattleMng(const BattleMng&) = delete;
    BattleMng& operator=(const BattleMng&) = delete;

    struct Engaged {
        std::vector<Character*> fieldOfficers;
        std::vector<Character*> captains;
    };
    enum Phase { kMagic, kShooting, kMelee };

    void Engage(Regiment& r, Engaged& engaged);
    // Adds the battle just settled to the game's war tally.
    void Count(bool walkover) const;
    // One side's regiments attack every regiment of the other in a phase.
    void Attack(Phase phase, const std::vector<Regiment*>& attackers, const std::vector<double>& multipliers,
                const std::vector<Regiment*>& defenders, const std::vector<double>& defenderMultipliers,
                int& counter);
    void ApplyPending();
    // Territory after the fight; true when it was a walkover.
    bool SettleTerritory(RegionOrgan& area);
    void Train(RegionOrgan& area);
    void Casualties(RegionOrgan& area);

    int scale_;
    int terrain_ = 0;
    double terrainFactor_ = 1.0;
    std::vector<Engaged> engaged_;
};
