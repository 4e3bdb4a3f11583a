// Research: a research day's gains, the doctrine rules and effects, and the
// doctrine research and proposal events.
#include "world/RealmFixture.h"

#include "sim/CommandEvents.h"
#include "sim/EventMng.h"
#include "sim/ResearchEvents.h"
#include "world/CharacterMng.h"
#include "world/WorldRecords.h"

using namespace realm_test;

namespace {

// Research tests on the realm fixture. The shares set below fund every test, and researchers and
// generals are placed by hand.
class ResearchTest : public RealmTest {
protected:
    void SetUp() override {
        RealmTest::SetUp();
        // No intelligence money: every check fails (it still draws), so no
        // knowledge changes hands and the draws never matter.
        FinanceState::Get().shares = {0, 10, 20, 30, 40, 50, 0};
        // 18000 a year is the 50 a day that the expected values multiply by. Entries 1 to 5 of the
        // share list fund the five technologies at 10 to 50 percent. Entry 0 funds the doctrine
        // research, which the doctrine tests set to 100.
        FinanceState::Get().annualBudget = 18000.0;  // 50 a day
    }

    // A researcher rated `rating` (intellect 5 × rating, no traits).
    static Character& Researcher(int subject, int rating, int post = kPostNone) {
        auto role = std::make_unique<Investigator>(subject);
        role->post = post;
        Character& c = Add(std::move(role));
        c.intellect = 5 * rating;
        return c;
    }

    // Every character whose role kind is investigator; this is the staff list passed to Contribute
    // and ResearchSubjectDay.
    static std::vector<Character*> Staff() { return CharacterMng::Get().CollectByRoleKind(kRoleInvestigator); }

    // A general with an optional post. It serves both as a doctrine researcher and as a proposer.
    static Character& General(int post = kPostNone) {
        auto role = std::make_unique<Military>(kRankGeneral);
        role->post = post;
        return Add(std::move(role));
    }
};

}  // namespace

// Each technology is paid by its own share (storage order), worked by the
// researchers of its subject (research numbering) and scaled by its own
// level: distinct shares and ratings make any mixed-up numbering show.
TEST_F(ResearchTest, ADayOfResearchPaysEachTechnologyFromItsOwnShareAndStaff) {
    // The director has no subject of his own, so he only scales the others. Researchers rated 1 to
    // 5 work subjects 1 to 5.
    Character& director = Researcher(kSubjectNone, 1, kPostResearchDirector);
    CentralOrgan::Get().researchDirector = &director;
    for (int subject = 1; subject <= 5; ++subject) Researcher(subject, subject);

    // One fire is one research day, and the expected values count it as 6 days of budget.
    ResearchEvent().fire();

    const auto& points = ResearchMng::Get().points;
    // 50 a day × share × 6 days × director 1 × rating × 0.7^level
    EXPECT_DOUBLE_EQ(points[kStoreInfantry], 20000 + 50 * 0.10 * 6 * 1 * 0.7);
    EXPECT_DOUBLE_EQ(points[kStoreCavalry], 20000 + 50 * 0.20 * 6 * 2 * 0.7);
    EXPECT_DOUBLE_EQ(points[kStoreMagicTroops], 20000 + 50 * 0.30 * 6 * 4 * 0.7);
    EXPECT_DOUBLE_EQ(points[kStoreSummon], 50 * 0.40 * 6 * 3);
    EXPECT_DOUBLE_EQ(points[kStoreBarrier], 50 * 0.50 * 6 * 5);
    // No level is crossed, so no report is raised.
    EXPECT_TRUE(ReportLog::Texts().empty());
}

// The factors the cases expect: the rating 3 alone for a moderate researcher. Pacifism quarters
// infantry work but doubles barrier work. Extermination quarters barrier work, and warlike keeps
// 0.75 of it. The unjust trait divides by 1.3. The researcher's id is appended to contributed each
// time.
TEST_F(ResearchTest, ContributionsMultiplyByRatingConductIdeologyAndTies) {
    struct Case {
        int subject;
        int ideology;
        bool unjust;
        double factor;
    };
    const Case cases[] = {
        {kSubjectInfantry, kIdeologyModerate, false, 3.0},
        {kSubjectInfantry, kIdeologyPacifism, false, 3.0 * 0.25},
        {kSubjectInfantry, kIdeologyExtermination, true, 3.0 / 1.3},
        {kSubjectBarrier, kIdeologyPacifism, false, 3.0 * 2.0},
        {kSubjectBarrier, kIdeologyExtermination, false, 3.0 * 0.25},
        {kSubjectBarrier, kIdeologyWarlike, false, 3.0 * 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "subject " << c.subject << " ideology " << c.ideology);
        // Clearing the kingdom leaves only this case's researcher in the staff list.
        WorldState::Get().kingdom.clear();
        Character& x = Researcher(c.subject, 3);
        x.ideology = c.ideology;
        if (c.unjust) x.SetTrait(kTraitUnjust);
        double amount = 1.0;
        std::vector<int> contributed;
        ResearchMng::Get().Contribute(amount, x, c.subject, Staff(), contributed);
        EXPECT_DOUBLE_EQ(amount, c.factor);
        EXPECT_EQ(contributed, std::vector<int>{x.id});
    }

    // A trusted colleague on the same subject doubles the work once, not
    // twice; the director counts a second time when his subject is paid.
    WorldState::Get().kingdom.clear();
    Character& director = Researcher(kSubjectInfantry, 1, kPostResearchDirector);
    CentralOrgan::Get().researchDirector = &director;
    Character& a = Researcher(kSubjectInfantry, 2);
    Character& b = Researcher(kSubjectInfantry, 1);
    a.ties.push_back(Tie{b.id, kTiePersonal, 0});
    b.ties.push_back(Tie{a.id, kTiePersonal, 0});
    ResearchMng::Get().Reset();
    const double gain = ResearchMng::Get().ResearchSubjectDay(kSubjectInfantry, Staff());
    // The expected gain reads: 50 a day × 10 percent × 6 days, the director's rating counted twice
    // (1 × 1), a's rating 2 doubled by the tie, b's rating 1 unchanged, and 0.7 for infantry at
    // level 1.
    EXPECT_DOUBLE_EQ(gain, 50 * 0.10 * 6 * (1 * 1) * (2 * 2.0) * 1 * 0.7);
}

// Cavalry at 39999 crosses 40000 in one day and reaches level 2. Summon at 139999 crosses 140000
// with no summon researcher on staff. The reports and messages come in storage order, cavalry
// before summon.
TEST_F(ResearchTest, TechnologyLevelsRiseWithReportAndStopBeingFundedAtSeven) {
    ResearchMng& mng = ResearchMng::Get();
    mng.points[kStoreCavalry] = 39999;
    mng.points[kStoreSummon] = 139999;
    Researcher(kSubjectCavalry, 1);
    ResearchEvent().fire();
    EXPECT_EQ(mng.LevelOfSubject(kSubjectCavalry), 2);
    EXPECT_EQ(ReportLog::Texts(), std::vector<std::string>({"新しい騎兵技術の研究が完了しました。",
                                                            "新しい召喚技術の研究が完了しました。"}));
    ASSERT_EQ(EventMng::Get().messages.size(), 2u);
    EXPECT_EQ(EventMng::Get().messages[0].text, "騎兵技術が向上しました");
    EXPECT_EQ(EventMng::Get().messages[1].text, "召喚技術が向上しました");

    // At level 7 summon gets no budget. Setting the points back below 140000 brings back 50 × 40
    // percent a day, so the budget follows the current points.
    EXPECT_EQ(mng.LevelOfSubject(kSubjectSummon), 7);
    EXPECT_EQ(mng.DailyTechnologyBudget(kStoreSummon), 0.0);
    mng.points[kStoreSummon] = 139999;
    EXPECT_DOUBLE_EQ(mng.DailyTechnologyBudget(kStoreSummon), 50 * 0.40);
}

namespace {

// The doctrine flags set on entry, the commander's aptitudes, and the flags expected to survive
// the filter.
struct FilterCase {
    std::vector<int> flags;
    Aptitudes aptitudes;
    std::vector<int> kept;
};

// Builds a flag array with only the listed indices set.
DoctrineFlags Flags(const std::vector<int>& set) {
    DoctrineFlags f{};
    for (int j : set) f[static_cast<size_t>(j)] = true;
    return f;
}

}  // namespace

// The cases show two rules. A doctrine is dropped when a later one in its line is offered: 1 by 3,
// 7 by 9, 2 by 13, 8 and 11 by 12, and 4 and 6 by 9. A doctrine also needs a supporting aptitude:
// 14 alone fails on infantry, and 5 fails on magic. 14 and 15 both stay when every aptitude is
// present.
TEST_F(ResearchTest, FilterClearsUnsupportedAndSupersededDoctrines) {
    const Aptitudes infantry{true, false, false, false, false};
    const Aptitudes magic{false, false, true, false, false};
    const Aptitudes all{true, true, true, true, true};
    const FilterCase cases[] = {
        {{1, 3}, infantry, {3}},
        {{7, 9}, magic, {9}},  // 7 goes because 9 is offered, 9 stays on magic alone
        {{14}, infantry, {}},
        {{14, 15}, all, {14, 15}},
        {{2, 13}, infantry, {13}},
        {{8, 11, 12}, all, {12}},
        {{4, 6, 9}, all, {9}},
        {{0, 5}, magic, {0}},  // flag 0 is never touched
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case with " << c.flags.size() << " flags, first " << c.flags.front());
        EXPECT_EQ(ResearchMng::FilterDoctrines(Flags(c.flags), c.aptitudes), Flags(c.kept));
    }
}

// The infantry and magic-troop traits open doctrines 1 and 7. A tie value of 1 lends the friend's
// cavalry aptitude, and with barrier at 20000 points doctrine 4 opens. A tie value of 2 lends
// nothing. Finishing 1 and 4 swaps them for 2, 5 and 6. With magic-troop points at 0, doctrine 7
// closes.
TEST_F(ResearchTest, AvailabilityNeedsAptitudesPredecessorsAndTechnology) {
    ResearchMng& mng = ResearchMng::Get();
    Character& g = General();
    g.SetTrait(kTraitInfantry);
    g.SetTrait(kTraitMagicTroops);
    EXPECT_EQ(mng.DoctrineAvailability(g), Flags({1, 7}));

    // A trusted friend lends his aptitude; a mere acquaintance does not.
    Character& friendly = General();
    friendly.SetTrait(kTraitCavalry);
    Character& liked = General();
    liked.SetTrait(kTraitWhiteMage);
    g.ties.push_back(Tie{friendly.id, kTiePersonal, 1});
    g.ties.push_back(Tie{liked.id, kTiePersonal, 2});
    mng.points[kStoreBarrier] = 20000;
    EXPECT_EQ(mng.DoctrineAvailability(g), Flags({1, 4, 7}));

    mng.progress[1] = kDoctrineDone;
    mng.progress[4] = kDoctrineDone;
    EXPECT_EQ(mng.DoctrineAvailability(g), Flags({2, 5, 6, 7}));
    mng.points[kStoreMagicTroops] = 0;  // 火力優勢 needs 法兵 technology
    EXPECT_EQ(mng.DoctrineAvailability(g), Flags({2, 5, 6}));
}

// Spec values are reapplied before each use, so the effects never pile up.
TEST_F(ResearchTest, DoctrineEffectsAppliedTwiceGiveTheSameNumbers) {
    ResearchMng& mng = ResearchMng::Get();
    // Marking every doctrine done lets each adopted doctrine's full effect run.
    mng.progress.fill(kDoctrineDone);
    mng.points[kStoreSummon] = mng.points[kStoreBarrier] = 40000;
    RegionOrgan& east = EastArea();
    std::vector<Regiment*> set;
    for (int c : {kClassInfantry, kClassCavalry, kClassSummon, kClassMagicTroops, kClassSummon})
        set.push_back(&AddRegiment(east, c));

    auto snapshot = [&] {
        std::vector<double> values;
        for (const Regiment* r : set)
            values.insert(values.end(), {double(r->melee), double(r->shooting), double(r->magic),
                                         double(r->mobility), double(r->defenceRate), r->exposure,
                                         double(r->barrierLevel), double(r->doubling)});
        values.push_back(mng.barrierValuePerLevel);
        return values;
    };
    // Stance is attack only for doctrine 14. Each run reapplies the rows first, then the effects.
    // The value per level must read 20 after every run, so the effects set it rather than add to
    // it.
    for (int doctrine = 0; doctrine < kDoctrineCount; ++doctrine) {
        SCOPED_TRACE(testing::Message() << "adopted doctrine " << doctrine);
        east.doctrine = doctrine;
        east.stance = doctrine == 14 ? kStanceAttack : kStanceDefence;
        std::vector<double> runs[2];
        for (auto& run : runs) {
            for (Regiment* r : set) r->ApplyKingdomSpec();
            mng.ApplyDoctrineEffects(east, set);
            run = snapshot();
        }
        EXPECT_EQ(runs[0], runs[1]);
        EXPECT_EQ(mng.barrierValuePerLevel, 20);
    }
}

// Four regiments share the west area. reapply restores only the infantry and cavalry rows, which
// are the only ones checked after each step.
TEST_F(ResearchTest, DoctrineEffectsGiveTheirBonuses) {
    ResearchMng& mng = ResearchMng::Get();
    mng.points[kStoreSummon] = 20000;
    RegionOrgan& west = WestArea();
    Regiment& infantry = AddRegiment(west, kClassInfantry);
    Regiment& cavalry = AddRegiment(west, kClassCavalry);
    AddRegiment(west, kClassSummon);
    AddRegiment(west, kClassSummon);
    std::vector<Regiment*> set;
    for (const auto& r : west.regiments) set.push_back(r.get());
    auto reapply = [&] {
        infantry.ApplyKingdomSpec();
        cavalry.ApplyKingdomSpec();
    };

    // Nothing researched, 支援戦闘 adopted with two summon regiments.
    west.doctrine = 10;
    mng.ApplyDoctrineEffects(west, set);
    // Doctrine 10 adds 20 to the infantry defence rate, and the value per level reads 10 at this
    // point.
    EXPECT_EQ(infantry.defenceRate, SpecDefence(0) + 20);
    EXPECT_EQ(mng.barrierValuePerLevel, 10);

    // 戦列戦闘 researched, 浸透戦術 adopted.
    reapply();
    mng.progress[1] = kDoctrineDone;
    west.doctrine = 3;
    mng.ApplyDoctrineEffects(west, set);
    // The 10 percent rise is truncated to int: 2000 × 1.1 gives 2200 shooting and 1000 × 1.1 gives
    // 1100 melee. Exposure drops to 0.25, and doubling is set on infantry only.
    EXPECT_EQ(infantry.shooting, static_cast<int>(SpecShooting(0) * 1.1));
    EXPECT_EQ(infantry.melee, static_cast<int>(SpecMelee(0) * 1.1));
    EXPECT_DOUBLE_EQ(infantry.exposure, 0.25);
    EXPECT_TRUE(infantry.doubling);
    EXPECT_FALSE(cavalry.doubling);

    // 魔道騎兵 adopted: shooting from melee, then melee cut.
    reapply();
    west.doctrine = 5;
    mng.ApplyDoctrineEffects(west, set);
    // Doubling from the previous step does not carry over. Cavalry shooting is 1007 × 0.3 = 302
    // and melee 1007 × 0.8 = 805, both truncated.
    EXPECT_FALSE(infantry.doubling);
    EXPECT_EQ(cavalry.shooting, static_cast<int>(SpecMelee(7) * 0.3));
    EXPECT_EQ(cavalry.melee, static_cast<int>(SpecMelee(7) * 0.8));
    EXPECT_DOUBLE_EQ(cavalry.exposure, 0.8);

    // 縦深結界 adopted in defence: barrier levels grow by the 結界 level.
    reapply();
    mng.points[kStoreBarrier] = 60000;
    mng.progress[14] = kDoctrineDone;
    west.doctrine = 15;
    west.stance = kStanceDefence;
    infantry.barrierLevel = 3;  // as the battle set it for a defending area
    mng.ApplyDoctrineEffects(west, set);
    // With barrier at 60000 points the level rises by 3, from 3 to 6, and the value per level
    // reads 15.
    EXPECT_EQ(infantry.barrierLevel, 6);
    EXPECT_EQ(mng.barrierValuePerLevel, 15);
}

// Progress at 19999.5 crosses 20000 on the first fire. The second fire finds no research running,
// so progress shows a single 350 and only one report and one message appear. Completion clears the
// doctrine and the researcher and drops the doctrine budget to 0.
TEST_F(ResearchTest, DoctrineResearchCompletesOnceAndEndsTheResearch) {
    ResearchMng& mng = ResearchMng::Get();
    FinanceState::Get().shares[0] = 100;
    Character& researcher = General();
    researcher.command = 5;
    mng.StartDoctrineResearch(4, &researcher);
    mng.progress[4] = 19999.5;
    // 1 × 50 × 7 = 350 a research day.
    EXPECT_DOUBLE_EQ(mng.DoctrineAmount(), 350.0);

    ResearchEventDoctrine event;
    event.fire();
    event.fire();
    EXPECT_DOUBLE_EQ(mng.progress[4], 19999.5 + 350.0);
    EXPECT_EQ(mng.doctrine, 0);
    EXPECT_EQ(mng.researcher, nullptr);
    EXPECT_EQ(ReportLog::Texts(), std::vector<std::string>{"騎兵突撃の研究が完了しました。"});
    ASSERT_EQ(EventMng::Get().messages.size(), 1u);
    EXPECT_EQ(EventMng::Get().messages[0].text, "騎兵突撃の研究が完了しました");
    EXPECT_EQ(mng.DailyDoctrineBudget(), 0.0);
}

// The expected amount reads: command 10 plus 1 from the academy, over 5; 50 a day; 7; 1.3; the
// front tie's 1.5; the idle tie's 5/6; and a second 1.3. A tie value of 0 helps most and 6 least.
TEST_F(ResearchTest, OtherGeneralsSpeedTheResearchByTheirRelation) {
    ResearchMng& mng = ResearchMng::Get();
    FinanceState::Get().shares[0] = 100;
    Character& researcher = General();
    researcher.command = 10;
    researcher.SetTrait(kTraitTactician);
    Character& front = General(kPostFrontCommander);
    Character& idle = General();
    researcher.ties.push_back(Tie{front.id, kTiePersonal, 0});  // 2.0, halved for the front: 1.5
    researcher.ties.push_back(Tie{idle.id, kTiePersonal, 6});   // 0.5, a third of the way: 5/6
    mng.StartDoctrineResearch(1, &researcher);
    FacilityState::Get().academy = 2;  // the academy also lifts command by 1
    EXPECT_DOUBLE_EQ(mng.DoctrineAmount(), 11 / 5.0 * 50 * 7 * 1.3 * 1.5 * (1 - 0.5 / 3) * 1.3);
}

// The retired trait takes the researcher out of play. The fire only queues a
// CancelDoctrineResearch, so the doctrine stays 2 until RunFrame handles it. A second fire after
// the cancel raises no second report.
TEST_F(ResearchTest, AResearcherWhoLeftPlayCancelsTheResearchAndKeepsTheProgress) {
    ResearchMng& mng = ResearchMng::Get();
    FinanceState::Get().shares[0] = 100;
    Character& researcher = General();
    mng.StartDoctrineResearch(2, &researcher);
    mng.progress[2] = 1234;
    researcher.SetTrait(kTraitRetired);

    ResearchEventDoctrine().fire();
    EXPECT_EQ(mng.doctrine, 2);  // the cancel runs as its own immediate event
    ASSERT_EQ(EventMng::Get().incoming.size(), 1u);
    EXPECT_EQ(EventMng::Get().incoming[0]->typeId, CancelDoctrineResearch::kTypeId);
    EventMng::Get().RunFrame();
    EXPECT_EQ(mng.doctrine, 0);
    EXPECT_EQ(mng.researcher, nullptr);
    EXPECT_EQ(mng.progress[2], 1234);
    // The player is told, once, which research stopped and how far it got.
    EXPECT_EQ(ReportLog::Texts(),
              std::vector<std::string>{"研究者が去ったため、散兵戦闘の研究は中断されました。進んだ研究（1234/20000）は残ります。"});
    ResearchEventDoctrine().fire();
    EXPECT_EQ(ReportLog::Texts().size(), 1u);
}

// Only the area commander is expected in the choice: the dull general makes no proposal at this
// seed.
TEST_F(ResearchTest, AGeneralProposesADoctrineThroughAChoice) {
    ResearchMng& mng = ResearchMng::Get();
    Character& dull = General();
    dull.intellect = 1;  // a chance of 1 in 100: does not propose at this seed
    Character& bright = General(kPostAreaCommander);
    bright.intellect = 100;
    bright.SetTrait(kTraitCavalry);
    // Seeds the game generator, then checks on a separate generator with the same seed that the
    // first draw over 99 is not 0.
    platform::GameRandom().Seed(3);
    ASSERT_NE(platform::Random(3).Draw(99), 0);

    ResearchDoctrine().fire();
    auto& pending = Choices::Pending();
    ASSERT_EQ(pending.size(), 1u);
    const ChoiceRequest& choice = *pending[0];
    EXPECT_EQ(choice.title, "提案");
    EXPECT_EQ(choice.body, "将軍の1人が、新しい戦術の研究を提案しています。");
    EXPECT_EQ(choice.portraits, std::vector<Character*>{&bright});
    ASSERT_EQ(choice.options.size(), 2u);
    EXPECT_EQ(choice.options[0].label, "戦術を研究しない");
    EXPECT_EQ(choice.options[1].label, "新戦術の研究を命じる");
    EXPECT_EQ(choice.options[1].Cost(), 0);
    EXPECT_EQ(bright.knowledge[0], 110);
    EXPECT_EQ(EventMng::Get().messages.back().text, "戦術の研究が提案されました");

    // Ordering the research registers its start, then the goodwill.
    Choices::Answer(*pending[0], 1);
    // Answering option 1 changes nothing at once. It queues two events, the research start before
    // the goodwill change.
    ASSERT_EQ(EventMng::Get().incoming.size(), 2u);
    EXPECT_EQ(EventMng::Get().incoming[0]->typeId, SetResearchDoctrineEvent::kTypeId);
    EXPECT_EQ(EventMng::Get().incoming[1]->typeId, ChangeFriendly::kTypeId);

    // No proposal while a doctrine is researched.
    mng.StartDoctrineResearch(4, &bright);
    ResearchDoctrine().fire();
    // The count stays at one: the answered choice is still listed and no new choice joined it.
    EXPECT_EQ(pending.size(), 1u);
}
