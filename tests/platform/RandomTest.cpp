#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

TEST(Random, SeedReplaysAKnownSequence) {
    // Recorded once: a change here changes every seeded game.
    Random random(7);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(random.Draw(99));
    EXPECT_EQ(draws, (std::vector<int>{94, 74, 38, 64, 64, 21, 16, 96, 8, 19}));

    random.Seed(7);
    EXPECT_EQ(random.Draw(99), 94);
}

TEST(Random, EmptyRangesGiveZeroWithoutConsumingADraw) {
    Random a(7), b(7);
    EXPECT_EQ(a.Draw(-1), 0);
    EXPECT_EQ(a.Draw(-100), 0);
    EXPECT_EQ(a.Draw(0), 0);
    EXPECT_EQ(a.Draw(99), b.Draw(99));
}

TEST(Random, DrawCoversTheWholeInclusiveRange) {
    Random random(12345);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) {
        const int v = random.Draw(5);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 5);
        ++seen[static_cast<size_t>(v)];
    }
    for (int count : seen) {
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

// The tests' scripted draws stand in front of the generator and leave it
// where it was; a value beyond the range asked cannot escape the range.
TEST(Random, ScriptedDrawsComeFirstThenTheGeneratorGoesOn) {
    Random scripted(7), plain(7);
    scripted.Script({3, 0, 250, -4});
    EXPECT_EQ(scripted.Draw(0), 0) << "an empty range takes no scripted value";
    EXPECT_EQ(scripted.Draw(9), 3);
    EXPECT_EQ(scripted.Draw(99), 0);
    EXPECT_EQ(scripted.Draw(99), 99);
    EXPECT_EQ(scripted.Draw(5), 0);
    EXPECT_EQ(scripted.ScriptLeft(), 0u);
    EXPECT_EQ(scripted.ScriptedDraws(), (std::vector<std::pair<int, int>>{{9, 3}, {99, 0}, {99, 99}, {5, 0}}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scripted.Draw(99), plain.Draw(99));
}

}  // namespace
}  // namespace platform
