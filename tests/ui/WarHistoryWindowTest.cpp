// The chart of the war's course as a player uses it: F2 and the system
// window open it, Escape, F2 and a right click close it, time holds while it
// is open; every tab early and late in a long game (screenshots to look
// at), the mouse over a point, and the figures behind the charts.
#include <gtest/gtest.h>

#include <cmath>

#include "GameDriver.h"
#include "screens/WarHistoryWindow.h"
#include "sim/History.h"
#include "world/WorldState.h"

namespace {

using ui_test::GameDriverTest;

WarHistoryWindow* OpenChart() {
    for (const auto& w : SceneMng::Get().windows)
        if (auto* chart = dynamic_cast<WarHistoryWindow*>(w.get())) return chart;
    return nullptr;
}

std::vector<const LineChartObj*> Charts(const Window& window) {
    std::vector<const LineChartObj*> charts;
    for (const auto& o : window.objects)
        if (auto* c = dynamic_cast<const LineChartObj*>(o.get())) charts.push_back(c);
    return charts;
}

const Object* Labelled(const Window& window, const std::string& label) {
    for (const auto& o : window.objects)
        if (o->label == label) return o.get();
    return nullptr;
}

// A long game's course, made up: the east falls from the start, the west
// wavers, the south gains; the treasury fills at each year-end and drains.
History MadeUpHistory(int years) {
    History h;
    for (std::uint32_t day = 0; day <= static_cast<std::uint32_t>(years) * 360; day += 30) {
        const double t = day / 360.0;
        HistorySample s;
        s.day = day;
        s.areas[0].territory = static_cast<std::int32_t>(std::max(800.0, 5200 - 220 * t));
        s.areas[1].territory = static_cast<std::int32_t>(5000 + 1500 * std::sin(t));
        s.areas[2].territory = static_cast<std::int32_t>(std::min(8500.0, 4000 + 150 * t));
        for (int i = 0; i < 3; ++i) {
            s.areas[i].kingdom.front = 3 + (static_cast<int>(day / 30) + i) % 3;
            s.areas[i].demon.front = 2 + static_cast<int>(t * (i == 0 ? 0.2 : 0.05)) + (static_cast<int>(day / 90) % 2);
        }
        s.fame = static_cast<std::int32_t>(12 * t + 20 * std::sin(t * 2));
        s.influence = 60 + 40 * std::sin(t * 5);
        const double budget = 18000 + 400 * std::floor(t);
        s.annualBudget = budget;
        s.treasury = budget * (1 - std::fmod(t + 0.75, 1.0)) - 1500;
        s.militaryRate = 1.0;
        if (day > 0) {
            s.war.won[0] = static_cast<std::int32_t>((day / 30) % 4);
            s.war.lost[0] = static_cast<std::int32_t>((day / 30) % 3 + (t > 10 ? 2 : 0));
            s.war.won[1] = (day / 30) % 7 == 0 ? 1 : 0;
        }
        h.samples.push_back(s);
    }
    return h;
}

TEST_F(GameDriverTest, TheChartOpensWithF2AndFromTheSystemWindowAndHoldsTime) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    Tap(platform::kKeySpace);
    WorldState& world = WorldState::Get();
    ASSERT_TRUE(world.running);

    Tap(platform::kKeyF2);
    ASSERT_NE(OpenChart(), nullptr);
    const std::uint32_t ticks = world.day * 12 + static_cast<std::uint32_t>(world.subTick);
    Step(30);
    EXPECT_EQ(world.day * 12 + static_cast<std::uint32_t>(world.subTick), ticks) << "time holds while it is open";
    Tap(platform::kKeyF2);
    EXPECT_EQ(OpenChart(), nullptr) << "F2 closes it again";
    Step(2);
    EXPECT_NE(world.day * 12 + static_cast<std::uint32_t>(world.subTick), ticks);

    // From the system window: its entry opens the chart above it; Escape
    // and a right click away from the tabs close the chart alone.
    Click(215, 127);  // システム
    ASSERT_EQ(SceneMng::Get().CountWindows("SystemWindow"), 1);
    Click(400, 50 + 340 + 9);  // 戦況の推移
    ASSERT_NE(OpenChart(), nullptr);
    Tap(platform::kKeyEscape);
    EXPECT_EQ(OpenChart(), nullptr);
    EXPECT_EQ(SceneMng::Get().CountWindows("SystemWindow"), 1);
    Click(400, 50 + 340 + 9);
    ASSERT_NE(OpenChart(), nullptr);
    RightClick(400, 300);
    EXPECT_EQ(OpenChart(), nullptr);
    EXPECT_EQ(SceneMng::Get().CountWindows("SystemWindow"), 1);
}

// Each tab of a game in its second year and in its fortieth, chosen with
// the mouse: the charts' points stay inside their plots, the year marks
// and the legend inside the window.
TEST_F(GameDriverTest, EveryTabEarlyAndLateInALongGame) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    for (int years : {2, 40}) {
        SCOPED_TRACE(std::to_string(years) + " years");
        History& history = History::Get();
        history = MadeUpHistory(years);
        WorldState::Get().day = history.samples.back().day;
        Tap(platform::kKeyF2);
        WarHistoryWindow* window = OpenChart();
        ASSERT_NE(window, nullptr);
        for (int tab = 0; tab < kHistoryTabCount; ++tab) {
            SCOPED_TRACE(HistoryTabName(tab));
            if (tab != window->tab) {
                const Object* entry = Labelled(*window, HistoryTabName(tab));
                ASSERT_NE(entry, nullptr);
                Click(static_cast<int>(window->x + entry->x + 5), static_cast<int>(window->y + entry->y + 5));
            }
            ASSERT_EQ(window->tab, tab);
            MoveTo(20, 590);  // nothing hovered
            Screenshot("screen_history_" + std::to_string(tab + 1) + "_year" + std::to_string(years) + ".png");
            const auto charts = Charts(*window);
            ASSERT_EQ(charts.size(), tab == kTabRegiments ? 3u : 1u);
            for (const LineChartObj* chart : charts) {
                for (const ChartSeries& s : chart->chart.series)
                    for (const auto& [day, value] : s.points) {
                        const double px = chart->ScreenX(window->x, day), py = chart->ScreenY(window->y, value);
                        EXPECT_GE(px, window->x + chart->x - 0.5) << s.name;
                        EXPECT_LE(px, window->x + chart->x + chart->width + 0.5) << s.name;
                        EXPECT_GE(py, window->y + chart->y - 0.5) << s.name << " " << value;
                        EXPECT_LE(py, window->y + chart->y + chart->height + 0.5) << s.name << " " << value;
                    }
                // The value marks stand left of the plot, inside the window.
                const ChartData& c = chart->chart;
                const auto& mark = c.markText ? c.markText : c.valueText;
                for (double v = c.low; v <= c.high; v += c.step)
                    EXPECT_LE(platform::GetTextWidth(mark(v), chart->font) + 8 + 4, chart->x) << mark(v);
            }
        }
        Tap(platform::kKeyF2);
    }
}

// The mouse on a point names its day and value; away from every line, the
// chart shows nothing more.
TEST_F(GameDriverTest, TheMouseOverAPointShowsItsDateAndValue) {
    StartNewGame();
    Tap(platform::kKeyEscape);
    History::Get() = MadeUpHistory(12);
    WorldState::Get().day = History::Get().samples.back().day;
    Tap(platform::kKeyF2);
    WarHistoryWindow* window = OpenChart();
    ASSERT_NE(window, nullptr);
    const LineChartObj* chart = Charts(*window).at(0);
    const HistorySample& sample = History::Get().samples.at(100);  // 王国歴 608年 5月 1日
    const auto [day, value] = chart->chart.series[0].points.at(100);
    ASSERT_EQ(day, sample.day);

    auto textsWithMouseAt = [&](int x, int y) {
        MoveTo(x, y);
        std::vector<std::string> texts;
        platform::SetTextSink(&texts);
        SceneMng::Get().DrawWindows();
        platform::SetTextSink(nullptr);
        return texts;
    };
    const int px = static_cast<int>(chart->ScreenX(window->x, day)), py = static_cast<int>(chart->ScreenY(window->y, value));
    const std::string date = "王国歴 608年 5月 1日";
    const std::string valueText = "東部地方　" + chart->chart.valueText(sample.areas[0].TerritoryPercent());
    auto shows = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    std::vector<std::string> texts = textsWithMouseAt(px, py);
    Screenshot("screen_history_hover.png");
    EXPECT_TRUE(shows(texts, date));
    EXPECT_TRUE(shows(texts, valueText)) << valueText;

    texts = textsWithMouseAt(static_cast<int>(window->x + chart->x + 3), static_cast<int>(window->y + chart->y + 3));
    EXPECT_FALSE(shows(texts, date));
    EXPECT_FALSE(shows(texts, valueText));
}

// The battles of a year are those of the samples from its 1 February to
// the next 1 January (each sample holds the month before it), and the
// running month's count belongs to the last sample's year, once a day of
// it has passed.
TEST(WarHistoryChartTest, BattlesCountByTheYearTheyWereFought) {
    History h;
    for (std::uint32_t day = 0; day <= 390; day += 30) {
        HistorySample s;
        s.day = day;
        if (day > 0) s.war.won[0] = static_cast<std::int32_t>(day / 30);
        s.war.lost[2] = day == 360 ? 5 : 0;
        h.samples.push_back(s);
    }
    h.month.won[1] = 100;
    const std::vector<ChartData> charts = HistoryCharts(h, kTabBattles, 400);
    ASSERT_EQ(charts.size(), 1u);
    const ChartData& c = charts[0];
    ASSERT_EQ(c.series.size(), 2u);
    using Points = std::vector<std::pair<double, double>>;
    EXPECT_EQ(c.series[0].points, (Points{{180, 78}, {540, 113}})) << "1 + 2 + ... + 12 in 600, 13 + 100 in 601";
    EXPECT_EQ(c.series[1].points, (Points{{180, 5}, {540, 0}}));
    EXPECT_EQ(c.dayFrom, 0);
    EXPECT_EQ(c.dayTo, 720);
    EXPECT_EQ(c.unfinishedFrom, 360) << "601 is under way";

    // On 1 January nothing of the new year has passed: it has no point yet.
    h.month = WarTally{};
    h.samples.pop_back();
    const ChartData onTheFirst = HistoryCharts(h, kTabBattles, 360).at(0);
    EXPECT_EQ(onTheFirst.series[0].points, (Points{{180, 78}}));
    EXPECT_EQ(onTheFirst.dayTo, 360);
}

TEST(WarHistoryChartTest, ScalesFitTheValuesInRoundSteps) {
    struct Case {
        std::vector<double> values;
        int marks;
        double low, high, step;
    };
    const Case cases[] = {
        {{0, 7}, 5, 0, 8, 2},
        {{3, 3}, 3, 0, 3, 1},
        {{0, 0}, 5, 0, 1, 1},
        {{-350, 12000}, 5, -2500, 12500, 2500},
        {{40, 210}, 5, 0, 250, 50},
    };
    for (const Case& k : cases) {
        ChartData c;
        ChartSeries s;
        for (double v : k.values) s.points.emplace_back(0, v);
        c.series.push_back(s);
        FitScale(c, k.marks);
        EXPECT_EQ(c.low, k.low) << k.values.back();
        EXPECT_EQ(c.high, k.high) << k.values.back();
        EXPECT_EQ(c.step, k.step) << k.values.back();
    }
}

}  // namespace
