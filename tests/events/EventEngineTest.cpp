/*
 * Tests of the event manager's frame loop, list handling, removals and save format, driven mostly
 * by a probe event that logs each firing into a shared vector. Each test starts from a reset game
 * state with a running clock, places events straight into the group lists, the side list, the
 * incoming queue or the immediate list, then runs frames and compares the log or the lists. The
 * save tests write to files in the test temp folder, read them back through the manager and delete
 * them at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sim/CoreEvents.h"
#include "sim/EventMng.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/LifeCycleEvents.h"
#include "support/TestWorld.h"
#include "world/BinaryFile.h"
#include "world/Character.h"

#include <nlohmann/json.hpp>

namespace {

std::vector<std::string> g_fired;

// Logs every firing; with oneShot set it queues its own removal, which only takes effect when the
// manager processes removals, so it stays in its list until then.
class ProbeEvent : public Event {
public:
    static constexpr int kTypeId = 900;  // a test class: never saved
    ProbeEvent(std::string name, int periodDays, int scheduleGroup) : name_(std::move(name)) {
        // Period 0 fires on every tick and period p on every (p+1)th tick; the group picks the
        // list the event ticks in and so its phase of the day.
        Setup(kTypeId, periodDays, scheduleGroup);
    }
    void fire() override {
        g_fired.push_back(name_ + "@" + std::to_string(WorldState::Get().day) + "." +
                          std::to_string(WorldState::Get().subTick));
        // Only queues the removal; the immediate-event test shows it waiting for sub-tick 11.
        if (oneShot) PostOwnRemoval();
    }
    bool oneShot = false;

private:
    std::string name_;
};

class EventEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        g_fired.clear();
        // Time only flows while running is set, so each test starts with a live clock; tests that
        // need it stopped clear it themselves.
        WorldState::Get().running = true;
    }
    void Frames(int n) {
        // At the default speed twelve frames make one day, sub-ticks 0 to 11, as the first test
        // shows.
        for (int i = 0; i < n; ++i) EventMng::Get().RunFrame();
    }
    // gtest's TempDir ends with a path separator, so the name can be appended directly.
    std::string TempFile(const char* name) { return ::testing::TempDir() + name; }
};

}  // namespace

TEST_F(EventEngineTest, EachListTicksInItsPhaseOfTheDay) {
    EventMng& m = EventMng::Get();
    // One daily probe per list; the phase a list ticks in is the sub-tick.
    const std::vector<std::pair<int, int>> groupPhase = {{9, 1}, {4, 2}, {3, 3}, {2, 4}, {5, 5},
                                                         {0, 6}, {1, 7}, {8, 9}, {7, 10}};
    // Group 6 is absent: an event of group 6 added through Add lands in the immediate list, as the
    // immediate-event test shows.
    for (auto [g, phase] : groupPhase)
        m.groups[static_cast<size_t>(g)].push_back(std::make_unique<ProbeEvent>("g" + std::to_string(g), 0, g));
    m.side.push_back(std::make_unique<ProbeEvent>("side", 0, 0));
    // Twelve frames run sub-ticks 1 to 11 of day 0 and then roll over to day 1, sub-tick 0, so
    // each list fires exactly once.
    Frames(12);
    EXPECT_EQ(g_fired, (std::vector<std::string>{"g9@0.1", "g4@0.2", "g3@0.3", "g2@0.4", "g5@0.5", "g0@0.6",
                                                 "g1@0.7", "side@0.8", "g8@0.9", "g7@0.10"}));
    EXPECT_EQ(WorldState::Get().day, 1u);
    EXPECT_EQ(WorldState::Get().subTick, 0);
}

TEST_F(EventEngineTest, PeriodCountsTicksBeforeEachFiring) {
    EventMng& m = EventMng::Get();
    m.groups[0].push_back(std::make_unique<ProbeEvent>("daily", 0, 0));
    m.groups[0].push_back(std::make_unique<ProbeEvent>("p14", 14, 0));
    m.groups[0].push_back(std::make_unique<AutoSaveEvent>());  // never fires with span 0
    // Kept as a raw pointer so its counter can be read after the list has taken ownership.
    auto* yearly = new ProbeEvent("yearly", 359, 0);
    m.groups[0].push_back(std::unique_ptr<Event>(yearly));
    // 46 days, so each group-0 event ticks 46 times: the daily probe fires 46 times, and the
    // period-359 probe only counts, reaching 46 without firing.
    Frames(12 * 46);
    int daily = 0, p14 = 0, year = 0;
    std::vector<std::string> p14Days;
    for (const auto& f : g_fired) {
        // rfind with position 0 is a prefix test.
        if (f.rfind("daily", 0) == 0) ++daily;
        if (f.rfind("p14", 0) == 0) {
            ++p14;
            p14Days.push_back(f);
        }
        if (f.rfind("yearly", 0) == 0) ++year;
    }
    EXPECT_EQ(daily, 46);
    // The 15th, 30th and 45th ticks: days 14, 29 and 44 (ticks start on day 0).
    EXPECT_EQ(p14Days, (std::vector<std::string>{"p14@14.6", "p14@29.6", "p14@44.6"}));
    EXPECT_EQ(year, 0);
    EXPECT_EQ(yearly->counter, 46);
}

// Checks the clock in four states: stopped, held by timeStop 1, held at sub-tick 10, and with a
// negative timeStop.
TEST_F(EventEngineTest, TimeFlowsOnlyWhenRunningAndUnheldExceptToFinishSubTickTen) {
    WorldState& w = WorldState::Get();
    w.running = false;
    Frames(30);
    EXPECT_EQ(w.subTick, 0);

    w.running = true;
    w.timeStop = 1;
    Frames(5);
    EXPECT_EQ(w.subTick, 0);

    // A held clock still moves from sub-tick 10 to 11 so removals are not left pending.
    w.subTick = 10;
    Frames(3);
    // Three frames move the held clock only from 10 to 11 and no further.
    EXPECT_EQ(w.subTick, 11);

    // More closes than opens: a negative count lets time run as if it were 0.
    w.timeStop = -1;
    w.subTick = 0;
    Frames(4);
    EXPECT_EQ(w.subTick, 4);
}

// At speed 30 a day takes 30 frames, so day 1 starts on frame 30; after 15 more frames the
// sub-tick is 15, and once the speed drops to 12 a sub-tick of 15 is already past the day's
// length, so the next frame starts day 2.
TEST_F(EventEngineTest, DayLengthFollowsTheGameSpeedAndASpeedChangeEndsALongDay) {
    WorldState& w = WorldState::Get();
    GameSetting::Get().gameSpeed = 30;
    Frames(29);
    EXPECT_EQ(w.day, 0u);
    Frames(1);
    EXPECT_EQ(w.day, 1u);
    Frames(15);
    EXPECT_EQ(w.subTick, 15);
    GameSetting::Get().gameSpeed = 12;
    Frames(1);
    EXPECT_EQ(w.day, 2u);
    EXPECT_EQ(w.subTick, 0);
}

TEST_F(EventEngineTest, ImmediateEventsFireWhileTimeStandsStillAndAreRemovedWhenItRuns) {
    WorldState& w = WorldState::Get();
    w.running = false;
    EventMng& m = EventMng::Get();
    // Group 6 goes to the immediate list and group 3 to the incoming queue; the first fires even
    // on a stopped clock and posts its own removal.
    ProbeEvent* order = m.Add<ProbeEvent>("order", 0, 6);
    order->oneShot = true;
    ProbeEvent* later = m.Add<ProbeEvent>("later", 0, 3);
    Frames(1);
    EXPECT_EQ(g_fired, (std::vector<std::string>{"order@0.0"}));
    ASSERT_EQ(m.immediate.size(), 1u);
    ASSERT_EQ(m.incoming.size(), 1u);
    EXPECT_EQ(m.incoming[0].get(), later);
    // With time stopped the clock stays at sub-tick 0, so the removal posted above cannot be
    // processed yet.
    Frames(20);
    EXPECT_EQ(m.immediate.size(), 1u);  // removal waits for phase 11
    w.running = true;
    // Twelve running frames pass sub-tick 11, which empties the immediate list, and end on day 1,
    // sub-tick 0.
    Frames(12);
    EXPECT_TRUE(m.immediate.empty());
    // An event created during a day waits for the next day's sorting phase.
    EXPECT_EQ(m.groups[3].size(), 1u);
    // Three more frames reach sub-tick 3, the phase of list 3.
    Frames(3);
    EXPECT_EQ(g_fired.back(), "later@1.3");
}

// Id 7 is in lists 9 and 2 and only list 2 loses it, so list 2 is searched first; ids 9 and 10 sit
// in the side list and the incoming queue and survive; id 11 in the immediate list is removed; id
// 12 matches nothing.
TEST_F(EventEngineTest, RemovalSearchesTheListsInItsOrderAndRemovesOnlyTheFirstMatch) {
    EventMng& m = EventMng::Get();
    auto make = [](int id) {
        auto e = std::make_unique<ProbeEvent>("x", 0, 0);
        e->id = id;
        return e;
    };
    m.groups[9].push_back(make(7));
    m.groups[2].push_back(make(7));
    m.groups[3].push_back(make(8));
    m.side.push_back(make(9));      // the side list is never searched
    m.incoming.push_back(make(10));  // nor the incoming queue
    m.immediate.push_back(make(11));
    // PostRemoval only queues ids; ProcessRemovals applies them and empties the queue, including
    // ids that matched nothing.
    for (int id : {7, 9, 10, 11, 12}) m.PostRemoval(id);
    m.ProcessRemovals();
    EXPECT_TRUE(m.groups[2].empty());
    EXPECT_EQ(m.groups[9].size(), 1u);
    EXPECT_EQ(m.groups[3].size(), 1u);
    EXPECT_EQ(m.side.size(), 1u);
    EXPECT_EQ(m.incoming.size(), 1u);
    EXPECT_TRUE(m.immediate.empty());
    EXPECT_TRUE(m.removals.empty());
}

TEST_F(EventEngineTest, StandingEventsOfANewGameTakeIdsZeroToFortyInOrder) {
    EventMng& m = EventMng::Get();
    m.PostRemoval(3);  // left over from an earlier game: must not touch the new one
    m.CreateStandingEvents();
    std::vector<int> ids;
    m.ForEach([&](const Event& e) { ids.push_back(e.id); });
    EXPECT_EQ(ids.size(), 41u);
    EXPECT_EQ(m.groups[3].size(), 7u);
    EXPECT_EQ(m.groups[5].size(), 4u);
    EXPECT_EQ(m.groups[2].size(), 2u);
    EXPECT_EQ(m.groups[4].size(), 2u);
    EXPECT_EQ(m.groups[0].size(), 16u);
    EXPECT_EQ(m.groups[1].size(), 4u);
    EXPECT_EQ(m.side.size(), 2u);
    ASSERT_EQ(m.incoming.size(), 1u);
    EXPECT_EQ(m.incoming[0]->typeId, StartEvent::kTypeId);
    EXPECT_EQ(m.incoming[0]->id, 40);
    EXPECT_EQ(m.groups[3][4]->typeId, AdvancingMonsterRegiment::kTypeId);  // placed in list 3 though its group is 2
    EXPECT_EQ(m.groups[3][4]->group, 2);
    // The stale removal of id 3 is gone, so it cannot delete the new standing event 3.
    EXPECT_TRUE(m.removals.empty());
    // Ids 0 to 40 are taken, so the next free id is 41.
    EXPECT_EQ(m.NextId(), 41);
}

TEST_F(EventEngineTest, StartEventRaisesTheOpeningMessageOnTheFirstFrame) {
    WorldState::Get().running = false;
    EventMng& m = EventMng::Get();
    m.CreateStandingEvents();
    // The start event waits in the incoming queue, yet it fires on the first frame with the clock
    // stopped and posts the removal of its own id 40, which is still pending afterwards.
    Frames(1);
    ASSERT_EQ(m.messages.size(), 1u);
    EXPECT_EQ(m.messages[0].text, "元帥に就任しました");
    EXPECT_EQ(m.removals, std::vector<std::int32_t>{40});
}

TEST_F(EventEngineTest, SavedEventBlockReadsBackEqualWithFreshIdsAfterIt) {
    auto& world = WorldState::Get();
    auto mother = std::make_unique<Character>();
    mother->id = 5;
    auto father = std::make_unique<Character>();
    father->id = 9;
    Character* m5 = mother.get();
    Character* f9 = father.get();
    // Characters 5 and 9 are kept in the kingdom so the character references stored by the two
    // events can be found again when the file is read.
    world.kingdom.push_back(std::move(mother));
    world.kingdom.push_back(std::move(father));

    EventMng& m = EventMng::Get();
    m.CreateStandingEvents();
    auto* child = m.Add<ChildCharacterEvent>();
    child->setCharacterPair(m5, f9);
    auto* dead = m.Add<CharacterDeadEvent>();
    dead->setCharacter(f9);
    m.Add<StartEvent>();  // immediate: never saved
    // A non-default counter, so the round trip shows counters are kept.
    m.groups[0][3]->counter = 17;
    // A pending removal is saved too and comes back after the read.
    m.PostRemoval(12);

    const std::string path = TempFile("events.bin");
    {
        BinaryWriter out(path);
        m.Write(out);
        ASSERT_TRUE(out.Close());
    }
    nlohmann::json before = nlohmann::json::array();
    m.ForEach([&](const Event& e) {
        nlohmann::json j = {{"id", e.id}, {"type", e.typeId}, {"period", e.period}, {"counter", e.counter},
                            {"group", e.group}};
        e.dumpOwn(j);
        // Immediate events (group 6) are not written, so they are left out of the comparison.
        if (e.group != 6) before.push_back(j);
    });

    // Emptied first so everything compared afterwards comes from the file.
    m.Clear();
    BinaryReader in(path);
    ASSERT_TRUE(m.Read(in));
    nlohmann::json after = nlohmann::json::array();
    m.ForEach([&](const Event& e) {
        nlohmann::json j = {{"id", e.id}, {"type", e.typeId}, {"period", e.period}, {"counter", e.counter},
                            {"group", e.group}};
        e.dumpOwn(j);
        after.push_back(j);
    });
    EXPECT_EQ(before, after);
    EXPECT_EQ(m.removals, std::vector<std::int32_t>{12});
    std::int32_t highest = 0;
    m.ForEach([&](const Event& e) { highest = std::max(highest, e.id); });
    // Fresh ids start above every id read back, so new events cannot reuse a saved id.
    EXPECT_GT(m.NextId(), highest);
    // No unknown type was met while reading, so no exit was requested.
    EXPECT_FALSE(GameExit::Get().quit);
    std::remove(path.c_str());
}

TEST_F(EventEngineTest, UnknownTypeIdInAFileStopsWithExitCodeFour) {
    const std::string path = TempFile("unknown.bin");
    {
        BinaryWriter out(path);
        out.WriteInt(1);  // list of group 3: one event
        // Fields are written in the order type, id and three zero-or-group values; after the one
        // event, ten zero counts and a final zero close the file.
        for (int v : {73, 500, 0, 3, 0}) out.WriteInt(v);  // type 73 has no class
        for (int i = 0; i < 10; ++i) out.WriteInt(0);
        out.WriteInt(0);
        ASSERT_TRUE(out.Close());
    }
    EventMng& m = EventMng::Get();
    BinaryReader in(path);
    // Reading still succeeds: the event is kept as a placeholder of type -1 with its id 500, while
    // an exit with code 4 is requested.
    EXPECT_TRUE(m.Read(in));
    EXPECT_TRUE(GameExit::Get().quit);
    EXPECT_EQ(GameExit::Get().code, 4);
    ASSERT_EQ(m.groups[3].size(), 1u);
    EXPECT_EQ(m.groups[3][0]->typeId, -1);
    EXPECT_EQ(m.groups[3][0]->id, 500);
    std::remove(path.c_str());
}

TEST_F(EventEngineTest, TruncatedOrRepeatedIdsInAFileAreHandled) {
    const std::string path = TempFile("dup.bin");
    {
        BinaryWriter out(path);
        out.WriteInt(2);
        // Both records carry id 4 (second field) with types 0 and 1; the reader must give them
        // distinct ids.
        for (int v : {0, 4, 0, 3, 0}) out.WriteInt(v);
        for (int v : {1, 4, 0, 3, 0}) out.WriteInt(v);
        for (int i = 0; i < 10; ++i) out.WriteInt(0);
        out.WriteInt(0);
        ASSERT_TRUE(out.Close());
    }
    EventMng& m = EventMng::Get();
    {
        BinaryReader in(path);
        ASSERT_TRUE(m.Read(in));
        ASSERT_EQ(m.groups[3].size(), 2u);
        EXPECT_NE(m.groups[3][0]->id, m.groups[3][1]->id);
    }
    m.Clear();
    {
        // Cut the file short: the reader reports it instead of inventing events.
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_TRUE(f);
        // Cutting the file to 30 bytes ends it partway through what was written, so Read returns
        // false.
        ASSERT_EQ(ftruncate(fileno(f), 30), 0);
        std::fclose(f);
        BinaryReader in(path);
        EXPECT_FALSE(m.Read(in));
    }
    std::remove(path.c_str());
}
