/*
 * Decides, for each settings selector, whether its stored value matches the live GameSetting or
 * the shown language, and switches the language on request. Draw picks colour 0 or grey from
 * IsCurrent on every frame, so no selector keeps a marked state of its own. An int or bool
 * selector whose value cell is empty is never current.
 */
#include "ui/WidgetsSettings.h"

#include "platform/Translate.h"
#include "ui/LanguageChoice.h"
#include "ui/PopUps.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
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

bool SelectLanguageObj::IsCurrent() const { return platform::CurrentLanguage() == language; }

void SetLanguageEffect::Execute() {
    // Choosing the language already shown returns at once, with no refresh and no report.
    if (platform::CurrentLanguage() == language) return;
    std::string error;
    // A false answer means nothing was switched, so the report is raised and the screens are left
    // as they are.
    if (!ChooseLanguage(language, error)) {
        RaiseReport(1, Tr("報告"), Tr("英語の文言集が見つからないため、言語を切り替えられません。") + ("\n" + error));
        return;
    }
    // Every text on show was looked up in the old language.
    SceneMng::Get().RequestRefresh();
    // Here the switch succeeded; a non-empty error only means the choice could not be stored, so
    // the refresh above has already been requested.
    if (!error.empty())
        RaiseReport(1, Tr("報告"), Tr("言語の選択を次回のために保存できませんでした。") + ("\n" + error));
}
