// "戦況の推移": the course of the game drawn from its history, one chart a
// tab (territory, standing, money, regiments at each front, battles a
// year). The mouse over a point shows its date and value. F2 opens and
// closes it, and so does its entry in the system window; a right click
// away from its tabs or Escape closes it. Time stands still while it is
// open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/SubWindows.h"
#include "ui/Effect.h"
#include "ui/Object.h"

class History;

// One line of a chart: its points are (day, value), in rising days.
struct ChartSeries {
    std::string name;
    int color = 0;
    bool thick = false;
    std::vector<std::pair<double, double>> points;
};

// A chart's figures, before any drawing: what the tab shows of a history.
struct ChartData {
    std::vector<ChartSeries> series;
    double dayFrom = 0, dayTo = 0;  // the days across the chart
    double low = 0, high = 0;       // the values from its foot to its top
    double step = 1;                // between the value marks
    // The value as the tooltip says it ("45.2％", "12回"), and as the marks
    // beside the chart do (the tooltip's when not given).
    std::function<std::string(double)> valueText;
    std::function<std::string(double)> markText;
    // Points stand for whole years (the battles): the tooltip names the
    // year, and the year under way from `unfinishedFrom` on.
    bool yearly = false;
    double unfinishedFrom = 0;
};

// The round step (1, 2, 2.5 or 5 times a power of ten, at least
// `smallestStep`) that divides the values' range, from 0 or below, into
// about `marks` parts, and the low and high widened to whole steps.
void FitScale(ChartData& chart, int marks = 5, double smallestStep = 1);

// The charts of each tab, from the history of a game now on `today`; the
// regiments' tab has one per front (east, west, south), on one scale.
enum HistoryTab : int { kTabTerritory, kTabStanding, kTabMoney, kTabRegiments, kTabBattles, kHistoryTabCount };
std::vector<ChartData> HistoryCharts(const History& history, int tab, std::uint32_t today);
const char* HistoryTabName(int tab);

// A line chart in the window's rectangle (x, y, width, height: the plot;
// the value marks stand left of it, the year marks below). Hovered, it
// shows the point nearest the mouse with its date and value.
class LineChartObj : public Object {
public:
    LineChartObj();
    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawHover(double wx, double wy, double ww, double wh) override;

    // The point within reach of the mouse at (mx, my), nearest first:
    // its series and index, or series -1 when none is.
    struct Hit {
        int series = -1;
        size_t index = 0;
    };
    Hit Nearest(double wx, double wy, int mx, int my) const;
    // Where a day and a value fall on the screen.
    double ScreenX(double wx, double day) const;
    double ScreenY(double wy, double value) const;

    ChartData chart;
    std::string caption;  // drawn inside the plot's top-left corner
};

class WarHistoryWindow : public SubWindow {
public:
    WarHistoryWindow();
    ~WarHistoryWindow() override;
    void Init() override { ShowTab(tab); }
    void OnRightClick() override;
    const char* ClassName() const override { return "WarHistoryWindow"; }

    // Rebuilds the window for that tab (kept within the tabs).
    void ShowTab(int index);
    int tab = kTabTerritory;
};

// Opens the chart over whatever is on screen, unless it is open already.
class OpenWarHistoryWindowEffect : public Effect {
public:
    void Execute() override;
};

class ShowHistoryTabEffect : public Effect {
public:
    ShowHistoryTabEffect(WarHistoryWindow* window, int tab) : window(window), tab(tab) {}
    void Execute() override;
    WarHistoryWindow* window;
    int tab;
};

// F2: opens the chart, or closes it when it is open.
void ToggleWarHistory();
