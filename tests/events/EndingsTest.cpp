/*
 * Tests the game's endings: the yearly check that picks the first ending that holds or -1, the
 * impeachment by an estranged court, the choice of the next marshal, the retirement ending with
 * its items and score, and the elopement. The fixture resets Endings before and after each test
 * and puts every area at 50 per cent territory, so no territory ending is due unless a test
 * changes it. Characters come from the realm fixture's Add, and the yearly checks read shared
 * singletons such as WorldState, MarshalState and FairyKingdomState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/EndingEvents.h"
#include "sim/Endings.h"
#include "world/CentralOrgan.h"
#include "world/CharacterClass.h"
#include "world/RealmFixture.h"
#include "world/RegionOrgan.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

using namespace realm_test;

namespace {

class EndingsTest : public RealmTest {
protected:
    void SetUp() override {
        RealmTest::SetUp();
        Endings::Reset();
        Territory(50);
    }
    void TearDown() override {
        Endings::Reset();
        RealmTest::TearDown();
    }
    // Every area gets the same percentage.
    static void Territory(double percent) {
        for (RegionOrgan* area : Areas()) area->territoryPercent = percent;
    }
    static Character& General(int command, int region = kRegionEast) {
        Character& c = Add(std::make_unique<Military>(kRankGeneral), region);
        c.command = command;
        return c;
    }
    // Scans the last ending's items for the one naming the successor marshal; an empty string when
    // there is none.
    static std::string SuccessorLine() {
        for (const EndingItem& item : Endings::Last().items)
            if (item.text.find("後任の元帥") != std::string::npos) return item.text;
        return {};
    }
};

TEST_F(EndingsTest, TheYearlyCheckTakesTheFirstEndingThatHolds) {
    FairyKingdomState& fairy = FairyKingdomState::Get();
    struct Case {
        const char* what;
        double territory;
        bool fairyFlags;
        int fame;
        std::uint32_t day;
        int ending;
    };
    // The cases pin each threshold from both sides: 95 is a conquest but 90 is not, 9.9 is the
    // fall, fame -100 but not -99 is the dismissal, and day 16199 but not 16198 is the retirement.
    // 95 with the flags shows conquest is checked before the treaty.
    const Case cases[] = {
        {"a quiet year", 50, false, 0, 400, -1},
        {"conquest wins over the treaty", 95, true, 0, 400, kEndingConquest},
        {"90 is no conquest; with the three flags a treaty", 90, true, 0, 400, kEndingTreaty},
        {"90 without the flags is nothing", 90, false, 0, 400, -1},
        {"the fall", 9.9, false, 0, 400, kEndingFall},
        {"fame -99 ends nothing", 50, false, -99, 400, -1},
        {"fame -100 is the dismissal", 50, false, -100, 400, kEndingDismissal},
        {"day 16198 ends nothing", 50, false, 0, 16198, -1},
        {"day 16199 is the retirement", 50, false, 0, 16199, kEndingRetirement},
    };
    for (const Case& k : cases) {
        Territory(k.territory);
        fairy.flags.fill(false);
        // The three flags are all set or all cleared together, and every other flag is cleared
        // first.
        for (int f : {kFairyTrade, kFairyBattleSupport, kFairyDisruption}) fairy.flags[static_cast<size_t>(f)] = k.fairyFlags;
        MarshalState::Get().fame = k.fame;
        WorldState::Get().day = k.day;
        EXPECT_EQ(EndingDue(), k.ending) << k.what;
    }
}

TEST_F(EndingsTest, ACourtThatTurnedAgainstThePlayerEndsTheGame) {
    CentralOrgan& center = CentralOrgan::Get();
    Character& king = Add(std::make_unique<King>());
    Character& minister = Add(std::make_unique<Politician>());
    center.king = &king;
    center.primeMinister = &minister;
    std::vector<Character*> governors;
    for (RegionOrgan* area : Areas()) {
        area->governor = &Add(std::make_unique<Politician>(), area->RegionId());
        governors.push_back(area->governor);
    }
    // A baseline of 50 for the whole court gives no ending.
    for (Character* c : {&king, &minister, governors[0], governors[1], governors[2]}) c->friendlinessBase = 50;
    EXPECT_EQ(EndingDue(), -1);

    // Everyone of the court below 35, and their camps with them.
    for (Character* c : {&minister, governors[0], governors[1], governors[2]}) c->friendlinessBase = 20;
    king.friendlinessBase = 20;
    EXPECT_EQ(EndingDue(), kEndingImpeachment);
    // Exactly 35 is not below 35, so this one governor alone prevents the impeachment.
    governors[1]->friendlinessBase = 35;
    EXPECT_EQ(EndingDue(), -1) << "one governor at 35 saves the player";
}

TEST_F(EndingsTest, TheSuccessorIsAChildGoodEnoughForTheWarOrTheBestAreaCommander) {
    Character& child = General(8);
    MarshalState::Get().relations.push_back(Tie{child.id, kTieMarshalChild, kLevelNormal});
    Character& east = General(5, kRegionEast);
    Character& west = General(7, kRegionWest);
    Character& south = General(7, kRegionSouth);
    EastArea().areaCommander = &east;
    WestArea().areaCommander = &west;
    SouthArea().areaCommander = &south;

    // West and south tie at command 7; the west is returned, being first.
    EXPECT_EQ(ChooseSuccessor(50), &west) << "8 x 6 = 48 < 50; the first of the best commanders";
    EXPECT_EQ(ChooseSuccessor(55), &child) << "48 >= 45";
    EXPECT_EQ(ChooseSuccessor(40), &west) << "no child succeeds with 40 per cent or less";
    // A retired child is passed over even where its command would have sufficed.
    child.SetTrait(kTraitRetired);
    EXPECT_EQ(ChooseSuccessor(55), &west);
}

TEST_F(EndingsTest, RetirementShowsTheSuccessorAndTheScore) {
    Character& wife = General(6, kRegionWest);
    wife.sex = kSexFemale;
    MarshalState::Get().relations.push_back(Tie{wife.id, kTieMarshalSpouse, kLevelNormal});
    // The wife commands the west and is tied to the marshal as spouse, so the successor line names
    // her.
    WestArea().areaCommander = &wife;
    Territory(60);
    WorldState::Get().day = 16199;
    HappenCheckEndingEvent check;
    check.fire();
    ASSERT_EQ(Endings::Reached(), kEndingRetirement);
    EXPECT_EQ(SuccessorLine(), "　なお後任の元帥には奥方様が任命されました。");
    const std::vector<EndingItem>& items = Endings::Last().items;
    EXPECT_EQ(items[2].text.rfind("　閣下の尽力により", 0), std::string::npos) << "60 is not above 60";
    EXPECT_EQ(items[2].text.rfind("　長い戦いの末、国土は守られました。", 0), 0u);
    EXPECT_EQ(items.back().text.rfind("スコア　", 0), 0u);

    // A second check in the same game changes nothing.
    Territory(95);
    // Territory 95 would be a conquest, but an ending already reached stays the one reported.
    check.fire();
    EXPECT_EQ(Endings::Reached(), kEndingRetirement);

    struct Case {
        int difficulty;
        long long score;
    };
    // The same inputs give very different scores by difficulty; these five values pin each level.
    for (const Case& k : {Case{0, 793}, Case{1, 79}, Case{2, 7936}, Case{3, 7}, Case{4, 79365}})
        EXPECT_EQ(RetirementScore(60, 50, 5000, k.difficulty), k.score) << "difficulty " << k.difficulty;
    EXPECT_EQ(RetirementScore(70, 50, 378, 1), 7) << "a raw 7000 on 簡単";
}

TEST_F(EndingsTest, TheElopementNamesThePartner) {
    Character& partner = General(3);
    partner.fullName = "駆落 花子";
    ElopementEnding elopement;
    elopement.setCharacter(&partner);
    std::vector<DescribeLine> lines;
    // Describing the elopement yields exactly one line naming the partner.
    elopement.describe(lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "駆落 花子と駆け落ちします");
    elopement.fire();
    EXPECT_EQ(Endings::Reached(), kEndingElopement);
    const std::vector<EndingItem>& items = Endings::Last().items;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[1].portraits, std::vector<Character*>{&partner});
    // Each of the five items is revealed in turn, the first at 1 and the last at 5.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].reveal, static_cast<int>(i) + 1);
}

}  // namespace
