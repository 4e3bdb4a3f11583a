/*
 * Small click effects for the settings and title screens. Each effect either writes its stored
 * value into the GameSetting singleton, saves the game, asks SceneMng for another scene, or quits.
 * Scene changes are only requested here; RequestLoad first passes the path to PrepareLoad so that
 * the load scene can use it.
 */
#include "screens/SettingEffects.h"

#include "sim/SaveGame.h"
#include "ui/SceneMng.h"
#include "world/GameSetting.h"

void SetDifficultEffect::Execute() { GameSetting::Get().difficulty = value; }
void SetFemaleRateEffect::Execute() { GameSetting::Get().femaleRate = value; }
void SetGameSpeedEffect::Execute() { GameSetting::Get().gameSpeed = value; }
void SetGameStopFlagEffect::Execute() { GameSetting::Get().stopOnReport = value; }
void SetSaveSpanEffect::Execute() { GameSetting::Get().autosaveSpan = value; }
void SetSaveSlotEffect::Execute() { GameSetting::Get().saveFilePath = path; }

void SettingGameEffect::Execute() { SceneMng::Get().RequestScene(kSceneSettings); }
void LoadingNewGameEffect::Execute() { SceneMng::Get().RequestScene(kSceneNewGame); }
void SaveFileEffect::Execute() { SaveGame(); }

void ReturnTitleSceneEffect::Execute() { SceneMng::Get().RequestScene(kSceneTitle); }

// PrepareLoad runs before the scene request, so the path is ready when the load scene starts.
void RequestLoad(const std::string& path) {
    PrepareLoad(path);
    SceneMng::Get().RequestScene(kSceneLoadGame);
}

void LoadFileEffect::Execute() { RequestLoad(path); }

void ExitGameEffect::Execute() { SceneMng::Get().Quit(kExitCodeTitleExit); }
