// The world's invariants, checked after every day by --check-invariants so
// that long unattended runs catch the first day anything goes wrong.
#pragma once

#include <map>
#include <string>
#include <vector>

class InvariantChecker {
public:
    // Checks the whole world. Returns an empty string when all holds, else
    // a description of the first broken invariant.
    std::string Check();

private:
    std::string CheckNumbers() const;
    std::string CheckPeople();
    std::string CheckEvents() const;
    std::string CheckRealm() const;

    // Knowledge counters seen at the last check, by character id: they may
    // only grow.
    std::map<int, std::vector<int>> knowledge_;
};
