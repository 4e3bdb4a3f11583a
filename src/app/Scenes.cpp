/*
 * Builds the game's scenes by id and gives each one its entry and per-frame behaviour. Every Enter
 * clears the scene manager's window list and opens that scene's main window at a fixed rectangle.
 * The two loading scenes advance one step per Update, and take no step while asynchronous loads
 * are still pending. They prepare resources, then build or load the world, then request the
 * in-game scene. The in-game scene runs the event manager once per frame, and a failed load leads
 * back to the title.
 */
#include "app/Scenes.h"

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "screens/HelpWindow.h"
#include "screens/MainWindows.h"
#include "screens/StatePages.h"
#include "screens/WarHistoryWindow.h"
#include "sim/EventMng.h"
#include "sim/NewGame.h"
#include "ui/Input.h"
#include "ui/PopUps.h"
#include "ui/Resources.h"
#include "ui/Window.h"
#include "world/WorldState.h"

namespace {
// Every scene entry starts from an empty window list and opens its main window.
void EnterWith(SceneMng& scenes, std::unique_ptr<Window> window, double x, double y, double w, double h) {
    scenes.DestroyAllWindows();
    scenes.OpenWindow(std::move(window), x, y, w, h);
}
}  // namespace

// The drawing flag goes to both loading scenes and letTimeRun to the in-game scene. An unknown id
// gives null.
std::unique_ptr<SceneClass> GameScreens::MakeScene(int id) {
    switch (id) {
        case kSceneTitle: return std::make_unique<OpeningSceneMng>();
        case kSceneNewGame: return std::make_unique<LoadingSceneMng>(drawing);
        case kSceneLoadGame: return std::make_unique<LoadFileSceneMng>(drawing);
        case kSceneInGame: return std::make_unique<OnGameSceneMng>(letTimeRun);
        case kSceneEnding: return std::make_unique<EndingSceneMng>();
        case kSceneSettings: return std::make_unique<SettingSceneMng>();
        default: return nullptr;
    }
}

void GameScreens::OpenPersonPage(Character* c) { CharacterStateWindowControler::OpenPage(c); }

void OpeningSceneMng::Enter(SceneMng& scenes) {
    EnterWith(scenes, std::make_unique<StartMainWindow>(), 0, 0, 800, 600);
    // A load that failed says why on the title it led back to.
    if (const std::string notice = TakeTitleNotice(); !notice.empty()) RaiseReport(1, Tr("報告"), notice);
}

// Asynchronous loading stays switched on for exactly this object's lifetime. LoadFileSceneMng
// inherits this constructor, so the load scene gets the same pairing.
LoadingSceneMng::LoadingSceneMng(bool drawing) : drawing_(drawing) { platform::SetAsyncLoad(true); }
LoadingSceneMng::~LoadingSceneMng() { platform::SetAsyncLoad(false); }

void LoadingSceneMng::Enter(SceneMng& scenes) {
    EnterWith(scenes, std::make_unique<LoadingMainWindow>(), 0, 0, 800, 600);
}

void LoadingSceneMng::Prepare() {
    FitPortraits();
    // Rendered glyphs and decoded pictures only serve drawing; a run without
    // it would make hundreds of them for nothing. The portraits are decoded
    // as screens first show them.
    if (!drawing_) return;
    PrepareCommonGlyphs();
    PrepareInterfaceImages();
}

// At most one step runs per call: Prepare first, then BuildNewWorld on a later frame once pending
// loads have drained. Once step_ reaches 2, every further Update requests the in-game scene again.
void LoadingSceneMng::Update() {
    if (platform::AsyncLoadPending() > 0) return;
    switch (step_) {
        case 0:
            Prepare();
            step_ = 1;
            break;
        case 1:
            BuildNewWorld();
            step_ = 2;
            break;
        default:
            SceneMng::Get().RequestScene(kSceneInGame);
            break;
    }
}

void LoadFileSceneMng::Update() {
    if (platform::AsyncLoadPending() > 0) return;
    switch (step_) {
        case 0:
            Prepare();
            step_ = 1;
            break;
        case 1:
            // A successful load moves on to the in-game request; a failed one asks for the title,
            // where OpeningSceneMng shows the notice.
            if (LoadSavedGame())
                step_ = 2;
            else
                SceneMng::Get().RequestScene(kSceneTitle);
            break;
        default:
            SceneMng::Get().RequestScene(kSceneInGame);
            break;
    }
}

void OnGameSceneMng::Enter(SceneMng& scenes) {
    EnterWith(scenes, std::make_unique<OnGameMainWindow>(), 0, 0, 800, 600);
    // Without letTimeRun, the running flag is left as it was rather than cleared.
    if (letTimeRun_) WorldState::Get().running = true;
}

void OnGameSceneMng::Update() {
    // The help and war-history toggles react to a key release and are handled before the frame's
    // events run.
    if (Input().KeyReleased(platform::kKeyF1)) ToggleHelp();
    if (Input().KeyReleased(platform::kKeyF2)) ToggleWarHistory();
    EventMng::Get().RunFrame();
}

void EndingSceneMng::Enter(SceneMng& scenes) {
    EnterWith(scenes, std::make_unique<EndingMainWindow>(), 0, 0, 800, 600);
}

void EndingSceneMng::Update() {
    SceneMng& scenes = SceneMng::Get();
    // Only the topmost window steps, and an empty window list does nothing.
    if (!scenes.windows.empty()) scenes.windows.back()->Step();
}

void SettingSceneMng::Enter(SceneMng& scenes) {
    EnterWith(scenes, std::make_unique<SettingMainWindow>(), 100, 50, 600, 500);
}
