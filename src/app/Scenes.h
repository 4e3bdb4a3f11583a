// The six scenes of the game.
#pragma once

#include "ui/SceneMng.h"

// Title screen.
class OpeningSceneMng : public SceneClass {
public:
    void Enter(SceneMng& scenes) override;
};

// Preparing a new game: waits for the portraits, fits them, builds the world.
class LoadingSceneMng : public SceneClass {
public:
    LoadingSceneMng();
    ~LoadingSceneMng() override;
    void Enter(SceneMng& scenes) override;
    void Update() override;

protected:
    int step_ = 0;
};

// Loading a saved game; on failure back to the title.
class LoadFileSceneMng : public LoadingSceneMng {
public:
    void Update() override;
};

// The game in progress: runs the day driver once per frame.
class OnGameSceneMng : public SceneClass {
public:
    void Enter(SceneMng& scenes) override;
    void Update() override;
};

class EndingSceneMng : public SceneClass {
public:
    void Enter(SceneMng& scenes) override;
    void Update() override;
};

class SettingSceneMng : public SceneClass {
public:
    void Enter(SceneMng& scenes) override;
};

// Called when the in-game scene starts; the automation interface uses it to
// let time run from the first frame.
struct SceneHooks {
    void (*onGameStarted)() = nullptr;
    static SceneHooks& Get();
};
