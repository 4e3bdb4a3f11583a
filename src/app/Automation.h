// The command-line automation interface: headless runs, scripted input,
// screenshots, seeds and the world dump. Tests and benchmarks drive the game
// through it.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Translate.h"
#include "ui/Input.h"

struct ScreenshotRequest {
    std::string path;
    long frame = 0;
};

// Filled by a run that is given one (benchmarks): the frames run and the
// longest time one frame spent on input and the scene's update, the game's
// own work without drawing.
struct FrameTimes {
    long frames = 0;
    double worstUpdateSeconds = 0;
    // With keepWholeFrames, every frame that starts on the in-game screen,
    // the first one included, whole: input, update, drawing, the end of the
    // frame and presenting; in seconds, in order, with the day it began on.
    // The processor time of each is kept too: on a machine shared with other
    // work the wall time also counts the moments the game was not running.
    bool keepWholeFrames = false;
    std::vector<double> wholeFrameSeconds;
    std::vector<double> wholeFrameCpuSeconds;
    std::vector<std::uint32_t> wholeFrameDays;
};

// How an unattended player plays: closing and answering only, giving random
// orders as well, or as a careful player would (app/SensiblePlayer.h).
enum class AutoplayMode { kPassive, kOrders, kSensible };

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::optional<long> frames;
    bool newGame = false;
    // --load N: skip the title and load save slot N (1..5).
    std::optional<int> loadSlot;
    bool run = false;
    bool noDraw = false;
    std::string root;
    std::string inputFile;
    std::vector<ScreenshotRequest> screenshots;
    std::string dumpFile;
    // NAME=VALUE pairs for GameSetting fields, by their dump key names.
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<long> untilDay;
    bool checkInvariants = false;
    bool autoplay = false;
    // --autoplay=orders gives orders from the menus too, --autoplay=sensible
    // plays carefully.
    AutoplayMode autoplayMode = AutoplayMode::kPassive;
    // --keep-playing: the ending screen is never shown; the ending reached
    // is recorded and the game runs on.
    bool keepPlaying = false;
    // --yearly-stats FILE: one JSON line of figures per game year.
    std::string yearlyStatsFile;
    // --record FILE: the session's replay goes to FILE instead of the save
    // folder; --no-record: no replay at all.
    std::string recordFile;
    bool noRecord = false;
    // --replay FILE: play a recorded session again.
    std::string replayFile;
    // --lang ja|en: the language of this run, before the one the player
    // chose last (the settings file) and the system's.
    std::optional<platform::Language> language;
    FrameTimes* frameTimes = nullptr;  // not a command-line option
};

// The whole numbers of the command line and of replays: decimal digits only
// (a minus sign where the range has room for one), the whole word, inside
// the range. A value out of the type's range fails instead of wrapping, and
// "1e3", "0x10", "+5" and " 5" fail instead of being read as something else.
template <class T>
bool ParseWhole(const std::string& word, T min, T max, T& value) {
    T parsed{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, parsed);
    if (error != std::errc() || stop != end || parsed < min || parsed > max) return false;
    value = parsed;
    return true;
}

// Sets one GameSetting field by its dump key name. False with a message for
// an unknown name or a value the game does not offer.
bool ApplySetting(const std::string& name, const std::string& value, std::string& message);

// Parses the command line. On a bad option returns false with a message
// naming it; --help returns false with the usage text and `helpShown` set.
bool ParseOptions(int argc, char** argv, Options& options, std::string& message, bool& helpShown);

// The manual page (roff, section 6): the options as --help lists them, and
// the keys, the files and the exit codes --help ends with, from the same
// definitions, so the two cannot tell different stories.
std::string ManualPage();

// One scripted action on one frame.
struct ScriptAction {
    enum Kind { Move, Down, Up, Click, Wheel, KeyDown, KeyUp, Tap } kind = Move;
    int x = 0, y = 0;
    int button = 1;  // bit value: 1 left, 2 right
    int amount = 0;  // wheel steps
    int key = 0;     // scan code
};

// Scripted input: a state that lasts until changed, fed frame by frame.
class ScriptedInput {
public:
    // Parses a script. On a bad line returns false with a message naming the
    // line number and its text; `what` names the file's kind in it.
    bool Parse(const std::string& text, std::string& message, const std::string& what = "input script");
    bool Load(const std::string& path, std::string& message);
    // The reading of frame `frame` (frames count from 0).
    RawInput Frame(long frame);

private:
    std::multimap<long, ScriptAction> actions_;
    RawInput state_;
    std::vector<ScriptAction> releaseNext_;
};
