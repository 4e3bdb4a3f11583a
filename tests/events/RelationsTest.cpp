#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "sim/LifeCycleEvents.h"
#include "events/LifeFixture.h"
#include "sim/RelationEvents.h"
#include "world/BinaryFile.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"

using namespace life_test;

namespace {

void SetTerritoryPercent(double percent) {
    for (RegionOrgan* area : Areas()) area->territoryPercent = percent;
}

}  // namespace

TEST_F(LifeTest, IntelligenceMakesOneAttemptPerWholePointOfDailySpending) {
    // 10 % of 18000 over 360 days is 5.0: five attempts and no extra one. A
    // person who is known in everything spends an attempt on the observation
    // draw alone, so the draws count the attempts.
    struct Case {
        double budget;
        int whole;
        bool extraDrawLow;  // the draw that decides the extra attempt is 10, else 90
        int attempts;
    };
    for (Case c : {Case{18000.0, 5, true, 5}, Case{19800.0, 5, true, 6}, Case{19800.0, 5, false, 5},
                   Case{1800.0, 0, true, 1}, Case{1800.0, 0, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.budget) + (c.extraDrawLow ? " low" : " high"));
        StartFreshGame();
        FinanceState::Get().annualBudget = c.budget;
        FinanceState::Get().shares[6] = 10;
        Character& x = Politician(40);
        x.knowledge.fill(100);
        const std::uint64_t seed = SeedWhere([&](platform::Random& probe) {
            for (int i = 0; i < c.whole; ++i) probe.Draw(99);
            return probe.Draw(99) == (c.extraDrawLow ? 10 : 90);
        });
        Seed(seed);
        ChatchPersonalInfoEvent().fire();
        EXPECT_TRUE(DrewExactly(seed, std::vector<int>(static_cast<size_t>(c.attempts + 1), 99)));
    }
}

TEST_F(LifeTest, IntelligenceLearnsOneUnknownItemPerSuccessfulAttempt) {
    FinanceState::Get().shares[6] = 10;  // five attempts a day
    Character& famous = Politician(40);
    famous.fame = 100;  // never too obscure to observe
    ChatchPersonalInfoEvent daily;
    daily.fire();
    // Every gain also counts towards knowing the person at all (index 0), so
    // that counter tells the number of gains; assets were known already.
    EXPECT_EQ(famous.knowledge[0], 5);
    EXPECT_EQ(famous.knowledge[7], 100);
    int spread = 0;
    for (int i = 1; i <= 6; ++i) spread += famous.knowledge[static_cast<size_t>(i)];
    EXPECT_LE(spread, 5);

    // One attempt a day on someone obscure and young: fame + age 0 lets only
    // the draw 0 through.
    for (int r : {0, 1}) {
        StartFreshGame();
        FinanceState::Get().shares[6] = 10;
        FinanceState::Get().annualBudget = 3600.0;
        Character& obscure = Politician(0);
        Seed(SeedFor({{99, r}}));
        daily.fire();
        EXPECT_EQ(obscure.knowledge[0], r == 0 ? 1 : 0);
    }
}

TEST_F(LifeTest, InfluenceGrowsWithFame) {
    struct Case {
        int fame;
        double daily;
    };
    for (Case c : {Case{0, 1.0 / 11.0}, Case{1000, 1.0}, Case{-100, 0.0}}) {
        MarshalState::Get().fame = c.fame;
        MarshalState::Get().influence = 2.0;
        IncreaseFloorEvent().fire();
        EXPECT_DOUBLE_EQ(MarshalState::Get().influence, 2.0 + c.daily) << c.fame;
    }
}

TEST_F(LifeTest, FameFollowsTheTerritoryAndSuffersFromDebt) {
    struct Case {
        double territory;
        double treasury;
        std::vector<std::pair<int, int>> draws;  // range and value, in the order made; -1 any
        int change;
    };
    const Case cases[] = {
        {100.0, 0.0, {{359, 23}}, +1},                      // 24 chances in 360
        {100.0, 0.0, {{359, 24}}, 0},                       // never falls through the second step
        {30.0, 0.0, {{359, 7}, {14, 3}}, +1},               // 7.2 beats 7; a fall is 1 in 15
        {30.0, 0.0, {{359, 8}, {14, 0}}, -1},
        {50.0, -50000.0, {{359, -1}, {99999, 49999}}, -1},  // debt: a fall with chance one half
        {50.0, -50000.0, {{359, -1}, {99999, 50000}}, 0},
        {1.0, 0.0, {{359, -1}}, -1},                        // below 4 the fall is certain, without a draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.territory) + " " + std::to_string(c.draws.back().second));
        SetTerritoryPercent(c.territory);
        FinanceState::Get().treasury = c.treasury;
        MarshalState::Get().fame = 10;
        // "Any" first draws stay above 12 so the first step never lifts fame.
        const std::uint64_t seed = SeedWhere([&](platform::Random& probe) {
            for (auto [range, value] : c.draws) {
                const int d = probe.Draw(range);
                if (value < 0 ? d < 12 : d != value) return false;
            }
            return true;
        });
        Seed(seed);
        GetMarshalFame().fire();
        EXPECT_EQ(MarshalState::Get().fame, 10 + c.change);
        std::vector<int> ranges;
        for (auto [range, value] : c.draws) ranges.push_back(range);
        EXPECT_TRUE(DrewExactly(seed, ranges));
    }
}

TEST_F(LifeTest, IdeologyDriftSchedulesModerationAndExtremism) {
    // The capital feels the central government and all three areas; an area
    // only itself and the central government. No 絶滅 anywhere counts as 1.
    struct Case {
        int ideology, region;
        int next;
        int weight;  // a change is scheduled when the draw in 0..9999 is below
    };
    // Capital: e = 20, f = 50 → 250 − 150 = 100. East: e = 20, f = 50 → 100.
    // West: e = 0 → 1, f = 10 → 1000 − 150 = 850.
    for (Case c : {Case{0, 0, 3, 100}, Case{1, 2, 2, 100}, Case{3, 0, 0, 100}, Case{3, 3, 0, 100},
                   Case{3, 2, 0, 850}}) {
        SCOPED_TRACE(std::to_string(c.ideology) + " in " + std::to_string(c.region));
        StartFreshGame();
        CentralOrgan::Get().ideologyShares = {0.0, 10.0, 50.0, 40.0};
        EastArea().ideologyShares = {20.0, 40.0, 20.0, 20.0};
        Character& x = Politician(40, c.region);
        x.ideology = c.ideology;
        int period = -1;
        Seed(SeedWhere([&](platform::Random& probe) {
            if (probe.Draw(9999) != c.weight - 1) return false;
            period = probe.Draw(359);
            return true;
        }));
        RegistChangeThinkingEvent().fire();
        EventList created = TakeCreated();
        ASSERT_EQ(created.size(), 1u);
        auto* change = dynamic_cast<ChangeThinkingEvent*>(created[0].get());
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->character, &x);
        EXPECT_EQ(change->ideology, c.next);
        EXPECT_EQ(change->period, period);
        Seed(SeedFor({{9999, c.weight}}));
        RegistChangeThinkingEvent().fire();
        EXPECT_TRUE(TakeCreated().empty());
    }
    // The moderate keep their views without a draw.
    StartFreshGame();
    Politician(40).ideology = kIdeologyModerate;
    Seed(9);
    RegistChangeThinkingEvent().fire();
    EXPECT_TRUE(DrewExactly(9, {}));
    EXPECT_TRUE(TakeCreated().empty());
}

TEST_F(LifeTest, IdeologyChangeAppliesOnlyToSomeoneStillInPlayWithAnotherView) {
    Character& x = Politician(40, kRegionWest);
    x.ideology = kIdeologyWarlike;
    x.knowledge[0] = 100;
    ChangeThinkingEvent change;
    change.setCharacter(&x);
    change.setIdeology(kIdeologyExtermination);
    change.fire();
    EXPECT_EQ(x.ideology, kIdeologyExtermination);
    ASSERT_EQ(Raised::All().size(), 1u);
    EXPECT_EQ(Raised::All()[0].body, "西部地方の政治家が、絶滅主義者になりました。");
    EXPECT_EQ(Raised::All()[0].portraits, std::vector<Character*>{&x});
    EXPECT_EQ(EventMng::Get().messages.back().text, "政治家が絶滅主義者になりました");
    EXPECT_EQ(EventMng::Get().removals.back(), change.id);

    // Already of that view, or out of play: nothing, not even a report.
    Character& retired = Politician(40);
    retired.ideology = kIdeologyWarlike;
    retired.SetTrait(kTraitRetired);
    for (Character* who : {&x, &retired}) {
        ChangeThinkingEvent again;
        again.setCharacter(who);
        again.setIdeology(kIdeologyExtermination);
        again.fire();
        EXPECT_EQ(EventMng::Get().removals.back(), again.id);
    }
    EXPECT_EQ(retired.ideology, kIdeologyWarlike);
    EXPECT_EQ(Raised::All().size(), 1u);
}

TEST_F(LifeTest, AttitudesDriftWithTheStateOfTheKingdomByCamp) {
    struct Case {
        int ideology;
        double territory, growth;
        int base;
        std::vector<std::pair<int, int>> draws;
        int after;
    };
    const Case cases[] = {
        {kIdeologyModerate, 50.0, 1.0, 50, {}, 50},            // growth exactly 1: no draw, no move
        {kIdeologyWarlike, 50.0, 1.0, 50, {}, 50},             // territory exactly 50
        {kIdeologyWarlike, 60.0, 1.0, 50, {{99, 99}}, 51},     // 10 × 10 beats every draw
        {kIdeologyExtermination, 40.0, 1.0, 0, {{99, 0}}, 0},  // cooling stops at 0
        {kIdeologyExtermination, 60.0, 1.0, 100, {{99, 0}}, 100},
        {kIdeologyPacifism, 50.0, 1.5, 50, {{99, 14}}, 49},    // |−0.5| × 30 = 15 beats 14
        {kIdeologyPacifism, 50.0, 1.5, 50, {{99, 15}}, 50},
        {kIdeologyModerate, 50.0, 1.1, 50, {{99, 2}}, 51},     // 0.1 × 30 = 3 beats 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ideology) + " " + std::to_string(c.territory) + " " +
                     std::to_string(c.growth));
        StartFreshGame();
        SetTerritoryPercent(c.territory);
        CentralOrgan::Get().growth = c.growth;
        for (RegionOrgan* area : Areas()) area->growth = c.growth;
        Character& x = Politician(40);
        x.ideology = c.ideology;
        x.friendlinessBase = c.base;
        Character& retired = Politician(40);  // out of play: never moves, never draws
        retired.ideology = c.ideology;
        retired.SetTrait(kTraitRetired);
        const std::uint64_t seed = c.draws.empty() ? 3 : SeedFor(c.draws);
        Seed(seed);
        AutoChangeFriendly().fire();
        EXPECT_EQ(x.friendlinessBase, c.after);
        EXPECT_EQ(retired.friendlinessBase, 50);
        std::vector<int> ranges;
        for (auto [range, value] : c.draws) ranges.push_back(range);
        EXPECT_TRUE(DrewExactly(seed, ranges));
    }
}

TEST_F(LifeTest, OwnFieldsAreSavedInTheirOrder) {
    Character& x = Politician(40);
    ChangeThinkingEvent change;
    change.setCharacter(&x);
    change.setIdeology(kIdeologyPacifism);
    RegistCreateMarshalChild roll;
    roll.birthPending = true;

    const std::string path = ::testing::TempDir() + "life_own_fields.bin";
    {
        BinaryWriter out(path);
        change.write(out);
        roll.write(out);
        ASSERT_TRUE(out.Close());
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto intAt = [&](size_t offset) {
        return static_cast<int>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                bytes[offset + 3] << 24);
    };
    // Base record (type, id, period, group, counter), the new ideology, the person.
    ASSERT_EQ(bytes.size(), 7u * 4 + 5u * 4 + 1u);
    EXPECT_EQ(intAt(0), 90);
    EXPECT_EQ(intAt(20), kIdeologyPacifism);
    EXPECT_EQ(intAt(24), x.id);
    EXPECT_EQ(intAt(28), 100);
    EXPECT_EQ(bytes[48], 1);

    BinaryReader back(path);
    back.ReadInt();
    ChangeThinkingEvent read;
    read.read(back);
    back.ReadInt();
    RegistCreateMarshalChild readRoll;
    readRoll.read(back);
    EXPECT_EQ(read.character, &x);
    EXPECT_EQ(read.ideology, kIdeologyPacifism);
    EXPECT_TRUE(readRoll.birthPending);
    std::remove(path.c_str());
}
