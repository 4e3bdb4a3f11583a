/*
 * Turns the game's monthly History samples into chart figures for each tab and draws them. The tab
 * builders fill ChartData with one series per line, and FitScale picks round value marks for them.
 * LineChartObj maps days and values onto its rectangle, draws the grid, year marks and lines, and
 * on hover adds a tooltip for the nearest point. WarHistoryWindow rebuilds all its objects
 * whenever ShowTab is called, and holds game time for as long as it exists. The effects at the end
 * open it once, switch its tab and toggle it.
 */
#include "screens/WarHistoryWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "sim/History.h"
#include "ui/HoverEffects.h"
#include "ui/Input.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "ui/Widgets.h"
#include "ui/WidgetsText.h"
#include "world/RegionOrgan.h"
#include "world/WorldState.h"

namespace {

// A year is 360 days here; Battles divides days by the same 360.
constexpr double kYear = 360;
// How near the mouse must come to a point to ask for it (pixels).
constexpr double kReach = 10;

// snprintf cuts anything past 63 characters and always ends the text.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Rounds half up: 2.5 gives 3, and -2.5 gives floor(-2.0) = -2.
long long Rounded(double value) { return static_cast<long long>(std::floor(value + 0.5)); }

std::string WholeNumber(double value) { return std::to_string(Rounded(value)); }

// Index i names the area held as areas[i] in each sample, and AreaColor(i) gives its colour.
const char* const kAreaNames[3] = {TrNoop("東部地方"), TrNoop("西部地方"), TrNoop("南部地方")};

// Any index past 1 gets orange-red.
int AreaColor(size_t area) {
    const ColorTable& c = Colors();
    switch (area) {
        case 0: return c.skyBlue;
        case 1: return c.lightGreen;
        default: return c.orangeRed;
    }
}

// The days a line chart spans: from the first sample, and at least a year,
// so the first months do not stretch across the whole width.
void SpanDays(ChartData& chart, const History& history) {
    // The samples must not be empty; HistoryCharts returns early when they are. With samples from
    // day 30 to day 120, dayTo = max(120, 30 + 360) = 390.
    chart.dayFrom = history.samples.front().day;
    chart.dayTo = std::max<double>(history.samples.back().day, chart.dayFrom + kYear);
}

ChartSeries Line(const History& history, const std::string& name, int color,
                 const std::function<double(const HistorySample&)>& value) {
    ChartSeries s;
    s.name = name;
    s.color = color;
    // One point per sample, in the order the samples are stored.
    for (const HistorySample& sample : history.samples) s.points.emplace_back(sample.day, value(sample));
    return s;
}

ChartData Territory(const History& history) {
    ChartData chart;
    SpanDays(chart, history);
    // Three area lines, then the thick mean, on a fixed 0 to 100 scale with marks at 0, 25, 50, 75
    // and 100.
    for (size_t i = 0; i < 3; ++i)
        chart.series.push_back(Line(history, Tr(kAreaNames[i]), AreaColor(i),
                                    [i](const HistorySample& s) { return s.areas[i].TerritoryPercent(); }));
    ChartSeries mean = Line(history, Tr("三地方の平均"), White(), [](const HistorySample& s) { return s.TerritoryMean(); });
    mean.thick = true;
    chart.series.push_back(std::move(mean));
    chart.low = 0;
    chart.high = 100;
    chart.step = 25;
    // The tooltip shows one decimal, and the marks beside the chart show whole percents.
    chart.valueText = [](double v) { return Format("%.1f", v) + PercentSign(); };
    chart.markText = [](double v) { return Format("%.0f", v) + PercentSign(); };
    return chart;
}

ChartData Standing(const History& history) {
    ChartData chart;
    SpanDays(chart, history);
    chart.series.push_back(Line(history, Tr("名声"), Yellow(), [](const HistorySample& s) { return s.fame; }));
    chart.series.push_back(
        Line(history, Tr("発言力"), Colors().skyBlue, [](const HistorySample& s) { return s.influence; }));
    // No fixed scale here: FitScale's defaults give about five marks, with a step of at least 1.
    chart.valueText = WholeNumber;
    FitScale(chart);
    return chart;
}

ChartData Money(const History& history) {
    ChartData chart;
    SpanDays(chart, history);
    chart.series.push_back(Line(history, Tr("国庫"), Yellow(), [](const HistorySample& s) { return s.treasury; }));
    chart.series.push_back(
        Line(history, Tr("年間予算"), Colors().lightGreen, [](const HistorySample& s) { return s.annualBudget; }));
    chart.valueText = WholeNumber;
    FitScale(chart);
    return chart;
}

// Each front first gets its own three-mark scale; the highest top among them is then applied to
// all three.
std::vector<ChartData> Regiments(const History& history) {
    std::vector<ChartData> charts;
    double high = 0;
    for (size_t i = 0; i < 3; ++i) {
        ChartData chart;
        SpanDays(chart, history);
        ChartSeries kingdom = Line(history, Tr("王国軍"), Colors().skyBlue,
                                   [i](const HistorySample& s) { return s.areas[i].kingdom.front; });
        // Drawn thick and first: where both sides stand equal, its edge
        // still shows below the Demon line instead of vanishing under it.
        kingdom.thick = true;
        chart.series.push_back(std::move(kingdom));
        chart.series.push_back(
            Line(history, Tr("魔王軍"), Colors().red, [i](const HistorySample& s) { return s.areas[i].demon.front; }));
        chart.valueText = [](double v) { return TrN("{n}個連隊", Rounded(v)); };
        chart.markText = WholeNumber;
        FitScale(chart, 3, 1);
        high = std::max(high, chart.high);
        charts.push_back(std::move(chart));
    }
    // One scale for the three fronts, so they compare at a glance.
    for (ChartData& chart : charts) {
        chart.high = high;
        // With a shared high of 10: step = ceil(10 / 3) = 4 and high = 4 * ceil(2.5) = 12. The low
        // stays as each chart's FitScale set it.
        chart.step = std::max(1.0, std::ceil(high / 3));
        chart.high = chart.step * std::ceil(high / chart.step);
    }
    return charts;
}

ChartData Battles(const History& history, std::uint32_t today) {
    // A sample carries the month that ended as its day began; the running
    // month, once a day of it has passed, belongs to the year of the last
    // sample.
    std::map<std::uint32_t, std::pair<double, double>> years;
    // The map keys are year indexes, and each entry sums the wins and losses for that year.
    auto count = [&](std::uint32_t year, const WarTally& war) {
        auto& [won, lost] = years[year];
        won += static_cast<double>(war.Won());
        lost += static_cast<double>(war.Lost());
    };
    // A sample's tally belongs to the year before its day: day 360 counts to year 0 and day 361 to
    // year 1. Day 0 is kept at year 0.
    for (const HistorySample& s : history.samples) count(s.day == 0 ? 0 : (s.day - 1) / 360, s.war);
    // The running month's tally joins the last sample's year only once today has passed that
    // sample's day. Example: last sample on day 720 and today 725 adds history.month to year 720 /
    // 360 = 2.
    if (today > history.samples.back().day) count(history.samples.back().day / 360, history.month);
    ChartData chart;
    chart.yearly = true;
    // The first day of today's year: today 725 gives 720. Points from there on are drawn hollow
    // and named unfinished.
    chart.unfinishedFrom = kYear * (today / 360);
    // The map is never empty here, because the samples are not. The chart spans whole years, from
    // the earliest year counted to the end of the latest.
    chart.dayFrom = kYear * years.begin()->first;
    chart.dayTo = kYear * (years.rbegin()->first + 1);
    // Aggregate order: name, colour, thick, then the points, which start empty.
    ChartSeries won{Tr("勝利"), Colors().skyBlue, false, {}}, lost{Tr("敗北"), Colors().red, false, {}};
    for (const auto& [year, counts] : years) {
        // Each year's point sits at mid-year: year 2 is plotted at day 900.
        const double middle = kYear * year + kYear / 2;
        won.points.emplace_back(middle, counts.first);
        lost.points.emplace_back(middle, counts.second);
    }
    chart.series = {std::move(won), std::move(lost)};
    chart.valueText = [](double v) { return TrN("{n}回", Rounded(v)); };
    chart.markText = WholeNumber;
    // A step of at least 1 keeps the marks on whole battle counts.
    FitScale(chart, 5, 1);
    return chart;
}

// A line in a series' colour and its name, under the chart.
class ChartLegendObj : public Object {
public:
    // The swatch is 18 pixels long and one pixel taller for a thick series; the name starts 24
    // pixels from the left.
    explicit ChartLegendObj(const ChartSeries& s) : color(s.color), thick(s.thick) {
        visible = true;
        SetTextDefaults(*this);
        font = Font12();
        label = s.name;
    }
    void Draw(double wx, double wy, double, double) override {
        const int left = static_cast<int>(wx + x), middle = static_cast<int>(wy + y) + 7;
        platform::DrawBox(left, middle - (thick ? 1 : 0), left + 18, middle + 2, color, true);
        platform::DrawString(left + 24, static_cast<int>(wy + y), label, color0, font);
    }
    // Used to place the next legend 24 pixels after this one.
    double Width() const { return 24.0 + platform::GetTextWidth(label, font); }
    int color;
    bool thick;
};

// Indexed by the HistoryTab values, and so are the notes below.
const char* const kTabNames[kHistoryTabCount] = {TrNoop("領有率"), TrNoop("名声・発言力"), TrNoop("予算"),
                                                  TrNoop("連隊"), TrNoop("戦闘")};

const char* const kTabNotes[kHistoryTabCount] = {
    TrNoop("各地方の領有率と三地方の平均（毎月1日）。平均が閣下の名声と王国の運命を左右します。"),
    TrNoop("閣下の名声と発言力（毎月1日）。"),
    TrNoop("国庫の残高と年間予算（毎月1日）。国庫が赤字の間は名声が下がります。"),
    TrNoop("各地方の前線に出ている連隊の数。王国軍と、向かい合う魔王軍（毎月1日）。"),
    TrNoop("1年ごとの戦闘の勝ち負けの数（小規模戦を含む）。"),
};

}  // namespace

// ---- the figures ------------------------------------------------------------

void FitScale(ChartData& chart, int marks, double smallestStep) {
    // lo and hi start at 0, so the range always includes zero. Example: values from 0 to 37 with 5
    // marks give raw = 7.4 and magnitude = 1. The first multiplier reaching 7.4 is 10, so the step
    // is 10, the low 0 and the high 40.
    double lo = 0, hi = 0;
    for (const ChartSeries& s : chart.series)
        for (const auto& [day, value] : s.points) {
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    // A flat series still gets a range. All zeros give hi = 1, raw = 0.2 and a step of 0.2, raised
    // to 1, so the scale runs from 0 to 1.
    if (hi - lo < smallestStep) hi = lo + smallestStep;
    const double raw = (hi - lo) / marks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude * 10;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    chart.step = std::max(step, smallestStep);
    chart.low = chart.step * std::floor(lo / chart.step);
    chart.high = chart.step * std::ceil(hi / chart.step);
    // Keeps at least one step between the foot and the top.
    if (chart.high <= chart.low) chart.high = chart.low + chart.step;
}

std::vector<ChartData> HistoryCharts(const History& history, int tab, std::uint32_t today) {
    // An empty history or an unknown tab gives no charts, and the window then shows its "no
    // records yet" line.
    if (history.samples.empty()) return {};
    switch (tab) {
        case kTabTerritory: return {Territory(history)};
        case kTabStanding: return {Standing(history)};
        case kTabMoney: return {Money(history)};
        case kTabRegiments: return Regiments(history);
        case kTabBattles: return {Battles(history, today)};
        default: return {};
    }
}

// Returns the untranslated name; an index outside the tabs gives an empty string.
const char* HistoryTabName(int tab) { return tab >= 0 && tab < kHistoryTabCount ? kTabNames[tab] : ""; }

// ---- the chart ----------------------------------------------------------------

LineChartObj::LineChartObj() {
    visible = true;
    // Being hoverable lets the window call DrawHover, which adds the tooltip.
    hoverable = true;
    font = Font12();
    color0 = White();
}

double LineChartObj::ScreenX(double wx, double day) const {
    const double span = chart.dayTo - chart.dayFrom;
    // Maps dayFrom to the left edge and dayTo to the right one. With days 0 to 360 and width 494,
    // day 180 falls 247 pixels in. A zero span puts every point on the left edge.
    return wx + x + (span > 0 ? (day - chart.dayFrom) / span * width : 0);
}

double LineChartObj::ScreenY(double wy, double value) const {
    const double span = chart.high - chart.low;
    // Screen y grows downward, so low lands on the bottom edge and high on the top edge. A zero
    // span puts everything at the bottom.
    return wy + y + height - (span > 0 ? (value - chart.low) / span * height : 0);
}

void LineChartObj::Draw(double wx, double wy, double, double) {
    const int left = static_cast<int>(wx + x), top = static_cast<int>(wy + y);
    const int right = left + static_cast<int>(width), bottom = top + static_cast<int>(height);
    DrawStandardFrame(left - 5, top - 5, right + 6, bottom + 6, platform::MakeColor(0, 0, 0));
    const int grid = platform::MakeColor(56, 56, 56), yearLine = platform::MakeColor(36, 36, 36);
    const int labelledYearLine = platform::MakeColor(80, 80, 80);

    // The value marks, and the zero line brighter where the values cross it.
    const auto& markText = chart.markText ? chart.markText : chart.valueText;
    // The step > 0 test keeps the loop finite. The extra step / 1000 stops rounding error from
    // dropping the top mark.
    for (int i = 0; chart.step > 0 && chart.low + i * chart.step <= chart.high + chart.step / 1000; ++i) {
        const double v = chart.low + i * chart.step;
        const int py = static_cast<int>(ScreenY(wy, v));
        // The zero line is picked out only when the scale dips below zero; otherwise zero is just
        // the foot.
        platform::DrawLine(left, py, right, py, v == 0 && chart.low < 0 ? Grey() : grid);
        const std::string text = markText ? markText(v) : WholeNumber(v);
        platform::DrawString(left - 8 - platform::GetTextWidth(text, font), py - 6, text, color0, font);
    }

    // The year marks: a line at each new year, its number below where
    // there is room for it.
    const double yearWidth = width * kYear / std::max(1.0, chart.dayTo - chart.dayFrom);
    int every = 1;
    for (int k : {1, 2, 5, 10, 20, 50})
        if (yearWidth * k >= 34) {
            every = k;
            break;
        }
    // The first whole year at or after the chart's first day.
    const long firstYear = static_cast<long>(std::ceil(chart.dayFrom / kYear));
    for (long year = firstYear; year * kYear <= chart.dayTo; ++year) {
        const int px = static_cast<int>(ScreenX(wx, year * kYear));
        // A year line on the left edge is skipped, because the frame already lies there; its label
        // is still drawn.
        if (px > left) platform::DrawLine(px, top, px, bottom, year % every == 0 ? labelledYearLine : yearLine);
        if (year % every != 0) continue;
        // Counted from 600, as the tooltip's years are.
        const std::string text = std::to_string(600 + year);
        platform::DrawString(px - platform::GetTextWidth(text, font) / 2, bottom + 8, text, Grey(), font);
    }

    // Thick lines (a mean) first: where the others run along them they
    // stay in sight.
    for (int pass = 0; pass < 2; ++pass)
        for (const ChartSeries& s : chart.series) {
            if (s.thick != (pass == 0)) continue;
            int lastX = 0, lastY = 0;
            for (size_t i = 0; i < s.points.size(); ++i) {
                const int px = static_cast<int>(ScreenX(wx, s.points[i].first));
                const int py = static_cast<int>(ScreenY(wy, s.points[i].second));
                // A lone point would have no line to show it, and yearly points each stand for a
                // whole year, so both get a box.
                if (s.points.size() == 1 || chart.yearly) {
                    // The year under way: an open mark, its count still growing.
                    const bool open = chart.yearly && s.points[i].first >= chart.unfinishedFrom;
                    // The last argument fills the box; the year under way is drawn hollow.
                    platform::DrawBox(px - 2, py - 2, px + 3, py + 3, s.color, !open);
                }
                if (i > 0) {
                    platform::DrawLine(lastX, lastY, px, py, s.color);
                    // A thick line is the same line drawn again one pixel lower.
                    if (s.thick) platform::DrawLine(lastX, lastY + 1, px, py + 1, s.color);
                }
                lastX = px;
                lastY = py;
            }
        }
    if (!caption.empty()) platform::DrawString(left + 6, top + 4, caption, color0, font);
}

LineChartObj::Hit LineChartObj::Nearest(double wx, double wy, int mx, int my) const {
    Hit best;
    // Squared distances avoid square roots: reach 10 means d must stay within 100.
    double nearest = kReach * kReach;
    // The series drawn last lies on top: it answers first.
    for (size_t k = chart.series.size(); k-- > 0;) {
        const ChartSeries& s = chart.series[k];
        for (size_t i = 0; i < s.points.size(); ++i) {
            const double dx = ScreenX(wx, s.points[i].first) - mx, dy = ScreenY(wy, s.points[i].second) - my;
            const double d = dx * dx + dy * dy;
            // A later point wins only when it is strictly nearer, so on a tie the series found
            // first keeps the hit. A point exactly at the reach, such as dx 6 and dy 8 with d =
            // 100, counts only while nothing has been found yet.
            if (d < nearest || (best.series < 0 && d == nearest)) {
                nearest = d;
                best = Hit{static_cast<int>(k), i};
            }
        }
    }
    return best;
}

void LineChartObj::DrawHover(double wx, double wy, double ww, double wh) {
    // The plain chart is drawn first. Without a point in reach, nothing is added to it.
    Draw(wx, wy, ww, wh);
    const InputState& in = Input();
    const Hit hit = Nearest(wx, wy, in.mouseX, in.mouseY);
    if (hit.series < 0) return;
    const ChartSeries& s = chart.series[static_cast<size_t>(hit.series)];
    const auto& [day, value] = s.points[hit.index];
    const int px = static_cast<int>(ScreenX(wx, day)), py = static_cast<int>(ScreenY(wy, value));
    platform::DrawBox(px - 3, py - 3, px + 4, py + 4, s.color, true);
    platform::DrawBox(px - 4, py - 4, px + 5, py + 5, White(), false);

    std::string date = WorldState::FormatDate(static_cast<std::uint32_t>(day), true);
    // A yearly point names its year instead of a day, marked as under way from unfinishedFrom on.
    if (chart.yearly) {
        const long year = 600 + static_cast<long>(day / kYear);
        date = day >= chart.unfinishedFrom ? TrF("王国歴 {year}年（途中）", {{"year", year}})
                                           : TrF("王国歴 {year}年", {{"year", year}});
    }
    const std::string lines[2] = {
        date, TrF("{name}　{value}", {{"name", s.name},
                                      {"value", chart.valueText ? chart.valueText(value) : WholeNumber(value)}})};
    int w = 0;
    for (const std::string& line : lines) w = std::max(w, platform::GetTextWidth(line, font));
    // The box sits 10 pixels right of the point and 36 pixels above it, with two 14-pixel lines
    // and 10 pixels of padding. KeepTooltipOnScreen returns the shift applied to the box and text
    // alike.
    const int boxLeft = px + 10, boxTop = py - 36;
    const int boxRight = boxLeft + w + 13, boxBottom = boxTop + 14 * 2 + 10;
    const TooltipShift shift = KeepTooltipOnScreen(boxLeft, boxTop, boxRight, boxBottom, px);
    DrawStandardFrame(boxLeft + shift.dx, boxTop + shift.dy, boxRight + shift.dx, boxBottom + shift.dy,
                      platform::MakeColor(0, 0, 0));
    for (int i = 0; i < 2; ++i)
        platform::DrawString(boxLeft + 5 + shift.dx, boxTop + 5 + 14 * i + shift.dy, lines[i], i == 0 ? Grey() : s.color,
                             font);
}

// ---- the window ---------------------------------------------------------------

namespace {

constexpr double kPlotLeft = 74, kPlotWidth = 494, kPlotTop = 82;

}  // namespace

// Game time stays still for as long as the window exists; the destructor gives the count back.
WarHistoryWindow::WarHistoryWindow() { ++WorldState::Get().timeStop; }

WarHistoryWindow::~WarHistoryWindow() { --WorldState::Get().timeStop; }

void WarHistoryWindow::ShowTab(int index) {
    // BuildFrame empties the window first, so each call replaces the tabs, notes and charts of the
    // tab shown before.
    tab = std::clamp(index, 0, kHistoryTabCount - 1);
    BuildFrame(Tr("戦況の推移"), InterfaceImage(kImageStateWindow));

    // The tabs: the one shown in white, the others grey until the mouse
    // comes over them, as the settings' choices are.
    double tabX = 24;
    for (int t = 0; t < kHistoryTabCount; ++t) {
        auto entry = std::make_unique<ClickableStringObj>();
        entry->label = Tr(kTabNames[t]);
        entry->FitWidth();
        entry->height = 14;
        entry->x = tabX;
        entry->y = 26;
        tabX += entry->width + 28;
        // The current tab cannot be clicked or hovered, and keeps the default colour.
        if (t == tab) {
            entry->leftClickable = entry->rightClickable = entry->hoverable = false;
        } else {
            entry->color0 = Grey();
            entry->AddLeftAction(std::make_unique<ShowHistoryTabEffect>(this, t));
            entry->AddHoverAction(std::make_unique<ChangeFontColorEffect>(entry.get()));
        }
        AddObject(std::move(entry));
    }
    AddTextAt(*this, Tr(kTabNotes[tab]), 24, 50)->font = Font12();

    // Today's day decides which battle year is still unfinished.
    const std::vector<ChartData> charts = HistoryCharts(History::Get(), tab, WorldState::Get().day);
    if (charts.empty()) {
        AddTextAt(*this, Tr("まだ記録がありません。"), 24, 200);
        return;
    }
    // One chart, or a chart a front stacked down the window.
    const double gap = 34, bottom = 420;
    // One chart gets 420 - 82 = 338 pixels of height. Three get (338 - 68) / 3 = 90 each, starting
    // 124 pixels apart.
    const double height = (bottom - kPlotTop - gap * static_cast<double>(charts.size() - 1)) /
                          static_cast<double>(charts.size());
    for (size_t i = 0; i < charts.size(); ++i) {
        auto chart = std::make_unique<LineChartObj>();
        chart->chart = charts[i];
        chart->x = kPlotLeft;
        chart->y = kPlotTop + static_cast<double>(i) * (height + gap);
        chart->width = kPlotWidth;
        chart->height = height;
        // Only the regiments' tab gives several charts, one for each front, in the order of the
        // area names.
        if (charts.size() > 1) chart->caption = Tr(kAreaNames[i]);
        AddObject(std::move(chart));
    }
    double legendX = kPlotLeft;
    // The legend is taken from the first chart; the regiments' three charts carry the same two
    // series.
    for (const ChartSeries& s : charts.front().series) {
        auto legend = std::make_unique<ChartLegendObj>(s);
        legend->x = legendX;
        legend->y = 446;
        legendX += legend->Width() + 24;
        AddObject(std::move(legend));
    }
    ShowStringObj* hint = AddTextAt(*this, Tr("線にマウスを合わせると、その日の値が表示されます。"), 24, 474);
    hint->font = Font12();
    hint->color0 = Grey();
}

void WarHistoryWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

void OpenWarHistoryWindowEffect::Execute() {
    SceneMng& scenes = SceneMng::Get();
    // At most one such window is opened; a second request does nothing.
    if (scenes.CountWindows("WarHistoryWindow") > 0) return;
    scenes.OpenWindow(std::make_unique<WarHistoryWindow>(), 100, 50, 600, 500);
}

void ShowHistoryTabEffect::Execute() {
    // A null window does nothing.
    if (window) window->ShowTab(tab);
}

void ToggleWarHistory() {
    // Opens the window only when CloseWindows reports nothing closed.
    if (!SceneMng::Get().CloseWindows("WarHistoryWindow")) OpenWarHistoryWindowEffect().Execute();
}
