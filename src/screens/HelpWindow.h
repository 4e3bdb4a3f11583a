// The in-game help: what the game is about and how it is played, in pages
// the player turns with the arrows at the bottom or the wheel. F1 opens and
// closes it, and so does its entry in the system window; a right click away
// from its entries or Escape closes it. Time stands still while it is open.
#pragma once

#include <string>
#include <vector>

#include "ui/Effect.h"
#include "screens/SubWindows.h"

// One page: a heading and its paragraphs.
struct HelpPage {
    std::string heading;
    std::vector<std::string> paragraphs;
};
// The pages, in order.
const std::vector<HelpPage>& HelpPages();

class HelpWindow : public SubWindow {
public:
    HelpWindow();
    ~HelpWindow() override;
    void Init() override;
    void OnRightClick() override;
    void OnWheelUp() override { ShowPage(page - 1); }
    void OnWheelDown() override { ShowPage(page + 1); }
    const char* ClassName() const override { return "HelpWindow"; }

    // Rebuilds the window for that page (kept within the pages).
    void ShowPage(int index);
    int page = 0;
    // Where the paragraphs of a page may go; a page must end above it.
    static constexpr double kTextTop = 55, kTextBottom = 455;
};

// Opens the help over whatever is on screen, unless it is open already.
class OpenHelpWindowEffect : public Effect {
public:
    void Execute() override;
};

// Turns the help's page by `step`.
class TurnHelpPageEffect : public Effect {
public:
    TurnHelpPageEffect(HelpWindow* window, int step) : window(window), step(step) {}
    void Execute() override;
    HelpWindow* window;
    int step;
};

// F1: opens the help, or closes it when it is open.
void ToggleHelp();
