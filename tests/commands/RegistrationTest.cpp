// Registration: who owns a command from its building to its deletion, what
// an entry costs and when it refuses, the order in which commands reach the
// event manager, and the marks the four moving orders leave on the world.
#include <functional>

#include "commands/CommandFixture.h"
#include "sim/Choices.h"
#include "ui/RegistArmy.h"
#include "ui/RegistPeople.h"
#include "ui/RegistRealm.h"

using namespace command_test;

namespace {

// A command that counts its living instances and records its firing.
class Probe : public CommandOrderEvent {
public:
    static constexpr int kTypeId = 102;  // a test class: never saved
    // Every construction raises live and every destruction lowers it, so a test can see whether an
    // entry, the event manager or nobody deleted its commands by watching live fall back to zero.
    Probe() {
        Setup(kTypeId, 0, 6);
        ++live;
    }
    ~Probe() override { --live; }
    // Firing appends this probe's id to fired and only posts its own removal; the instance stays
    // alive until the event manager processes removals, which is why live is still 2 after the
    // frame and drops to 0 only after ProcessRemovals.
    void fire() override {
        fired.push_back(id);
        PostOwnRemoval();
    }
    // Both statics are shared by every Probe and outlive each test, so SetUp resets them before
    // each one.
    static inline int live = 0;
    static inline std::vector<std::int32_t> fired;
};
using RegistProbe = RegistCommand<Probe>;

// Copies the ids in the event manager's incoming queue, in queue order, so a test can compare the
// queue's order with one EXPECT_EQ against a vector.
std::vector<std::int32_t> IncomingIds() {
    std::vector<std::int32_t> ids;
    for (const auto& e : EventMng::Get().incoming) ids.push_back(e->id);
    return ids;
}

class RegistrationTest : public CommandTest {
protected:
    // Clears the probe counters and the influence after the base setup, so no count or balance
    // carries over from an earlier test.
    void SetUp() override {
        CommandTest::SetUp();
        Probe::live = 0;
        Probe::fired.clear();
        MarshalState::Get().influence = 0;
    }
};

}  // namespace

TEST_F(RegistrationTest, CommandsBelongToTheActionUntilChosenThenToTheEventManager) {
    {
        // This first entry gets two probes and a payment but is never clicked; when it leaves
        // scope it must delete both probes, and the event manager must stay empty.
        CommandOrderObj entry;
        AppendRegist<RegistProbe>(entry);
        AppendRegist<RegistProbe>(entry);
        AppendPayment(entry);
        EXPECT_EQ(Probe::live, 2);
        EXPECT_EQ(entry.Commands().size(), 2u);
    }
    EXPECT_EQ(Probe::live, 0) << "an entry never chosen takes its commands with it";
    EXPECT_TRUE(EventMng::Get().incoming.empty());

    std::vector<std::int32_t> built;
    {
        CommandOrderObj entry;
        // Each AppendRegist returns its action, whose prepared command already exists, so the ids
        // are recorded in action order before the click.
        for (int i = 0; i < 2; ++i) built.push_back(AppendRegist<RegistProbe>(entry)->PreparedCommand()->id);
        AppendPayment(entry);
        // The click hands every prepared command to the event manager; afterwards each action's
        // PreparedCommand is null, so running the action again queues nothing twice.
        entry.OnLeftClick();
        EXPECT_EQ(IncomingIds(), built) << "queued in the order of the actions";
        for (const auto& action : entry.leftActions) {
            EXPECT_EQ(action->PreparedCommand(), nullptr);
            action->Execute();  // a second run has nothing left to hand over
        }
        EXPECT_EQ(IncomingIds(), built);
    }
    EXPECT_EQ(Probe::live, 2) << "the chosen commands outlive their entry";

    // With running cleared, the test expects a single frame to fire both queued probes in the
    // order they were built.
    WorldState::Get().running = false;
    Frames(1);
    EXPECT_EQ(Probe::fired, built);
    EventMng::Get().ProcessRemovals();
    EXPECT_EQ(Probe::live, 0);
}

TEST_F(RegistrationTest, PriceFollowsTheAffinityAndIsPaidOnlyWhenCovered) {
    Character& person = Person(std::make_unique<Politician>(), "甲");
    struct Case {
        int affinity, price;
    };
    // Each case fixes the entry's affinity and the expected total for the same two commands: 20 at
    // affinity 0, 10 at 50, and 6 at 100.
    for (const Case k : {Case{0, 20}, Case{50, 10}, Case{100, 6}}) {
        CommandOrderObj entry;
        entry.affinity = k.affinity;
        AppendRegist<RegistChangeFriendly>(entry, [&](RegistAction& a) {
            a.character = &person;
            a.amount = 3;
        });
        PriceCommand(*AppendRegist<RegistChangeFame>(entry,
                                                     [&](RegistAction& a) {
                                                         a.character = &person;
                                                         a.factor = 1.2;
                                                     }),
                     10);
        AppendPayment(entry);
        EXPECT_EQ(entry.GetValue(), k.price) << "affinity " << k.affinity;

        // Every case first offers one point less than the price, for example 19 at affinity 0, and
        // then exactly the price, so the test pins the refusal down to the last point.
        MarshalState::Get().influence = k.price - 1;
        entry.OnLeftClick();
        EXPECT_TRUE(EventMng::Get().incoming.empty()) << "one point short: nothing runs";
        EXPECT_EQ(MarshalState::Get().influence, k.price - 1);

        MarshalState::Get().influence = k.price;
        entry.OnLeftClick();
        EXPECT_EQ(EventMng::Get().incoming.size(), 2u) << "exactly enough";
        EXPECT_EQ(MarshalState::Get().influence, 0);
        // Empties the incoming queue, so the next case's size checks start from zero.
        EventMng::Get().Clear();
    }

    // Influence is 0 here because the last case spent exactly its price, so this entry must go
    // through without any influence at all.
    CommandOrderObj free;
    AppendRegist<RegistChangeFriendly>(free, [&](RegistAction& a) { a.character = &person; });
    AppendPayment(free);
    free.OnLeftClick();
    EXPECT_EQ(EventMng::Get().incoming.size(), 1u) << "a free entry goes through with no influence";
    EXPECT_EQ(MarshalState::Get().influence, 0);
}

// An order chosen from a menu and the same order given as a choice's answer
// leave the same marks: the menus, the proposals and the invariants read them.
TEST_F(RegistrationTest, MovingOrdersMarkTheWorldWhenTheyAreChosen) {
    // Gives enough influence that no case can be refused for its price.
    MarshalState::Get().influence = 1000;
    Regiment& regiment = AddRegiment(SouthArea(), kClassInfantry, kRegimentRear);
    RegionOrgan& area = SouthArea();
    struct Case {
        const char* what;
        std::function<void(CommandOrderObj&)> build;     // the menu's entry
        std::function<std::unique_ptr<Event>()> answer;  // the same order in a choice
        std::function<bool()> marked;
    };
    // Gives the answer's event the same regiment, area and class that the menu entries use, so
    // both routes build comparable orders.
    const auto command = [&](std::unique_ptr<Event> c) {
        c->setRegiment(&regiment);
        c->setArea(&area);
        c->setRegimentClass(kClassCavalry);
        return c;
    };
    // Attack and defence both read stancePending, and both regiment moves read advanceScheduled,
    // so the shared flags are reset before every run.
    const std::vector<Case> cases = {
        {"to the front",
         [&](auto& e) { AppendRegist<RegistReplaceRegiment>(e, [&](auto& a) { a.regiment = &regiment; }); },
         [&] { return command(std::make_unique<ReplaceRegiment>()); }, [&] { return regiment.advanceScheduled; }},
        {"to another area",
         [&](auto& e) {
             AppendRegist<RegistMoveRegiment>(e, [&](auto& a) {
                 a.regiment = &regiment;
                 a.area = &EastArea();
             });
         },
         [&] { return command(std::make_unique<MoveRegiment>()); }, [&] { return regiment.advanceScheduled; }},
        {"attack", [&](auto& e) { AppendRegist<RegistAdvancingTactics>(e, [&](auto& a) { a.area = &area; }); },
         [&] { return command(std::make_unique<AdvancingTactics>()); }, [&] { return area.stancePending; }},
        {"defence", [&](auto& e) { AppendRegist<RegistDefendingTactics>(e, [&](auto& a) { a.area = &area; }); },
         [&] { return command(std::make_unique<DefendingTactics>()); }, [&] { return area.stancePending; }},
        {"new regiment",
         [&](auto& e) {
             AppendRegist<RegistCreateNewRegiment>(e, [&](auto& a) {
                 a.area = &area;
                 a.number = kClassCavalry;
             });
         },
         [&] { return command(std::make_unique<CreateNewRegiment>()); }, [&] { return area.newRegimentPending; }},
    };
    for (const Case& k : cases) {
        for (const bool asAnswer : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (asAnswer ? ", as a choice's answer" : ", from a menu"));
            // Clearing all three flags keeps a mark left by the previous run from passing the
            // check that nothing is marked before the click.
            regiment.advanceScheduled = area.stancePending = area.newRegimentPending = false;
            CommandOrderObj entry;
            ChoiceRequest choice;
            if (asAnswer) {
                // The choice has a single option with a single register action; answering option 0
                // hands the event over the same way a menu click would.
                choice.options.emplace_back();
                choice.options[0].actions.push_back(ChoiceAction{ChoiceAction::kRegister, k.answer()});
            } else {
                k.build(entry);
            }
            EXPECT_FALSE(k.marked()) << "nothing is marked before the click";
            if (asAnswer)
                Choices::Answer(choice, 0);
            else
                entry.OnLeftClick();
            EXPECT_TRUE(k.marked());
            // Whichever route was taken, exactly one order must be queued, and it is cleared
            // before the next run.
            EXPECT_EQ(EventMng::Get().incoming.size(), 1u);
            EventMng::Get().Clear();
        }
    }
}

TEST_F(RegistrationTest, TheLineMoveTakesItsDirectionAtTheClick) {
    MarshalState::Get().influence = 1000;
    Regiment& regiment = AddRegiment(WestArea(), kClassInfantry, kRegimentRear);
    for (const bool asAnswer : {false, true}) {
        for (const int rearAtClick : {kRegimentFront, kRegimentRear}) {
            // The regiment sits in the rear while the order is built and is moved only afterwards,
            // so any direction captured at build time would show up as a mismatch.
            regiment.rear = kRegimentRear;  // as the menu or the choice was built
            regiment.advanceScheduled = false;
            CommandOrderObj entry;
            ChoiceRequest choice;
            if (asAnswer) {
                auto move = std::make_unique<ReplaceRegiment>();
                move->setRegiment(&regiment);
                choice.options.emplace_back();
                choice.options[0].actions.push_back(ChoiceAction{ChoiceAction::kRegister, std::move(move)});
            } else {
                AppendRegist<RegistReplaceRegiment>(entry, [&](RegistAction& a) { a.regiment = &regiment; });
            }
            // Changing rear between building and clicking is the point of the test: the direction
            // must come from the regiment's position at the click.
            regiment.rear = rearAtClick;
            if (asAnswer)
                Choices::Answer(choice, 0);
            else
                entry.OnLeftClick();
            ASSERT_EQ(EventMng::Get().incoming.size(), 1u);
            // The cast depends on the single queued event being the ReplaceRegiment built just
            // above.
            const auto& order = static_cast<const ReplaceRegiment&>(*EventMng::Get().incoming.front());
            // A regiment in the rear at the click gets toRear 0, and one at the front gets toRear
            // 1.
            EXPECT_EQ(order.toRear, rearAtClick == kRegimentRear ? 0 : 1) << (asAnswer ? "answer" : "menu");
            EXPECT_EQ(order.regiment, &regiment);
            EventMng::Get().Clear();
        }
    }
}

TEST_F(RegistrationTest, ActionsHandTheirCellsToTheRightSetters) {
    Character& general = Person(std::make_unique<Military>(kRankGeneral), "将", kRegionEast);
    Character& holder =
        Person(WithPost(std::make_unique<Military>(kRankGeneral), kPostFrontCommander), "前", kRegionEast);
    Character& other = Person(std::make_unique<Politician>(), "乙");
    // The slot's holder is set before the appointment is built, because the built command captures
    // the holder at that moment.
    EastArea().frontCommander = &holder;

    CommandOrderObj entry;
    auto* appoint = AppendRegist<RegistChangeNormalGeneral>(entry, [&](RegistAction& a) {
        a.area = &EastArea();
        a.character = &general;
        a.postSlot = kPostFrontCommander;
    });
    // The cells are already copied into the prepared command when the action is appended, so each
    // setter can be checked before any click.
    const auto& appointment = static_cast<const ChangeNormalGeneral&>(*appoint->PreparedCommand());
    EXPECT_EQ(appointment.general, &general);
    EXPECT_EQ(appointment.holder, &holder) << "the slot's holder is captured as the order is built";

    auto* relation = AppendRegist<RegistChangeRelation>(entry, [&](RegistAction& a) {
        a.character = &general;
        a.secondCharacter = &other;
        a.flag = true;
    });
    const auto& pair = static_cast<const ChangeRelation&>(*relation->PreparedCommand());
    EXPECT_EQ(pair.first, &general);
    EXPECT_EQ(pair.second, &other);
    EXPECT_TRUE(pair.deepen);

    auto* trait = AppendRegist<RegistChangeTraitEvent>(entry, [&](RegistAction& a) {
        a.character = &other;
        a.flag = true;
        a.number = kTraitTactician;
    });
    const auto& gain = static_cast<const ChangeTraitEvent&>(*trait->PreparedCommand());
    EXPECT_EQ(gain.trait, kTraitTactician);
    EXPECT_TRUE(gain.gain);

    auto* fame = AppendRegist<RegistChangeFameThinking>(entry, [&](RegistAction& a) {
        a.character = &other;
        a.amount = 0;
        a.factor = 0.8;
    });
    const auto& camp = static_cast<const ChangeFameThinking&>(*fame->PreparedCommand());
    EXPECT_EQ(camp.character, &other);
    EXPECT_DOUBLE_EQ(camp.factor, 0.8);

    auto* chances = AppendRegist<RegistChangeTraitRandomEvent>(entry, [&](RegistAction& a) {
        a.character = &other;
        // A chance of 150 is out of range, and the test expects the command to clamp it to 100.
        a.traitChances[kTraitRobust] = 150;
    });
    const auto& random = static_cast<const ChangeTraitRandomEvent&>(*chances->PreparedCommand());
    EXPECT_EQ(random.chances[kTraitRobust], 100);

    // The builder's price comes after the setters and overrides theirs.
    Character& old = Person(std::make_unique<Politician>(), "老");
    // An age of 70 gives a dismissal whose own setter leaves the cost at 0, so the 12 that follows
    // can only come from PriceCommand.
    old.age = 70;
    auto* dismissal = AppendRegist<RegistDismissAppointment>(entry, [&](RegistAction& a) { a.character = &old; });
    EXPECT_EQ(dismissal->PreparedCommand()->cost(), 0);
    PriceCommand(*dismissal, 12);
    EXPECT_EQ(dismissal->PreparedCommand()->cost(), 12);
}
