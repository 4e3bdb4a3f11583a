// Steering the game's generator in tests: reports captured as requests,
// and seeds found by replaying the draws a rule will make on a probe, so a
// test knows the outcome in advance.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "sim/Reports.h"
#include "support/RecordedUi.h"

namespace test_draws {

// The reports raised since the test's reset, in order.
struct Raised {
    static std::vector<ReportRequest>& All() { return RecordedUi().reports; }
};

// The first seed whose draws, made on a probe in the order the rule under
// test makes them, satisfy `fits`.
template <class Fits>
std::uint64_t SeedWhere(Fits&& fits) {
    for (std::uint64_t seed = 1;; ++seed) {
        platform::Random probe(seed);
        if (fits(probe)) return seed;
    }
}

// The seed at which the next draws, with these ranges, give these values.
inline std::uint64_t SeedFor(const std::vector<std::pair<int, int>>& rangeAndValue) {
    return SeedWhere([&](platform::Random& probe) {
        for (auto [range, value] : rangeAndValue)
            if (probe.Draw(range) != value) return false;
        return true;
    });
}

// True when the game's generator has made exactly the draws `ranges` (in
// this order) since it was seeded with `seed`.
inline bool DrewExactly(std::uint64_t seed, const std::vector<int>& ranges) {
    platform::Random probe(seed);
    for (int n : ranges) probe.Draw(n);
    platform::Random game = platform::GameRandom();
    return game.Next() == probe.Next();
}

inline void Seed(std::uint64_t seed) { platform::GameRandom().Seed(seed); }

// The game's next draws give these values, in order, for as long as this
// lives; then the seeded generator goes on. Left() tells whether the rule
// made every draw the test scripted, Ranges() which ranges it asked.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<int> values) { platform::GameRandom().Script(std::move(values)); }
    ~ScriptedDraws() { platform::GameRandom().Script({}); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    std::size_t Left() const { return platform::GameRandom().ScriptLeft(); }
    std::vector<int> Ranges() const {
        std::vector<int> ranges;
        for (auto [range, value] : platform::GameRandom().ScriptedDraws()) ranges.push_back(range);
        return ranges;
    }
};

}  // namespace test_draws
