// The game's one source of chance. A fixed algorithm (xoshiro256** seeded
// through splitmix64) and our own range reduction, so a seed replays the same
// game on every machine and compiler.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform integer in 0..n inclusive. A negative n yields 0 and consumes
    // no draw, so a careless empty range can never crash the game.
    int Draw(int n);

private:
    std::uint64_t state_[4] = {};
};

// The game's generator (the "draw in 0..n" of every rule).
Random& GameRandom();
inline int Draw(int n) { return GameRandom().Draw(n); }

}  // namespace platform
