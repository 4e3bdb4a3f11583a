// The scene manager: owner of the current scene, every window and the modal
// order menu; it routes each frame's input and carries out the deferred
// window closes and scene switches between frames.
#pragma once

#include <memory>
#include <vector>

class Window;
class Object;
class SceneMng;

enum SceneId : int {
    kSceneTitle = 0,
    kSceneNewGame = 1,
    kSceneLoadGame = 2,
    kSceneInGame = 3,
    kSceneEnding = 4,
    kSceneSettings = 5,
};

class SceneClass {
public:
    virtual ~SceneClass() = default;
    // Called once right after creation: builds the scene's windows.
    virtual void Enter(SceneMng& scenes) = 0;
    virtual void Update() {}
    virtual void AfterDraw() {}
};

class SceneMng {
public:
    static SceneMng& Get();
    ~SceneMng();

    // Leaves whatever is on screen and starts again at the title scene.
    void Restart();

    // Operations every Part uses.
    void RequestScene(int id) { requestedSceneId = id; }
    // Appends the window (it becomes the topmost), places it and builds it.
    Window* OpenWindow(std::unique_ptr<Window> window, double x, double y, double width, double height);
    // Appends a window that the caller places and fills itself.
    Window* AppendWindow(std::unique_ptr<Window> window);
    void CloseWindow(Window* window);
    // Closes every window of the class; false when there was none.
    bool CloseWindows(const char* className);
    void SetModal(Window* window) { modalWindow = window; }
    void RequestCloseMenu() { closeMenuRequest = true; }
    void RequestRefresh() { refreshRequest = true; }
    void Quit(int code);

    // Frame steps, in the order the loop runs them.
    void DispatchInput();
    // Every window's own work of the frame (UpdateObjects), after the
    // scene's update and whether or not the frame is then drawn: what the
    // next frame's input meets never depends on the painting.
    void UpdateWindows();
    // Only paints: drawing leaves every window, widget and record as it
    // found them.
    void DrawWindows();
    void EndOfFrame();
    void SwitchSceneIfRequested();

    // A window or widget is going away: forget every reference to it so
    // nothing dangles into the next frame.
    void ForgetObject(const Object* object);
    void ForgetWindow(const Window* window);

    // Destroys every window of the window list (scene entry).
    void DestroyAllWindows();

    int CountWindows(const char* className) const;

    std::unique_ptr<SceneClass> currentScene;
    int currentSceneId = kSceneTitle;
    int requestedSceneId = kSceneTitle;
    Window* windowToClose = nullptr;
    std::vector<Window*> closeList;
    int openSubWindows = 0;
    Object* hoveredObject = nullptr;
    Window* inputTarget = nullptr;
    Window* modalWindow = nullptr;
    bool closeMenuRequest = false;
    bool dragging = false;
    bool refreshRequest = false;
    int popupCascade = 0;
    std::vector<std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<Object>> endingObjects;

private:
    SceneMng();
    void DestroyWindow(Window* window);
    // Enters the scene of currentSceneId, made by the game's screens.
    void EnterCurrentScene();
};
