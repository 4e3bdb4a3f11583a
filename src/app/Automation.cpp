/*
 * Turns the command line into Options. One CLI11 definition serves parsing, the --help text and a
 * roff manual page. Number options arrive as raw words and are range-checked with ParseWhole after
 * parsing, followed by the checks for options that conflict. ApplySetting writes a setting, named
 * by its dump key, into the GameSetting singleton; ParseOptions tries each setting early and then
 * restores the singleton. ScriptedInput reads a text script into actions keyed by frame, and
 * Frame(n) replays them into one persistent input state, releasing clicks and taps one frame
 * later.
 */
#include "app/Automation.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/Platform.h"
#include "world/GameSetting.h"

namespace {

// `what` names the number for the message: "a whole number of frames".
template <class T>
bool ParseWholeOption(const std::string& option, const std::string& word, T min, T max, const std::string& what,
                      T& value, std::string& message) {
    // On failure the message names the option, the allowed range and the word given, for example
    // "--load: expected a save slot from 1 to 5, got '9'".
    if (ParseWhole(word, min, max, value)) return true;
    message = option + ": expected " + what + " from " + std::to_string(min) + " to " + std::to_string(max) + ", got '" +
              word + "'";
    return false;
}

bool ParseScreenshot(const std::string& spec, ScreenshotRequest& out) {
    const auto at = spec.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    long frame = 0;
    if (!ParseWhole(spec.substr(at + 1), 0L, LONG_MAX, frame)) return false;
    out.path = spec.substr(0, at);
    out.frame = frame;
    return true;
}

// stol with base 0 accepts decimal, "0x" hex and leading-zero octal. Requiring `used` to equal the
// length rejects trailing text such as "12px", and a non-number or an out-of-range value throws,
// which becomes false.
bool ParseInt(const std::string& word, long& value) {
    try {
        size_t used = 0;
        value = std::stol(word, &used, 0);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

// The buttons are bit values (left 1, right 2), so Frame can OR them into the button mask and
// clear them again.
bool ParseButton(const std::string& word, int& button) {
    if (word == "left") button = 1;
    else if (word == "right") button = 2;
    else return false;
    return true;
}

// Four named keys map to platform constants. Any other word must be a number from 0 to 255, since
// Frame uses it directly as an index into the key state.
bool ParseKey(const std::string& word, int& key) {
    if (word == "space") key = platform::kKeySpace;
    else if (word == "escape") key = platform::kKeyEscape;
    else if (word == "f1") key = platform::kKeyF1;
    else if (word == "f2") key = platform::kKeyF2;
    else {
        long v;
        if (!ParseInt(word, v) || v < 0 || v > 255) return false;
        key = static_cast<int>(v);
    }
    return true;
}

}  // namespace

namespace {

// The words the number options are given as, read after parsing by one
// parser; and the other values that need a look before they are taken.
struct OptionWords {
    // These are kept as strings so CLI11 accepts any text and the range checks and their messages
    // come from ParseWholeOption after parsing.
    std::string seed, frames, loadSlot, untilDay, autoplayMode, language;
    std::vector<std::string> shots, settings;
};

// Lines of the sections --help ends with and the manual page holds.
struct HelpEntry {
    const char* term;
    const char* text;
};

// The key, file and exit-code tables feed both the --help footer and the manual page, so both
// always show the same text.
const HelpEntry kKeys[] = {
    {"left click", "chooses: a menu entry, an order, an answer, a person or a regiment"},
    {"right click", "closes a state, list, budget or system window; on a name, opens that one's page"},
    {"drag", "moves a pop-up window"},
    {"wheel", "scrolls a list"},
    {"Space", "starts and stops time"},
    {"Escape", "closes the order menu, the help or the reports (one at a time, in that order); leaves an ending"},
    {"F1", "opens and closes the help"},
};

const HelpEntry kFiles[] = {
    {"/usr/share/games/vantor-keep/data",
     "the game's data: name lists, the regiment table, pictures and its font (a link to the IPAex Mincho of "
     "fonts-ipaexfont-mincho); read from share/games/vantor-keep/data beside the program's games folder first, "
     "so an installation under any prefix runs"},
    {"$XDG_DATA_HOME/vantor-keep/save/savedata1.sav .. savedata5.sav",
     "the five save slots, each player's own (~/.local/share/vantor-keep/save when XDG_DATA_HOME is not set); "
     "the folders are made on the first save, readable by the player only"},
    {"$XDG_DATA_HOME/vantor-keep/settings.json",
     "the language last chosen on the settings screen (in DIR/data with --root DIR or in a build folder)"},
    {"$XDG_DATA_HOME/vantor-keep/save/replay-NNNNNN.txt",
     "the replays of the last 5 sessions (their seed, settings, save slots and input): attach the newest to a bug "
     "report; with --root DIR or in a build folder, in DIR/data/save"},
    {"DIR/data, DIR/data/save",
     "with --root DIR, or when a data folder lies beside the program (a build folder): the data, and the "
     "save slots, in that folder alone"},
};

const HelpEntry kExitCodes[] = {
    {"0", "a normal end"},
    {"11", "the title's Exit Game"},
    {"1", "the game could not start (no display, no data folder); a role kind outside 0..10"},
    {"2", "a bad option or script line, a damaged replay; a regiment class or level the regiment table lacks"},
    {"3", "a technology level outside 1..4; with --check-invariants, a broken invariant"},
    {"4", "an unknown event type"},
    {"5, 6, 7", "a person missing from the kingdom's, the Demon realm's or the fairies' lists"},
    {"10", "an empty given-name list when a name is needed"},
    {"12", "a broken family-name list"},
    {"13", "a broken monster-name list"},
    {"14", "a portrait folder without pictures"},
    {"15", "a broken regiment table"},
};

// The command line, defined once: the parser, --help and the manual page
// read the same options.
void DefineOptions(CLI::App& app, Options& options, OptionWords& words) {
    // Flags bind straight to Options fields; options that need range checks or conversion bind to
    // OptionWords instead.
    app.add_flag("--headless", options.headless, "draw off-screen, no window, no pacing");
    app.add_option("--seed", words.seed, "fix every random draw (0 to 18446744073709551615)")->type_name("N");
    app.add_option("--frames", words.frames, "stop after N frames")->type_name("N");
    app.add_flag("--new-game", options.newGame, "skip the title and settings: start a new game");
    app.add_option("--load", words.loadSlot, "skip the title: load save slot N (1..5)")->type_name("N");
    app.add_flag("--run", options.run, "let time run when the game scene starts");
    app.add_flag("--no-draw", options.noDraw, "headless only: skip drawing");
    app.add_option("--lang", words.language,
                   "the game's language, ja (Japanese) or en (English); by default the one last chosen on the "
                   "settings screen, else the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)")
        ->check(CLI::IsMember({"ja", "en"}).description(""))
        ->type_name("LANG");
    app.add_option("--root", options.root, "the start directory (holding data/): read the data and keep the saves there")
        ->type_name("DIR");
    // The check's own name would follow the type's: "FILE:FILE".
    app.add_option("--input", options.inputFile, "scripted input file")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    app.add_option("--screenshot", words.shots, "save frame N as PNG (repeatable)")->type_name("FILE@N");
    app.add_option("--dump", options.dumpFile, "write the world as JSON when the loop ends")->type_name("FILE");
    // A bare --autoplay takes the value in braces, "passive". Any value given with "=" must be one
    // of the three names.
    app.add_flag("--autoplay{passive}", words.autoplayMode,
                 "play unattended: close reports, answer choices, let time run; "
                 "--autoplay=orders also gives orders from a random order menu every few days; "
                 "--autoplay=sensible plays as a careful player would (see the README)")
        ->check(CLI::IsMember({"passive", "orders", "sensible"}));
    app.add_flag("--check-invariants", options.checkInvariants,
                 "check the world after every day; exit 3 at the first broken invariant");
    app.add_flag("--keep-playing", options.keepPlaying,
                 "an ending is only recorded (the dump's \"ending\") and the game goes on: long unattended runs");
    app.add_option("--yearly-stats", options.yearlyStatsFile,
                   "write one JSON line of figures per game year (territory, fame, influence, battles, "
                   "officers killed, regiments, money, the household, the ending) to FILE: long runs and tools/balance")
        ->type_name("FILE");
    app.add_option("--setting", words.settings, "a game setting by its dump key (repeatable)")->type_name("NAME=VALUE");
    app.add_option("--until-day", words.untilDay, "stop when the day counter reaches D")->type_name("D");
    app.add_option("--record", options.recordFile,
                   "write this session's replay to FILE (by default every session keeps one in the save folder, "
                   "the last 5 sessions)")
        ->type_name("FILE");
    app.add_flag("--no-record", options.noRecord, "keep no replay of this session");
    app.add_option("--replay", options.replayFile,
                   "play a recorded session again: its seed, settings, save slots and input, frame by frame; "
                   "headless, it stops where the session stopped unless --frames or --until-day say otherwise")
        ->type_name("FILE");

    // The footer is built from the same three tables that ManualPage turns into sections.
    std::string footer;
    auto section = [&](const char* title, const auto& entries) {
        footer += std::string("\n") + title + ":\n";
        for (const HelpEntry& e : entries) footer += std::string("  ") + e.term + ": " + e.text + "\n";
    };
    section("Keys", kKeys);
    section("Files", kFiles);
    section("Exit codes", kExitCodes);
    app.footer(footer);
}

// A text as roff reads it: backslashes and hyphens escaped, and no line
// starting with a control character.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Backslash becomes \e and hyphen becomes \-, so roff prints a literal character instead
        // of reading an escape or a breakable hyphen.
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // A line that starts with '.' or '\'' would be read as a roff request; the zero-width \& in
    // front stops that.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& message, bool& helpShown) {
    // Cleared first, so a caller that gets false can tell a help request (true) from a parse error
    // (false).
    helpShown = false;
    CLI::App app{"Vantor Keep"};
    OptionWords words;
    DefineOptions(app, options, words);
    try {
        // CLI11 reports --help by throwing CallForHelp; the help text is returned in `message`
        // instead of being printed here.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        helpShown = true;
        return false;
    } catch (const CLI::ParseError& e) {
        message = e.what();
        return false;
    }
    // count tells whether the option was given at all; an absent --seed leaves options.seed empty,
    // which the --replay check below relies on.
    if (app.count("--seed")) {
        std::uint64_t value = 0;
        if (!ParseWholeOption("--seed", words.seed, std::uint64_t{0}, UINT64_MAX, "a whole number", value, message))
            return false;
        options.seed = value;
    }
    if (app.count("--frames")) {
        long value = 0;
        if (!ParseWholeOption("--frames", words.frames, 0L, LONG_MAX, "a whole number of frames", value, message))
            return false;
        options.frames = value;
    }
    if (app.count("--load")) {
        int value = 0;
        if (!ParseWholeOption("--load", words.loadSlot, 1, 5, "a save slot", value, message)) return false;
        // Parsing is already complete, so newGame holds the --new-game flag regardless of where it
        // appeared on the line.
        if (options.newGame) {
            message = "--load and --new-game cannot be used together";
            return false;
        }
        options.loadSlot = value;
    }
    if (app.count("--until-day")) {
        // The day counter is 32 bits: a later day never comes.
        long value = 0;
        if (!ParseWholeOption("--until-day", words.untilDay, 0L, static_cast<long>(UINT32_MAX), "a day counter", value,
                              message))
            return false;
        options.untilDay = value;
    }
    if (app.count("--lang")) options.language = platform::LanguageFromCode(words.language);
    if (app.count("--autoplay")) {
        options.autoplay = true;
        // A bare --autoplay arrives as "passive" and falls through to kPassive; other words cannot
        // arrive, because the membership check has already rejected them.
        options.autoplayMode = words.autoplayMode == "orders"     ? AutoplayMode::kOrders
                               : words.autoplayMode == "sensible" ? AutoplayMode::kSensible
                                                            : AutoplayMode::kPassive;
    }
    for (const auto& s : words.settings) {
        const auto eq = s.find('=');
        // eq == 0 means an empty name and is rejected. An empty value passes here but fails in
        // ApplySetting, for example "difficulty=" is not numeric.
        if (eq == std::string::npos || eq == 0) {
            message = "--setting: expected NAME=VALUE, got '" + s + "'";
            return false;
        }
        options.settings.emplace_back(s.substr(0, eq), s.substr(eq + 1));
        // Check now, before any window opens; applied again at start-up.
        GameSetting saved = GameSetting::Get();
        // ApplySetting writes into the singleton, so a copy taken just before and restored just
        // after lets the value be checked without changing the settings. On failure the message
        // stays set.
        const bool ok = ApplySetting(options.settings.back().first, options.settings.back().second, message);
        GameSetting::Get() = saved;
        if (!ok) return false;
    }
    for (const auto& s : words.shots) {
        ScreenshotRequest r;
        if (!ParseScreenshot(s, r)) {
            message = "--screenshot: expected FILE@FRAME with a whole number of frames from 0, got '" + s + "'";
            return false;
        }
        options.screenshots.push_back(r);
    }
    // These cross-option checks come after every value has been read, so the order of options on
    // the command line never matters.
    if (options.autoplay && !options.inputFile.empty()) {
        message = "--autoplay and --input cannot be used together";
        return false;
    }
    if (options.noDraw && !options.headless) {
        message = "--no-draw needs --headless";
        return false;
    }
    if (!options.recordFile.empty() && options.noRecord) {
        message = "--record and --no-record cannot be used together";
        return false;
    }
    if (!options.replayFile.empty()) {
        // The session's own start and input are the replay's.
        const std::pair<const char*, bool> taken[] = {
            {"--seed", options.seed.has_value()}, {"--new-game", options.newGame},
            {"--load", options.loadSlot.has_value()}, {"--run", options.run},
            {"--input", !options.inputFile.empty()}, {"--autoplay", options.autoplay},
            {"--setting", !options.settings.empty()}, {"--keep-playing", options.keepPlaying},
            {"--lang", options.language.has_value()},
        };
        // The first option found, in the table's order, is the one named in the message.
        for (const auto& [name, given] : taken)
            if (given) {
                message = std::string("--replay plays the recorded session's own start and input: it cannot be used "
                                      "with ") +
                          name;
                return false;
            }
    }
    if (options.noDraw && !options.screenshots.empty()) {
        message = "--screenshot cannot be used with --no-draw";
        return false;
    }
    return true;
}

std::string ManualPage() {
    CLI::App app{"Vantor Keep"};
    Options options;
    OptionWords words;
    DefineOptions(app, options, words);
    // The version comes from a default-constructed GameSetting, not the singleton, so --setting
    // version does not change the page.
    const std::string version = std::to_string(GameSetting().version);

    std::string page;
    page += ".TH VANTOR\\-KEEP 6 \"\" \"Vantor Keep ver " + version + "\" \"Games\"\n";
    // Paths and option names are not to be broken at their hyphens.
    page += ".nh\n";
    page += ".SH NAME\nvantor\\-keep \\- real\\-time kingdom\\-management and war game\n";
    page += ".SH SYNOPSIS\n.B vantor\\-keep\n.RI [ option ...]\n";
    page += ".SH DESCRIPTION\n"
            "You are the Marshal of a kingdom at war with the Demon King's realm: give orders "
            "paid in influence, answer reports and requests, set the budget, and keep the country standing. "
            "The game is played with the mouse and a few keys, in Japanese or English, in one 800 \\(mu 600 window.\n"
            ".PP\nThe options serve tests, automation and bug reports; a player needs none of them.\n";
    page += ".SH OPTIONS\n";
    for (const CLI::Option* option : app.get_options()) {
        std::string names;
        auto add = [&](const std::string& dashes, const std::string& name) {
            names += (names.empty() ? "\\fB" : ", \\fB") + dashes + Roff(name) + "\\fR";
        };
        for (const std::string& name : option->get_snames()) add("\\-", name);
        for (const std::string& name : option->get_lnames()) add("\\-\\-", name);
        const std::string type = option->get_type_name();
        // The type name is shown only for options that expect a value; flags have an expected
        // minimum of 0 and show none.
        if (option->get_expected_min() > 0 && !type.empty()) names += " \\fI" + Roff(type) + "\\fR";
        page += ".TP\n" + names + "\n" + Roff(option->get_description()) + "\n";
    }
    auto section = [&](const char* title, const auto& entries) {
        page += std::string(".SH ") + title + "\n";
        for (const HelpEntry& e : entries) page += ".TP\n.B " + Roff(e.term) + "\n" + Roff(e.text) + "\n";
    };
    section("KEYS", kKeys);
    section("FILES", kFiles);
    page += ".SH ENVIRONMENT\n.TP\n.B XDG_DATA_HOME\nwhere the user's folder lies (an absolute path; else "
            "\\fI~/.local/share\\fR)\n.TP\n.B HOME\nthe user's home\n"
            ".TP\n.B LANGUAGE, LC_ALL, LC_MESSAGES, LANG\nthe language of a first start, the first of them set: "
            "English when it names English, else Japanese (see \\fB\\-\\-lang\\fR)\n";
    section("EXIT STATUS", kExitCodes);
    return page;
}

bool ApplySetting(const std::string& name, const std::string& value, std::string& message) {
    GameSetting& s = GameSetting::Get();
    long v = 0;
    // The value is parsed once. oneOf requires both that it is numeric and that it matches an
    // allowed choice: game_speed "18" sets 18, "20" or "fast" fails.
    const bool numeric = ParseWhole(value, LONG_MIN, LONG_MAX, v);
    auto oneOf = [&](std::initializer_list<long> allowed, int& field) {
        for (long a : allowed)
            if (numeric && v == a) {
                field = static_cast<int>(v);
                return true;
            }
        message = "--setting " + name + ": '" + value + "' is not one of the game's choices";
        return false;
    };
    if (name == "female_rate") return oneOf({25, 33, 50, 67, 75}, s.femaleRate);
    if (name == "game_speed") return oneOf({12, 18, 24, 30}, s.gameSpeed);
    if (name == "difficulty") return oneOf({0, 1, 2, 3, 4}, s.difficulty);
    if (name == "autosave_span") return oneOf({0, 30, 90, 180, 360}, s.autosaveSpan);
    // The king's temperament picks a column of the generation tables.
    if (name == "king_temperament")
        return ParseWholeOption("--setting king_temperament", value, 0, 3, "a temperament", s.kingTemperament, message);
    if (name == "version")
        return ParseWholeOption("--setting version", value, INT_MIN, INT_MAX, "a whole number", s.version, message);
    if (name == "stop_on_report") {
        // Only "1", "true", "0" and "false" are accepted; "yes" fails.
        if (value == "1" || value == "true") s.stopOnReport = true;
        else if (value == "0" || value == "false") s.stopOnReport = false;
        else {
            message = "--setting stop_on_report: expected true or false";
            return false;
        }
        return true;
    }
    if (name == "save_path") {
        // The path is accepted only when SaveSlotOf gives a nonzero slot for it.
        if (SaveSlotOf(value) != 0) {
            s.saveFilePath = value;
            return true;
        }
        message = "--setting save_path: expected data/save/savedata1.sav .. savedata5.sav";
        return false;
    }
    // Any name not matched above is an error, so a mistyped key is never silently ignored.
    message = "--setting: unknown setting '" + name + "'";
    return false;
}

bool ScriptedInput::Load(const std::string& path, std::string& message) {
    // The whole file is read and handed to Parse, so errors in a file and in an in-memory script
    // carry line numbers the same way.
    std::ifstream in(path);
    if (!in) {
        message = "cannot read input script " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), message);
}

bool ScriptedInput::Parse(const std::string& text, std::string& message, const std::string& what) {
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        const std::string original = line;
        // '#' starts a comment that runs to the end of the line; error messages still quote the
        // line as it was written.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Blank and comment-only lines are skipped but still counted, so reported line numbers
        // match the file.
        if (w.empty()) continue;

        auto bad = [&](const std::string& why) {
            message = what + " line " + std::to_string(lineNo) + " (" + original + "): " + why;
            return false;
        };
        long frame;
        // The frame must be a whole number of 0 or more, in any base ParseInt accepts.
        if (!ParseInt(w[0], frame) || frame < 0) return bad("expected a frame number first");
        if (w.size() < 2) return bad("expected an action after the frame");
        ScriptAction a;
        const std::string& verb = w[1];
        long v1 = 0, v2 = 0;
        if (verb == "move" || verb == "click") {
            a.kind = verb == "move" ? ScriptAction::Move : ScriptAction::Click;
            // move takes exactly X and Y; click may add a button word after them.
            const size_t maxWords = verb == "move" ? 4 : 5;
            if (w.size() < 4 || w.size() > maxWords) return bad("expected X Y");
            if (!ParseInt(w[2], v1) || !ParseInt(w[3], v2)) return bad("X and Y must be numbers");
            a.x = static_cast<int>(v1);
            a.y = static_cast<int>(v2);
            if (w.size() == 5 && !ParseButton(w[4], a.button)) return bad("button must be left or right");
        } else if (verb == "down" || verb == "up") {
            a.kind = verb == "down" ? ScriptAction::Down : ScriptAction::Up;
            if (w.size() != 3 || !ParseButton(w[2], a.button)) return bad("expected left or right");
        } else if (verb == "wheel") {
            a.kind = ScriptAction::Wheel;
            if (w.size() != 3 || !ParseInt(w[2], v1)) return bad("expected a wheel amount");
            a.amount = static_cast<int>(v1);
        } else if (verb == "key") {
            if (w.size() != 4 || !ParseKey(w[2], a.key)) return bad("expected key space|escape|f1|f2|<scancode> down|up");
            if (w[3] == "down") a.kind = ScriptAction::KeyDown;
            else if (w[3] == "up") a.kind = ScriptAction::KeyUp;
            else return bad("expected down or up");
        } else if (verb == "tap") {
            a.kind = ScriptAction::Tap;
            if (w.size() != 3 || !ParseKey(w[2], a.key)) return bad("expected tap space|escape|f1|f2|<scancode>");
        } else {
            return bad("unknown action '" + verb + "'");
        }
        // A multimap keyed by frame keeps several actions for one frame, in file order, and the
        // script's lines need not be sorted by frame.
        actions_.emplace(frame, a);
    }
    return true;
}

RawInput ScriptedInput::Frame(long frame) {
    // The wheel counts only this frame's movement; position, buttons and keys carry over from the
    // previous frame.
    state_.wheel = 0;
    // Last frame's clicks and taps are released before this frame's actions run, so a click is
    // held for exactly one frame. "10 click 100 50 left" gives button 1 at (100, 50) on frame 10
    // and button 0 on frame 11, unless frame 11 presses it again.
    for (const ScriptAction& r : releaseNext_) {
        if (r.kind == ScriptAction::Click) state_.buttons &= ~r.button;
        if (r.kind == ScriptAction::Tap) state_.keys[static_cast<size_t>(r.key)] = 0;
    }
    releaseNext_.clear();
    // Only actions for exactly this frame number apply; a frame with none returns the state
    // unchanged.
    auto [first, last] = actions_.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const ScriptAction& a = it->second;
        switch (a.kind) {
            case ScriptAction::Move:
                state_.x = a.x;
                state_.y = a.y;
                break;
            case ScriptAction::Down: state_.buttons |= a.button; break;
            case ScriptAction::Up: state_.buttons &= ~a.button; break;
            case ScriptAction::Click:
                state_.x = a.x;
                state_.y = a.y;
                state_.buttons |= a.button;
                releaseNext_.push_back(a);
                break;
            case ScriptAction::Wheel: state_.wheel += a.amount; break;
            // 0x80 marks a key as held; 0 marks it as released.
            case ScriptAction::KeyDown: state_.keys[static_cast<size_t>(a.key)] = 0x80; break;
            case ScriptAction::KeyUp: state_.keys[static_cast<size_t>(a.key)] = 0; break;
            case ScriptAction::Tap:
                state_.keys[static_cast<size_t>(a.key)] = 0x80;
                releaseNext_.push_back(a);
                break;
        }
    }
    return state_;
}
