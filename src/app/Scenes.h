// The six scenes of the game, and the screens that make them for the scene
// manager.
#pragma once

#include "ui/SceneMng.h"
#include "ui/Screens.h"

// Title screen.
class OpeningSceneMng : public SceneClass {
public:
    void Enter(SceneMng& scenes) override;
};

// Preparing a new game: waits for the portraits, fits them, builds the world.
class LoadingSceneMng : public SceneClass {
public:
    // `drawing`: the game will be drawn, so the common glyphs are worth
    // rendering while the player waits anyway.
    explicit LoadingSceneMng(bool drawing = true);
    ~LoadingSceneMng() override;
    void Enter(SceneMng& scenes) override;
    void Update() override;

protected:
    void Prepare();

    int step_ = 0;
    bool drawing_;
};

// Loading a saved game; on failure back to the title.
class LoadFileSceneMng : public LoadingSceneMng {
public:
    using LoadingSceneMng::LoadingSceneMng;
    void Update() override;
};

// The game in progress: runs the day driver once per frame.
class OnGameSceneMng : public SceneClass {
public:
    // `letTimeRun`: time runs from the first frame, as if Space had been
    // pressed (the automation's --run).
    explicit OnGameSceneMng(bool letTimeRun = false) : letTimeRun_(letTimeRun) {}
    void Enter(SceneMng& scenes) override;
    void Update() override;

private:
    bool letTimeRun_;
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

// The game's scenes by id, and its person pages.
class GameScreens : public Screens {
public:
    std::unique_ptr<SceneClass> MakeScene(int id) override;
    void OpenPersonPage(Character* c) override;

    // Whether time runs as soon as a game is on screen.
    bool letTimeRun = false;
    // Whether anything is drawn (false for runs without drawing).
    bool drawing = true;
};
