// Areas, the central government and regiments: the class lookup, ids and
// names, the territory bookkeeping, ideology shares and the officer rules.
#include "world/RealmFixture.h"

#include "sim/EventMng.h"
#include "world/WorldRecords.h"

using namespace realm_test;

namespace {

// One row of the lookup table. Points go into the storage slot of the class's technology. When the
// expected row is -1, the lookup returns 0 and GameExit must hold the given code.
struct LookupCase {
    int regimentClass;
    double points;  // of the class's technology
    int row;        // expected; -1: the game stops
    int exitCode;
};

}  // namespace

// Each class has seven rows in a row: infantry 0-6, cavalry 7-13, magic troops 14-20 and summon
// 21-27. The points pick the level: 20000 gives the first row, 139999 the sixth and 140000 the
// seventh. Fewer than 20000 points, such as 19999 or 0, stops the game with code 2. Each case
// resets GameExit and the research manager, so no case inherits an earlier quit or earlier points.
TEST_F(RealmTest, ClassLookupGivesTheRowOfClassAndLevel) {
    const LookupCase cases[] = {
        {kClassInfantry, 20000, 0, 0},      {kClassInfantry, 139999, 5, 0},     {kClassInfantry, 140000, 6, 0},
        {kClassCavalry, 20000, 7, 0},       {kClassCavalry, 140000, 13, 0},     {kClassMagicTroops, 20000, 14, 0},
        {kClassMagicTroops, 140000, 20, 0}, {kClassSummon, 20000, 21, 0},       {kClassSummon, 140000, 27, 0},
        // Past level 7 the level-7 row stays in use instead of ending the game.
        {kClassInfantry, 160000, 6, 0},     {kClassSummon, 400000, 27, 0},
        {kClassSummon, 19999, -1, 2},       {kClassInfantry, 0, -1, 2},
    };
    ResearchMng& mng = ResearchMng::Get();
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.regimentClass << " points " << c.points);
        GameExit::Get().Reset();
        mng.Reset();
        mng.points[static_cast<size_t>(StorageOfClass(c.regimentClass))] = c.points;
        Regiment r(99);
        r.regimentClass = c.regimentClass;
        const int row = mng.GetRegimentClass(r);
        EXPECT_EQ(row, c.row < 0 ? 0 : c.row);
        EXPECT_EQ(GameExit::Get().quit, c.exitCode != 0);
        EXPECT_EQ(GameExit::Get().code, c.exitCode);
    }
}

// A class outside the table makes the row lookup return 0 and stop the game with code 2.
// LevelOfClass(5) instead returns -1 and stops it with code 3.
TEST_F(RealmTest, ClassLookupRejectsClassesOutsideTheTable) {
    Regiment r(99);
    r.regimentClass = 0;  // a demon regiment's class
    EXPECT_EQ(ResearchMng::Get().GetRegimentClass(r), 0);
    EXPECT_EQ(GameExit::Get().code, 2);

    GameExit::Get().Reset();
    EXPECT_EQ(ResearchMng::Get().LevelOfClass(5), -1);
    EXPECT_EQ(GameExit::Get().code, 3);
}

// AddRegiment applies cavalry's row at the starting level, which is row 7. Row 7's name reads
// NONE, so the regiment gets a numbered name. Rows from 28 on carry their own name, so applying
// row 30 renames it. Applying a row also resets barrierLevel to 0 and copies the 0.50 rear weight
// that SpecTable writes.
TEST_F(RealmTest, ApplyingARowCopiesItAndStartsTheBarrierAfresh) {
    Regiment& r = AddRegiment(EastArea(), kClassCavalry);
    EXPECT_EQ(r.specIndex, 7);
    EXPECT_EQ(r.melee, SpecMelee(7));
    EXPECT_EQ(r.shooting, SpecShooting(7));
    EXPECT_EQ(r.magic, SpecMagic(7));
    EXPECT_EQ(r.mobility, SpecMobility(7));
    EXPECT_EQ(r.defenceRate, SpecDefence(7));
    EXPECT_EQ(r.name, "第1騎兵連隊");  // the row says NONE

    r.barrierLevel = 3;
    r.ApplySpecRow(30);
    EXPECT_EQ(r.name, "魔軍30");
    EXPECT_EQ(r.barrierLevel, 0);
    EXPECT_DOUBLE_EQ(r.rearWeight, 0.5);
}

// Kingdom areas and demon fronts draw ids from one pool. The default-constructed regiment pushed
// straight onto the south front is expected to hold id 3, between the regiments added before and
// after it.
TEST_F(RealmTest, NewRegimentsTakeTheSmallestFreeIdAndAreNamedAcrossAreas) {
    Regiment& first = AddRegiment(EastArea(), kClassInfantry);
    Regiment& second = AddRegiment(WestArea(), kClassCavalry);
    DevilKingdomState::Get().Front(kRegionSouth).push_back(std::make_unique<Regiment>());
    Regiment& fourth = AddRegiment(SouthArea(), kClassCavalry);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(DevilKingdomState::Get().Front(kRegionSouth).front()->id, 3);
    EXPECT_EQ(fourth.id, 4);
    // The second cavalry regiment of the kingdom, whichever area it joins.
    EXPECT_EQ(fourth.name, "第2騎兵連隊");

    // Breaking up regiment 2 frees its id: disbanded regiments are not found.
    RegionOrgan& west = WestArea();
    // Moving the pointer leaves a null entry in regiments, so the list is cleared as well.
    west.disbanded.push_back(std::move(west.regiments.front()));
    west.regiments.clear();
    EXPECT_EQ(FindRegiment(2), nullptr);
    Regiment& replacement = AddRegiment(EastArea(), kClassCavalry);
    EXPECT_EQ(replacement.id, 2);
    EXPECT_EQ(replacement.name, "第2騎兵連隊");
    // Ids 1 to 4 are all held again, so the next free id is 5.
    EXPECT_EQ(AllocateRegimentId(), 5);

    EXPECT_EQ(LocationName(&replacement), "東部地方");
    EXPECT_EQ(LocationName(DevilKingdomState::Get().Front(kRegionSouth).front().get()), "魔王国南部");
    EXPECT_EQ(OwningArea(&fourth), &SouthArea());
    EXPECT_EQ(DemonFrontOf(&fourth), 0);
}

// Each case sets the doctrine and territory of the east area, then records one battle. In these
// cases doctrine 12 moves the territory by 600 and doctrine 0 by 300. The result stays between 0
// and 10000: 9500 rises only to 10000, and a loss from 200 stops at 0. Equal sides move nothing.
// Scale 0 and the draw raise no message, and the message names the battle size and the outcome.
TEST_F(RealmTest, BattleResultsMoveTerritoryWithinItsBounds) {
    struct Case {
        int doctrine, territory, a, b, change, scale;
        int expected;
        const char* message;  // "" for none
    };
    const Case cases[] = {
        {12, 9500, 10, 5, 300, 2, 10000, "東部地方の大規模戦で勝利しました"},
        {0, 9500, 10, 5, 300, 1, 9800, "東部地方の中規模戦で勝利しました"},
        {12, 5000, 10, 5, 300, 0, 5600, ""},
        {12, 200, 5, 10, 300, 1, 0, "東部地方の中規模戦で敗北しました"},
        {0, 5000, 7, 7, 300, 2, 5000, ""},
    };
    RegionOrgan& east = EastArea();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "doctrine " << c.doctrine << " from " << c.territory);
        EventMng::Get().messages.clear();
        east.doctrine = c.doctrine;
        east.territory = c.territory;
        east.RecordBattleResult(c.a, c.b, c.change, c.scale);
        EXPECT_EQ(east.territory, c.expected);
        if (*c.message) {
            ASSERT_EQ(EventMng::Get().messages.size(), 1u);
            EXPECT_EQ(EventMng::Get().messages[0].text, c.message);
        } else {
            EXPECT_TRUE(EventMng::Get().messages.empty());
        }
    }
}

// The record starts as ten entries of 2. Twelve pushes of 0 and 1 in turn keep only pushes 2 to
// 11, so the oldest entry is 0 and the newest is 1.
TEST_F(RealmTest, BattleRecordKeepsTheLastTen) {
    RegionOrgan& west = WestArea();
    EXPECT_EQ(std::vector<int>(west.battleRecord.begin(), west.battleRecord.end()), std::vector<int>(10, 2));
    for (int i = 0; i < 12; ++i) west.PushBattleRecord(i % 2);
    ASSERT_EQ(west.battleRecord.size(), 10u);
    EXPECT_EQ(west.battleRecord.front(), 0);
    EXPECT_EQ(west.battleRecord.back(), 1);
}

// With nobody in the world, every share reads 99999. The weight is fame times assets. The merchant
// gives 100000 × 100000 = 10^10. The departed politician gives 15, halved to 7. The east
// politician has no assets and adds nothing. Share 3 is that weight over the total of 10000000007,
// times 100.
TEST_F(RealmTest, IdeologySharesWeighFameTimesAssetsIn64Bits) {
    CentralOrgan& central = CentralOrgan::Get();
    central.RecomputeIdeology();
    for (double share : central.ideologyShares) EXPECT_EQ(share, 99999.0);

    // 100000 × 100000 does not fit 32 bits.
    Character& rich = Add(std::make_unique<Merchant>());
    rich.fame = rich.assets = 100000;
    rich.ideology = kIdeologyWarlike;
    Character& gone = Add(std::make_unique<Politician>(), 0, &WorldState::Get().departed);
    gone.fame = 3;
    gone.assets = 5;  // departed count half, rounded down: 7
    gone.ideology = kIdeologyPacifism;
    Add(std::make_unique<Politician>(), kRegionEast).fame = 1000;  // other region, no assets

    central.RecomputeIdeology();
    EXPECT_EQ(central.ideologyWeights[3], 10000000000LL);
    EXPECT_EQ(central.ideologyWeights[1], 7);
    EXPECT_DOUBLE_EQ(central.ideologyShares[3], 10000000000.0 / 10000000007.0 * 100.0);
    EXPECT_DOUBLE_EQ(central.ideologyShares[0], 0.0);
}

// A is the mean of the central and area shares: (40+20)/2, (0+20)/2, (60+20)/2 and (0+40)/2. The
// upkeep cut is capped at 25 percent. With area shares {100, 0, 0, 0}, A is {70, 0, 30, 0}, and
// cavalry upkeep falls only by a quarter, from 2500 to 1875.
TEST_F(RealmTest, AreaRatiosAndUpkeepFollowTheAveragedShares) {
    CentralOrgan::Get().ideologyShares = {40, 0, 60, 0};
    RegionOrgan& south = SouthArea();
    south.ideologyShares = {20, 20, 20, 40};
    // A = {30, 10, 40, 20}
    EXPECT_DOUBLE_EQ(south.FairyHostilityRatio(), (20 + 300 + 50.0) / (100 + 40 + 50.0));
    EXPECT_DOUBLE_EQ(south.PeaceRatio(), (100 + 120 + 50.0) / (20 + 150 + 50.0));
    // f = 30 − 10 = 20: warlike areas pay less.
    EXPECT_DOUBLE_EQ(south.Upkeep(kClassInfantry), 1500 - 0.2 * 1500);
    EXPECT_DOUBLE_EQ(south.Upkeep(kClassSummon), 4000 - 0.2 * 4000);
    south.ideologyShares = {100, 0, 0, 0};  // A_絶滅 70: clamped to 25
    EXPECT_DOUBLE_EQ(south.Upkeep(kClassCavalry), 2500 - 0.25 * 2500);
}

// A new area reads 100. The front regiments at 120 and 131 average 125.5, which is expected as
// 125. The rear regiment at 50 is left out.
TEST_F(RealmTest, StrategicAdvantageAveragesTheFrontRegiments) {
    RegionOrgan& east = EastArea();
    east.RefreshStrategicAdvantage();
    EXPECT_EQ(east.strategicAdvantage, 100);
    AddRegiment(east, kClassInfantry).strategicAdvantage = 120;
    AddRegiment(east, kClassInfantry).strategicAdvantage = 131;
    AddRegiment(east, kClassInfantry, kRegimentRear).strategicAdvantage = 50;
    east.RefreshStrategicAdvantage();
    EXPECT_EQ(east.strategicAdvantage, 125);
}

// With no officers the quality is 1.0. The expected value sums three group values (the counted
// colonel, the field officers and the captains), divides by 3 and then by 5. The cavalry trait,
// which matches the regiment's class, lifts the first colonel's command of 6 to a rating of 9.
TEST_F(RealmTest, OfficerQualityAveragesTheRankGroups) {
    Regiment& r = AddRegiment(EastArea(), kClassCavalry);
    EXPECT_DOUBLE_EQ(r.OfficerQuality(), 1.0);

    auto officer = [&](int rank, int command, bool aptitude) -> Character& {
        Character& c = Add(std::make_unique<Military>(rank), kRegionEast);
        c.command = command;
        if (aptitude) c.SetTrait(kTraitCavalry);
        r.officers.push_back(c.id);
        return c;
    };
    officer(kRankCaptain, 4, false);
    officer(kRankColonel, 6, true);    // rated 9: the first colonel counts
    officer(kRankColonel, 1, false);
    officer(kRankLieutenantColonel, 2, false);
    officer(kRankMajor, 4, false);     // field officers: (2 + 4) / 2 = 3
    officer(kRankCaptain, 8, false);   // captains: (4 + 8) / 2 = 6
    EXPECT_DOUBLE_EQ(r.OfficerQuality(), (9 + 3 + 6) / 3.0 / 5.0);

    // The last colonel in list order commands.
    r.RefreshCommander();
    // Rating does not decide command here: the colonel with command 6 and the cavalry trait is
    // passed over.
    EXPECT_EQ(r.commander->command, 1);

    auto& front = DevilKingdomState::Get().Front(kRegionWest);
    front.push_back(std::make_unique<Regiment>());
    Regiment& demon = *front.back();
    // Two low demon officers with command 10 and 4 are kept in the demons list, not the kingdom.
    // The quality expected for their regiment is 1.6.
    for (int command : {10, 4}) {
        Character& d = Add(std::make_unique<Monster>(kPostDemonOfficerLow), 0, &WorldState::Get().demons);
        d.command = command;
        demon.officers.push_back(d.id);
    }
    EXPECT_DOUBLE_EQ(demon.OfficerQuality(), 2.0 * 0.8);
}

// Every area at 7000 territory with all its share on index 2, and the centre likewise, puts each
// ratio at 50 / 150. The sentiment is then 10 / ((1/3 × 3 + 1) × 0.25) = 10 / 0.5 = 20. With
// sentimentOffset at 200, the result is exactly 100.
TEST_F(RealmTest, FairySentimentFollowsTerritoryAndHostility) {
    for (RegionOrgan* area : Areas()) {
        area->territory = 7000;
        area->RefreshTerritoryPercent();
        area->ideologyShares = {0, 0, 100, 0};
    }
    CentralOrgan::Get().ideologyShares = {0, 0, 100, 0};
    RecomputeFairySentiment();
    // Base 10, each ratio 50 / 150.
    EXPECT_DOUBLE_EQ(FairyKingdomState::Get().sentiment, 10.0 / ((1.0 / 3.0 * 3.0 + 1.0) * 0.25));
    FairyKingdomState::Get().sentimentOffset = 200;
    RecomputeFairySentiment();
    EXPECT_DOUBLE_EQ(FairyKingdomState::Get().sentiment, 100.0);
}
