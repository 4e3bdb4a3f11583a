// Displays of the realm: who holds an office now, ranks and names, the
// doctrine under research, an area's doctrine and stance, and a regiment's
// position, command and losses.
#pragma once

#include "ui/Widgets.h"

class RegionOrgan;
class Regiment;


// The rank text of the character in the pointer cell.
class ShowTitleObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// The rank text of whoever holds the office (officeSlot) now.
class ExponentShowTitleObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// The full name of whoever holds the office now, cut to fit the window.
class ShowExponentNameObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// The portrait of whoever holds the office now, stretched to the widget.
// A vacant office shows nothing.
class ShowExponentGraphObj : public Object {
public:
    ShowExponentGraphObj();
    void Draw(double wx, double wy, double ww, double wh) override;
    void DrawAlt(double wx, double wy, double ww, double wh) override;
};

// "研究戦術 %s" with the doctrine under research.
class ShowResearchingDoctrineObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
};

// "%s %s": the label and the area's adopted doctrine.
class ShowDoctrineObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
    RegionOrgan* area = nullptr;
};

// "%s %s": the label and the area's stance, 攻撃態勢 or 防御態勢.
class ShowTacticsCourseObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
    RegionOrgan* area = nullptr;
};

// 攻撃態勢 for stance 0, 防御態勢 for 1.
const char* StanceText(int stance);

// Base of the regiment columns of the regiment list: a regiment pointer
// cell, 14 point, white. Draws nothing itself.
class ShowRegimentWindowObj : public ShowStringObj {
public:
    explicit ShowRegimentWindowObj(Regiment* regiment = nullptr);
    std::string Shown(double) const override { return {}; }
};

// 前線 at the front, 後方 in the rear.
class ShowRegimentPositionObj : public ShowRegimentWindowObj {
public:
    using ShowRegimentWindowObj::ShowRegimentWindowObj;
    std::string Shown(double ww) const override;
};

// Command and control (stored x 100) / 100, whole.
class ShowRegimentCommandObj : public ShowRegimentWindowObj {
public:
    using ShowRegimentWindowObj::ShowRegimentWindowObj;
    std::string Shown(double ww) const override;
};

// "%3.1f％" of the loss rate (stored in hundredths of a percent).
class ShowRegimentLossObj : public ShowRegimentWindowObj {
public:
    using ShowRegimentWindowObj::ShowRegimentWindowObj;
    std::string Shown(double ww) const override;
};

// ---- the war on the main screen ------------------------------------------------

// Where a territory turns worrying and where it turns grave, in percent.
inline constexpr double kTerritoryWorrying = 40.0;
inline constexpr double kTerritoryGrave = 25.0;
// White, amber below 40 %, red below 25 %.
int TerritoryColor(double percent);

// The territory's move over the last month, from the game's monthly history:
// +1 up, -1 down by a whole point or more since the newest sample at least
// 30 days old, 0 for less or when the history does not reach back a month.
int TerritoryTrend(const RegionOrgan& area);
// "↑", "↓" or "→" for a trend.
const char* TrendArrow(int trend);

// "領有率 %d％" of the area's live territory percent, cut down, with the
// arrow of its last month's move, in the colour TerritoryColor gives it.
class ShowTerritoryObj : public ShowStringObj {
public:
    std::string Shown(double ww) const override;
    int ShownColor() const override;
    RegionOrgan* area = nullptr;
};

// The dismissal line: a fame at or below it ends the game at the year's
// check, and the information window warns from kDismissalWarning above it.
inline constexpr int kDismissalFame = -100;
inline constexpr int kDismissalWarning = 30;
// "罷免まであと%d" in red while the live fame (intPointer) lies within the
// warning distance of the line; nothing otherwise.
class ShowDismissalWarningObj : public ShowStringObj {
public:
    // Draws nothing at all while there is nothing to say.
    void Draw(double wx, double wy, double ww, double wh) override;
    std::string Shown(double ww) const override;
    int ShownColor() const override;
};
