// The world's invariants, checked after every day by --check-invariants so
// that long unattended runs catch the first day anything goes wrong, and on
// every loaded game before it is played: a file that breaks one is refused.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "world/Character.h"

class InvariantChecker {
public:
    // Which records the first broken invariant is about.
    enum class Area { kNone, kNumbers, kPeople, kEvents, kRealm, kHistory };

    // Checks the whole world of the game in play. Returns an empty string
    // when all holds, else a description of the first broken invariant.
    // What it remembers belongs to the game it watched: another game put in
    // play (a new game, a load) starts its memory afresh.
    std::string Check();
    // The records of the last broken invariant found; kNone when all held.
    Area LastArea() const { return lastArea_; }

private:
    std::string CheckNumbers() const;
    std::string CheckPeople();
    std::string CheckFamily() const;
    std::string CheckEvents() const;
    std::string CheckRealm() const;
    std::string CheckHistory() const;

    // The game the memory below is about (GameState::serial); 0 for none.
    std::uint64_t watched_ = 0;
    // Knowledge counters seen at the last check, by character id: they may
    // only grow.
    std::unordered_map<int, std::array<int, kKnowledgeCount>> knowledge_;
    // Everyone by id, rebuilt at each check; kept as a member so a long run
    // does not allocate it afresh every day.
    std::unordered_map<int, const Character*> byId_;
    // The ids of the kingdom, departed and children lists, where the rules
    // look up the people a tie names.
    std::unordered_set<int> kingdomIds_;
    Area lastArea_ = Area::kNone;
};
