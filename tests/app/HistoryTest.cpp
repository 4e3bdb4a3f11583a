// The game's history: a sample on the 1st of every month, taken as the day
// begins, kept across saving and loading; the save file's history block and
// what a load makes of an older file, a damaged block and bytes that are no
// block at all.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/SaveFileSupport.h"
#include "sim/History.h"
#include "world/BinaryFile.h"
#include "world/Fields.h"
#include "world/GameExit.h"

namespace {

using save_test::BlockStart;
using save_test::SavedGameTest;

class HistoryTest : public SavedGameTest {
protected:
    // Plays on to the start of `until`; each 1st of a month on the way must
    // bring a sample of the game exactly as it stood when the day began.
    void PlayTo(std::uint32_t until) {
        WorldState& world = WorldState::Get();
        world.running = true;
        for (int i = 0; i < 12 * 3 * 120 && world.day < until; ++i) {
            const std::uint32_t day = world.day;
            HistorySample expected = History::Get().TakeSample();
            StepPastChoices();
            if (world.day == day || world.day % 30 != 0) continue;
            const HistorySample* taken = History::Get().SampleOn(world.day);
            ASSERT_NE(taken, nullptr) << "day " << world.day;
            expected.day = world.day;
            EXPECT_EQ(Dump(*taken), Dump(expected)) << "day " << world.day;
        }
        world.running = false;
    }

    void StartGame() {
        SceneMng::Get().Restart();
        StartNewGame();
        Tap(platform::kKeyEscape);
        GameSetting::Get().stopOnReport = false;
    }

    static std::vector<std::uint32_t> SampleDays() {
        std::vector<std::uint32_t> days;
        for (const HistorySample& s : History::Get().samples) days.push_back(s.day);
        return days;
    }
};

std::string BlockOf(const History& history) {
    BinaryWriter out;
    history.WriteBlock(out);
    return out.Bytes();
}

TEST_F(HistoryTest, ASampleOnTheFirstOfEachMonthAcrossSavesAndLoads) {
    struct Case {
        const char* what;
        std::uint32_t saveOn;  // 0: played through without a save
        bool older;            // the file loses its block, as files written before it had
        std::vector<std::uint32_t> days;
    };
    const Case cases[] = {
        {"played through", 0, false, {0, 30, 60, 90}},
        {"saved and loaded in mid-month", 45, false, {0, 30, 60, 90}},
        {"saved on the 1st, after its sample", 60, false, {0, 30, 60, 90}},
        {"an older file loaded in mid-month", 45, true, {45, 60, 90}},
        {"an older file loaded on the 1st", 60, true, {60, 90}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        StartGame();
        if (k.saveOn > 0) {
            PlayTo(k.saveOn);
            // Some war in the month so far, which the month's sample must
            // still count after the load.
            CurrentWarTally().won[1] += 2;
            CurrentWarTally().officersKilled += 1;
            const nlohmann::json month = Dump(History::Get().month);
            const std::string slot = Slot("history.sav");
            GameSetting::Get().saveFilePath = slot;
            ASSERT_TRUE(SaveGame());
            SceneMng::Get().DestroyAllWindows();
            if (k.older) {
                const std::string bytes = Bytes(slot);
                const size_t block = BlockStart(bytes);
                ASSERT_NE(block, std::string::npos);
                Write(slot, bytes.substr(0, block));
            }
            std::string problem;
            ASSERT_TRUE(LoadGame(problem)) << problem;
            EXPECT_EQ(Dump(History::Get().month), k.older ? Dump(WarTally{}) : month);
        }
        PlayTo(95);
        EXPECT_EQ(SampleDays(), k.days);
    }
}

// What follows the events: the block as written, nothing (an older file),
// a block that cannot be read (dropped, said on standard error, the game
// loads), or bytes that are no block (the file is refused).
TEST_F(HistoryTest, TheBlockAfterTheEventsAndItsDamagedForms) {
    const std::string good = Slot("good.sav");
    PlayAndSave(good, 65);
    const std::string bytes = Bytes(good);
    const size_t start = BlockStart(bytes);
    ASSERT_NE(start, std::string::npos);
    const std::string events = bytes.substr(0, start), block = bytes.substr(start);
    const nlohmann::json history = Dump(History::Get());
    const std::uint32_t today = WorldState::Get().day;
    ASSERT_EQ(History::Get().samples.size(), 3u);

    auto withInt = [&](size_t at, std::int32_t value) {
        std::string b = block;
        std::memcpy(b.data() + at, &value, 4);
        return events + b;
    };
    auto crafted = [&](const std::function<void(History&)>& spoil) {
        History h = History::Get();
        spoil(h);
        return events + BlockOf(h);
    };
    enum Outcome { kKept, kOlder, kDropped, kRefused };
    struct Case {
        const char* what;
        std::string content;
        Outcome outcome;
    };
    std::string flipped = bytes;
    flipped[start + 40] = static_cast<char>(flipped[start + 40] ^ 0x10);
    const Case cases[] = {
        {"the block as written", bytes, kKept},
        {"no block: an older file", events, kOlder},
        {"cut inside the tag", events + block.substr(0, 2), kDropped},
        {"cut inside the head", events + block.substr(0, 11), kDropped},
        {"cut inside the samples", events + block.substr(0, block.size() - 7), kDropped},
        {"a flipped bit", flipped, kDropped},
        {"a later format", withInt(4, 2), kDropped},
        {"a length beyond the file", withInt(8, 1 << 30), kDropped},
        {"a negative length", withInt(8, -16), kDropped},
        {"samples out of order, checksum and all",
         crafted([](History& h) { std::swap(h.samples[0].day, h.samples[1].day); }), kDropped},
        {"a sample after the day saved", crafted([&](History& h) { h.samples.back().day = today + 30; }), kDropped},
        {"a territory past 100 %", crafted([](History& h) { h.samples[1].areas[2].territory = 10001; }), kDropped},
        {"in the red since after the day saved",
         crafted([&](History& h) { h.negativeSince = static_cast<std::int32_t>(today) + 1; }), kDropped},
        {"something else after the events", events + "junk that is no block", kRefused},
        {"a byte after the block", bytes + '\0', kRefused},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A sound game in play each time, to see that a refusal keeps it.
        GameSetting::Get().saveFilePath = good;
        std::string problem;
        ASSERT_TRUE(LoadGame(problem)) << problem;
        const std::string path = Slot("block.sav");
        Write(path, k.content);
        GameSetting::Get().saveFilePath = path;
        const nlohmann::json before = World();
        LoadFailure failure;
        testing::internal::CaptureStderr();
        const bool loaded = LoadGame(failure);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(GameExit::Get().quit);
        if (k.outcome == kRefused) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(failure.part, "イベント") << failure.detail;
            EXPECT_TRUE(World() == before) << "the game in play stays";
            continue;
        }
        ASSERT_TRUE(loaded) << failure.detail;
        EXPECT_EQ(WorldState::Get().day, today);
        const bool dropped = log.find("the history is dropped") != std::string::npos;
        EXPECT_EQ(dropped, k.outcome == kDropped) << log;
        if (k.outcome == kKept) {
            EXPECT_EQ(Dump(History::Get()), history);
        } else {
            ASSERT_EQ(History::Get().samples.size(), 1u) << "the history starts again on the loaded day";
            EXPECT_EQ(History::Get().samples[0].day, today);
            EXPECT_EQ(Dump(History::Get().month), Dump(WarTally{}));
        }
    }
}

}  // namespace
