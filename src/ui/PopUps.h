// The pop-up windows through which the simulation talks to the player:
// reports (dismissed with a right click or Escape), choices (held open,
// with time stopped, until an answer is picked) and the order menu (one
// window for the whole run, shown as the scene manager's modal window).
//
// Events and commands raise reports and choices through Reports::Raise and
// Choices::Raise (sim/Reports.h, sim/Choices.h); the game's screen
// (ScreenGameUi) shows them here. On the screen side:
// Raising a report:
//     RaiseReport(1, "報告", body, {person});
// Raising a choice: RaiseChoice with a ChoiceRequest, or by hand, in this
// order:
//     auto* w = NewChoice();               // appended on top, time held
//     w->SetWidthType(1);  w->body = ...;  w->AddPortrait(person);
//     CommandOrderObj* a = w->AddAnswer("label");   // first answer is lowest
//     ... a's registration actions (Prepare with a), UseFloorPoint bound to
//     a, then CloseSelectOrderWindowEffect(w) ...
//     w->title = "提案";  w->Init();
// Opening the order menu (an Open...OrderWindow action):
//     SelectOrderWindow& menu = SelectOrderWindow::Get();
//     menu.Clear();
//     CommandOrderObj* e = menu.AddEntry("label");  ... its actions, ending
//     with UseFloorPoint and CloseOrderWindowEffect ...
//     menu.Open(anchor);   // beside the clicked widget, modal
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Effect.h"
#include "ui/Window.h"

class Character;
class CommandOrderObj;
class LongStringObj;
struct ChoiceRequest;

// ---- placement rules -------------------------------------------------------
struct PopUpPlace {
    int x = 0, y = 0;
};
// Width of width type 0, 1, 2: 150, 250, 350.
int PopUpWidthOfType(int type);
// rows = (41 x portraits + 10) / width, plus 1 with any portrait;
// height = rows x (19 x answers + 55) + 16 x lines + 40.
int PopUpHeight(int width, int portraits, int answers, int bodyLines);
// Where the cascade counter n puts a pop-up of the size: 50 pixels down and
// right per pop-up from (20, 20), a new diagonal every tenth, pulled back
// onto the screen.
PopUpPlace CascadePlace(int n, int width, int height);
// A new pop-up placed at p moves out from under the mouse, so a click meant
// for what lay there cannot answer it: when the mouse lies on the pop-up or
// within kCursorMargin of it, it goes below the mouse, else above, right or
// left of it, the first that stays on the screen; it stays put when none
// does. Depends on the mouse alone, drawn or not.
inline constexpr int kCursorMargin = 12;
PopUpPlace AwayFromCursor(PopUpPlace p, int width, int height, int mouseX, int mouseY);
// A pop-up's title sits on its top edge; placed at p, it moves down (or, at
// the screen's bottom, up) in steps of its title's height until its title
// band no longer lies on one of `titles` (the top bands of the other
// windows: left, top, right), as long as it stays on the screen.
struct TitleBand {
    int left = 0, top = 0, right = 0;
};
inline constexpr int kTitleBandHeight = 18;
PopUpPlace ClearOfTitles(PopUpPlace p, int width, int height, const std::vector<TitleBand>& titles);
// The counter after placing a pop-up: one more, and back to 0 after 30.
int NextCascade(int n);
// A dragged pop-up centred on the mouse, kept 5 pixels inside the screen.
PopUpPlace DragPlace(int mouseX, int mouseY, int width, int height);
// The order menu beside its anchor (the clicked widget's place on screen):
// to its right, or to its left when it would pass the screen's right edge;
// level with it, or lifted to end at the screen's bottom.
PopUpPlace OrderMenuPlace(double anchorX, double anchorY, double anchorWidth, int width, int height);

// ---- report and choice -----------------------------------------------------
class PopUpWindow : public Window {
public:
    // A black box with a frame of three outlines and a gap in the top edge
    // behind the title.
    void DrawBack() override;
    // Follows the mouse, centred on it.
    void OnDrag() override;
    // A drop on a pop-up clicks nothing.
    void OnDrop() override {}
    const char* ClassName() const override { return "PopUpWindow"; }
    void MakeBody() override;
    void SetWidthType(int type) override;
    void PlaceCascaded() override;
    void PlacePortraits() override;

    // Appends a portrait of the person (right click opens the person's page,
    // hover shows the tooltip).
    void AddPortrait(Character* c);
    // Appends a portrait showing an image only.
    void AddPortraitImage(int image);
    int PortraitCount() const;
    int AnswerCount() const;
    int BodyLineCount() const;

    std::string title;
    std::string body;
    int frameColorA = 0;
    int frameColorB = 0;

protected:
    void PlaceTitle();
    void ComputeHeight();
    LongStringObj* bodyText_ = nullptr;
};

// A report: stops time when the settings say so; a right click away from
// its widgets, or Escape, closes it.
class ReportPopUpWindow : public PopUpWindow {
public:
    ReportPopUpWindow();
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "ReportPopUpWindow"; }
};

// A choice: holds time from its creation until one of its answers closes it.
// It has no close gesture of its own.
class SelectOrderPopUpWindow : public PopUpWindow {
public:
    SelectOrderPopUpWindow();
    ~SelectOrderPopUpWindow() override;
    void Init() override;
    const char* ClassName() const override { return "SelectOrderPopUpWindow"; }

    // Appends an answer with its label fitted; the caller adds its actions.
    CommandOrderObj* AddAnswer(const std::string& label);
    // Gives time back (once) and asks the scene manager to close it.
    void Answered();

private:
    void PlaceAnswers();
    bool holdingTime_ = true;
};

// Creates a report, appends it on top and builds it.
ReportPopUpWindow* RaiseReport(int widthType, const std::string& title, const std::string& body,
                               const std::vector<Character*>& portraits = {});
// Creates a choice and appends it on top; fill it and call Init.
SelectOrderPopUpWindow* NewChoice();
// Shows a choice raised by the simulation: one answer per option, whose
// actions are the option's registrations (its commands), the close and the
// payment of its price.
SelectOrderPopUpWindow* RaiseChoice(std::unique_ptr<ChoiceRequest> request);

// ---- closing actions -------------------------------------------------------
// Ends a choice: gives back its hold on time and closes it at the end of
// the frame.
class CloseSelectOrderWindowEffect : public Effect {
public:
    explicit CloseSelectOrderWindowEffect(SelectOrderPopUpWindow* popUp) : popUp(popUp) {}
    void Execute() override;
    SelectOrderPopUpWindow* popUp;
};

// Closes the order menu at the end of the frame.
class CloseOrderWindowEffect : public Effect {
public:
    void Execute() override;
};

// ---- the order menu --------------------------------------------------------
class SelectOrderWindow : public Window {
public:
    // The one order menu, created on first use.
    static SelectOrderWindow& Get();

    // Lets go of the modal slot when a choice holds time (the menu cannot be
    // used then) or the game screen is gone.
    void UpdateObjects() override;
    // Draws nothing once its update has let it go.
    void DrawBack() override;
    // Sizes itself to its entries and goes beside the anchor.
    void Layout(double anchorX, double anchorY, double anchorWidth) override;
    // Clicks go through only while no choice holds time; the entry itself
    // checks its price.
    void OnLeftClick() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "SelectOrderWindow"; }

    // Empties the menu.
    void Clear() { ClearObjects(); }
    CommandOrderObj* AddEntry(const std::string& label);
    // Lays the menu out beside the anchor and makes it the modal window.
    void Open(double anchorX, double anchorY, double anchorWidth);
    // Beside a widget of a window.
    void OpenBeside(const Window& window, const Object& widget);
    // Empties the menu and stops routing input to it.
    void Close();
    bool IsOpen() const;

private:
    SelectOrderWindow();
};
