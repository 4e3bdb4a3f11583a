/*
 * Produces repeatable chance from a four-word state: Seed fills it, Next steps it, and Draw
 * reduces its output to 0..n. Scripted values queued by Script are served first, clamped and
 * logged with their range, while the state stays untouched.
 */
#include "platform/Random.h"

namespace platform {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // Each state word is the next SplitMix step of one counter started at the seed.
    for (auto& s : state_) s = SplitMix(x);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

void Random::Script(std::vector<int> values) {
    script_.assign(values.begin(), values.end());
    scripted_.clear();
}

int Random::Draw(int n) {
    if (n <= 0) return 0;
    if (!script_.empty()) {
        // Clamps the scripted value into 0..n: with n = 5, -2 gives 0 and 9 gives 5.
        const int value = script_.front() < 0 ? 0 : script_.front() > n ? n : script_.front();
        script_.pop_front();
        scripted_.emplace_back(n, value);
        return value;
    }
    const std::uint64_t range = static_cast<std::uint64_t>(n) + 1;
    // Reject the top sliver so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t v;
    do {
        v = Next();
    } while (v >= limit);
    return static_cast<int>(v % range);
}

Random& GameRandom() {
    // Built on first call with the default seed 0.
    static Random random;
    return random;
}

}  // namespace platform
