#include "ui/SceneMng.h"

#include <algorithm>
#include <cstring>

#include "ui/Input.h"
#include "platform/Platform.h"
#include "ui/Object.h"
#include "ui/PopUps.h"
#include "ui/Screens.h"
#include "ui/Window.h"
#include "world/GameExit.h"
#include "world/WorldState.h"

SceneMng& SceneMng::Get() {
    static SceneMng scenes;
    // The title scene is entered after construction: its windows already
    // talk to the manager.
    static bool entered = false;
    if (!entered) {
        entered = true;
        scenes.Restart();
    }
    return scenes;
}

SceneMng::SceneMng() = default;

SceneMng::~SceneMng() {
    // Windows may reach back into the manager while they are destroyed.
    DestroyAllWindows();
    currentScene.reset();
}

void SceneMng::Restart() {
    DestroyAllWindows();
    endingObjects.clear();
    closeList.clear();
    windowToClose = nullptr;
    hoveredObject = nullptr;
    inputTarget = nullptr;
    modalWindow = nullptr;
    closeMenuRequest = false;
    dragging = false;
    refreshRequest = false;
    popupCascade = 0;
    currentSceneId = kSceneTitle;
    requestedSceneId = kSceneTitle;
    EnterCurrentScene();
}

void SceneMng::EnterCurrentScene() {
    currentScene.reset();
    currentScene = Screens::Get().MakeScene(currentSceneId);
    if (currentScene) currentScene->Enter(*this);
}

Window* SceneMng::AppendWindow(std::unique_ptr<Window> window) {
    windows.push_back(std::move(window));
    return windows.back().get();
}

Window* SceneMng::OpenWindow(std::unique_ptr<Window> window, double x, double y, double width, double height) {
    Window* w = AppendWindow(std::move(window));
    w->x = x;
    w->y = y;
    w->width = width;
    w->height = height;
    w->Init();
    return w;
}

void SceneMng::CloseWindow(Window* window) {
    if (window && std::find(closeList.begin(), closeList.end(), window) == closeList.end())
        closeList.push_back(window);
}

bool SceneMng::CloseWindows(const char* className) {
    bool closed = false;
    for (const auto& w : windows)
        if (std::strcmp(w->ClassName(), className) == 0) {
            CloseWindow(w.get());
            closed = true;
        }
    return closed;
}

void SceneMng::Quit(int code) { GameExit::Quit(code); }

void SceneMng::DispatchInput() {
    InputState& in = Input();
    // While a new world is being built no press counts, keys included.
    const bool preparing = currentSceneId == kSceneNewGame || requestedSceneId == kSceneNewGame;
    if (!preparing && !windows.empty()) {
        bool taken = false;
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (modalWindow)
                inputTarget = modalWindow;
            else if (!dragging)
                inputTarget = (*it)->HitTest();
            if (!inputTarget) continue;

            Window* target = inputTarget;
            const int ev = in.mouseEvent;
            // Widgets that an action removes stay alive until the event has
            // been handled, whatever the window's own handlers do.
            ClickScope scope;
            if (ev == kMouseWheelForward) {
                target->OnWheelUp();
            } else if (ev == kMouseWheelBackward) {
                target->OnWheelDown();
            } else {
                if (!dragging) hoveredObject = target->FindHovered();
                if (ev == kMouseLeftClick) {
                    target->OnLeftClick();
                } else if (ev == kMouseRightClick) {
                    target->OnRightClick();
                } else if (ev == kMouseDrag) {
                    target->OnDrag();
                    dragging = true;
                } else if (ev == kMouseDrop) {
                    // A drop clicks only the widget still under the mouse: the
                    // one remembered from the drag's start may be far away.
                    // A draggable widget (a slider) keeps its own drop, though:
                    // passed on, it would move whatever it was dropped over.
                    if (!(hoveredObject && hoveredObject->draggable)) hoveredObject = target->FindHovered();
                    target->OnDrop();
                    dragging = false;
                } else if (in.button == kButtonBoth) {
                    inputTarget = nullptr;
                    hoveredObject = nullptr;
                    dragging = false;
                }
            }
            taken = true;
            break;
        }
        // Over no window the hovered widget stays, except where a page makes
        // the main screen beneath it deaf: a widget left hovered there (the
        // menu entry that opened the page) would draw its highlight and
        // tooltip over the page.
        if (!taken && !dragging && openSubWindows > 0) hoveredObject = nullptr;
        // Every release ends a drag, also one that came with no drop (the
        // other button joined in, or the wheel turned on the release frame):
        // a drag left standing would hold the mouse in its window for good.
        if (dragging && in.button != kButtonDragBegun && in.button != kButtonDragging) dragging = false;
    }

    WorldState& world = WorldState::Get();
    if (!preparing && in.KeyReleased(platform::kKeySpace) && world.pauseKeyEnabled) world.running = !world.running;

    if (!preparing && in.KeyReleased(platform::kKeyEscape)) {
        // Escape puts away what is in front first: an open order menu, then
        // the help, then the chart of the war's course, and the reports only
        // with the next press.
        if (modalWindow)
            RequestCloseMenu();
        else if (!CloseWindows("HelpWindow") && !CloseWindows("WarHistoryWindow"))
            CloseWindows("ReportPopUpWindow");
        if (currentSceneId == kSceneEnding) requestedSceneId = kSceneTitle;
    }

    if (refreshRequest) {
        for (size_t i = 0; i < windows.size(); ++i) windows[i]->Reflesh();
        refreshRequest = false;
    }
}

void SceneMng::UpdateWindows() {
    // By index: an update may ask for a window to be closed, never destroy
    // one, but it may open one.
    for (size_t i = 0; i < windows.size(); ++i) windows[i]->UpdateObjects();
    if (modalWindow) modalWindow->UpdateObjects();
}

void SceneMng::DrawWindows() {
    for (const auto& w : windows) {
        w->DrawBack();
        w->DrawObjects();
    }
    if (modalWindow) {
        modalWindow->DrawBack();
        modalWindow->DrawObjects();
    }
    for (const auto& w : windows) w->DrawHover();
    if (modalWindow) modalWindow->DrawHover();
}

void SceneMng::ForgetObject(const Object* object) {
    if (hoveredObject == object) hoveredObject = nullptr;
}

void SceneMng::ForgetWindow(const Window* window) {
    if (inputTarget == window) {
        inputTarget = nullptr;
        dragging = false;
    }
    if (modalWindow == window) modalWindow = nullptr;
    if (windowToClose == window) windowToClose = nullptr;
    std::erase(closeList, window);
}

void SceneMng::DestroyWindow(Window* window) {
    auto it = std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.get() == window; });
    if (it == windows.end()) return;
    // Take it out of the list before destroying it, so a destructor that
    // looks at the window list never sees a half-destroyed window.
    std::unique_ptr<Window> doomed = std::move(*it);
    windows.erase(it);
    ForgetWindow(window);
    doomed.reset();
}

void SceneMng::DestroyAllWindows() {
    while (!windows.empty()) DestroyWindow(windows.back().get());
    hoveredObject = nullptr;
    inputTarget = nullptr;
    dragging = false;
}

void SceneMng::EndOfFrame() {
    // A window may be both the window to close and in the close list, or
    // listed twice: each is destroyed once.
    std::vector<Window*> doomed = std::move(closeList);
    closeList.clear();
    for (Window* w : doomed) DestroyWindow(w);

    if (windowToClose) {
        Window* w = windowToClose;
        windowToClose = nullptr;
        bool adopted = false;
        for (size_t i = 0; i < windows.size() && !adopted; ++i) adopted = windows[i]->AdoptClosedWindow(w);
        if (!adopted) DestroyWindow(w);
    }

    if (closeMenuRequest) {
        SelectOrderWindow::Get().Clear();
        if (modalWindow) ForgetWindow(modalWindow);
        modalWindow = nullptr;
        closeMenuRequest = false;
    }
}

void SceneMng::SwitchSceneIfRequested() {
    if (requestedSceneId == currentSceneId) return;
    hoveredObject = nullptr;
    inputTarget = nullptr;
    dragging = false;
    // The order menu belongs to the game screen: no later scene may find it
    // still taking every click.
    if (modalWindow) {
        SelectOrderWindow::Get().Clear();
        modalWindow = nullptr;
    }
    closeMenuRequest = false;
    currentSceneId = requestedSceneId;
    EnterCurrentScene();
}

int SceneMng::CountWindows(const char* className) const {
    int n = 0;
    for (const auto& w : windows)
        if (std::strcmp(w->ClassName(), className) == 0) ++n;
    return n;
}
