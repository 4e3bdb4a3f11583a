// The war at the fronts: the daily weighing, the battle check, battles with
// their deferred damage, and the casualty check.
#include "sim/WarfareEvents.h"

#include <cmath>
#include <sstream>

#include "sim/Battle.h"
#include "sim/CharacterEvent.h"
#include "events/FrontFixture.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/LifeCycleEvents.h"
#include "world/CharacterMng.h"

using namespace front_test;

namespace {

class WarfareTest : public FrontTest {
protected:
    // Replaces the infantry row of level 1 (row 0): the kingdom regiments of
    // a test fight with these values.
    void InfantryRow(int melee, int shooting, int magic, int defence) {
        std::istringstream table(realm_test::SpecTable());
        std::string text, line;
        for (int row = -1; std::getline(table, line); ++row) {
            if (row == 0)
                line = "0,NONE,1," + std::to_string(melee) + "," + std::to_string(shooting) + "," +
                       std::to_string(magic) + ",10," + std::to_string(defence) + ",1.00,0.00,0,0\r";
            text += line + "\n";
        }
        Write("data/list/regimentspec.csv", text);
        ASSERT_TRUE(RegimentSpecTable::Get().Load());
    }

    // The leader of the front facing the east.
    static Character& DragonKing(int command = 5) {
        Character& leader = Add(std::make_unique<Monster>(kPostDragonKing), 0, &WorldState::Get().demons);
        leader.command = leader.stamina = command;
        DevilKingdomState::Get().leaders[kLeaderDragons] = &leader;
        return leader;
    }

    // A fresh realm for one case of a table, the intelligence unpaid.
    static void Fresh() {
        StartFreshGame();
        FinanceState::Get().shares[6] = 0;
        Raised::All().clear();
    }

    static void Attacks(Regiment& r, int melee, int shooting, int magic) {
        r.melee = melee;
        r.shooting = shooting;
        r.magic = magic;
        r.mobility = 10;
        r.defenceRate = 0;
        r.exposure = 1.0;
    }

    static bool InDeparted(const Character& c) {
        for (const auto& p : WorldState::Get().departed)
            if (p.get() == &c) return true;
        return false;
    }
};

}  // namespace

TEST_F(WarfareTest, BattleSizeByStancesAndCommand) {
    Character& ten = Officer(kRankGeneral, nullptr, kRegionEast, 10);
    Character& five = Officer(kRankGeneral, nullptr, kRegionEast, 5);
    Character& three = Officer(kRankGeneral, nullptr, kRegionEast, 3);
    constexpr int kNone = -1;
    struct Case {
        int g, h, r;
        const Character* front;
        const Character* leader;
        int scale;
    };
    const Case cases[] = {
        {0, 0, 2, &ten, &ten, kBattleLarge},    {0, 0, 3, &ten, &ten, kBattleMedium},
        {0, 0, 12, &ten, &ten, kBattleMedium},  {0, 0, 13, &ten, &ten, kBattleSmall},
        {0, 0, 62, &ten, &ten, kBattleSmall},   {0, 0, 63, &ten, &ten, kNone},
        {1, 1, 1, &ten, &ten, kBattleMedium},   {1, 1, 2, &ten, &ten, kBattleSmall},
        {1, 1, 16, &ten, &ten, kBattleSmall},   {1, 1, 17, &ten, &ten, kNone},
        {0, 1, 2, &ten, &ten, kBattleMedium},   {0, 1, 9, &ten, &ten, kBattleSmall},
        {0, 1, 34, &ten, &ten, kBattleSmall},   {0, 1, 35, &ten, &ten, kNone},
        {1, 0, 5, &ten, &ten, kBattleMedium},   // 5 / 2 is cut to 2 before it is doubled
        {1, 0, 17, &five, &three, kBattleSmall},  // 17 × 0.6 = 10.2
        {0, 1, 20, nullptr, &ten, kBattleMedium},  // no front commander: command 1
        {2, 0, 0, &ten, &ten, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "g " << c.g << " h " << c.h << " r " << c.r);
        EXPECT_EQ(warfare::BattleScaleFor(c.g, c.h, c.r, c.front, c.leader), c.scale);
    }
}

// Defence and barrier cut a hit by a drawn percentage; doubling skips that
// cut on the target and doubles the hit of the source.
TEST_F(WarfareTest, TakingDamage) {
    struct Case {
        int defence, barrier;
        bool targetDoubling, sourceDoubling;
        int amount, drawn, command, loss;
        int dealt;
    };
    const Case cases[] = {
        {0, 0, false, false, 1000, 0, 5000, 0, 1000},
        {50, 0, false, false, 1000, 20, 5000, 0, 800},
        {0, 2, false, false, 1000, 10, 5000, 0, 900},    // 10 per barrier level
        {150, 0, false, false, 1000, 120, 5000, 0, 0},   // more than all is nothing
        {100, 0, true, false, 1000, 100, 5000, 0, 1000},
        {50, 0, false, true, 333, 50, 5000, 0, 332},     // trunc(166.5) × 2
        {0, 0, false, false, -50, 0, 5000, 0, 0},
        {0, 0, false, false, 1000, 0, 300, 9950, 1000},  // command stops at 0, loss at 10000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "defence " << c.defence << " amount " << c.amount);
        Regiment target, source;
        target.defenceRate = c.defence;
        target.barrierLevel = c.barrier;
        target.doubling = c.targetDoubling;
        target.currentCommand = c.command;
        target.loss = c.loss;
        source.doubling = c.sourceDoubling;
        source.totalResult = source.lastResult = 7;
        int counter = 5;
        const int cover = c.defence + 10 * c.barrier;
        Seed(SeedFor({{cover, c.drawn}}));
        TakeDamage(target, c.amount, counter, source);
        EXPECT_EQ(counter, 5 + c.dealt);
        EXPECT_EQ(target.currentCommand, std::max(c.command - c.dealt, 0));
        EXPECT_EQ(target.loss, std::min(c.loss + c.dealt / 10, 10000));
        EXPECT_EQ(source.totalResult, 7 + c.dealt / 10);
        EXPECT_EQ(source.lastResult, 7 + c.dealt / 10);
    }
}

// A side with nobody at the front loses by walkover: the territory moves,
// medium and large battles are logged, and nobody is trained or hit.
TEST_F(WarfareTest, Walkovers) {
    struct Case {
        int scale;
        bool kingdomFront, demonFront;
        int doctrine;
        int territory;
        const char* message;
    };
    const Case cases[] = {
        {kBattleSmall, false, true, 0, 4980, nullptr},
        {kBattleSmall, true, false, 0, 5020, nullptr},
        {kBattleSmall, true, false, 12, 5040, nullptr},
        {kBattleMedium, false, true, 0, 4900, "東部地方の中規模戦で敗北しました"},
        {kBattleMedium, true, false, 0, 5100, "東部地方の中規模戦で勝利しました"},
        {kBattleLarge, false, true, 0, 4500, "東部地方の大規模戦で敗北しました"},
        {kBattleLarge, true, false, 12, 6000, "東部地方の大規模戦で勝利しました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " kingdom " << c.kingdomFront);
        Fresh();
        RegionOrgan& east = EastArea();
        east.doctrine = c.doctrine;
        Character& front = General(east, kPostFrontCommander);
        Regiment& k = AddRegiment(east, kClassInfantry, c.kingdomFront ? kRegimentFront : kRegimentRear);
        Character& captain = Officer(kRankCaptain, &k);
        DemonRegiment(east, c.demonFront ? kRegimentFront : kRegimentRear);

        const std::uint64_t seed = 7;
        Seed(seed);
        EXPECT_TRUE(BattleMng::Of(c.scale).Fight(east, nullptr));
        EXPECT_EQ(east.territory, c.territory);
        const auto& messages = EventMng::Get().messages;
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(front.knowledge[3], 0);
        EXPECT_EQ(k.battles, 0);
        EXPECT_TRUE(Incoming(CharacterWoundEvent::kTypeId).empty());
        EXPECT_EQ(captain.knowledge[3], 0);
        EXPECT_FALSE(captain.HasTrait(kTraitDead));
        EXPECT_TRUE(SameDraws(platform::Random(seed)));
    }

    Fresh();
    EastArea().territory = 10;
    DemonRegiment(EastArea());
    BattleMng::Of(kBattleSmall).Fight(EastArea(), nullptr);
    EXPECT_EQ(EastArea().territory, 0);
}

TEST_F(WarfareTest, NobodyAtEitherFrontMeansNoBattle) {
    AddRegiment(EastArea(), kClassInfantry, kRegimentRear);
    DemonRegiment(EastArea(), kRegimentRear);
    Seed(3);
    EXPECT_FALSE(BattleMng::Of(kBattleLarge).Fight(EastArea(), nullptr));
    EXPECT_EQ(EastArea().territory, 5000);
    EXPECT_TRUE(EventMng::Get().messages.empty());
    EXPECT_TRUE(SameDraws(platform::Random(3)));
}

// One kingdom regiment that only shoots against one Demon regiment that
// only shoots, neither with defence: every draw is known in advance, so the
// whole small battle can be followed hit by hit.
TEST_F(WarfareTest, ASmallBattleHitByHit) {
    InfantryRow(0, 1000, 0, 0);
    RegionOrgan& east = EastArea();
    Character& front = General(east, kPostFrontCommander);
    Regiment& k = AddRegiment(east, kClassInfantry);
    k.commandControl = 10000;
    Character& colonel = Officer(kRankColonel, &k);
    Character* majors[2] = {&Officer(kRankMajor, &k), &Officer(kRankMajor, &k)};
    Character* captains[2] = {&Officer(kRankCaptain, &k), &Officer(kRankCaptain, &k)};
    Regiment& d = DemonRegiment(east);
    Attacks(d, 0, 500, 0);
    Character& leader = DragonKing();

    const std::uint64_t seed = 11;
    platform::Random probe(seed);
    const int fieldPick = probe.Draw(1);
    const int captainPick = probe.Draw(1);
    int kCommand = 10000, kLoss = 0, dCommand = 10000, dLoss = 0;
    int kDealt = 0, dDealt = 0, kResult = 0, dResult = 0;
    auto base = [](int loss, int command, int attack) {
        return static_cast<int>(std::trunc((10000 - loss) / 10000.0 * (command / 10000.0 * attack) * 100 / 100.0));
    };
    for (int turn = 0; turn < 3; ++turn) {
        const int byKingdom = probe.Draw(base(kLoss, kCommand, 1000));
        const int byDemon = probe.Draw(base(dLoss, dCommand, 500));
        dCommand = std::max(dCommand - byKingdom, 0);
        dLoss += byKingdom / 10;
        kDealt += byKingdom;
        kResult += byKingdom / 10;
        kCommand = std::max(kCommand - byDemon, 0);
        kLoss += byDemon / 10;
        dDealt += byDemon;
        dResult += byDemon / 10;
    }
    for (int check = 0; check < 4; ++check) probe.Draw(99);

    Seed(seed);
    ASSERT_TRUE(BattleMng::Of(kBattleSmall).Fight(east, &leader));

    const BattleMng& battle = BattleMng::Of(kBattleSmall);
    EXPECT_EQ(battle.kingdomDamage, kDealt);
    EXPECT_EQ(battle.demonDamage, dDealt);
    EXPECT_EQ(k.engagedOfficers, (std::vector<Character*>{majors[fieldPick], captains[captainPick]}));
    EXPECT_EQ(k.commander, &colonel);
    EXPECT_EQ(k.currentCommand, kCommand);
    EXPECT_EQ(k.commandControl, 10000 - (10000 - kCommand) / 2);
    EXPECT_EQ(d.commandControl, 10000 - (10000 - dCommand) / 2);
    EXPECT_EQ(k.loss, kLoss);
    EXPECT_EQ(d.loss, dLoss);
    EXPECT_EQ(k.totalResult, kResult);
    EXPECT_EQ(d.lastResult, dResult);
    EXPECT_EQ(k.lastAverage, kResult / 3);
    EXPECT_EQ(k.battles, 3);
    EXPECT_EQ(d.battles, 3);
    EXPECT_EQ(east.territory, kDealt > dDealt ? 5010 : kDealt < dDealt ? 4990 : 5000);
    EXPECT_TRUE(EventMng::Get().messages.empty());
    EXPECT_EQ(front.knowledge[3], 1);
    EXPECT_EQ(colonel.knowledge[3], 1);
    EXPECT_EQ(majors[fieldPick]->knowledge[3], 1);
    EXPECT_EQ(majors[1 - fieldPick]->knowledge[3], 0);
    EXPECT_EQ(captains[captainPick]->knowledge[3], 1);
    EXPECT_TRUE(SameDraws(probe));
}

// After the fight, captains are checked first, then the field officers,
// the regiment's commander, and last the front commander. Everybody here
// is hardy enough that a hit can only wound, so the order of the wounds
// shows the order of the checks.
TEST_F(WarfareTest, CasualtiesAreCheckedCaptainsFirstFrontCommanderLast) {
    InfantryRow(0, 0, 0, 0);
    RegionOrgan& east = EastArea();
    Character& front = General(east, kPostFrontCommander);
    Regiment& k = AddRegiment(east, kClassInfantry);
    k.loss = 10000;  // risk 100 for everybody
    Character& colonel = Officer(kRankColonel, &k);
    Character& major = Officer(kRankMajor, &k);
    Character& captain = Officer(kRankCaptain, &k);
    // d = 91 for each: stamina + 25 + 3, 2, 1, 0 for the ranks
    front.stamina = 63;
    colonel.stamina = 64;
    major.stamina = 65;
    captain.stamina = 66;
    Attacks(DemonRegiment(east), 0, 0, 0);

    const std::vector<Character*> order = {&captain, &major, &colonel, &front};
    const std::vector<std::vector<bool>> patterns = {{true, false, true, false}, {false, true, false, true}};
    for (const std::vector<bool>& hits : patterns) {
        EventMng::Get().incoming.clear();
        const std::uint64_t seed = SeedWhere([&](platform::Random& probe) {
            for (bool hit : hits)
                if ((probe.Draw(99) < 9) != hit) return false;
            return true;
        });
        Seed(seed);
        ASSERT_TRUE(BattleMng::Of(kBattleLarge).Fight(east, nullptr));
        std::vector<Character*> wounded, expected;
        for (Event* e : Incoming(CharacterWoundEvent::kTypeId))
            wounded.push_back(static_cast<CharacterEvent*>(e)->character);
        for (size_t i = 0; i < order.size(); ++i)
            if (hits[i]) expected.push_back(order[i]);
        EXPECT_EQ(wounded, expected);
        for (Character* c : order) EXPECT_FALSE(c->HasTrait(kTraitDead));
    }
}

// Who falls: d = effective stamina + 25, +3 for a general, +2 a colonel, +1
// a field officer, +5 頑健, −3 無謀 or else +3 臆病. A hit by less than 10
// wounds, unless the officer is already gravely wounded; a deeper one kills.
TEST_F(WarfareTest, TheCasualtyCheck) {
    enum Fate { kUnharmed, kWounded, kDead };
    struct Case {
        int rank;
        int stamina;
        int trait;  // -1 none
        int d;
        int margin;
        bool known;
        Fate fate;
        const char* report;
    };
    const Case cases[] = {
        {kRankCaptain, 4, -1, 29, 0, true, kUnharmed, nullptr},
        {kRankCaptain, 4, -1, 29, 1, true, kWounded, nullptr},
        {kRankGeneral, 4, kTraitRobust, 37, 1, true, kWounded, nullptr},
        {kRankColonel, 2, kTraitReckless, 26, 9, true, kWounded, nullptr},
        {kRankMajor, 4, kTraitTimid, 33, 10, true, kDead, "第1歩兵連隊の少佐が戦死しました。"},
        {kRankCaptain, 4, kTraitGraveWound, 28, 1, false, kDead, nullptr},
        {kRankGeneral, 6, -1, 34, 30, true, kDead, "東部地方の前線司令官が戦死しました。"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        Fresh();
        Regiment& regiment = AddRegiment(EastArea(), kClassInfantry);
        Character& x = c.rank == kRankGeneral ? General(EastArea(), kPostFrontCommander)
                                              : Officer(c.rank, &regiment);
        x.stamina = c.stamina;
        if (c.trait >= 0) x.SetTrait(c.trait);
        if (c.known) x.knowledge[0] = 100;

        const std::uint64_t seed = 100 + static_cast<std::uint64_t>(i++);
        const int drawn = platform::Random(seed).Draw(99);
        Seed(seed);
        CasualtyCheck(x, drawn + c.d + c.margin);

        const std::vector<Event*> wounds = Incoming(CharacterWoundEvent::kTypeId);
        EXPECT_EQ(wounds.size(), c.fate == kWounded ? 1u : 0u);
        if (!wounds.empty()) {
            EXPECT_EQ(static_cast<CharacterEvent*>(wounds[0])->character, &x);
        }
        EXPECT_EQ(x.HasTrait(kTraitDead), c.fate == kDead);
        EXPECT_EQ(InDeparted(x), c.fate == kDead);
        if (c.report) {
            ASSERT_EQ(Raised::All().size(), 1u);
            EXPECT_EQ(Raised::All()[0].body, c.report);
            EXPECT_EQ(Raised::All()[0].widthType, 1);
            EXPECT_EQ(Raised::All()[0].portraits, std::vector<Character*>{&x});
            ASSERT_FALSE(EventMng::Get().messages.empty());
            EXPECT_EQ(EventMng::Get().messages[0].text, "士官が戦死しました");
        } else {
            EXPECT_TRUE(Raised::All().empty());
        }
    }
    // The fallen front commander's post is filled again.
    EXPECT_NE(EastArea().frontCommander, nullptr);
}

// A regiment without officers under an absent front commander, against a
// Demon regiment without commander or leader, still fights; without a
// colonel it has no commander.
TEST_F(WarfareTest, AFightWithoutLeaders) {
    Regiment& k = AddRegiment(EastArea(), kClassInfantry);
    Character& stale = Officer(kRankCaptain, nullptr);
    k.commander = &stale;
    Regiment& d = DemonRegiment(EastArea());
    d.commander = nullptr;
    ASSERT_TRUE(BattleMng::Of(kBattleMedium).Fight(EastArea(), nullptr));
    EXPECT_EQ(k.commander, nullptr);
    EXPECT_EQ(k.battles, 15);
    EXPECT_LT(k.currentCommand, 5000);
}

// The strength of each side in the daily weighing.
TEST_F(WarfareTest, StrengthsInTheWeighing) {
    RegionOrgan& east = EastArea();
    east.terrain = kTerrainMountain;  // mobility counts a third, cut to a whole number
    east.strategicAdvantage = 50;
    FairyKingdomState::Get().flags[0] = true;  // 戦闘支援
    FairyKingdomState::Get().flags[1] = true;  // 戦闘妨害
    Regiment& k = AddRegiment(east, kClassInfantry);
    k.commandControl = 5000;
    k.loss = 2000;
    k.magic = 99999;  // stale values: the weighing reapplies the row first
    AddRegiment(east, kClassInfantry, kRegimentRear);
    DemonRegiment(east);
    DemonRegiment(east, kRegimentRear);

    // (100 / 50) × magic 3000 × (10 / 3) × 0.5 × 0.8 × 7500 / 7500 × 2
    EXPECT_DOUBLE_EQ(warfare::KingdomStrength(east, 100), 2.0 * 3000 * 3 * 0.5 * 0.8 * 2);
    // (50 / 100) × magic 3028 × (38 / 3) × 1 × 1 × 7500 / 7500 × 2 × command 5 / 5
    EXPECT_DOUBLE_EQ(warfare::DemonStrength(east, 100), 0.5 * 3028 * 12 * 2);
    east.territory = 2500;
    EXPECT_DOUBLE_EQ(warfare::KingdomStrength(east, 100), 2.0 * 3000 * 3 * 0.5 * 0.8 * 1.5 * 2);
    EXPECT_DOUBLE_EQ(warfare::DemonStrength(east, 100), 0.5 * 3028 * 12 * 0.75 * 2);

    Character& front = General(east, kPostFrontCommander, 7);
    front.SetTrait(kTraitBattleCommand);
    EXPECT_DOUBLE_EQ(warfare::Leadership(east), 2.0);
    Character& areaCommander = General(east, kPostAreaCommander, 2);
    Character& governor = Add(std::make_unique<::Politician>(), kRegionEast);
    east.governor = &governor;
    const int judgement = CharacterMng::Get().ThreePartyJudgement(&areaCommander, &front, &governor);
    EXPECT_DOUBLE_EQ(warfare::Leadership(east), std::max(10 + judgement, 1) / 5.0);
}

// A side with nothing at the front loses without a draw and nobody's
// advantage moves; either way the advantages are held in their bounds and
// the result is recorded.
TEST_F(WarfareTest, WeighingsDecidedWithoutADraw) {
    struct Case {
        bool kingdomFront, demonFront;
        int doctrine;
        int result;
        int kRear;  // the advantage of the kingdom's rear regiment afterwards
    };
    const Case cases[] = {
        {true, false, 0, warfare::kKingdomWins, 150},
        {false, true, 0, warfare::kDemonWins, 150},
        {false, false, 12, warfare::kNoEngagement, 300},  // 電撃戦 lets an advantage reach 300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kingdom " << c.kingdomFront << " demon " << c.demonFront);
        Fresh();
        RegionOrgan& east = EastArea();
        east.doctrine = c.doctrine;
        Regiment* kFront = c.kingdomFront ? &AddRegiment(east, kClassInfantry) : nullptr;
        Regiment& kRear = AddRegiment(east, kClassInfantry, kRegimentRear);
        Regiment& kMiddle = AddRegiment(east, kClassInfantry, kRegimentRear);
        Regiment* dFront = c.demonFront ? &DemonRegiment(east) : nullptr;
        Regiment& dRear = DemonRegiment(east, kRegimentRear);
        if (kFront) kFront->strategicAdvantage = 40;
        kRear.strategicAdvantage = 400;
        kMiddle.strategicAdvantage = 120;
        if (dFront) dFront->strategicAdvantage = 200;
        dRear.strategicAdvantage = 20;

        Seed(5);
        EXPECT_EQ(warfare::Weigh(east), c.result);
        platform::Random probe(5);
        probe.Draw(99);  // the intelligence check
        EXPECT_TRUE(SameDraws(probe));
        EXPECT_EQ(east.battleRecord.back(), c.result);
        EXPECT_EQ(east.battleRecord.size(), 10u);
        if (kFront) {
            EXPECT_EQ(kFront->strategicAdvantage, 50);
        }
        EXPECT_EQ(kRear.strategicAdvantage, c.kRear);
        EXPECT_EQ(kMiddle.strategicAdvantage, 120);
        if (dFront) {
            EXPECT_EQ(dFront->strategicAdvantage, 150);
        }
        EXPECT_EQ(dRear.strategicAdvantage, 50);
    }
}

// With both sides present, a draw in 0..99 below G / (G + S_D) × 100 gives
// the kingdom the day: its front regiments gain 1 and the Demon front
// regiments lose 1; the rear is untouched. Otherwise the other way round.
TEST_F(WarfareTest, AWeighingDecidedByTheDraw) {
    RegionOrgan& east = EastArea();
    General(east, kPostFrontCommander, 5);
    Regiment& kFront = AddRegiment(east, kClassInfantry);
    Regiment& kRear = AddRegiment(east, kClassInfantry, kRegimentRear);
    Regiment& dFront = DemonRegiment(east);
    Regiment& dRear = DemonRegiment(east, kRegimentRear);
    kFront.commandControl = 2000;

    const int d = DevilKingdomState::Get().AverageStrategicAdvantage(east.RegionId());
    const double g = warfare::Leadership(east) * warfare::KingdomStrength(east, d);
    const double chance = g / (g + warfare::DemonStrength(east, d)) * 100.0;
    ASSERT_GT(chance, 1.0);
    ASSERT_LT(chance, 99.0);
    const int last = static_cast<int>(std::ceil(chance)) - 1;  // the highest draw the kingdom wins with

    for (int drawn : {last, last + 1}) {
        SCOPED_TRACE(drawn);
        for (Regiment* r : {&kFront, &kRear, &dFront, &dRear}) r->strategicAdvantage = 100;
        Seed(SeedFor({{99, drawn}}));
        const int result = warfare::Weigh(east);
        const int by = drawn == last ? 1 : -1;
        EXPECT_EQ(result, drawn == last ? warfare::kKingdomWins : warfare::kDemonWins);
        EXPECT_EQ(kFront.strategicAdvantage, 100 + by);
        EXPECT_EQ(dFront.strategicAdvantage, 100 - by);
        EXPECT_EQ(kRear.strategicAdvantage, 100);
        EXPECT_EQ(dRear.strategicAdvantage, 100);
        EXPECT_EQ(east.battleRecord.back(), result);
    }
}
