// Front upkeep: regiment moves, recovery of command and losses, the Demon
// realm's strength and deployment, and officer exchanges.
#include "sim/FrontUpkeepEvents.h"

#include <algorithm>
#include <cmath>

#include "events/FrontFixture.h"
#include "world/BinaryFile.h"
#include "world/CharacterMng.h"
#include "world/GameSetting.h"

using namespace front_test;

namespace {

class FrontUpkeepTest : public FrontTest {
protected:
    static Character& Leader(int leader, int stamina = 5) {
        Character& c = Add(std::make_unique<Monster>(kPostDragonKing), 0, &WorldState::Get().demons);
        c.command = c.stamina = stamina;
        DevilKingdomState::Get().leaders[static_cast<size_t>(leader)] = &c;
        return c;
    }

    static bool Holds(const Regiment& r, const Character& c) {
        return std::find(r.officers.begin(), r.officers.end(), c.id) != r.officers.end();
    }
};

}  // namespace

// An order to move waits in group 3 with period 29: it ticks first on the
// day after it was given and fires on its 30th tick; it is deleted the same
// day. A Demon regiment's move is reported the same way.
TEST_F(FrontUpkeepTest, AMoveArrivesThirtyDaysAfterItsOrder) {
    Regiment& regiment = AddRegiment(EastArea(), kClassInfantry, kRegimentRear);
    regiment.advanceScheduled = true;
    regiment.strategicAdvantage = 70;
    Regiment& demon = DemonRegiment(EastArea());
    demon.advanceScheduled = true;
    Event* toFront = EventMng::Get().Add<ReplaceRegiment>();
    toFront->setRegiment(&regiment);
    toFront->setToRear(kRegimentFront);
    Event* toRear = EventMng::Get().Add<ReplaceRegiment>();
    toRear->setRegiment(&demon);
    toRear->setToRear(kRegimentRear);
    const int ids[2] = {toFront->id, toRear->id};
    WorldState::Get().running = true;

    auto runDay = [] {
        for (int frame = 0; frame < GameSetting::Get().gameSpeed; ++frame) EventMng::Get().RunFrame();
    };
    for (int day = 0; day < 30; ++day) runDay();  // days 0 to 29 done
    EXPECT_EQ(regiment.rear, kRegimentRear);
    EXPECT_TRUE(Raised::All().empty());
    runDay();  // day 30
    EXPECT_EQ(regiment.rear, kRegimentFront);
    EXPECT_FALSE(regiment.advanceScheduled);
    EXPECT_EQ(regiment.strategicAdvantage, 100);
    EXPECT_EQ(demon.rear, kRegimentRear);
    EXPECT_FALSE(demon.advanceScheduled);
    ASSERT_EQ(Raised::All().size(), 2u);
    EXPECT_EQ(Raised::All()[0].body, "東部地方の第1歩兵連隊が前線に移動しました。");
    EXPECT_EQ(Raised::All()[0].widthType, 0);
    EXPECT_EQ(Raised::All()[1].body, "魔王国東部の魔軍28が後方に下がりました。");
    ASSERT_EQ(EventMng::Get().messages.size(), 2u);
    EXPECT_EQ(EventMng::Get().messages[0].text, "東部地方の連隊が移動しました");
    EXPECT_EQ(EventMng::Get().messages[0].day, 30u);
    EXPECT_EQ(EventMng::Get().messages[1].text, "魔王国東部の連隊が移動しました");
    for (int id : ids) EXPECT_EQ(EventMng::Get().Find(id), nullptr);
}

// A move order is saved with its price, the regiment's id and the
// direction; a regiment disbanded meanwhile is written as 0 and read back as
// none. A stance order names its area 1 east, 2 west, 3 south.
TEST_F(FrontUpkeepTest, OrderRecords) {
    Regiment& regiment = AddRegiment(WestArea(), kClassInfantry);
    AddRegiment(WestArea(), kClassInfantry);
    Regiment& demon = DemonRegiment(SouthArea(), kRegimentRear);
    struct Case {
        Regiment* regiment;
        bool disband;
        int toRear;
        int savedId;
    };
    const Case cases[] = {{&regiment, false, 1, regiment.id}, {&demon, false, 0, demon.id}, {&regiment, true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedId);
        if (c.disband) {
            WestArea().disbanded.push_back(std::move(WestArea().regiments.front()));
            WestArea().regiments.erase(WestArea().regiments.begin());
        }
        ReplaceRegiment order;
        order.setRegiment(c.regiment);
        order.setToRear(c.toRear);
        {
            BinaryWriter out("order.bin");
            order.write(out);
            ASSERT_TRUE(out.Close());
        }
        BinaryReader raw("order.bin");
        EXPECT_EQ(raw.ReadInt(), 8);
        for (int field = 0; field < 4; ++field) raw.ReadInt();
        EXPECT_EQ(raw.ReadInt(), 5);
        EXPECT_EQ(raw.ReadInt(), c.savedId);
        EXPECT_EQ(raw.ReadInt(), c.toRear);

        BinaryReader in("order.bin");
        std::unique_ptr<Event> back = MakeEvent(in.ReadInt());
        back->read(in);
        auto& move = dynamic_cast<ReplaceRegiment&>(*back);
        EXPECT_EQ(move.regiment, c.disband ? nullptr : c.regiment);
        EXPECT_EQ(move.toRear, c.toRear);
        EXPECT_EQ(move.cost(), 5);
        EXPECT_EQ(move.period, 29);
        EXPECT_EQ(move.group, 3);
    }

    const std::pair<RegionOrgan*, int> areas[] = {{&EastArea(), 1}, {&WestArea(), 2}, {&SouthArea(), 3}};
    for (auto [area, index] : areas) {
        for (int typeId : {AdvancingTactics::kTypeId, DefendingTactics::kTypeId}) {
            SCOPED_TRACE(testing::Message() << "type " << typeId << " index " << index);
            std::unique_ptr<Event> order = MakeEvent(typeId);
            order->setArea(area);
            {
                BinaryWriter out("stance.bin");
                order->write(out);
                ASSERT_TRUE(out.Close());
            }
            BinaryReader in("stance.bin");
            std::unique_ptr<Event> back = MakeEvent(in.ReadInt());
            back->read(in);
            EXPECT_EQ(back->cost(), 20);
            const bool advance = typeId == AdvancingTactics::kTypeId;
            area->stance = advance ? kStanceDefence : kStanceAttack;
            area->stancePending = true;
            back->fire();
            EXPECT_EQ(area->stance, advance ? kStanceAttack : kStanceDefence);
            EXPECT_FALSE(area->stancePending);
        }
    }
}

// Where a Demon regiment belongs: rule 1 holds the line, the strength value
// against the threshold decides, a deep push by the kingdom calls up all
// but the rule-10 guards, and a worn regiment goes or stays back.
TEST_F(FrontUpkeepTest, DemonDeployment) {
    struct Case {
        int rule, threshold, strength;
        double territoryPercent;
        int loss, rear;
        int toRear;
    };
    const Case cases[] = {
        {1, 985, 1000, 50, 0, kRegimentFront, 0},
        {1, 985, 1000, 50, 5001, kRegimentFront, 1},
        {0, 985, 1000, 50, 0, kRegimentRear, 1},    // t = 1: 50 is not above 51
        {0, 985, 980, 50, 0, kRegimentRear, 0},
        {0, 860, 1000, 65, 0, kRegimentRear, 0},    // t = 14: 65 > 64
        {0, 860, 1000, 64, 0, kRegimentRear, 1},
        {10, 700, 1000, 90, 0, kRegimentRear, 1},   // the guards ignore the push
        {0, 985, 900, 50, 1001, kRegimentRear, 1},  // worn: stays back
        {0, 985, 900, 50, 1000, kRegimentRear, 0},
        {0, 985, 900, 50, 1001, kRegimentFront, 0},
        {0, 985, 900, 50, 5001, kRegimentFront, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << " " << c.threshold << " " << c.strength << " "
                                        << c.territoryPercent << " " << c.loss << " " << c.rear);
        Regiment r;
        r.deploymentRule = c.rule;
        r.deploymentThreshold = c.threshold;
        r.loss = c.loss;
        r.rear = c.rear;
        EastArea().territoryPercent = c.territoryPercent;
        EXPECT_EQ(frontupkeep::DemonDeployment(r, EastArea(), c.strength), c.toRear);
    }
}

// A Demon regiment that belongs elsewhere gets a move order (30 days,
// price 5) and is marked so that no second order follows.
TEST_F(FrontUpkeepTest, DemonRegimentsAreOrderedToMove) {
    RegionOrgan& east = EastArea();
    Regiment& up = DemonRegiment(east, kRegimentRear);
    up.deploymentThreshold = 1500;  // above the strength: wanted at the front
    Regiment& underway = DemonRegiment(east, kRegimentRear);
    underway.deploymentThreshold = 1500;
    underway.advanceScheduled = true;
    Regiment& stays = DemonRegiment(east);
    stays.deploymentRule = 1;

    Seed(SeedFor({{29, 0}, {29, 1}, {29, 1}}));
    AdvancingMonsterRegiment().fire();
    const std::vector<Event*> orders = Incoming(ReplaceRegiment::kTypeId);
    ASSERT_EQ(orders.size(), 1u);
    auto* move = static_cast<ReplaceRegiment*>(orders[0]);
    EXPECT_EQ(move->regiment, &up);
    EXPECT_EQ(move->toRear, kRegimentFront);
    EXPECT_EQ(move->cost(), 5);
    EXPECT_EQ(move->period, 29);
    EXPECT_EQ(move->group, 3);
    EXPECT_TRUE(up.advanceScheduled);
    EXPECT_EQ(up.rear, kRegimentRear);
}

// Command comes back by u = (judgement + the front commander's command) × 5
// times the officers' quality: five times that at the front, thirty times
// in the rear, never past 10000.
TEST_F(FrontUpkeepTest, CommandRecovery) {
    RegionOrgan& east = EastArea();
    Character& front = General(east, kPostFrontCommander, 6);
    Character& areaCommander = General(east, kPostAreaCommander, 8);
    Character& governor = Add(std::make_unique<Politician>(), kRegionEast);
    east.governor = &governor;
    const int u = std::max(CharacterMng::Get().ThreePartyJudgement(&areaCommander, &front, &governor) + 6, 1) * 5;
    Regiment& atFront = PlainRegiment(east, kClassInfantry);
    Regiment& inRear = PlainRegiment(east, kClassInfantry, kRegimentRear);
    Regiment& led = PlainRegiment(east, kClassInfantry);
    Officer(kRankColonel, &led, kRegionEast, 7);
    Regiment& nearlyFull = PlainRegiment(east, kClassInfantry, kRegimentRear);
    nearlyFull.commandControl = 9990;
    Regiment& overFull = PlainRegiment(east, kClassInfantry, kRegimentRear);
    overFull.commandControl = 10001;
    Leader(kLeaderDragons, 4);
    Regiment& demonFront = DemonRegiment(east);
    Regiment& demonRear = DemonRegiment(east, kRegimentRear);
    demonFront.commandControl = demonRear.commandControl = 5000;

    Seed(SeedFor({{4, 0}, {4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}}));
    RestCommandEvent().fire();
    EXPECT_EQ(atFront.commandControl, 5000 + u * 5);
    EXPECT_EQ(inRear.commandControl, 5000 + u * 30);
    EXPECT_EQ(led.commandControl, 5000 + static_cast<int>(std::trunc(7.0 / 5.0 * u)) * 5);
    EXPECT_EQ(nearlyFull.commandControl, 10000);
    EXPECT_EQ(overFull.commandControl, 10001);
    EXPECT_EQ(demonFront.commandControl, 5000);

    Seed(SeedFor({{4, 1}, {4, 1}, {4, 1}, {4, 0}, {4, 1}, {4, 1}}));
    RestCommandEvent().fire();
    EXPECT_EQ(atFront.commandControl, 5000 + u * 5);
    EXPECT_EQ(demonFront.commandControl, 5000 + 4 * 5 * 5);
    EXPECT_EQ(demonRear.commandControl, 5000 + 4 * 5 * 30);
}

// Losses come back by r = (development / 24 + the capital's / 24) / the
// peace ratio, a third of it at the front. Every ten points recovered give
// a chance of 6 in 100 that the area's development falls and 2 in 100 for
// the capital's. Demon regiments recover by the stamina of their commander
// and leader, slower the weaker their front's strength value.
TEST_F(FrontUpkeepTest, LossRecovery) {
    RegionOrgan& east = EastArea();
    east.ideologyShares = {0, 0, 0, 0};
    CentralOrgan::Get().ideologyShares = {0, 0, 0, 0};  // peace ratio 50 / 50
    east.development = 240;
    CentralOrgan::Get().development = 360;               // r = 10 + 15
    Regiment& rear = PlainRegiment(east, kClassInfantry, kRegimentRear);
    Regiment& front = PlainRegiment(east, kClassInfantry);
    rear.loss = front.loss = 1000;

    DevilKingdomState& devil = DevilKingdomState::Get();
    devil.strength = {2000, 1000, 5, 1000};
    Leader(kLeaderDragons);
    Leader(kLeaderDead);
    Regiment& eastRear = DemonRegiment(east, kRegimentRear);
    Regiment& eastFront = DemonRegiment(east);
    Regiment& westRear = DemonRegiment(WestArea(), kRegimentRear);
    Regiment& nearlyWhole = DemonRegiment(WestArea(), kRegimentRear);
    eastRear.loss = eastFront.loss = westRear.loss = 1000;
    nearlyWhole.loss = 10;

    // rear: 25 points, two rolls for the area, two for the capital, then
    // the ideology shift; front: 8 points, no roll, the shift
    Seed(SeedWhere([](platform::Random& p) {
        return p.Draw(99) < 6 && p.Draw(99) >= 6 && p.Draw(99) < 2 && p.Draw(99) >= 2 && p.Draw(399) != 0 &&
               p.Draw(1249) != 0;
    }));
    RestLossEvent().fire();
    EXPECT_EQ(rear.loss, 975);
    EXPECT_EQ(front.loss, 992);
    EXPECT_EQ(east.development, 239);
    EXPECT_EQ(CentralOrgan::Get().development, 359);

    // (5 + 5) × 10 / (1.5 × 1.0) = 66, a third at the front; the weakest
    // west front (strength 5) divides by 1.5 × 0.5025
    EXPECT_EQ(eastRear.loss, 1000 - 66);
    EXPECT_EQ(eastFront.loss, 1000 - 22);
    EXPECT_EQ(westRear.loss, 1000 - 132);
    EXPECT_EQ(nearlyWhole.loss, 0);
}

TEST_F(FrontUpkeepTest, DemonHostility) {
    struct Case {
        bool disruption, unification;
        int difficulty;
        double h;
    };
    const Case cases[] = {
        {false, false, 0, 2.0}, {true, false, 1, -3.0}, {false, true, 0, 4.0}, {true, true, 0, 0.0},
        {false, false, 4, 9.0}, {false, true, 3, -3.0}, {false, false, 2, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disruption << c.unification << c.difficulty);
        FairyKingdomState::Get().flags[2] = c.disruption;
        FairyKingdomState::Get().flags[3] = c.unification;
        GameSetting::Get().difficulty = c.difficulty;
        EXPECT_DOUBLE_EQ(frontupkeep::BaseHostility(), c.h);
    }

    // (40 + 20) / 2 / 20 + h 2 − (60 + 40) / 2 / 100 + the waiting reserve
    // 1 × 0.5 × 0.5, and (50 − 30) / 10 for the ground the kingdom lost
    RegionOrgan& east = EastArea();
    east.ideologyShares = {40, 0, 60, 0};
    CentralOrgan::Get().ideologyShares = {20, 0, 40, 0};
    east.territoryPercent = 30.0;
    DemonRegiment(east, kRegimentRear).loss = 5000;
    DemonRegiment(east);
    EXPECT_DOUBLE_EQ(frontupkeep::ResistancePressure(east, 2.0), 2.0 + 1.5 + 2.0 - 0.5 + 0.25);
}

TEST_F(FrontUpkeepTest, AStrengthValueNeverFallsBelowFive) {
    DevilKingdomState& devil = DevilKingdomState::Get();
    devil.strength = {2000, 5, 5, 6};
    // An empty area's shares (99999 each) and a lost war: every draw
    // lowers the value.
    for (RegionOrgan* area : Areas()) {
        area->territoryPercent = 0.0;
        area->ideologyShares = {99999, 99999, 0, 0};
    }
    for (int day = 0; day < 400; ++day) ChangeResistance().fire();
    EXPECT_EQ(devil.strength, (std::array<int, 4>{2000, 5, 5, 5}));
}

// Before day 180 the Demon fronts hold their stances whatever happens, and
// draw nothing; afterwards a front attacks when the kingdom won fewer than
// three of the last ten weighings and defends when it won more than four.
TEST_F(FrontUpkeepTest, DemonStances) {
    std::fill(EastArea().battleRecord.begin(), EastArea().battleRecord.end(), 1);
    WorldState::Get().day = 179;
    Seed(9);
    for (int day = 0; day < 300; ++day) ChangeMonsterStance().fire();
    EXPECT_EQ(DevilKingdomState::Get().frontStance[0], kStanceDefence);
    EXPECT_TRUE(SameDraws(platform::Random(9)));

    struct Case {
        int stance, wins, after;
    };
    const Case cases[] = {{kStanceDefence, 2, kStanceAttack}, {kStanceDefence, 3, kStanceDefence},
                          {kStanceAttack, 5, kStanceDefence}, {kStanceAttack, 4, kStanceAttack}};
    WorldState::Get().day = 180;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stance << " " << c.wins);
        auto& record = EastArea().battleRecord;
        std::fill(record.begin(), record.end(), 2);
        std::fill(record.begin(), record.begin() + c.wins, 0);
        DevilKingdomState::Get().frontStance[0] = c.stance;
        Seed(SeedFor({{29, 0}, {29, 1}, {29, 1}}));
        ChangeMonsterStance().fire();
        EXPECT_EQ(DevilKingdomState::Get().frontStance[0], c.after);
    }
}

// The player's exchange: the officer changes places with one of the same
// rank from another regiment of his area; a transfer ban on the other is
// lifted; colonels take their command with them.
TEST_F(FrontUpkeepTest, ThePlayersOfficerExchange) {
    RegionOrgan& east = EastArea();
    Regiment& r1 = PlainRegiment(east, kClassInfantry);
    Character& c1 = Officer(kRankColonel, &r1);
    Character& x = Officer(kRankCaptain, &r1);

    ForceReplaceOfficer alone;
    alone.setCharacter(&x);
    alone.fire();
    EXPECT_EQ(x.RegimentId(), r1.id);

    Regiment& r2 = PlainRegiment(east, kClassInfantry);
    Character& c2 = Officer(kRankColonel, &r2);
    Character& major = Officer(kRankMajor, &r2);
    ForceReplaceOfficer noMatch;
    noMatch.setCharacter(&x);
    noMatch.fire();
    EXPECT_EQ(x.RegimentId(), r1.id);
    EXPECT_EQ(major.RegimentId(), r2.id);

    Character& s = Officer(kRankCaptain, &r2);
    s.role->SetTransferAllowed(false);
    ForceReplaceOfficer order;
    order.setCharacter(&x);
    order.fire();
    EXPECT_EQ(x.RegimentId(), r2.id);
    EXPECT_EQ(s.RegimentId(), r1.id);
    EXPECT_TRUE(Holds(r2, x) && !Holds(r1, x));
    EXPECT_TRUE(Holds(r1, s) && !Holds(r2, s));
    EXPECT_TRUE(s.role->TransferAllowed());
    ASSERT_EQ(EventMng::Get().messages.size(), 1u);
    EXPECT_EQ(EventMng::Get().messages[0].text, "士官の移動禁止を解除しました");
    EXPECT_EQ(EventMng::Get().removals.back(), order.id);

    ForceReplaceOfficer colonels;
    colonels.setCharacter(&c1);
    colonels.fire();
    EXPECT_EQ(r1.commander, &c2);
    EXPECT_EQ(r2.commander, &c1);
    EXPECT_EQ(EventMng::Get().messages.size(), 1u);
}

// The area commander's exchange between two regiments of one officer each:
// whichever is drawn first, the two change places when they are of one
// rank, both free to move, the receiving regiment not underway, and the
// one drawn first either misplaced or let go.
TEST_F(FrontUpkeepTest, TheAreaCommandersOfficerExchange) {
    struct Case {
        bool bFree;
        int bRank;
        bool underway;
        bool aptitude;
        bool exchanged;
    };
    const Case cases[] = {
        {true, kRankCaptain, false, false, true},
        {false, kRankCaptain, false, false, false},
        {true, kRankMajor, false, false, false},
        {true, kRankCaptain, true, false, false},
        {true, kRankCaptain, false, true, false},  // fitting officers are not let go by a judge of 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bFree << c.bRank << c.underway << c.aptitude);
        StartFreshGame();
        RegionOrgan& east = EastArea();
        General(east, kPostAreaCommander, 100);
        Regiment& r1 = PlainRegiment(east, kClassInfantry);
        Regiment& r2 = PlainRegiment(east, kClassInfantry);
        Character& a = Officer(kRankCaptain, &r1);
        Character& b = Officer(c.bRank, &r2);
        b.role->SetTransferAllowed(c.bFree);
        r1.advanceScheduled = r2.advanceScheduled = c.underway;
        if (c.aptitude) {
            a.SetTrait(kTraitInfantry);
            b.SetTrait(kTraitInfantry);
        }
        ReplaceOfficer().fire();
        EXPECT_EQ(a.RegimentId(), c.exchanged ? r2.id : r1.id);
        EXPECT_EQ(b.RegimentId(), c.exchanged ? r1.id : r2.id);
        EXPECT_EQ(Holds(r1, b), c.exchanged);
        EXPECT_EQ(Holds(r2, a), c.exchanged);
    }

    // One regiment, or no area commander: nothing is drawn.
    StartFreshGame();
    PlainRegiment(EastArea(), kClassInfantry);
    PlainRegiment(WestArea(), kClassInfantry);
    PlainRegiment(WestArea(), kClassInfantry);
    Seed(4);
    ReplaceOfficer().fire();
    EXPECT_TRUE(SameDraws(platform::Random(4)));
}
