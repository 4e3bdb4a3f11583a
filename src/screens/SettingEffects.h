// The actions of the title and settings screens (and of the system window):
// each setting action writes its value into the game settings; the scene
// actions ask for the next scene or end the game.
#pragma once

#include <string>

#include "ui/Effect.h"

class SetDifficultEffect : public Effect {
public:
    explicit SetDifficultEffect(int value) : value(value) {}
    void Execute() override;
    int value;
};

class SetFemaleRateEffect : public Effect {
public:
    explicit SetFemaleRateEffect(int value) : value(value) {}
    void Execute() override;
    int value;
};

class SetGameSpeedEffect : public Effect {
public:
    explicit SetGameSpeedEffect(int value) : value(value) {}
    void Execute() override;
    int value;
};

class SetGameStopFlagEffect : public Effect {
public:
    explicit SetGameStopFlagEffect(bool value) : value(value) {}
    void Execute() override;
    bool value;
};

class SetSaveSpanEffect : public Effect {
public:
    explicit SetSaveSpanEffect(int value) : value(value) {}
    void Execute() override;
    int value;
};

// Chooses the save slot by its file path.
class SetSaveSlotEffect : public Effect {
public:
    explicit SetSaveSlotEffect(std::string path) : path(std::move(path)) {}
    void Execute() override;
    std::string path;
};

// Title → settings for a new game.
class SettingGameEffect : public Effect {
public:
    void Execute() override;
};

// Settings → building the new world.
class LoadingNewGameEffect : public Effect {
public:
    void Execute() override;
};

// Saves the game to the slot in use.
class SaveFileEffect : public Effect {
public:
    void Execute() override;
};

// Back to the title screen.
class ReturnTitleSceneEffect : public Effect {
public:
    void Execute() override;
};

// Makes the file the save slot in use and loads it through the loading
// scene; a file that cannot be read leads back to the title, the slot in
// use before staying in use.
void RequestLoad(const std::string& path);

// Makes the file the save slot in use and loads it; a file that cannot be
// read leads back to the title.
class LoadFileEffect : public Effect {
public:
    explicit LoadFileEffect(std::string path) : path(std::move(path)) {}
    void Execute() override;
    std::string path;
};

// Ends the game with exit code 11.
class ExitGameEffect : public Effect {
public:
    void Execute() override;
};

// The exit code of the title's exit entry.
inline constexpr int kExitCodeTitleExit = 11;
