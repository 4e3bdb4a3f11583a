// Mutated copies of a real save file through the reader: each must load a
// sound world or be refused, and never stop, hang or overflow. The suite
// runs a short pass; a long one runs by hand (README):
//
//     VK_FUZZ_MUTATIONS=10000 VK_FUZZ_SEED=7 build-asan/vk_tests --gtest_filter='SaveReaderFuzz*'
//
// A failure names the seed and the mutation's number; the same seed replays
// the same files.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

#include "app/SaveFileSupport.h"
#include "sim/History.h"
#include "sim/Invariants.h"
#include "world/Fields.h"
#include "world/GameExit.h"

namespace {

using save_test::SavedGameTest;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// One to three changes of the kinds a damaged disk or a hostile hand makes:
// a flipped byte, an int overwritten with a value at the edge of a range, a
// run of bytes dropped, repeated or cut off at the end.
std::string Mutate(std::string bytes, std::mt19937_64& rng) {
    static const std::int32_t edges[] = {0, -1, 1, 2, 5, 11, 12, 29, 100, 101, 10000, 65536, 100000,
                                         INT32_MAX, INT32_MIN, INT32_MAX - 1, -100000};
    const int changes = 1 + static_cast<int>(rng() % 3);
    for (int c = 0; c < changes && !bytes.empty(); ++c) {
        const size_t at = rng() % bytes.size();
        switch (rng() % 6) {
            case 0:
            case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8))); break;
            case 2:
            case 3: {
                const std::int32_t v = edges[rng() % std::size(edges)];
                std::memcpy(bytes.data() + at, &v, std::min<size_t>(4, bytes.size() - at));
                break;
            }
            case 4: {
                const size_t n = std::min<size_t>(1 + rng() % 64, bytes.size() - at);
                if (rng() % 2)
                    bytes.erase(at, n);
                else
                    bytes.insert(at, bytes.substr(at, n));
                break;
            }
            default: bytes.resize(at); break;
        }
    }
    return bytes;
}

TEST_F(SavedGameTest, SaveReaderFuzz) {
    const std::uint64_t seed = EnvNumber("VK_FUZZ_SEED", 1);
    const std::uint64_t mutations = EnvNumber("VK_FUZZ_MUTATIONS", 300);
    // A loaded mutant plays on for some days: damage the load let through
    // would show itself there.
    const unsigned days = static_cast<unsigned>(EnvNumber("VK_FUZZ_DAYS", 30));
    const std::string good = Slot("fuzz_base.sav");
    PlayAndSave(good, 60);
    const std::string bytes = Bytes(good);
    // The file ends in the history block: mutations land in it too.
    ASSERT_NE(save_test::BlockStart(bytes), std::string::npos);
    const nlohmann::json history = Dump(History::Get());
    const std::string path = Slot("fuzz.sav");
    std::mt19937_64 rng(seed);
    std::uint64_t loaded = 0, played = 0, restarted = 0;
    const auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    for (std::uint64_t i = 0; i < mutations; ++i) {
        const std::string mutant = Mutate(bytes, rng);
        Write(path, mutant);
        GameSetting::Get().Reset();
        GameSetting::Get().saveFilePath = path;
        LoadFailure failure;
        const bool ok = LoadGame(failure);
        const std::string where = "seed " + std::to_string(seed) + ", mutation " + std::to_string(i);
        ASSERT_FALSE(GameExit::Get().quit) << where << ": " << GameExit::Get().reason;
        if (!ok) {
            ASSERT_FALSE(failure.part.empty()) << where;
            continue;
        }
        ++loaded;
        InvariantChecker invariants;
        ASSERT_EQ(invariants.Check(), "") << where;
        // The history is the file's whole, or starts afresh on the loaded
        // day: never a part of a damaged block.
        const History& h = History::Get();
        if (Dump(h) != history) {
            ASSERT_EQ(h.samples.size(), 1u) << where;
            ASSERT_EQ(h.samples[0].day, WorldState::Get().day) << where;
            ++restarted;
        }
        GameSetting::Get().stopOnReport = false;
        WorldState::Get().running = true;
        const std::uint32_t until = WorldState::Get().day + days;
        for (int f = 0; f < 3 * 30 * static_cast<int>(days) && WorldState::Get().day < until; ++f) {
            StepPastChoices();
            ASSERT_FALSE(GameExit::Get().quit) << where << ", day " << WorldState::Get().day << ": "
                                               << GameExit::Get().reason;
        }
        played += days - (until - WorldState::Get().day);
        WorldState::Get().running = false;
        SceneMng::Get().DestroyAllWindows();
    }
    testing::internal::GetCapturedStderr();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << mutations << " mutations (seed " << seed << "): " << loaded << " loaded (" << restarted
              << " with the history begun afresh), " << mutations - loaded << " refused, " << played
              << " days played after loading, " << seconds << " s\n";
    EXPECT_GT(mutations - loaded, 0u) << "the mutations reach damage the reader sees";
}

}  // namespace
