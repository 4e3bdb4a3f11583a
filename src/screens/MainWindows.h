// The full-screen windows each scene opens on entry.
#pragma once

#include <memory>
#include <vector>

#include "screens/MainScreen.h"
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

// Settings chosen before a new game: difficulty, share of women, game speed,
// whether reports stop time, and the autosave interval; and the language of
// the game, which takes effect at once.
class SettingMainWindow : public Window {
public:
    void Init() override;
    // A change of language builds it again in the new one.
    void Reflesh() override { Init(); }
    const char* ClassName() const override { return "SettingMainWindow"; }
};

// The five option groups of the settings screen, also shown by the system
// window during a game: headings at x = 6, options at x = 56, 156, ... .
void AddSettingGroups(Window& window);
// The system window's part below them: the five save slots (the one in use
// in white), "セーブ" and "タイトル画面に戻る".
void AddSystemEntries(Window& window);

// The in-game screen: a grid of nine child windows (event messages, central
// government, the three areas, the two realms, information and menu). The
// children take the input directly: its hit test answers the child under
// the mouse. While it exists, reports and choices reach the screen.
class OnGameMainWindow : public MainWindow {
public:
    ~OnGameMainWindow() override;
    void Init() override;
    void UpdateObjects() override;
    void DrawBack() override;
    void DrawObjects() override;
    void DrawHover() override;
    Window* HitTest() override;
    Object* FindHovered() override;
    const char* ClassName() const override { return "OnGameMainWindow"; }

    // The child of a class, or null.
    Window* Child(const char* className) const;
    std::vector<std::unique_ptr<Window>> children;
};

// The ending screen: its widgets (see ShowEndingScreen) appear one after
// another.
class EndingMainWindow : public Window {
public:
    void Init() override;
    // Also tells the player, from the first frame, the way back to the title.
    void DrawBack() override;
    void Step() override;
    const char* ClassName() const override { return "EndingMainWindow"; }
    int frameCounter = 0;
};
