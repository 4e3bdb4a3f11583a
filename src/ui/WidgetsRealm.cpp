#include "ui/WidgetsRealm.h"

#include "platform/Platform.h"
#include "ui/CharacterText.h"
#include "ui/HoverEffects.h"
#include "ui/TextFit.h"
#include "ui/WidgetsText.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"

namespace {

// The office's holder now; null for a vacant office or no slot.
const Character* HolderOf(Character* const* slot) { return slot ? *slot : nullptr; }

}  // namespace

void ShowTitleObj::Draw(double wx, double wy, double, double) {
    if (characterPointer) DrawWidgetText(*this, wx, wy, RankText(characterPointer), color0);
}

void ExponentShowTitleObj::Draw(double wx, double wy, double, double) {
    if (const Character* holder = HolderOf(officeSlot)) DrawWidgetText(*this, wx, wy, RankText(holder), color0);
}

void ShowExponentNameObj::Draw(double wx, double wy, double ww, double) {
    const Character* holder = HolderOf(officeSlot);
    if (!holder) return;
    DrawWidgetText(*this, wx, wy, CutToFit(FullNameText(holder), font, static_cast<int>(x), static_cast<int>(ww)),
                   color0);
}

ShowExponentGraphObj::ShowExponentGraphObj() { visible = leftClickable = rightClickable = hoverable = true; }

void ShowExponentGraphObj::Draw(double wx, double wy, double, double) {
    const Character* holder = HolderOf(officeSlot);
    if (!holder) return;
    platform::DrawExtendImage(static_cast<int>(wx + x), static_cast<int>(wy + y), static_cast<int>(wx + x + width),
                              static_cast<int>(wy + y + height), PortraitImage(holder), false);
}

void ShowExponentGraphObj::DrawAlt(double wx, double wy, double ww, double wh) {
    DrawSelectCharacterBox(this).HoverDraw(wx, wy, ww, wh);
}

void ShowResearchingDoctrineObj::Draw(double wx, double wy, double, double) {
    DrawWidgetText(*this, wx, wy, "研究戦術 " + ResearchMng::DoctrineName(ResearchMng::Get().doctrine), color0);
}

void ShowDoctrineObj::Draw(double wx, double wy, double, double) {
    if (area) DrawWidgetText(*this, wx, wy, label + " " + ResearchMng::DoctrineName(area->doctrine), color0);
}

const char* StanceText(int stance) { return stance == kStanceAttack ? "攻撃態勢" : "防御態勢"; }

void ShowTacticsCourseObj::Draw(double wx, double wy, double, double) {
    if (area) DrawWidgetText(*this, wx, wy, label + " " + StanceText(area->stance), color0);
}

ShowRegimentWindowObj::ShowRegimentWindowObj(Regiment* regiment) { regimentPointer = regiment; }

void ShowRegimentPositionObj::Draw(double wx, double wy, double, double) {
    if (regimentPointer) DrawWidgetText(*this, wx, wy, PositionShortName(regimentPointer->rear), color0);
}

void ShowRegimentCommandObj::Draw(double wx, double wy, double, double) {
    if (regimentPointer) DrawWidgetText(*this, wx, wy, FormatInt(regimentPointer->commandControl / 100), color0);
}

void ShowRegimentLossObj::Draw(double wx, double wy, double, double) {
    if (!regimentPointer) return;
    DrawWidgetText(*this, wx, wy, FormatFixed(regimentPointer->loss / 100.0, 3, 1) + kFullWidthPercent, color0);
}
