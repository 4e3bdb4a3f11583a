#include "ui/WidgetsSettings.h"

#include "ui/Resources.h"
#include "world/GameSetting.h"

SelectOptionObj::SelectOptionObj() { rightClickable = false; }

void SelectOptionObj::Draw(double wx, double wy, double, double) {
    DrawWidgetText(*this, wx, wy, label, IsCurrent() ? color0 : Grey());
}

bool SelectDifficultObj::IsCurrent() const { return intValue && GameSetting::Get().difficulty == *intValue; }
bool SelectFemaleRateObj::IsCurrent() const { return intValue && GameSetting::Get().femaleRate == *intValue; }
bool SelectGameSpeedObj::IsCurrent() const { return intValue && GameSetting::Get().gameSpeed == *intValue; }
bool SelectGameStopFlagObj::IsCurrent() const { return boolValue && GameSetting::Get().stopOnReport == *boolValue; }
bool SelectSaveSpanObj::IsCurrent() const { return intValue && GameSetting::Get().autosaveSpan == *intValue; }
bool SelectSaveSlotObj::IsCurrent() const { return GameSetting::Get().saveFilePath == text2; }
