// The world's invariants, checked after every day by --check-invariants so
// that long unattended runs catch the first day anything goes wrong.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "world/Character.h"

class InvariantChecker {
public:
    // Checks the whole world. Returns an empty string when all holds, else
    // a description of the first broken invariant.
    std::string Check();

private:
    std::string CheckNumbers() const;
    std::string CheckPeople();
    std::string CheckFamily() const;
    std::string CheckEvents() const;
    std::string CheckRealm() const;

    // Knowledge counters seen at the last check, by character id: they may
    // only grow.
    std::unordered_map<int, std::array<int, kKnowledgeCount>> knowledge_;
    // Everyone by id, rebuilt at each check; kept as a member so a long run
    // does not allocate it afresh every day.
    std::unordered_map<int, const Character*> byId_;
};
