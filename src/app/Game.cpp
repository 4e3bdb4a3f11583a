#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Autoplay.h"
#include "app/Replay.h"
#include "sim/Invariants.h"
#include "app/Scenes.h"
#include "app/SensiblePlayer.h"
#include "app/WorldDump.h"
#include "app/YearlyStats.h"
#include "screens/SettingEffects.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
#include "sim/GameState.h"
#include "sim/SaveGame.h"
#include "ui/Input.h"
#include "ui/LanguageChoice.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "ui/ScreenGameUi.h"
#include "world/DataLists.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

namespace {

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

// How many sessions keep their replay in the save folder.
constexpr int kReplaysKept = 5;

// A replay plays on the save slots it holds, in a folder of its own: the
// slots of the machine it plays on are neither read nor written.
struct ReplaySlots {
    std::string folder;
    ~ReplaySlots() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

bool PrepareReplaySlots(const Replay& replay, std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    if (!platform::MakeScratchFolder(folder, error)) return false;
    std::error_code ec;
    fs::create_directory(fs::path(folder) / kSaveFolder, ec);
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    for (const auto& [slot, bytes] : replay.header.slots) {
        const fs::path file = fs::path(folder) / kSaveFolder / fs::path(SaveSlotPath(slot)).filename();
        std::ofstream out(file, std::ios::binary);
        if (!(out << bytes) || !out.flush()) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

// Starts this session's replay: the file asked for, else one of the last
// few in the save folder. A replay that cannot be written is reported and
// the game goes on.
void StartRecording(const Options& options, std::uint64_t seed, ReplayRecorder& recorder) {
    if (options.noRecord || (!options.replayFile.empty() && options.recordFile.empty())) return;
    const ReplayHeader header = CurrentReplayHeader(options, seed);
    if (!options.recordFile.empty()) {
        recorder.Open(options.recordFile, header);
    } else if (std::error_code error = platform::MakeUserFolder(kSaveFolder)) {
        std::cerr << "vantor-keep: cannot record this session's replay in " << platform::UserDataDir() << "/"
                  << kSaveFolder << ": " << error.message() << "; the game goes on without recording\n";
        return;
    } else {
        recorder.OpenNext((std::filesystem::path(platform::UserDataDir()) / kSaveFolder).string(), header,
                          kReplaysKept);
    }
    if (recorder.recording())
        platform::SetCrashNotice("vantor-keep: the game crashed. This session's replay is " +
                                 std::filesystem::absolute(recorder.path()).string() +
                                 ": please attach it to the bug report.\n");
}

}  // namespace

void ConnectGame(const Options& options) {
    static GameScreens screens;
    screens.letTimeRun = options.run;
    screens.drawing = !options.noDraw;
    Screens::Install(&screens);
    ScreenGameUi& ui = ScreenGameUi::Instance();
    ui.showEndings = !options.keepPlaying;
    GameUi::Install(&ui);
    // The title shows no game, but the clock and the settings screens read
    // the records of one: an empty game is in play from the start.
    GameState::StartFresh();
}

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
    callerPath(options.yearlyStatsFile);
    callerPath(options.recordFile);
    callerPath(options.replayFile);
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

    // A replay brings the session's start with it: the seed, the settings,
    // the options that change play, and its input in place of a script.
    Replay replay;
    const bool replaying = !options.replayFile.empty();
    if (replaying) {
        std::string message;
        if (!LoadReplay(options.replayFile, replay, message)) {
            std::cerr << "vantor-keep: " << message << '\n';
            return 2;
        }
        if (replay.header.version != GameSetting().version)
            std::cerr << "vantor-keep: the replay was recorded by version " << replay.header.version
                      << " of the game, this is version " << GameSetting().version
                      << "; it plays anyway and may go another way\n";
        if (!replay.ended)
            std::cerr << "vantor-keep: the recorded session did not end in order (a crash or a kill); its input "
                         "goes up to frame "
                      << replay.frames << '\n';
        options.seed = replay.header.seed;
        options.settings = replay.header.settings;
        options.newGame = replay.header.newGame;
        options.loadSlot = replay.header.loadSlot;
        options.run = replay.header.run;
        options.keepPlaying = replay.header.keepPlaying;
        if (!script.Parse(replay.script, message, "replay")) {
            std::cerr << "vantor-keep: " << message << '\n';
            return 2;
        }
        std::string error;
        const auto language = platform::LanguageFromCode(replay.header.language);
        if (language && !platform::SetLanguage(*language, error)) {
            std::cerr << "vantor-keep: the replay was played in " << replay.header.language << ": " << error << '\n';
            return 2;
        }
    }

    // The language asked for on the command line speaks from the first
    // message on; the one the player chose last is known once the user's
    // folder is (below).
    if (!replaying && options.language) {
        std::string error;
        if (!platform::SetLanguage(*options.language, error)) {
            std::cerr << "vantor-keep: --lang " << platform::LanguageCode(*options.language) << ": " << error << '\n';
            return 2;
        }
    }

    YearlyStatsWriter yearly;
    if (!options.yearlyStatsFile.empty()) {
        std::string message;
        if (!yearly.Open(options.yearlyStatsFile, message)) {
            std::cerr << "vantor-keep: " << message << '\n';
            return 1;
        }
    }

    platform::InitOptions init;
    init.backend = options.headless ? platform::Backend::Headless : platform::Backend::Window;
    std::string error;
    platform::GameFolders folders;
    if (!platform::FindGameFolders(options.root, platform::FolderEnvironment::Current(), folders, error)) {
        // Started from the desktop's menu there is no terminal to read: the
        // message box needs the window up.
        std::string initError;
        const bool started = platform::Init(init, initError);
        platform::ShowMessageBox(Tr("ゲームのデータが見つかりません。") + ("\n" + error));
        if (started) platform::Shutdown();
        return 1;
    }
    const std::string root = folders.start;
    if (!platform::SetCurrentDir(root)) {
        std::cerr << "vantor-keep: cannot enter the start directory " << root << '\n';
        return 1;
    }
    ReplaySlots replaySlots;
    if (replaying) {
        if (!PrepareReplaySlots(replay, replaySlots.folder, error)) {
            std::cerr << "vantor-keep: cannot lay out the replay's save slots: " << error << '\n';
            return 1;
        }
        folders.user = replaySlots.folder;
        folders.personal = false;
    }
    platform::UseGameFolders(folders);
    if (!replaying && !options.language) {
        std::string problem;
        const platform::Language language = StartLanguage(std::nullopt, problem);
        if (!problem.empty()) std::cerr << "vantor-keep: " << problem << '\n';
        if (!platform::SetLanguage(language, problem))
            std::cerr << "vantor-keep: the game stays in Japanese: " << problem << '\n';
    }

    if (!platform::Init(init, error)) {
        std::cerr << "vantor-keep: cannot start: " << error << '\n';
        return 1;
    }

    const std::uint64_t seed =
        options.seed ? *options.seed
                     : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    platform::GameRandom().Seed(seed);
    ConnectGame(options);

    for (const auto& [name, value] : options.settings) ApplySetting(name, value, error);
    ReplayRecorder recorder;
    StartRecording(options, seed, recorder);

    SetStartDirectory(root);
    RemoveStaleSaveFiles();
    MakeColorTable();
    InstallFonts();
    Input().Reset();

    SceneMng& scenes = SceneMng::Get();
    // The first data file found broken stops the game; one message is enough.
    if (!GameExit::Get().quit && NameLists::Get().Load()) RegimentSpecTable::Get().Load();
    WorldState::Get().RebuildDateText();

    if (options.newGame) scenes.RequestScene(kSceneNewGame);
    if (options.loadSlot) RequestLoad(SaveSlotPath(*options.loadSlot));

    Autoplayer autoplayer(seed, options.autoplayMode);
    // The careful player judges the screen's texts by the game's own words.
    if (options.autoplay && options.autoplayMode == AutoplayMode::kSensible)
        platform::RememberOriginals(platform::CurrentLanguage() == platform::Language::English);
    InvariantChecker invariants;
    // A new game or a load replaces the world: it is looked up afresh
    // wherever it is read below.
    std::uint32_t checkedDay = WorldState::Get().day;
    int exitCode = 0;

    long frame = 0;
    bool windowOpen = platform::ProcessMessages();
    while (windowOpen && !GameExit::Get().quit) {
        if (options.frames && frame >= *options.frames) break;
        if (options.untilDay && WorldState::Get().day >= static_cast<std::uint64_t>(*options.untilDay)) break;
        // Headless, a replay stops where its session stopped, unless told
        // how far to go.
        if (replaying && options.headless && !options.frames && !options.untilDay && frame >= replay.frames) break;
        // An unattended game stops at its ending; a person reads it and goes
        // back to the title with Escape.
        if (options.autoplay && scenes.currentSceneId == kSceneEnding) {
            std::cerr << "vantor-keep: the game ended (ending " << Endings::Reached() << ") on day " << WorldState::Get().day
                      << '\n';
            break;
        }
        const bool wholeFrameTimed = options.frameTimes && options.frameTimes->keepWholeFrames &&
                                     scenes.currentSceneId == kSceneInGame;
        const std::uint32_t frameDay = WorldState::Get().day;
        const auto frameStart =
            wholeFrameTimed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        const std::clock_t frameCpuStart = wholeFrameTimed ? std::clock() : 0;
        // Without drawing, clearing and presenting the off-screen surface would
        // be most of a frame's cost for nothing.
        if (!options.noDraw) platform::ClearScreen();
        // The one place every kind of input meets: what is recorded here is
        // what the game reads, in a window or not.
        RawInput raw;
        if (scripted || (replaying && (frame < replay.frames || options.headless)))
            raw = script.Frame(frame);
        else if (options.autoplay)
            raw = autoplayer.NextFrame();
        else
            raw = ReadDevices();
        recorder.Note(frame, raw);
        Input().Update(raw);
        // Building a new world and opening the first report are loading, not
        // play; and only a benchmark asks for the clock.
        const bool timed = options.frameTimes && scenes.currentSceneId == kSceneInGame && WorldState::Get().day > 0;
        const auto updateStart = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        scenes.DispatchInput();
        if (scenes.currentScene) scenes.currentScene->Update();
        scenes.UpdateWindows();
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
        yearly.AfterFrame();
        if (options.checkInvariants && scenes.currentSceneId == kSceneInGame && WorldState::Get().day != checkedDay) {
            checkedDay = WorldState::Get().day;
            const std::string problem = invariants.Check();
            if (!problem.empty()) {
                std::cerr << "vantor-keep: invariant broken on day " << WorldState::Get().day << ": " << problem << '\n';
                exitCode = 3;
                break;
            }
        }
    }

    EventMng::Get().ProcessRemovals();
    yearly.Finish();
    if (options.autoplay)
        std::cerr << "vantor-keep: autoplay closed " << autoplayer.closedReports() << " reports, answered "
                  << autoplayer.answeredChoices() << " choices, opened " << autoplayer.openedPages()
                  << " state pages, saw " << autoplayer.openedMenus()
                  << " order menus and chose " << autoplayer.chosenOrders() << " orders\n";
    if (options.autoplay && autoplayer.sensible()) autoplayer.sensible()->PrintSummary(std::cerr);

    if (!GameExit::Get().reason.empty()) std::cerr << "vantor-keep: " << GameExit::Get().reason << '\n';
    if (exitCode == 0) exitCode = GameExit::Get().code;
    if (!options.dumpFile.empty()) {
        DumpContext context{frame, seed};
        if (!WriteWorldDump(options.dumpFile, context, error)) {
            std::cerr << "vantor-keep: " << error << '\n';
            if (exitCode == 0) exitCode = 1;
        }
    }

    recorder.Finish(frame);
    platform::SetCurrentDir(root);
    RemoveFonts();
    platform::Shutdown();
    // A game stopped by damaged data or a broken rule: the replay is what a
    // bug report needs, so it is the last thing said.
    if (exitCode != 0 && exitCode != kExitCodeTitleExit && !recorder.path().empty())
        std::cerr << "vantor-keep: this session's replay is " << fs::absolute(recorder.path()).string()
                  << ": please attach it to the bug report\n";
    return exitCode;
}
