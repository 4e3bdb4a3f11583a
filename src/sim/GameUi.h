// What the simulation asks of the player's screen: reports and choices shown
// as pop-ups, the windows refreshed, the ending shown, the windows an order
// named rebuilt. The interface framework answers with the game's pop-ups
// (ui/ScreenGameUi.h); tests and tools use the recording one below. There
// is no silent default: asking before one is installed stops the program
// with a message naming what is missing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sim/Choices.h"
#include "sim/Endings.h"
#include "sim/Reports.h"

class RegionOrgan;
class Window;

class GameUi {
public:
    virtual ~GameUi() = default;

    virtual void Report(const ReportRequest& request) = 0;
    virtual void Choice(std::unique_ptr<ChoiceRequest> request) = 0;
    // Asks every window to refresh at the end of the frame.
    virtual void RefreshWindows() = 0;
    // True while the in-game scene is current.
    virtual bool InGameScene() const = 0;
    // The game has reached an ending (it is recorded already).
    virtual void ShowEnding(const EndingRequest& request) = 0;
    // A fresh game has taken the place of the old one: what the screen kept
    // for the old game (where the next pop-up goes, a refresh asked for) is
    // forgotten.
    virtual void GameReplaced() = 0;

    // The windows an order names are keys the simulation never follows: the
    // class name taken when the order is built tells a closed window from a
    // new one that took its place in memory.
    virtual std::string WindowKind(const Window* window) const = 0;
    // The open window the key and kind name; null once it has been closed.
    virtual Window* LiveWindow(const Window* key, const std::string& kind) const = 0;
    // Rebuilds a window: for an area, or plainly when `area` is null.
    virtual void RebuildWindow(Window& window, RegionOrgan* area) = 0;

    static GameUi& Get();
    // Makes `ui` (not owned) the one asked from now on; null leaves none.
    static void Install(GameUi* ui);
};

// A screen that only takes notes, for tests and tools: reports are kept in
// order, choices wait unanswered in the game's pending list (time is not
// held, so the game runs on), and refreshes and endings are counted.
class RecordingGameUi : public GameUi {
public:
    void Report(const ReportRequest& request) override { reports.push_back(request); }
    void Choice(std::unique_ptr<ChoiceRequest> request) override;
    void RefreshWindows() override { ++refreshes; }
    bool InGameScene() const override { return inGame; }
    void ShowEnding(const EndingRequest& request) override { endings.push_back(request.kind); }
    void GameReplaced() override {}
    std::string WindowKind(const Window*) const override { return {}; }
    Window* LiveWindow(const Window*, const std::string&) const override { return nullptr; }
    void RebuildWindow(Window&, RegionOrgan*) override {}

    // Forgets what was noted and leaves the game scene.
    void Clear() { *this = RecordingGameUi(); }

    std::vector<ReportRequest> reports;
    long refreshes = 0;
    std::vector<int> endings;
    bool inGame = false;  // what InGameScene answers
};
