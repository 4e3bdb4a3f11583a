/*
 * Tests of the daily fairy kingdom request event. The fixture installs a king, a prime minister
 * and a fairy king; helpers set the two courtiers' ideologies and the fairy mood (sentiment and
 * flags), then fire a standalone event day by day until it reports or asks something. The tests
 * check the mood drift at and above 50, how withdrawals depend on mood and court, which flags
 * block offers or hostility, and that accepting the trade offer carries two commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/Choices.h"
#include "sim/EventMng.h"
#include "sim/KingdomCommands.h"
#include "sim/FairyEvents.h"
#include "world/CentralOrgan.h"
#include "world/CharacterClass.h"
#include "world/RealmFixture.h"
#include "world/WorldRecords.h"

using namespace realm_test;

namespace {

class FairyTest : public RealmTest {
protected:
    void SetUp() override {
        RealmTest::SetUp();
        CentralOrgan& center = CentralOrgan::Get();
        // Add returns a reference to the stored character, so these pointers stay valid for the
        // test.
        center.king = &Add(std::make_unique<King>());
        center.primeMinister = &Add(std::make_unique<Politician>());
        // The fairy king is stored in the world's fairies list with region 0, not in the kingdom.
        FairyKingdomState::Get().king = &Add(std::make_unique<Fairy>(), 0, &WorldState::Get().fairies);
    }
    static void Court(int kingIdeology, int ministerIdeology) {
        CentralOrgan::Get().king->ideology = kingIdeology;
        CentralOrgan::Get().primeMinister->ideology = ministerIdeology;
    }
    static void Mood(double sentiment, std::initializer_list<int> flags) {
        FairyKingdomState& fairy = FairyKingdomState::Get();
        fairy.sentiment = sentiment;
        // Every flag not listed is cleared, so no flag from an earlier case carries over.
        fairy.flags.fill(false);
        for (int f : flags) fairy.flags[static_cast<size_t>(f)] = true;
    }
    // Fires the daily event until it reports or asks something, for at most
    // ten game years.
    static bool FireUntilSomethingHappens() {
        // A standalone event fired by hand; it does not need to be in the manager's lists.
        FairyKingdomRequestEvent event;
        for (int day = 0; day < 3600; ++day) {
            event.fire();
            // Stops on the first day with output, so the state left behind is what that day
            // produced.
            if (!ReportLog::Texts().empty() || !Choices::Pending().empty()) return true;
        }
        return false;
    }
    // The type ids waiting in the incoming queue.
    static std::vector<int> Queued() {
        std::vector<int> types;
        // Commands raised by the event wait in the incoming queue, in the order they were added.
        for (const auto& e : EventMng::Get().incoming) types.push_back(e->typeId);
        return types;
    }
};

TEST_F(FairyTest, AtFiftyWithoutFlagsNothingEverHappens) {
    Mood(50, {});
    EXPECT_FALSE(FireUntilSomethingHappens());
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(FairyKingdomState::Get().sentimentOffset, 0) << "no drift at 50";

    // Mood does not touch sentimentOffset, which the first half left at 0, so any change now comes
    // from the 60 run.
    Mood(60, {kFairyTrade, kFairyBattleSupport});  // nothing to offer or withdraw at 60 but the drift
    FairyKingdomRequestEvent event;
    for (int day = 0; day < 3600; ++day) event.fire();
    EXPECT_LT(FairyKingdomState::Get().sentimentOffset, 0) << "above 50 the mood drifts down";
}

TEST_F(FairyTest, AWithdrawalFollowsTheMoodAndTheCourt) {
    struct Case {
        const char* what;
        double sentiment;
        int king, minister;
        bool choice;                   // a demand to answer
        bool tradeCleared;             // cleared at once
        std::vector<int> queued;       // commands added at once
        const char* textStart;
    };
    const Case cases[] = {
        {"an exterminationist court drives the envoy away", 40, kIdeologyExtermination, kIdeologyExtermination, false,
         false, {ChangeFairyAction::kTypeId, ChangeFairyFriendly::kTypeId},
         "妖精王国から使者が参ったそうです。"},
        {"below the threshold the exchange ends by notice", 30, kIdeologyExtermination, kIdeologyExtermination, false,
         true, {}, "妖精王国から緊急の通告です"},
        {"an exterminationist minister under a moderate king: his dismissal is demanded", 40, kIdeologyModerate,
         kIdeologyExtermination, true, false, {}, "妖精王国から急使でございます。妖精王は"},
        {"otherwise less warmongering is asked for", 40, kIdeologyModerate, kIdeologyModerate, true, false, {},
         "妖精王国から急使でございます。人間達は"},
    };
    // Reports, choices and the manager are emptied before each case so output from the previous
    // case is not seen.
    for (const Case& k : cases) {
        RecordedUi().reports.clear();
        Choices::Clear();
        EventMng::Get().Clear();
        Court(k.king, k.minister);
        Mood(k.sentiment, {kFairyTrade});
        ASSERT_TRUE(FireUntilSomethingHappens()) << k.what;
        EXPECT_EQ(!Choices::Pending().empty(), k.choice) << k.what;
        EXPECT_EQ(!FairyKingdomState::Get().flags[kFairyTrade], k.tradeCleared) << k.what;
        EXPECT_EQ(Queued(), k.queued) << k.what;
        // A demand is read from the body of the first pending choice, a notice from the first
        // report.
        ASSERT_FALSE(k.choice ? Choices::Pending().empty() : ReportLog::Texts().empty()) << k.what;
        const std::string text = k.choice ? Choices::Pending().front()->body : ReportLog::Texts().front();
        // rfind with position 0 is a prefix test.
        EXPECT_EQ(text.rfind(k.textStart, 0), 0u) << k.what << ": " << text;
    }
}

TEST_F(FairyTest, OffersWaitForPeaceAndHostilityForTheEndOfCooperation) {
    Court(kIdeologyModerate, kIdeologyModerate);
    // Helping the Demon armies blocks every offer until it ends.
    Mood(70, {kFairyObstruction});
    ASSERT_TRUE(FireUntilSomethingHappens());
    EXPECT_TRUE(Choices::Pending().empty());
    // At 70 the first output is not an offer: the day's change is the end of the obstruction.
    EXPECT_FALSE(FairyKingdomState::Get().flags[kFairyObstruction]) << "S above 35 ends the hostility";

    // While a cooperation or the treaty stands, no hostility is taken up.
    FairyKingdomRequestEvent event;
    // A reference, so the loop below reads the flags as each firing changes them.
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    Mood(10, {kFairyDisruption});
    // Stops as soon as disruption ends; while it lasts, it may never coexist with obstruction or
    // unification.
    for (int day = 0; day < 3600 && fairy.flags[kFairyDisruption]; ++day) {
        event.fire();
        EXPECT_FALSE(fairy.flags[kFairyDisruption] && (fairy.flags[kFairyObstruction] || fairy.flags[kFairyUnification]))
            << "day " << day;
    }
    // With only the treaty flag set at 10, ten years of firing must never start obstruction or
    // unification.
    Mood(10, {kFairyTreaty});
    for (int day = 0; day < 3600; ++day) event.fire();
    EXPECT_FALSE(fairy.flags[kFairyObstruction]);
    EXPECT_FALSE(fairy.flags[kFairyUnification]);
}

TEST_F(FairyTest, AcceptingTradeAlsoWarmsTheRelation) {
    Court(kIdeologyModerate, kIdeologyModerate);
    Mood(55, {});
    ASSERT_TRUE(FireUntilSomethingHappens());
    ASSERT_EQ(Choices::Pending().size(), 1u);
    const ChoiceRequest& offer = *Choices::Pending().front();
    EXPECT_EQ(offer.title, "提案");
    ASSERT_EQ(offer.options.size(), 2u);
    // Collects the command type ids of an option, skipping actions that carry no command.
    auto types = [](const ChoiceOption& option) {
        std::vector<int> ids;
        for (const ChoiceAction& a : option.actions)
            if (a.command) ids.push_back(a.command->typeId);
        return ids;
    };
    EXPECT_EQ(offer.options[0].label, "妖精達は何かとうるさいものです");
    EXPECT_EQ(types(offer.options[0]), (std::vector<int>{ChangeFairyFriendly::kTypeId}));
    EXPECT_EQ(offer.options[1].label, "願ってもない申し出です");
    // The accepting option carries the warming command as well as the trade command; the refusing
    // option carries only the warming command.
    EXPECT_EQ(types(offer.options[1]), (std::vector<int>{ChangeFairyAction::kTypeId, ChangeFairyFriendly::kTypeId}));
}

}  // namespace
