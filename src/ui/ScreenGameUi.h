// The simulation's reports, choices, refreshes and ending on the game's
// screen: pop-ups while the main screen is up (it calls ShowPopUps and
// HoldPopUps), the ending screen when a game ends.
#pragma once

#include <memory>
#include <string>

#include "sim/GameUi.h"

class ScreenGameUi : public GameUi {
public:
    // The one for the whole run.
    static ScreenGameUi& Instance();

    // A report pop-up while the pop-ups are shown; let go otherwise.
    void Report(const ReportRequest& request) override;
    // A choice pop-up while the pop-ups are shown; otherwise it waits in the
    // game's pending list.
    void Choice(std::unique_ptr<ChoiceRequest> request) override;
    void RefreshWindows() override;
    bool InGameScene() const override;
    // The ending screen, unless endings are only recorded.
    void ShowEnding(const EndingRequest& request) override;
    void GameReplaced() override;
    std::string WindowKind(const Window* window) const override;
    Window* LiveWindow(const Window* key, const std::string& kind) const override;
    void RebuildWindow(Window& window, RegionOrgan* area) override;

    // From now on reports and choices appear as pop-ups; the choices that
    // waited appear now.
    void ShowPopUps();
    // From now on reports are let go and choices wait.
    void HoldPopUps();

    // Off for unattended runs that go on past their ending: the ending is
    // recorded and the game runs on.
    bool showEndings = true;

private:
    bool popUpsShown_ = false;
};

// Lays out an ending's paragraphs and portrait rows as the ending screen's
// widgets and switches to the ending scene: paragraphs wrapped at 650 from
// x = 100, 20 pixels apart, portrait rows 54 x 75, 59 pixels apart.
void ShowEndingScreen(const EndingRequest& request);
