// What the orders say before they are chosen, and what they cost: the
// description lines with their colours, the price rules and the type ids.
#include <functional>
#include <set>

#include "commands/CommandFixture.h"
#include "platform/Platform.h"

using namespace command_test;

namespace {

using Lines = std::vector<std::pair<std::string, int>>;

// One row of the table: a label for SCOPED_TRACE, a factory that builds a fresh command each time
// it is called, and the lines expected from describe as text and colour pairs. An empty expected
// list means the command is expected to describe nothing at all.
struct DescribeCase {
    const char* what;
    std::function<std::unique_ptr<Event>()> make;
    Lines expected;
};

// Builds a default T, lets the caller's lambda call T's own setters, and hands it back as the
// Event base. Commands of many types can then share one vector of cases. Lambdas taking auto& see
// the concrete type and so reach its setters.
template <class T, class F>
std::unique_ptr<Event> Built(F&& setUp) {
    auto command = std::make_unique<T>();
    setUp(*command);
    return command;
}

// Flattens the DescribeLine list into plain text and colour pairs, so EXPECT_EQ can compare a
// whole description at once and print both sides when they differ. It starts from an empty vector
// on each call, so a second call shows only what describe adds that time.
Lines Describe(const Event& e) {
    std::vector<DescribeLine> lines;
    e.describe(lines);
    Lines out;
    for (const DescribeLine& l : lines) out.emplace_back(l.text, l.color);
    return out;
}

}  // namespace

// Every row is built, described and compared twice. Across the rows, rises of friendliness, fame,
// influence and treasury are expected in G and falls in R. All else is expected in W, including
// stats such as command, intellect and assets whose direction is still named.
TEST_F(CommandTest, DescriptionsNameTheChangeInItsColour) {
    // The three colours the rows are compared against, built through the platform's colour
    // function so the test matches whatever encoding it uses.
    const int W = platform::MakeColor(250, 250, 250);
    const int G = platform::MakeColor(132, 225, 148);
    const int R = platform::MakeColor(244, 104, 64);

    // A warlike, lustful colonel. Because he already holds the lustful trait, the "already held"
    // and "lost" rows give different lines from the matching cruel rows. Being a colonel, his
    // promotion row reads as general.
    Character& a = Person(std::make_unique<Military>(kRankColonel), "一郎");
    a.ideology = kIdeologyWarlike;
    a.SetTrait(kTraitLustful);
    // A captain with the extermination ideology. He is the second of the relation pair, the
    // subject of the ideology rows and the one promoted to major.
    Character& b = Person(std::make_unique<Military>(kRankCaptain), "次郎");
    b.ideology = kIdeologyExtermination;
    // A general with no post, placed in the east, who is the one appointed in the front command
    // row.
    Character& general = Person(std::make_unique<Military>(kRankGeneral), "三郎", kRegionEast);
    // Given the front commander post and then recorded as EastArea's frontCommander below. The
    // demotion row sets only the area, so the name it shows must come from that record.
    Character& front = Person(WithPost(std::make_unique<Military>(kRankGeneral), kPostFrontCommander), "四郎",
                              kRegionEast);
    EastArea().frontCommander = &front;
    // The only infantry regiment in the east, so the move row names it with the number 1.
    Regiment& regiment = AddRegiment(EastArea(), kClassInfantry);

    // The lambdas capture the people and the regiment by reference. Each one builds its command
    // only when the loop calls it, after all the setup above is in place.
    const std::vector<DescribeCase> cases = {
        {"founding the academy", [&] { return Built<EstablishMilitaryAcademy>([](auto&) {}); },
         {{"士官学校の設立を始めます", W}}},
        {"closing the temple", [&] { return Built<ChangeHugeTempleState>([](auto& c) { c.setFacilityState(3); }); },
         {{"巨大神殿を閉鎖します", W}}},
        {"reopening the academy",
         [&] { return Built<ChangeMilitaryAcademyState>([](auto& c) { c.setFacilityState(2); }); },
         {{"士官学校を開校します", W}}},
        {"friendly up", [&] { return Built<ChangeFriendly>([&](auto& c) { c.setCharacter(&a); c.setAmount(3); }); },
         {{"姓 一郎の友好度が上昇します", G}}},
        {"friendly down", [&] { return Built<ChangeFriendly>([&](auto& c) { c.setCharacter(&a); c.setAmount(-3); }); },
         {{"姓 一郎の友好度が低下します", R}}},
        {"fame by factor 1 keeps the prefix alone",
         [&] { return Built<ChangeFame>([&](auto& c) { c.setCharacter(&a); c.setFactor(1.0); }); },
         {{"姓 一郎の名声が", W}}},
        {"fame by factor 1.2", [&] { return Built<ChangeFame>([&](auto& c) { c.setCharacter(&a); c.setFactor(1.2); }); },
         {{"姓 一郎の名声が上昇します", G}}},
        {"fame by amount", [&] { return Built<ChangeFame>([&](auto& c) { c.setCharacter(&a); c.setAmount(-5); c.setFactor(1.0); }); },
         {{"姓 一郎の名声が低下します", R}}},
        {"assets are neutral", [&] { return Built<ChangeResource>([&](auto& c) { c.setCharacter(&a); c.setFactor(0.5); }); },
         {{"姓 一郎の資産が減少します", W}}},
        {"command down", [&] { return Built<ChangeLeaderShip>([&](auto& c) { c.setCharacter(&a); c.setAmount(-1); }); },
         {{"姓 一郎の統率力が低下します", W}}},
        {"intellect, amount 0 reads as a rise",
         [&] { return Built<ChangeIntelligence>([&](auto& c) { c.setCharacter(&a); c.setAmount(0); }); },
         {{"姓 一郎の知力が上昇します", W}}},
        {"stamina up", [&] { return Built<ChangeVitallity>([&](auto& c) { c.setCharacter(&a); c.setAmount(1); }); },
         {{"姓 一郎の体力が上昇します", W}}},
        {"trait gained", [&] { return Built<ChangeTraitEvent>([&](auto& c) { c.setCharacter(&a); c.setFlag(true); c.setTrait(kTraitCruel); }); },
         {{"姓 一郎が冷酷を得ます", W}}},
        {"trait already held", [&] { return Built<ChangeTraitEvent>([&](auto& c) { c.setCharacter(&a); c.setFlag(true); c.setTrait(kTraitLustful); }); },
         {}},
        {"trait lost", [&] { return Built<ChangeTraitEvent>([&](auto& c) { c.setCharacter(&a); c.setFlag(false); c.setTrait(kTraitLustful); }); },
         {{"姓 一郎が好色を失います", W}}},
        {"trait not held cannot be lost",
         [&] { return Built<ChangeTraitEvent>([&](auto& c) { c.setCharacter(&a); c.setFlag(false); c.setTrait(kTraitCruel); }); },
         {}},
        {"random traits, chances above 100 read as 100",
         [&] {
             // The chances are indexed by trait over 28 entries. Only two are nonzero, and traits
             // left at 0 give no line. The 150 is expected to print as 100 while the 20 prints as
             // it is.
             std::vector<int> chances(28, 0);
             chances[kTraitHumble] = 150;
             chances[kTraitRobust] = 20;
             return Built<ChangeTraitRandomEvent>([&](auto& c) { c.setCharacter(&a); c.setTraitChances(chances); });
         },
         {{"100％の確率で、姓 一郎が謙虚を得ます", W}, {"20％の確率で、姓 一郎が頑健を得ます", W}}},
        {"relation by given names",
         [&] { return Built<ChangeRelation>([&](auto& c) { c.setCharacterPair(&a, &b); c.setFlag(false); }); },
         {{"一郎と次郎の関係が悪化する可能性があります", W}}},
        {"ideology friendliness",
         [&] { return Built<ChangeFriendlyThinking>([&](auto& c) { c.setCharacter(&a); c.setAmount(1); }); },
         {{"主戦主義者の友好度が上昇します", G}}},
        {"opposed ideologies",
         [&] { return Built<ChangeFriendlyNotThinking>([&](auto& c) { c.setCharacter(&b); c.setAmount(-1); }); },
         {{"絶滅主義者の対立思想の友好度が低下します", R}}},
        {"all ideologies, no change", [&] { return Built<ChangeFriendlyAllThinking>([&](auto&) {}); },
         {{"全ての思想の友好度が", W}}},
        {"ideology fame", [&] { return Built<ChangeFameThinking>([&](auto& c) { c.setCharacter(&b); c.setFactor(0.8); }); },
         {{"絶滅主義者の名声が低下します", R}}},
        {"influence gained", [&] { return Built<ChangeFloor>([&](auto& c) { c.setAmount(20); }); },
         {{"発言力が増加します", G}}},
        {"influence taken", [&] { return Built<ChangeFloor>([&](auto& c) { c.setAmount(-20); }); },
         {{"発言力が減少します", R}}},
        {"player's fame", [&] { return Built<ChangeMarshalFame>([&](auto& c) { c.setAmount(0); }); },
         {{"名声が減少します", R}}},
        {"treasury gains", [&] { return Built<ChangeGold>([&](auto& c) { c.setAmount(500); }); },
         {{"予算に500加えます", G}}},
        {"treasury pays", [&] { return Built<ChangeGold>([&](auto& c) { c.setAmount(-300); }); },
         {{"予算から300支出します", R}}},
        {"treasury unchanged", [&] { return Built<ChangeGold>([&](auto& c) { c.setAmount(0); }); }, {{"予算", W}}},
        {"rate of 5 keeps its point", [&] { return Built<ChangeBudgetPercent>([&](auto& c) { c.setFactor(5); }); },
         {{"軍事費率が5.%上昇します", W}}},
        {"rate lowered", [&] { return Built<ChangeBudgetPercent>([&](auto& c) { c.setFactor(-2.5); }); },
         {{"軍事費率が2.5%低下します", W}}},
        {"small rate", [&] { return Built<ChangeBudgetPercent>([&](auto& c) { c.setFactor(0.1); }); },
         {{"軍事費率が0.1%上昇します", W}}},
        {"rate past three digits", [&] { return Built<ChangeBudgetPercent>([&](auto& c) { c.setFactor(1234.5); }); },
         {{"軍事費率が1.23e+03%上昇します", W}}},
        {"rate unchanged", [&] { return Built<ChangeBudgetPercent>([&](auto&) {}); }, {{"軍事費率が", W}}},
        {"fairy sentiment", [&] { return Built<ChangeFairyFriendly>([&](auto& c) { c.setAmount(-5); }); },
         {{"妖精王国との外交関係が悪化します", R}}},
        {"fairy action", [&] { return Built<ChangeFairyAction>([&](auto& c) { c.setFairyAction(2); c.setFlag(true); }); },
         {{"魔王国攪乱を約束します", W}}},
        {"regiment move", [&] { return Built<MoveRegiment>([&](auto& c) { c.setRegiment(&regiment); c.setArea(&WestArea()); }); },
         {{"第1歩兵連隊を西部地方に移動させます", W}}},
        {"new regiment", [&] { return Built<CreateNewRegiment>([&](auto& c) { c.setArea(&EastArea()); c.setRegimentClass(kClassMagicTroops); }); },
         {{"東部地方で新しい法兵連隊を編成します", W}}},
        {"all to the front", [&] { return Built<AllRegimentAdvance>([&](auto& c) { c.setArea(&SouthArea()); }); },
         {{"南部地方の後方連隊を全て前線配備します", W}}},
        {"doctrine abandoned", [&] { return Built<ChangeOrganDoctrine>([&](auto& c) { c.setArea(&SouthArea()); c.setDoctrine(0); }); },
         {{"南部地方の戦術をなしに変更します", W}}},
        {"colonel promoted", [&] { return Built<ChangeMilitary>([&](auto& c) { c.setCharacter(&a); }); },
         {{"姓 一郎を将軍に昇進させます", W}}},
        {"captain promoted", [&] { return Built<ChangeMilitary>([&](auto& c) { c.setCharacter(&b); }); },
         {{"姓 次郎を少佐に昇進させます", W}}},
        {"front command", [&] { return Built<ChangeNormalGeneral>([&](auto& c) { c.setArea(&EastArea()); c.setCharacter(&general); c.setPostSlot(kPostFrontCommander); }); },
         {{"姓 三郎を前線司令官に任命します", W}}},
        {"demotion names the front commander", [&] { return Built<DischargeFrontGeneral>([&](auto& c) { c.setArea(&EastArea()); }); },
         {{"姓 四郎を降格します", W}}},
        {"transfer allowed", [&] { return Built<ChangeReplaceFlag>([&](auto& c) { c.setCharacter(&a); c.setFlag(true); }); },
         {{"所属連隊の異動を許可します", W}}},
        {"research subject", [&] { return Built<ChangeResearchCategory>([&](auto& c) { c.setCharacter(&a); c.setResearchCategory(3); }); },
         {{"姓 一郎に召喚技術を研究させます", W}}},
        {"message", [&] { return Built<AnyMessageEvent>([&](auto& c) { c.setMessage("なにか"); }); }, {{"なにか", W}}},
        {"relation with the player says nothing",
         [&] { return Built<SetMarshalRelation>([&](auto& c) { c.setCharacter(&a); c.setRelationKind(1); }); }, {}},
        {"refresh says nothing", [&] { return Built<WindowRefleshEvent>([&](auto&) {}); }, {}},
    };
    // Each row runs under its own trace, so a failure names the row by its label.
    for (const DescribeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new command for each row, so no state from an earlier row can reach this one.
        const std::unique_ptr<Event> command = c.make();
        EXPECT_EQ(Describe(*command), c.expected);
        // Comparing a second time catches a describe that consumes or changes the command, or that
        // keeps lines from the first call.
        EXPECT_EQ(Describe(*command), c.expected) << "describing twice changes nothing";
    }
}

// The prices are traced with numbers. DismissAppointment is expected to cost nothing at age 60 and
// 30 at age 59. ChangeFloor charges the size of a negative amount, so -20 costs 20 and +20 costs
// 0.
TEST_F(CommandTest, PricesFollowAgeAndNegativeAmounts) {
    Character& old = Person(std::make_unique<Politician>(), "老");
    old.age = 60;
    Character& younger = Person(std::make_unique<Politician>(), "若");
    younger.age = 59;

    // The 60-year-old: the dismissal price is 0.
    DismissAppointment free;
    free.setCharacter(&old);
    EXPECT_EQ(free.cost(), 0);
    // Only one year younger, and the dismissal costs 30.
    DismissAppointment paid;
    paid.setCharacter(&younger);
    EXPECT_EQ(paid.cost(), 30);
    // A builder's price comes after the setters and wins.
    paid.setCost(12);
    // After setCost the price is 12 in place of the 30 worked out from age.
    EXPECT_EQ(paid.cost(), 12);

    ChangeFloor taken;
    taken.setAmount(-20);
    // An amount of -20 costs 20.
    EXPECT_EQ(taken.cost(), 20);
    ChangeFloor given;
    given.setAmount(20);
    // A positive amount costs nothing.
    EXPECT_EQ(given.cost(), 0);

    // Plain events carry no price at all.
    EXPECT_EQ(SetResearchDoctrineEvent().cost(), 0);
}

// Putting the factory's ids into a set collapses any repeats, so equal sizes mean each id appears
// once. Each id must also build through MakeEvent into an event that carries that same typeId.
TEST_F(CommandTest, TypeIdsAreOneToAClassAndTheFactoryKnowsOnlySavedOnes) {
    const std::vector<int> known = KnownEventTypes();
    const std::set<int> factoryIds(known.begin(), known.end());
    EXPECT_EQ(factoryIds.size(), known.size()) << "one row an id";
    for (int id : known) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(IsKnownEventType(id));
        // MakeEvent(id) must hand back an event of the asked type, not a fallback.
        EXPECT_EQ(MakeEvent(id)->typeId, id);
    }
    EXPECT_EQ(ChangeFloor::kTypeId, 78) << "78 is ChangeFloor in save files";

    // The immediate commands outside the factory collide with nothing.
    const std::vector<int> outside = {ChangeTraitRandomEvent().typeId, ChangeIntelligence().typeId,
                                      DischargeFrontGeneral().typeId, ChangeResource().typeId};
    // These four classes are expected to carry the literal ids shown. None of those ids may be in
    // the factory's set.
    EXPECT_EQ(outside, (std::vector<int>{104, 105, 106, 107}));
    for (int id : outside) EXPECT_FALSE(factoryIds.count(id)) << id;
    // Building every known id must not have asked the game to exit.
    EXPECT_EQ(GameExit::Get().code, 0);
}

// Each id runs on a freshly reset GameExit, because quit and code would otherwise stay set from
// the previous id. Every unknown id must give an event with typeId -1, period 0 and group 0, with
// quit set and code 4.
TEST_F(CommandTest, AnUnknownTypeIdGivesAPlainEventAndStopsWithCodeFour) {
    // Below, between, and above the table; ids only immediate commands carry.
    for (int id : {-1, 10, 73, ChangeTraitRandomEvent::kTypeId, ChangeResource::kTypeId, 1000}) {
        SCOPED_TRACE(id);
        // Without this reset, the quit and code checks would pass on what an earlier id left
        // behind.
        GameExit::Get().Reset();
        EXPECT_FALSE(IsKnownEventType(id));
        const std::unique_ptr<Event> e = MakeEvent(id);
        // -1 marks the plain fallback event, unlike any id in the table.
        EXPECT_EQ(e->typeId, -1);
        EXPECT_EQ(e->period, 0);
        EXPECT_EQ(e->group, 0);
        EXPECT_TRUE(GameExit::Get().quit);
        EXPECT_EQ(GameExit::Get().code, 4);
    }
    // Clears the exit request so the fixture's later tests do not start with quit already set.
    GameExit::Get().Reset();
}
