// The Demon King's realm: its four leaders, its strengths, the stance of its
// three fronts and the regiments of each front.
#pragma once

#include <array>
#include <vector>

#include "world/Regiment.h"

class Character;

enum DemonLeader : int {
    kLeaderDemonKing = 0,    // 魔王
    kLeaderDragons = 1,      // 龍族の王, east front
    kLeaderDead = 2,         // 死霊の伯爵, west front
    kLeaderBeastmen = 3,     // 獣人の長, south front
};

class DevilKingdomState {
public:
    // The current game's (see GameWorld).
    static DevilKingdomState& Get();

    std::array<Character*, 4> leaders{};
    // Indexed by region id: 0 the whole realm, 1 south, 2 west, 3 east front.
    std::array<int, 4> strength{2000, 1000, 1000, 1000};
    // East, west, south (the order of every walk over the fronts).
    std::array<int, 3> frontStance{1, 1, 1};
    std::array<RegimentList, 3> fronts;

    void Reset();
    // The leaders, officers and regiments of a new game.
    void CreateNewWorld();

    // Index into frontStance and fronts for region id 3, 2, 1; -1 otherwise.
    static int FrontIndex(int regionId);
    // The front facing area `regionId`; an empty list for anything else.
    RegimentList& Front(int regionId);
    const RegimentList& Front(int regionId) const;
    // The leader who commands the front facing area `regionId`.
    Character* FrontLeader(int regionId) const;
    // Appends the front's regiments at the front to `out`, each with its
    // last result cleared for the coming fight.
    void CollectFrontRegiments(int regionId, std::vector<Regiment*>& out);
    // Average strategic advantage of the front's regiments at the front;
    // 100 when there is none.
    int AverageStrategicAdvantage(int regionId) const;

private:
    friend class GameWorld;
    DevilKingdomState() = default;
    DevilKingdomState(const DevilKingdomState&) = delete;
    DevilKingdomState& operator=(const DevilKingdomState&) = delete;
};
