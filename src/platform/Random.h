// The game's one source of chance. A fixed algorithm (xoshiro256** seeded
// through splitmix64) and our own range reduction, so a seed replays the same
// game on every machine and compiler.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform integer in 0..n inclusive. A negative n yields 0 and consumes
    // no draw, so a careless empty range can never crash the game.
    int Draw(int n);

    // Test seam: the next draws give these values, in order, before the
    // generator takes over again (its state untouched meanwhile). A value
    // above the range asked is held at the range's top. Draws of an empty
    // range take no scripted value, as they take no generated one.
    void Script(std::vector<int> values);
    // The scripted values not drawn yet.
    std::size_t ScriptLeft() const { return script_.size(); }
    // The ranges asked of the scripted values, with the value each gave.
    const std::vector<std::pair<int, int>>& ScriptedDraws() const { return scripted_; }

private:
    std::uint64_t state_[4] = {};
    std::deque<int> script_;
    std::vector<std::pair<int, int>> scripted_;
};

// The game's generator (the "draw in 0..n" of every rule).
Random& GameRandom();
inline int Draw(int n) { return GameRandom().Draw(n); }

}  // namespace platform
