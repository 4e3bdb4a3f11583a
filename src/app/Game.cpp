#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/Autoplay.h"
#include "app/Input.h"
#include "app/Invariants.h"
#include "app/Resources.h"
#include "app/SaveGame.h"
#include "app/SceneMng.h"
#include "app/Scenes.h"
#include "app/WorldDump.h"
#include "commands/OrderMenus.h"
#include "events/Endings.h"
#include "events/EventMng.h"
#include "platform/Platform.h"
#include "ui/MainWindows.h"
#include "platform/Random.h"
#include "world/CharacterHooks.h"
#include "world/DataLists.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

namespace {

bool g_runOnStart = false;

void LetTimeRun() {
    if (g_runOnStart) WorldState::Get().running = true;
}

// The start directory: the one asked for, else the current directory when it
// holds the game's data, else the executable's folder.
std::string ChooseRoot(const Options& options) {
    namespace fs = std::filesystem;
    if (!options.root.empty()) return fs::absolute(options.root).string();
    const std::string cwd = platform::GetCurrentDir();
    std::error_code ec;
    if (fs::is_directory(fs::path(cwd) / "data", ec)) return cwd;
    return platform::ExecutableDir();
}

RawInput ReadDevices() {
    RawInput raw;
    const platform::MouseState mouse = platform::ReadMouse();
    raw.x = mouse.x;
    raw.y = mouse.y;
    raw.buttons = mouse.buttons;
    raw.wheel = platform::ReadAndResetWheel();
    platform::ReadKeyboard(raw.keys.data());
    return raw;
}

}  // namespace

int RunGame(const Options& given) {
    // Paths on the command line are the caller's, relative to where the game
    // was started, not to the start directory it moves into.
    Options options = given;
    namespace fs = std::filesystem;
    auto callerPath = [](std::string& path) {
        if (!path.empty()) path = fs::absolute(path).string();
    };
    callerPath(options.dumpFile);
    callerPath(options.inputFile);
    for (ScreenshotRequest& shot : options.screenshots) callerPath(shot.path);

    ScriptedInput script;
    bool scripted = false;
    if (!options.inputFile.empty()) {
        std::string message;
        if (!script.Load(options.inputFile, message)) {
            std::cerr << "vantor-keep: " << message << '\n';
            return 2;
        }
        scripted = true;
    }

    const std::string root = ChooseRoot(options);
    if (!platform::SetCurrentDir(root)) {
        std::cerr << "vantor-keep: cannot enter the start directory " << root << '\n';
        return 1;
    }

    platform::InitOptions init;
    init.backend = options.headless ? platform::Backend::Headless : platform::Backend::Window;
    std::string error;
    if (!platform::Init(init, error)) {
        std::cerr << "vantor-keep: cannot start: " << error << '\n';
        return 1;
    }

    const std::uint64_t seed =
        options.seed ? *options.seed
                     : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    platform::GameRandom().Seed(seed);

    for (const auto& [name, value] : options.settings) ApplySetting(name, value, error);

    SetStartDirectory(root);
    MakeColorTable();
    InstallFonts();
    Input().Reset();

    SceneMng& scenes = SceneMng::Get();
    WorldState& world = WorldState::Get();
    NameLists::Get().Load();
    RegimentSpecTable::Get().Load();
    InstallOrderMenus();
    InstallSaveGame();
    Endings::SetHandler(options.keepPlaying ? nullptr : &ShowEnding);
    CharacterHooks::Get().inGameScene = [] { return SceneMng::Get().currentSceneId == kSceneInGame; };
    CharacterHooks::Get().refreshWindows = [] { SceneMng::Get().RequestRefresh(); };
    world.RebuildDateText();

    g_runOnStart = options.run;
    SceneHooks::Get().onGameStarted = &LetTimeRun;
    if (options.newGame) scenes.RequestScene(kSceneNewGame);
    if (options.loadSlot) RequestLoad("data/save/savedata" + std::to_string(*options.loadSlot) + ".sav");

    Autoplayer autoplayer(seed);
    InvariantChecker invariants;
    std::uint32_t checkedDay = world.day;
    int exitCode = 0;

    long frame = 0;
    bool windowOpen = platform::ProcessMessages();
    while (windowOpen && !GameExit::Get().quit) {
        if (options.frames && frame >= *options.frames) break;
        if (options.untilDay && world.day >= static_cast<std::uint64_t>(*options.untilDay)) break;
        // An unattended game stops at its ending; a person reads it and goes
        // back to the title with Escape.
        if (options.autoplay && scenes.currentSceneId == kSceneEnding) {
            std::cerr << "vantor-keep: the game ended (ending " << Endings::Reached() << ") on day " << world.day
                      << '\n';
            break;
        }
        const bool wholeFrameTimed = options.frameTimes && options.frameTimes->keepWholeFrames &&
                                     scenes.currentSceneId == kSceneInGame;
        const std::uint32_t frameDay = world.day;
        const auto frameStart =
            wholeFrameTimed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        const std::clock_t frameCpuStart = wholeFrameTimed ? std::clock() : 0;
        // Without drawing, clearing and presenting the off-screen surface would
        // be most of a frame's cost for nothing.
        if (!options.noDraw) platform::ClearScreen();
        if (scripted)
            Input().Update(script.Frame(frame));
        else if (options.autoplay)
            Input().Update(autoplayer.NextFrame());
        else
            Input().Update(ReadDevices());
        // Building a new world and opening the first report are loading, not
        // play; and only a benchmark asks for the clock.
        const bool timed = options.frameTimes && scenes.currentSceneId == kSceneInGame && world.day > 0;
        const auto updateStart = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        scenes.DispatchInput();
        if (scenes.currentScene) scenes.currentScene->Update();
        if (timed) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - updateStart;
            FrameTimes& times = *options.frameTimes;
            ++times.frames;
            times.worstUpdateSeconds = std::max(times.worstUpdateSeconds, spent.count());
        }
        if (!options.noDraw) scenes.DrawWindows();
        if (scenes.currentScene) scenes.currentScene->AfterDraw();
        for (const ScreenshotRequest& shot : options.screenshots) {
            if (shot.frame != frame) continue;
            if (!platform::SaveScreenshot(shot.path, error))
                std::cerr << "vantor-keep: screenshot " << shot.path << ": " << error << '\n';
        }
        scenes.EndOfFrame();
        const int sceneBefore = scenes.currentSceneId;
        scenes.SwitchSceneIfRequested();
        // A new screen is drawn once as it opens, still in the frame that
        // left the old one: the first drawing of every text and picture on it
        // is costly, and the new screen's first frame would stutter.
        if (!options.noDraw && scenes.currentSceneId != sceneBefore) scenes.DrawWindows();
        if (!options.noDraw) platform::Present();
        if (wholeFrameTimed) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - frameStart;
            options.frameTimes->wholeFrameSeconds.push_back(spent.count());
            options.frameTimes->wholeFrameCpuSeconds.push_back(static_cast<double>(std::clock() - frameCpuStart) /
                                                               CLOCKS_PER_SEC);
            options.frameTimes->wholeFrameDays.push_back(frameDay);
        }
        windowOpen = platform::ProcessMessages();
        ++frame;
        if (options.checkInvariants && scenes.currentSceneId == kSceneInGame && world.day != checkedDay) {
            checkedDay = world.day;
            const std::string problem = invariants.Check();
            if (!problem.empty()) {
                std::cerr << "vantor-keep: invariant broken on day " << world.day << ": " << problem << '\n';
                exitCode = 3;
                break;
            }
        }
    }

    EventMng::Get().ProcessRemovals();
    if (options.autoplay)
        std::cerr << "vantor-keep: autoplay closed " << autoplayer.closedReports() << " reports, answered "
                  << autoplayer.answeredChoices() << " choices, opened " << autoplayer.openedPages()
                  << " state pages, saw " << autoplayer.openedMenus()
                  << " order menus and chose " << autoplayer.chosenOrders() << " orders\n";

    if (!GameExit::Get().reason.empty()) std::cerr << "vantor-keep: " << GameExit::Get().reason << '\n';
    if (exitCode == 0) exitCode = GameExit::Get().code;
    if (!options.dumpFile.empty()) {
        DumpContext context{frame, seed};
        if (!WriteWorldDump(options.dumpFile, context, error)) {
            std::cerr << "vantor-keep: " << error << '\n';
            if (exitCode == 0) exitCode = 1;
        }
    }

    platform::SetCurrentDir(root);
    RemoveFonts();
    platform::Shutdown();
    return exitCode;
}
