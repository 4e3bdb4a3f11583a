/*
 * Realm displays, each a ShowStringObj overriding Shown and sometimes ShownColor. Each one reads
 * its source at every draw, be it a character, an office slot, an area, a regiment or the research
 * manager, so the text follows the game without a rebuild. A missing source shows as an empty
 * text. Texts that can run long go through CutWithEllipsis, with the room left from the widget's x
 * to the window's edge less 5 pixels.
 */
#include "ui/WidgetsRealm.h"

#include <algorithm>
#include <string_view>

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/CharacterText.h"
#include "ui/HoverEffects.h"
#include "ui/Resources.h"
#include "ui/TextFit.h"
#include "ui/WidgetsText.h"
#include "sim/History.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/WorldState.h"

namespace {

// The office's holder now; null for a vacant office or no slot.
const Character* HolderOf(Character* const* slot) { return slot ? *slot : nullptr; }

}  // namespace

std::string ShowTitleObj::Shown(double) const { return characterPointer ? RankText(characterPointer) : std::string(); }

// The slot is read at each draw, so a new holder shows at once and a vacated office shows nothing.
std::string ExponentShowTitleObj::Shown(double) const {
    const Character* holder = HolderOf(officeSlot);
    return holder ? RankText(holder) : std::string();
}

// The room is ww - x - 5: a 300-wide window with the name at x = 120 leaves 175 pixels.
std::string ShowExponentNameObj::Shown(double ww) const {
    const Character* holder = HolderOf(officeSlot);
    if (!holder) return {};
    return CutWithEllipsis(FullNameText(holder), font, static_cast<int>(ww) - static_cast<int>(x) - 5);
}

ShowExponentGraphObj::ShowExponentGraphObj() { visible = leftClickable = rightClickable = hoverable = true; }

// A vacant office draws nothing, though the widget stays clickable and hoverable.
void ShowExponentGraphObj::Draw(double wx, double wy, double, double) {
    const Character* holder = HolderOf(officeSlot);
    if (!holder) return;
    platform::DrawExtendImage(static_cast<int>(wx + x), static_cast<int>(wy + y), static_cast<int>(wx + x + width),
                              static_cast<int>(wy + y + height), PortraitImage(holder), false);
}

void ShowExponentGraphObj::DrawAlt(double wx, double wy, double ww, double wh) {
    DrawSelectCharacterBox(this).HoverDraw(wx, wy, ww, wh);
}

std::string ShowResearchingDoctrineObj::Shown(double ww) const {
    // A long name in a long language stops at the menu's edge.
    const std::string text =
        TrF("研究戦術 {doctrine}", {{"doctrine", Tr(ResearchMng::DoctrineName(ResearchMng::Get().doctrine))}});
    return CutWithEllipsis(text, font, static_cast<int>(ww) - static_cast<int>(x) - 5);
}

std::string ShowDoctrineObj::Shown(double) const {
    return area ? label + " " + Tr(ResearchMng::DoctrineName(area->doctrine)) : std::string();
}

// Any stance other than kStanceAttack reads as the defensive one.
const char* StanceText(int stance) { return stance == kStanceAttack ? Tr("攻撃態勢") : Tr("防御態勢"); }

std::string ShowTacticsCourseObj::Shown(double) const {
    return area ? label + " " + StanceText(area->stance) : std::string();
}

ShowRegimentWindowObj::ShowRegimentWindowObj(Regiment* regiment) { regimentPointer = regiment; }

std::string ShowRegimentPositionObj::Shown(double) const {
    return regimentPointer ? Tr(PositionShortName(regimentPointer->rear)) : std::string();
}

// The integer division drops the fraction: 1299 shows as 12.
std::string ShowRegimentCommandObj::Shown(double) const {
    return regimentPointer ? FormatInt(regimentPointer->commandControl / 100) : std::string();
}

// Dividing by 100.0 keeps the fraction that the command display drops.
std::string ShowRegimentLossObj::Shown(double) const {
    return regimentPointer ? FormatFixed(regimentPointer->loss / 100.0, 3, 1) + PercentSign() : std::string();
}

// The colour rises from red through amber to white as the percent passes each threshold. The amber
// colour is built once, on the first call that reaches it.
int TerritoryColor(double percent) {
    if (percent < kTerritoryGrave) return Colors().red;
    // Amber: a warning, never the yellow of what the mouse may click.
    static const int kAmber = platform::MakeColor(240, 180, 60);
    if (percent < kTerritoryWorrying) return kAmber;
    return White();
}

// Samples are scanned newest first, and the first one at least 30 days old is used. With today at
// 100, a sample from day 70 counts and one from day 71 is skipped. A change of 100 or more either
// way sets the arrow. An area outside ids 1 to 3, or no old enough sample, gives a flat trend.
int TerritoryTrend(const RegionOrgan& area) {
    // The history keeps the areas east, west, south; region ids 3, 2, 1.
    const int index = 3 - area.RegionId();
    if (index < 0 || index > 2) return 0;
    const std::uint32_t today = WorldState::Get().day;
    const std::vector<HistorySample>& samples = History::Get().samples;
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        if (it->day + 30 > today) continue;
        const int change = area.territory - it->areas[static_cast<size_t>(index)].territory;
        return change >= 100 ? 1 : change <= -100 ? -1 : 0;
    }
    return 0;
}

// The arrows are the same in every language.
const char* TrendArrow(int trend) { return trend > 0 ? "\u2191" : trend < 0 ? "\u2193" : "\u2192"; }

std::string ShowTerritoryObj::Shown(double) const {
    // Whole percents cut down, so a figure under 40 is never shown as 40.
    return area ? TrF("領有率 {percent}％", {{"percent", FormatInt(static_cast<long long>(area->territoryPercent))}}) +
                      TrendArrow(TerritoryTrend(*area))
                : std::string();
}

// The colour uses the same uncut percent, so the colour and the figure shown may sit on different
// sides of a threshold.
int ShowTerritoryObj::ShownColor() const { return area ? TerritoryColor(area->territoryPercent) : color0; }

// An empty warning draws nothing at all.
void ShowDismissalWarningObj::Draw(double wx, double wy, double ww, double wh) {
    if (!Shown(ww).empty()) ShowStringObj::Draw(wx, wy, ww, wh);
}

// The warning appears once the value is at most kDismissalWarning above kDismissalFame. It counts
// what is left above kDismissalFame: 3 above reads 3, and below kDismissalFame it reads 0.
std::string ShowDismissalWarningObj::Shown(double) const {
    if (!intPointer || *intPointer > kDismissalFame + kDismissalWarning) return {};
    return TrF("罷免まであと{n}", {{"n", std::max(0, *intPointer - kDismissalFame)}});
}

int ShowDismissalWarningObj::ShownColor() const { return Colors().red; }
