/*
 * Sets up each scene's main window on entry: most start empty, the loading window centres its
 * caption, and the ending window reveals its widgets over time.
 */
#include "ui/MainWindows.h"

#include "app/Resources.h"
#include "app/SceneMng.h"
#include "platform/Platform.h"
#include "ui/Object.h"
#include "ui/Widgets.h"

void StartMainWindow::Init() { ClearObjects(); }
void LoadingMainWindow::Init() {
    ClearObjects();
    auto text = std::make_unique<ShowStringObj>();
    text->label = "Now Loading";
    text->font = Fonts().size24;
    text->color0 = White();
    text->x = 400 - platform::GetTextWidth(text->label, text->font) / 2;
    text->y = 300;
    AddObject(std::move(text));
}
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
    // A widget with reveal index n appears once the counter passes 120 n: index 0 on the first
    // step, index 1 on frame 121.
    for (const auto& o : objects)
        if (o->GetRevealIndex() * 120 < frameCounter) o->visible = true;
}
