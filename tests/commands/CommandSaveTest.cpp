// The commands that wait for days are saved with the game: their records,
// the area save index, and their firing day across a reload.
#include <unistd.h>

#include <cstdio>

#include "commands/CommandFixture.h"
#include "sim/FrontUpkeepEvents.h"
#include "world/BinaryFile.h"

using namespace command_test;

namespace {

std::string TempFile(const std::string& name) {
    return ::testing::TempDir() + "vk_commands_" + name + "_" + std::to_string(::getpid());
}

// Writes one event's record and returns it as 32-bit integers.
std::vector<std::int32_t> RecordOf(const Event& e, const std::string& path, int ints) {
    {
        BinaryWriter out(path);
        e.write(out);
    }
    BinaryReader in(path);
    std::vector<std::int32_t> values;
    for (int i = 0; i < ints; ++i) values.push_back(in.ReadInt());
    return values;
}

// Reads the record back through the factory, as a save file is read.
std::unique_ptr<Event> ReadBack(const std::string& path) {
    BinaryReader in(path);
    std::unique_ptr<Event> e = MakeEvent(in.ReadInt());
    e->read(in);
    return e;
}

}  // namespace

TEST_F(CommandTest, RecordsNameAreasByTheirSaveIndex) {
    struct Case {
        RegionOrgan* area;
        int index;
    };
    const std::string path = TempFile("index");
    Regiment& regiment = AddRegiment(SouthArea(), kClassInfantry);
    for (const Case& k : {Case{&EastArea(), 1}, Case{&WestArea(), 2}, Case{&SouthArea(), 3}}) {
        SCOPED_TRACE(k.area->Name());
        CreateNewRegiment form;
        form.setArea(k.area);
        form.setRegimentClass(kClassSummon);
        form.counter = 17;
        EXPECT_EQ(RecordOf(form, path, 8),
                  (std::vector<std::int32_t>{26, form.id, 180, 3, 17, 20, k.index, kClassSummon}));
        auto formRead = ReadBack(path);
        auto* formed = dynamic_cast<CreateNewRegiment*>(formRead.get());
        ASSERT_NE(formed, nullptr);
        EXPECT_EQ(formed->area, k.area);
        EXPECT_EQ(formed->regimentClass, kClassSummon);
        EXPECT_EQ(formed->counter, 17);
        EXPECT_EQ(formed->id, form.id);

        MoveRegiment move;
        move.setRegiment(&regiment);
        move.setArea(k.area);
        EXPECT_EQ(RecordOf(move, path, 8),
                  (std::vector<std::int32_t>{47, move.id, 29, 3, 0, 10, regiment.id, k.index}));
        auto moveRead = ReadBack(path);
        auto* moved = dynamic_cast<MoveRegiment*>(moveRead.get());
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->regiment, &regiment);
        EXPECT_EQ(moved->destination, k.area);
    }

    // Once disbanded, its id may go to another regiment: the record names none.
    MoveRegiment stale;
    stale.setRegiment(&regiment);
    stale.setArea(&EastArea());
    BreakRegiment breakUp;
    breakUp.setRegiment(&regiment);
    breakUp.setArea(&SouthArea());
    breakUp.fire();
    AddRegiment(SouthArea(), kClassCavalry);
    EXPECT_EQ(RecordOf(stale, path, 8)[6], 0);
    auto staleRead = ReadBack(path);
    EXPECT_EQ(dynamic_cast<MoveRegiment&>(*staleRead).regiment, nullptr);
    std::remove(path.c_str());
}

TEST_F(CommandTest, DelayedCommandsLandOnTheSameDayAfterAReload) {
    WorldState::Get().running = true;
    Regiment& marching = AddRegiment(SouthArea(), kClassInfantry);
    Regiment& resting = AddRegiment(SouthArea(), kClassCavalry, kRegimentRear);
    Register<MoveRegiment>([&](MoveRegiment& c) {
        c.setRegiment(&marching);
        c.setArea(&EastArea());
    });
    Register<CreateNewRegiment>([](CreateNewRegiment& c) {
        c.setArea(&WestArea());
        c.setRegimentClass(kClassInfantry);
    });
    Register<ReplaceRegiment>([&](ReplaceRegiment& c) {
        c.setRegiment(&resting);
        c.setToRear(kRegimentFront);
    });
    Days(10);
    Frames(5);  // save in the middle of a day, past its group-3 phase

    std::vector<std::int32_t> counters;
    for (const auto& e : EventMng::Get().groups[3]) counters.push_back(e->counter);
    const std::string path = TempFile("reload");
    {
        BinaryWriter out(path);
        EventMng::Get().Write(out);
        ASSERT_TRUE(out.Close());
    }
    EventMng::Get().Clear();
    {
        BinaryReader in(path);
        ASSERT_TRUE(EventMng::Get().Read(in));
    }
    std::remove(path.c_str());
    ASSERT_EQ(EventMng::Get().groups[3].size(), 3u);
    std::vector<std::int32_t> countersRead;
    for (const auto& e : EventMng::Get().groups[3]) countersRead.push_back(e->counter);
    EXPECT_EQ(countersRead, counters);
    EXPECT_EQ(countersRead, (std::vector<std::int32_t>{10, 10, 10}));

    // To the start of day 30; the moves fire in its group-3 phase.
    Days(19);
    Frames(7);
    ASSERT_EQ(WorldState::Get().day, 30u);
    EXPECT_EQ(resting.rear, kRegimentRear);
    EXPECT_EQ(SouthArea().regiments.size(), 2u);
    Frames(3);
    EXPECT_EQ(resting.rear, kRegimentFront);
    ASSERT_EQ(EastArea().regiments.size(), 1u);
    EXPECT_EQ(EastArea().regiments[0].get(), &marching);
    EXPECT_EQ(MessageDays("東部地方に連隊が到着しました"), std::vector<std::uint32_t>{30});

    // To the start of day 181; the new regiment is formed in its group-3 phase.
    Frames(151 * 12 - 3);
    ASSERT_EQ(WorldState::Get().day, 181u);
    EXPECT_TRUE(WestArea().regiments.empty());
    Frames(3);
    EXPECT_EQ(WestArea().regiments.size(), 1u);
    EXPECT_EQ(MessageDays("西部地方で連隊が編成されました"), std::vector<std::uint32_t>{181});
}

// A person reference of -1 is "nobody", as the writer puts it for an empty
// slot: the game must read back what it saved. Any other id that names no
// one is a damaged file and stops the load as before.
TEST_F(CommandTest, AnEmptyPersonSlotReadsBackAsNobodyAndAnUnknownIdStillStops) {
    const std::string path = TempFile("person_slot");
    struct Case {
        int id;  // -1: the slot is empty
        bool stops;
    };
    for (const Case& k : {Case{-1, false}, Case{987654, true}}) {
        GameExit::Get().Reset();
        Character ghost;
        ghost.id = k.id;
        ChangeFriendly command;
        command.setCharacter(k.id == -1 ? nullptr : &ghost);
        {
            BinaryWriter out(path);
            command.write(out);
        }
        std::unique_ptr<Event> back = ReadBack(path);
        EXPECT_EQ(GameExit::Get().quit, k.stops) << k.id;
        if (k.stops) {
            EXPECT_EQ(GameExit::Get().code, 5);
        } else {
            EXPECT_EQ(dynamic_cast<ChangeFriendly&>(*back).character, nullptr);
        }
    }
    GameExit::Get().Reset();
    std::remove(path.c_str());
}
