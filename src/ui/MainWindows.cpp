#include "ui/MainWindows.h"

#include "app/SceneMng.h"
#include "ui/Object.h"

void StartMainWindow::Init() { ClearObjects(); }
void LoadingMainWindow::Init() { ClearObjects(); }
void SettingMainWindow::Init() { ClearObjects(); }
void OnGameMainWindow::Init() { ClearObjects(); }

void EndingMainWindow::Init() {
    frameCounter = 0;
    ClearObjects();
    SceneMng& scenes = SceneMng::Get();
    for (auto& o : scenes.endingObjects) objects.push_back(std::move(o));
    scenes.endingObjects.clear();
}

void EndingMainWindow::Step() {
    ++frameCounter;
    for (const auto& o : objects)
        if (o->GetRevealIndex() * 120 < frameCounter) o->visible = true;
}
