/*
 * Passes the simulation's GameUi calls on to the screen. Reports and choices become pop-ups only
 * while popUpsShown_ is set. Choices raised while it is clear wait in Choices::Pending() until
 * ShowPopUps drains them. Questions about windows are answered from the scene manager's window
 * list. ShowEndingScreen turns an ending request into widgets in the manager's endingObjects and
 * asks for the ending scene, which is entered at the manager's next scene switch.
 */
#include "ui/ScreenGameUi.h"

#include "ui/CharacterText.h"
#include "ui/PopUps.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "ui/Widgets.h"
#include "ui/WidgetsText.h"
#include "ui/Window.h"

ScreenGameUi& ScreenGameUi::Instance() {
    static ScreenGameUi ui;
    return ui;
}

// Reports that arrive while pop-ups are held are dropped, not queued as choices are.
void ScreenGameUi::Report(const ReportRequest& request) {
    if (popUpsShown_) RaiseReport(request.widthType, request.title, request.body, request.portraits);
}

void ScreenGameUi::Choice(std::unique_ptr<ChoiceRequest> request) {
    if (popUpsShown_)
        RaiseChoice(std::move(request));
    else
        Choices::Pending().push_back(std::move(request));
}

void ScreenGameUi::RefreshWindows() { SceneMng::Get().RequestRefresh(); }

bool ScreenGameUi::InGameScene() const { return SceneMng::Get().currentSceneId == kSceneInGame; }

void ScreenGameUi::ShowEnding(const EndingRequest& request) {
    if (showEndings) ShowEndingScreen(request);
}

// A replaced game starts with no pending refresh and the pop-up cascade offset back at zero.
void ScreenGameUi::GameReplaced() {
    SceneMng& scenes = SceneMng::Get();
    scenes.popupCascade = 0;
    scenes.refreshRequest = false;
}

std::string ScreenGameUi::WindowKind(const Window* window) const { return window ? window->ClassName() : ""; }

// Gives null both when no live window has this address and when the one that has it is of another
// kind.
Window* ScreenGameUi::LiveWindow(const Window* key, const std::string& kind) const {
    for (const auto& w : SceneMng::Get().windows)
        if (w.get() == key) return kind == w->ClassName() ? w.get() : nullptr;
    return nullptr;
}

void ScreenGameUi::RebuildWindow(Window& window, RegionOrgan* area) {
    if (area)
        window.SetRegion(area);
    else
        window.Init();
}

void ScreenGameUi::ShowPopUps() {
    popUpsShown_ = true;
    // The pending list is taken out and cleared before any choice is raised, so the loop walks a
    // fixed list whatever raising a choice does to the pending list.
    std::vector<std::unique_ptr<ChoiceRequest>> waiting = std::move(Choices::Pending());
    Choices::Pending().clear();
    for (auto& request : waiting) RaiseChoice(std::move(request));
}

void ScreenGameUi::HoldPopUps() { popUpsShown_ = false; }

void ShowEndingScreen(const EndingRequest& request) {
    SceneMng& scenes = SceneMng::Get();
    scenes.endingObjects.clear();
    double y = 0;
    for (const EndingItem& item : request.items) {
        if (item.portraits.empty()) {
            auto paragraph = std::make_unique<EndingMessageObj>();
            paragraph->x = 100;
            paragraph->y = 50 + y;
            paragraph->SetText(item.text, Font14(), White(), 650);
            paragraph->SetRevealIndex(item.reveal);
            // Each paragraph takes 14 pixels per line plus a 20-pixel gap, so a three-line
            // paragraph moves the next item down 62.
            y += paragraph->LineCount() * 14 + 20;
            scenes.endingObjects.push_back(std::move(paragraph));
            continue;
        }
        double x = 100;
        for (Character* c : item.portraits) {
            auto portrait = std::make_unique<EndingCharacterGraphObj>();
            portrait->image = PortraitImage(c);
            portrait->x = x;
            portrait->y = 50 + y;
            portrait->width = 54;
            portrait->height = 75;
            // Only to be looked at: a hovered widget would vanish into its
            // (absent) hover actions.
            portrait->leftClickable = portrait->rightClickable = portrait->hoverable = false;
            portrait->SetRevealIndex(item.reveal);
            scenes.endingObjects.push_back(std::move(portrait));
            x += 59;
        }
        // A portrait row takes 95 pixels: the 75-pixel portraits and a 20-pixel gap.
        y += 95;
    }
    scenes.RequestScene(kSceneEnding);
}
