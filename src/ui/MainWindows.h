// The full-screen windows each scene opens on entry.
#pragma once

#include "ui/Window.h"

// Title screen: the game's name and the entries to start, load or leave.
class StartMainWindow : public Window {
public:
    void Init() override;
    const char* ClassName() const override { return "StartMainWindow"; }
};

// Shown while a new world is built or a save is read.
class LoadingMainWindow : public Window {
public:
    void Init() override;
    const char* ClassName() const override { return "LoadingMainWindow"; }
};

// Settings chosen before a new game.
class SettingMainWindow : public Window {
public:
    void Init() override;
    const char* ClassName() const override { return "SettingMainWindow"; }
};

// The in-game screen: the court, the areas, the realms and the date.
class OnGameMainWindow : public Window {
public:
    void Init() override;
    const char* ClassName() const override { return "OnGameMainWindow"; }
};

// The ending screen: its widgets appear one after another.
class EndingMainWindow : public Window {
public:
    void Init() override;
    void Step() override;
    const char* ClassName() const override { return "EndingMainWindow"; }
    int frameCounter = 0;
};
