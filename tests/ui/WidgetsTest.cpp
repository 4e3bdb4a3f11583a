// The widget catalogue: number formats, what each display shows, names cut
// to their window, wrapped text, the option selectors, the budget controls
// and the priced order entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "sim/EventMng.h"
#include "sim/History.h"
#include "ui/CommandOrderObj.h"
#include "ui/HoverEffects.h"
#include "ui/Resources.h"
#include "ui/TextFit.h"
#include "ui/WidgetsBudget.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsSettings.h"
#include "ui/WidgetsText.h"
#include "world/Character.h"
#include "world/GameSetting.h"
#include "world/Regiment.h"
#include "world/RegionOrgan.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

using ui_test::UiTest;

// Reference output from the C library's snprintf. The 512-byte buffer holds even 1e20 printed with
// a fraction, and the array becomes the returned string up to its terminator.
std::string Printf(const char* format, double v) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// FormatFixed must give exactly what printf gives for the same width and precision. Exact binary
// halves such as 52.5 and 53.5, 2.675 (which sits just off a half in binary), a negative zero and
// numbers far wider than the width all check that its rounding and sign agree digit for digit.
TEST(FormatTest, FixedNotationMatchesPrintfOfTheCLocale) {
    struct Case {
        double v;
        int width, precision;
        const char* format;
    };
    const Case cases[] = {
        {5, 3, 0, "%3.0f"},        {52.5, 3, 0, "%3.0f"},       {53.5, 3, 0, "%3.0f"},  {100, 3, 0, "%3.0f"},
        {0.05, 3, 1, "%3.1f"},     {0.25, 3, 1, "%3.1f"},       {-1.04, 3, 1, "%3.1f"}, {1234.56, 3, 1, "%3.1f"},
        {-0.001, 3, 2, "%3.2f"},   {0.125, 3, 2, "%3.2f"},      {1e20, 3, 1, "%3.1f"},  {-0.0, 3, 1, "%3.1f"},
        {2.675, 3, 2, "%3.2f"},    {99999, 3, 0, "%3.0f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.width, c.precision), Printf(c.format, c.v)) << c.format << " of " << c.v;
    // The most negative 32-bit value: its magnitude does not fit in a 32-bit int, so every digit
    // and the sign must still come out.
    EXPECT_EQ(FormatInt(-2147483648LL), "-2147483648");
}

TEST(FormatTest, LabelsAreTextNeverFormats) {
    // A label full of printf directives is shown as it is.
    EXPECT_EQ(LabelInt("%s%n%d", 7), "%s%n%d 7");
    // 52.4 at width 3 and no decimals prints as " 52", so the label's separating space plus the
    // padding gives two spaces. 1.0 at one decimal is already three wide and leaves one.
    EXPECT_EQ(LabelRate("外交関係", 52.4, 3, 0), "外交関係  52％");
    EXPECT_EQ(LabelRate("軍事費率", 1.0, 3, 1), "軍事費率 1.0％");
}

// With the game's own fonts, made from the data folder of the build.
class WidgetsTest : public UiTest {
protected:
    // Fonts load relative to the current directory, so it is switched to the build's binary
    // directory and the old one kept for TearDown. Without Font14 the test is skipped, not failed.
    void SetUp() override {
        UiTest::SetUp();
        previousDir_ = platform::GetCurrentDir();
        platform::SetCurrentDir(VK_TEST_BINARY_DIR);
        InstallFonts();
        font = Font14();
        if (font == platform::kInvalidHandle) GTEST_SKIP() << "no font on this machine";
    }
    // Undoes SetUp in reverse: fonts are removed before the directory is restored, and
    // SetStartDirectory is reset before the base class tears down.
    void TearDown() override {
        RemoveFonts();
        platform::SetCurrentDir(previousDir_);
        SetStartDirectory("");
        UiTest::TearDown();
    }
    // Handle the drawn widgets use; it stays kInvalidHandle when SetUp skipped.
    int font = platform::kInvalidHandle;

private:
    std::string previousDir_;
};

TEST_F(WidgetsTest, EachDisplayShowsItsFormat) {
    int age = 15;
    double influence = 12.9, sentiment = 52.5, rate = 1.0, treasury = 5580.7, budget = 18000.2, growth = 1.0123;
    FinanceState::Get().shares = {10, 10, 10, 10, 10, 10, 40};
    Regiment regiment(7);
    regiment.rear = kRegimentFront;
    regiment.commandControl = 5099;
    regiment.loss = 1234;

    struct Case {
        std::unique_ptr<ShowStringObj> widget;
        std::string expected;
    };
    std::vector<Case> cases;
    // Sets the label, files the widget with its expected text and returns a raw pointer, so the
    // caller can set the field that type reads. The pointer survives the vector growing because
    // the widget lives behind its unique_ptr.
    auto add = [&](std::unique_ptr<ShowStringObj> w, const char* label, std::string expected) {
        w->label = label;
        cases.push_back({std::move(w), std::move(expected)});
        return cases.back().widget.get();
    };
    add(std::make_unique<ShowParameterObj>(), "年齢", "年齢 40")->intValue = 40;
    add(std::make_unique<ShowParameterPointerObj>(), "年齢", "年齢 16")->intPointer = &age;
    // Cut, not rounded: 12.9 shows 12, and the budget cell below shows 5580.7 and 18000.2 as 5580
    // and 18000.
    add(std::make_unique<ShowDoubleParameterPointerObj>(), "発言力", "発言力 12")->doublePointer = &influence;
    // Rate shows one decimal (3.14 gives 3.1). Rate0 shows none, padded to three columns (3.14
    // gives "  3").
    add(std::make_unique<ShowParameterRateObj>(), "率", "率 3.1％")->doubleValue = 3.14;
    add(std::make_unique<ShowParameterRate0Obj>(), "率", "率   3％")->doubleValue = 3.14;
    add(std::make_unique<ShowParameterPointerRateObj>(), "軍事費率", "軍事費率 1.0％")->doublePointer = &rate;
    add(std::make_unique<ShowParameterPointerRate0Obj>(), "外交関係", "外交関係  52％")->doublePointer = &sentiment;
    auto* b = add(std::make_unique<ShowBudgetObj>(), "予算", "予算 5580 / 18000");
    b->doublePointer = &treasury;
    b->doublePointer2 = &budget;
    // The seventh share is 40 out of 10 × 6 + 40 = 100, the total the next cell reports.
    add(std::make_unique<ShowBudgetRateObj>(), "　　諜報予算", "　　諜報予算 40％")->sharePointer =
        &FinanceState::Get().shares[6];
    add(std::make_unique<ShowTotalBudgetRateObj>(), "　　配分合計", "　　配分合計 100％");
    // Growth is a factor: 1.0123 shows its gain over 1, 0.0123 × 100 = 1.23 %.
    add(std::make_unique<ShowGrowthRateObj>(), "", "経済成長 1.23％")->doublePointer = &growth;
    add(std::make_unique<ShowRegimentPositionObj>(&regiment), "", "前線");
    // Regiment figures are in hundredths: command 5099 shows 50 and loss 1234 shows 12.3 %.
    add(std::make_unique<ShowRegimentCommandObj>(&regiment), "", "50");
    add(std::make_unique<ShowRegimentLossObj>(&regiment), "", "12.3％");
    // Pointer cells show the live value, not the one at building time.
    age = 16;
    for (const Case& c : cases) EXPECT_EQ(c.widget->Shown(200), c.expected);

    ShowNowLoadingObj loading;
    loading.label = "Now Loading";
    std::vector<std::string> seen;
    // Frames 0, 59, 118, 177 and 236 straddle 60-frame boundaries. The dots go 1, 1, 2, 3, then
    // back to 1 after three.
    for (int frame = 0; frame < 240; frame += 59) {
        loading.counter = frame;
        seen.push_back(loading.Shown(0));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Now Loading.", "Now Loading.", "Now Loading..", "Now Loading...",
                                              "Now Loading."}));
}

// The figures that go bad show it: a territory turns amber below 40 % and
// red below 25 %, cut down to whole percents so a 39.9 never reads 40;
// treasury, influence and fame turn red below zero as shown; the fame warns
// of the dismissal line from 30 above it.
TEST_F(WidgetsTest, FiguresThatGoBadShowIt) {
    const int white = White(), red = Colors().red;
    // Amber is whatever a 30 % territory gets; it must differ from white and red for the cases to
    // tell the three bands apart.
    const int amber = TerritoryColor(30);
    EXPECT_NE(amber, white);
    EXPECT_NE(amber, red);
    RegionOrgan& area = EastArea();
    ShowTerritoryObj territory;
    territory.area = &area;
    struct TerritoryCase {
        double percent;
        const char* shown;
        int color;
    };
    for (const TerritoryCase& c : {TerritoryCase{51.0, "領有率 51％→", white}, TerritoryCase{40.0, "領有率 40％→", white},
                                   TerritoryCase{39.9, "領有率 39％→", amber}, TerritoryCase{25.0, "領有率 25％→", amber},
                                   TerritoryCase{24.99, "領有率 24％→", red}, TerritoryCase{0.0, "領有率 0％→", red}}) {
        area.territoryPercent = c.percent;
        EXPECT_EQ(territory.Shown(200), c.shown);
        EXPECT_EQ(territory.ShownColor(), c.color) << c.percent;
    }
    // The arrow: the move since the newest monthly sample at least 30 days
    // old, by a whole point or more; none reaching back a month shows "→".
    History::Get().samples.clear();
    // At day 100 the day-60 sample is 40 days old, old enough, while the day-90 one is only 10.
    WorldState::Get().day = 100;
    area.territory = 5000;
    HistorySample old, recent;
    old.day = 60;
    recent.day = 90;  // too recent
    struct TrendCase {
        int then, now;
        const char* arrow;
    };
    for (const TrendCase& c : {TrendCase{5000, 5099, "→"}, TrendCase{5000, 5100, "↑"}, TrendCase{5000, 4901, "→"},
                               TrendCase{5000, 4900, "↓"}}) {
        old.areas[0].territory = c.then;  // the east comes first in a sample
        // The too-recent sample holds 0, so if it were taken by mistake every case would read as a
        // rise.
        recent.areas[0].territory = 0;
        History::Get().samples = {old, recent};
        area.territory = c.now;
        // A whole point is 100 units of territory: from 5000, 5100 gives ↑ and 4900 gives ↓, while
        // 5099 and 4901 stay →.
        area.territoryPercent = c.now / 100.0;
        EXPECT_EQ(std::string(TrendArrow(TerritoryTrend(area))), c.arrow) << c.then << " to " << c.now;
    }
    // With only a sample younger than a month there is nothing to compare against, so the trend is
    // 0.
    History::Get().samples = {recent};
    EXPECT_EQ(TerritoryTrend(area), 0) << "the history does not reach back a month";
    History::Get().samples.clear();

    double treasury = 0, budget = 18000, influence = 0;
    int fame = 0;
    ShowBudgetObj money;
    money.doublePointer = &treasury;
    money.doublePointer2 = &budget;
    ShowDoubleParameterPointerObj say;
    say.doublePointer = &influence;
    say.redBelowZero = true;
    ShowParameterPointerObj standing;
    standing.intPointer = &fame;
    standing.redBelowZero = true;
    ShowDismissalWarningObj warning;
    warning.intPointer = &fame;
    struct MoneyCase {
        double value;
        bool red;
    };
    // A value cut to 0 is shown as 0 and is not drawn as a loss.
    for (const MoneyCase& c : {MoneyCase{12.5, false}, MoneyCase{0, false}, MoneyCase{-0.9, false}, MoneyCase{-1, true},
                               MoneyCase{-5000.5, true}}) {
        // The int cast cuts toward zero: -0.9 gives fame 0 and nothing turns red, while -1 does.
        treasury = influence = c.value;
        fame = static_cast<int>(c.value);
        EXPECT_EQ(money.ShownColor() == red, c.red) << c.value;
        EXPECT_EQ(say.ShownColor() == red, c.red) << c.value;
        EXPECT_EQ(standing.ShownColor() == red, c.red) << c.value;
    }
    struct WarningCase {
        int fame;
        const char* shown;
    };
    // The dismissal line is fame -100. The warning appears from -70, 30 above it, and counts the
    // distance (-99 gives 1). Past the line it stays at 0.
    for (const WarningCase& c : {WarningCase{0, ""}, WarningCase{-69, ""}, WarningCase{-70, "罷免まであと30"},
                                 WarningCase{-99, "罷免まであと1"}, WarningCase{-100, "罷免まであと0"},
                                 WarningCase{-150, "罷免まであと0"}}) {
        fame = c.fame;
        EXPECT_EQ(warning.Shown(200), c.shown) << c.fame;
    }
}

TEST_F(WidgetsTest, NamesAreCutWithAnEllipsisBeforeTheWindowEdge) {
    Character holder(1);
    holder.fullName = "オクタウィウス・カエサル・アウグストゥス";
    // The exponent widget holds the address of this pointer, so reassigning office later changes
    // whom it shows.
    Character* office = &holder;

    ShowCharacterNameObj name;
    name.stringPointer = &holder.fullName;
    ShowExponentNameObj exponent;
    exponent.officeSlot = &office;
    EventWindowObj entry(holder.fullName, 0);
    Object* widgets[] = {&name, &exponent, &entry};
    // All three share the font and an x of 59, so one width serves every check.
    for (Object* w : widgets) {
        w->font = font;
        w->x = 59;
    }
    // The window width at which exactly k characters and the "…" fit: their
    // drawn width plus x plus the 5-pixel margin; a log line has no margin
    // and may run to the window's edge.
    const std::vector<std::string> chars = {"オ", "ク", "タ", "ウ", "ィ"};
    std::string prefix, before;
    for (const std::string& ch : chars) {
        prefix += ch;
        const double fits = platform::GetTextWidth(prefix + "…", font) + 59 + 5;
        EXPECT_EQ(name.Shown(fits), prefix + "…");
        EXPECT_EQ(exponent.Shown(fits), prefix + "…");
        // Five less, because a log line has no margin: the same prefix fits at the same edge.
        EXPECT_EQ(entry.ShownMessage(fits - 5), prefix + "…");
        // One pixel narrower and the last character goes, whole.
        if (!before.empty()) {
            EXPECT_EQ(name.Shown(fits - 1), before + "…");
        }
        before = prefix;
    }
    const double whole = platform::GetTextWidth(holder.fullName, font) + 59;
    EXPECT_EQ(name.Shown(whole + 5), holder.fullName);
    // whole + 4 is one pixel short of room for the full name. The expected text is the plain cut
    // into the name's width less one (whole minus x 59 minus 1).
    EXPECT_EQ(name.Shown(whole + 4), CutWithEllipsis(holder.fullName, font, static_cast<int>(whole) - 60));
    EXPECT_EQ(entry.ShownMessage(whole), holder.fullName) << "a log line fits up to the edge";
    EXPECT_EQ(name.Shown(800), holder.fullName);

    // An office shows whoever holds it now, and nothing while vacant.
    Character successor(2);
    successor.fullName = "ルキウス";
    office = &successor;
    EXPECT_EQ(exponent.Shown(800), "ルキウス");
    office = nullptr;
    EXPECT_EQ(exponent.Shown(800), "");
}

TEST_F(WidgetsTest, LongTextWrapsOnlyWhenWiderThanItsRoom) {
    // Room for text: 250 wide minus the x of 6 and a 5-pixel right margin, 239.
    const int limit = 250 - 6 - 5;
    LongStringObj text;
    text.x = 6;
    text.y = 25;
    text.SetText("あ", font, White(), 250);
    EXPECT_EQ(text.LineCount(), 1);

    // Grow a text until it is exactly as wide as the room, then by one more
    // character: the first fits on one line, the second wraps.
    std::string fits;
    while (platform::GetTextWidth(fits + "い", font) <= limit) fits += "い";
    // A width of exactly text + x + margin still fits on one line; one pixel less pushes the last
    // い onto a second line.
    text.SetText(fits, font, White(), platform::GetTextWidth(fits, font) + 6 + 5);
    EXPECT_EQ(text.LineCount(), 1);
    text.SetText(fits, font, White(), platform::GetTextWidth(fits, font) + 6 + 5 - 1);
    ASSERT_EQ(text.LineCount(), 2);
    EXPECT_EQ(text.lines[1]->label, "い");
    EXPECT_EQ(text.lines[0]->y, 25);
    // Lines stack 16 pixels apart from the widget's y, and each keeps its x.
    EXPECT_EQ(text.lines[1]->y, 41);
    EXPECT_EQ(text.lines[1]->x, 6);
}

TEST_F(WidgetsTest, SelectorsMarkTheCurrentSettingAtEveryDraw) {
    GameSetting& s = GameSetting::Get();
    SelectDifficultObj normal(0), easy(1);
    SelectFemaleRateObj rate25(25);
    SelectGameSpeedObj fastest(12), slow(30);
    SelectGameStopFlagObj stop(true), dontStop(false);
    SelectSaveSpanObj never(0);
    SelectSaveSlotObj slot1("data/save/savedata1.sav"), slot2("data/save/savedata2.sav");
    // The defaults of a fresh start.
    for (const SelectOptionObj* current :
         std::vector<const SelectOptionObj*>{&normal, &rate25, &fastest, &stop, &never, &slot1})
        EXPECT_TRUE(current->IsCurrent()) << current->label;
    for (const SelectOptionObj* other : std::vector<const SelectOptionObj*>{&easy, &slow, &dontStop, &slot2})
        EXPECT_FALSE(other->IsCurrent());
    EXPECT_FALSE(slow.rightClickable);

    // The settings change without touching the selectors, yet their marks follow, so IsCurrent
    // reads GameSetting on each call.
    s.gameSpeed = 30;
    s.saveFilePath = "data/save/savedata2.sav";
    EXPECT_TRUE(slow.IsCurrent());
    EXPECT_FALSE(fastest.IsCurrent());
    EXPECT_TRUE(slot2.IsCurrent());
}

TEST_F(WidgetsTest, BudgetControlsNeverLetTheSharesPassOneHundred) {
    FinanceState& f = FinanceState::Get();
    // Six shares of 10 and one of 40 add to exactly 100, so no control may raise any share yet.
    f.shares = {10, 10, 10, 10, 10, 10, 40};
    LeftTriangleButtonObj down(&f.shares[0]);
    RightTriangleButtonObj up(&f.shares[1]);
    ShowSliderObj slider(&f.shares[2]);

    up.OnLeftClick();
    EXPECT_EQ(f.shares[1], 10) << "the shares already add up to 100";
    MouseAt(100, 0);
    // The first drag call only records the mouse. The second, 10 pixels right, would raise share
    // 2, but the total is already 100.
    slider.OnDrag(0, 0, 0, 0);  // remembers where the drag is
    MouseAt(110, 0);
    slider.OnDrag(0, 0, 0, 0);
    EXPECT_EQ(f.shares[2], 10);

    // Lowering share 0 to 9 frees one point, which the up button spends on share 1, bringing the
    // total back to 100.
    down.OnLeftClick();
    EXPECT_EQ(f.shares[0], 9);
    up.OnLeftClick();
    EXPECT_EQ(f.shares[1], 11);
    // The last recorded x is 110, so moving to 90 and then 80 are two leftward calls. Each lowers
    // share 2 by a single step, 10 to 8, however far the mouse went.
    MouseAt(90, 0);
    slider.OnDrag(0, 0, 0, 0);
    MouseAt(80, 0);
    slider.OnDrag(0, 0, 0, 0);
    EXPECT_EQ(f.shares[2], 8) << "one step per frame, the way the mouse went";

    // A share at 0 cannot go lower.
    f.shares[0] = 0;
    down.OnLeftClick();
    EXPECT_EQ(f.shares[0], 0);
}

// ---- the priced order entry --------------------------------------------------

int g_deleted = 0;

// A command whose cost and description the test chooses. Its destructor counts into g_deleted, so
// a test can see when the commands are deleted.
class ProbeCommand : public Event {
public:
    static constexpr int kTypeId = 900;  // a test class: never saved
    explicit ProbeCommand(int price, std::string line = "説明") : price(price), line(std::move(line)) {
        Setup(kTypeId, 0, 6);
    }
    ~ProbeCommand() override { ++g_deleted; }
    int cost() const override { return price; }
    void describe(std::vector<DescribeLine>& out) const override { out.push_back({line, Colors().orangeRed}); }
    int price;
    std::string line;
};

class OrderEntryTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        g_deleted = 0;
    }
    // An entry with two commands, paid for with UseFloorPoint.
    static std::unique_ptr<CommandOrderObj> Entry(int costA, int costB, int affinity = 50) {
        auto entry = std::make_unique<CommandOrderObj>();
        entry->label = "命令";
        entry->affinity = affinity;
        entry->AddLeftAction(std::make_unique<RegistPreparedCommand>(std::make_unique<ProbeCommand>(costA, "一")))
            ->Prepare(entry.get());
        entry->AddLeftAction(std::make_unique<RegistPreparedCommand>(std::make_unique<ProbeCommand>(costB, "二")))
            ->Prepare(entry.get());
        // UseFloorPoint is bound to the same entry whose price a click charges.
        entry->AddLeftAction(std::make_unique<UseFloorPoint>())->Bind(entry.get());
        return entry;
    }
};

TEST_F(OrderEntryTest, PriceIsTheCommandsCostScaledByAffinity) {
    struct Case {
        int costA, costB, affinity, price;
    };
    // The cases fit the summed cost × 100 / (affinity + 50), cut down. 10 at 100 gives 1000 / 150
    // = 6; at 0 it gives 20; 7 + 3 at 75 gives 1000 / 125 = 8.
    for (const Case c : {Case{0, 10, 50, 10}, Case{0, 10, 100, 6}, Case{0, 10, 0, 20}, Case{5, 0, 50, 5},
                         Case{0, 0, 0, 0}, Case{7, 3, 75, 8}}) {
        auto entry = Entry(c.costA, c.costB, c.affinity);
        EXPECT_EQ(entry->GetValue(), c.price) << c.costA << "+" << c.costB << " at " << c.affinity;
    }
    // Affinity -50 makes that divisor zero, and the price becomes INT_MAX, which no influence
    // meets.
    EXPECT_EQ(OrderPrice(10, -50), INT_MAX) << "no division by zero";
}

TEST_F(OrderEntryTest, ClickIsRefusedBelowThePriceAndPaysWhenItGoesThrough) {
    MarshalState& marshal = MarshalState::Get();
    EventMng& events = EventMng::Get();
    auto entry = Entry(3, 7);

    // Costs 3 + 7 at affinity 50 price at 10, so 9.5 is short: nothing is paid and nothing
    // registered.
    marshal.influence = 9.5;
    entry->OnLeftClick();
    EXPECT_DOUBLE_EQ(marshal.influence, 9.5);
    EXPECT_TRUE(events.incoming.empty()) << "a refused click registers nothing";

    // Exactly the price is enough. Influence drops to 0 and both commands reach the event manager
    // in the order added.
    marshal.influence = 10;
    entry->OnLeftClick();
    EXPECT_DOUBLE_EQ(marshal.influence, 0);
    ASSERT_EQ(events.incoming.size(), 2u);
    EXPECT_EQ(static_cast<ProbeCommand&>(*events.incoming[0]).line, "一");
    EXPECT_EQ(static_cast<ProbeCommand&>(*events.incoming[1]).line, "二");
    // The tooltip keeps what it showed when chosen, whatever becomes of the
    // commands now that the event manager has them.
    events.Clear();
    // Clearing the event manager deletes both commands, so it owned them.
    EXPECT_EQ(g_deleted, 2);
    EXPECT_EQ(entry->GetValue(), 10);
    EXPECT_EQ(entry->TooltipLines().back().text, "必要発言力 10");
    entry.reset();
    EXPECT_EQ(g_deleted, 2) << "the entry never owned the commands";
}

TEST_F(OrderEntryTest, AFreeEntryIsTakenEvenWithInfluenceBelowZero) {
    MarshalState& marshal = MarshalState::Get();
    marshal.influence = -40;
    auto free = Entry(0, 0);
    free->OnLeftClick();
    EXPECT_EQ(EventMng::Get().incoming.size(), 2u) << "a choice's free answer must never be refused";
    EXPECT_DOUBLE_EQ(marshal.influence, -40);
    // 0 + 1 prices at 1, which -40 cannot meet, so nothing new is registered.
    auto priced = Entry(0, 1);
    priced->OnLeftClick();
    EXPECT_EQ(EventMng::Get().incoming.size(), 2u);
}

TEST_F(OrderEntryTest, AnEntryNeverChosenTakesItsCommandsWithIt) {
    auto entry = Entry(1, 2);
    const std::vector<DescribeLine> lines = entry->TooltipLines();
    // The two command descriptions, then the price: 1 + 2 at affinity 50 is 3.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "一");
    EXPECT_EQ(lines[1].text, "二");
    EXPECT_EQ(lines[2].text, "必要発言力 3");
    // Never clicked, the entry still owns its commands and deletes both when it goes.
    entry.reset();
    EXPECT_EQ(g_deleted, 2);
    EXPECT_TRUE(EventMng::Get().incoming.empty());
}

TEST_F(OrderEntryTest, TooltipShowsAPriceThePlayerCannotPayInRed) {
    auto entry = Entry(0, 10);
    entry->font = font;
    entry->x = 5;
    entry->y = 5;
    entry->FitWidth();
    // Price 10: 9 is one short, 10 exactly enough.
    for (double influence : {9.0, 10.0}) {
        MarshalState::Get().influence = influence;
        platform::ClearScreen();
        entry->DrawHover(100, 100, 200, 100);
        // Right of the whole window (100 + 200), never over its entries;
        // two description lines, then the price: 17 pixels per line.
        const int left = 100 + 200 + 5, top = 100;
        // Text edges are blended with the box: look for the glyphs' cores.
        bool red = false, white = false;
        // Rows from 39 below the tooltip's top, 14 tall, cover the third line, the price.
        for (int y = top + 39; y < top + 39 + 14; ++y)
            for (int x = left + 5; x < left + 80; ++x) {
                const int p = platform::ReadPixel(x, y);
                // The pixel is read as 0xRRGGBB. The thresholds accept strongly red or near-white
                // cores and ignore blended edges.
                const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
                red |= r > 200 && g < 140 && b < 140;
                white |= r > 200 && g > 200 && b > 200;
            }
        EXPECT_EQ(red, influence < 10) << influence;
        EXPECT_EQ(white, influence >= 10) << influence;
    }
}

// A tooltip's text keeps clear of its frame: right of the widest line there
// are at least two pixels of the box's own colour before the inner outline.
TEST_F(OrderEntryTest, TooltipTextStaysInsideItsBox) {
    const std::string widest = "射撃攻撃力：19";
    // Scans the row 6 pixels below textY leftward from x 799 to find the right-hand middle
    // outline. It then requires the two columns 3 and 2 pixels left of it to be the box's fill on
    // every text row.
    auto clearBeforeTheFrame = [](int textY, int rows, int fill, const std::string& what) {
        const int middle = platform::MakeColor(166, 202, 240);
        int frameX = -1;  // the middle outline on the right
        for (int x = 799; x > 0 && frameX < 0; --x)
            if (platform::ReadPixel(x, textY + 6) == middle) frameX = x;
        ASSERT_GT(frameX, 0) << what;
        for (int y = textY; y < textY + rows; ++y)
            for (int x = frameX - 3; x <= frameX - 2; ++x)
                EXPECT_EQ(platform::ReadPixel(x, y), fill) << what << " at " << x << "," << y;
    };

    platform::ClearScreen();
    MouseAt(100, 100);
    // Drawn at the mouse position set above; the box behind its text is expected black.
    ShowPopUPWindowSelectString tooltip(Font12(), White(), {widest, "機動力：11"});
    tooltip.HoverDraw(0, 0, 0, 0);
    clearBeforeTheFrame(100, 14 + 12, platform::MakeColor(0, 0, 0), "text tooltip");

    platform::ClearScreen();
    auto entry = std::make_unique<CommandOrderObj>();
    entry->label = "命令";
    entry->font = font;
    entry->AddLeftAction(std::make_unique<RegistPreparedCommand>(std::make_unique<ProbeCommand>(0, widest)))
        ->Prepare(entry.get());
    entry->FitWidth();
    // The order tooltip's box is grey 75, and its 17-pixel line sets the rows checked.
    entry->DrawHover(100, 100, 200, 100);
    clearBeforeTheFrame(100, 17 + 12, platform::MakeColor(75, 75, 75), "order tooltip");
}

}  // namespace
