/*
 * Records and reads replay files. A replay starts with a text header of "#! " lines telling how a
 * session began (seed, language, settings, options, save-slot bytes), then has one input-script
 * line per input change, each stamped with its frame. ReplayRecorder gathers text in a pending
 * buffer and writes the header as soon as the file opens. It flushes with a "#! reached N" mark
 * about once a second and with "#! end N" at Finish. ParseReplay reads such text back, keeps only
 * input a mark confirms, checks every header line, and passes the rest to ScriptedInput for a
 * final check.
 */
#include "app/Replay.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Translate.h"
#include "world/GameSetting.h"

namespace {

constexpr const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* kReplayFormat = "1";
constexpr const char* kReplayPrefix = "replay-";
constexpr const char* kReplaySuffix = ".txt";

// The keys by the names the script knows them by, where it has one.
std::string KeyWord(int key) {
    // Other keys are written as their number.
    if (key == platform::kKeySpace) return "space";
    if (key == platform::kKeyEscape) return "escape";
    if (key == platform::kKeyF1) return "f1";
    return std::to_string(key);
}

// Any bit but 1 is named right.
const char* ButtonWord(int bit) { return bit == 1 ? "left" : "right"; }

// The number of a replay file's name, -1 for any other name.
long ReplayNumber(const std::string& name) {
    const std::string prefix = kReplayPrefix, suffix = kReplaySuffix;
    // A name needs at least one character between prefix and suffix. "replay-000042.txt" gives 42,
    // while "replay-.txt" or "replay-x.txt" gives -1.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    long number = -1;
    if (!ParseWhole(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()), 0L, 999999999L, number))
        return -1;
    return number;
}

}  // namespace

std::string ReplayFileName(long number) {
    std::string digits = std::to_string(number);
    // The number is padded to six digits: 42 becomes "replay-000042.txt", while 1234567 keeps its
    // seven digits.
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return kReplayPrefix + digits + kReplaySuffix;
}

std::string EncodeBase64(const std::string& bytes) {
    std::string out;
    // Each three bytes, or part of them, make four characters, so 5 bytes reserve (5+2)/3*4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Each whole group of three bytes becomes four 6-bit digits, highest first.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += kBase64[(v >> shift) & 63];
    }
    // One or two bytes are left over. Two bytes give three digits and one '=', and one byte gives
    // two digits and "==". For example, "ab" (0x61, 0x62) gives v 0x616200 and "YWI=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool DecodeBase64(const std::string& text, std::string& bytes) {
    // Only whole groups of four are accepted, so unpadded text is rejected.
    if (text.size() % 4 != 0) return false;
    bytes.clear();
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned v = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            unsigned digit = 0;
            if (c == '=') {
                // Padding only at the very end, and only in the last two places.
                if (i + 4 != text.size() || k < 2) return false;
                ++padding;
            } else {
                // A digit after '=' in the same group fails.
                if (padding) return false;
                const char* at = std::char_traits<char>::find(kBase64, 64, c);
                if (!at) return false;
                digit = static_cast<unsigned>(at - kBase64);
            }
            // Padding adds a zero digit, so the shifts below are the same for every group.
            v = v << 6 | digit;
        }
        bytes += static_cast<char>((v >> 16) & 255);
        // Each '=' drops one byte from the end: one gives two bytes, and two give one.
        if (padding < 2) bytes += static_cast<char>((v >> 8) & 255);
        if (padding < 1) bytes += static_cast<char>(v & 255);
    }
    return true;
}

ReplayHeader CurrentReplayHeader(const Options& options, std::uint64_t seed) {
    ReplayHeader header;
    // The version field comes from a default-constructed GameSetting, while the "version" setting
    // below records the live settings' value.
    header.version = GameSetting().version;
    header.seed = seed;
    header.language = platform::LanguageCode(platform::CurrentLanguage());
    const GameSetting& s = GameSetting::Get();
    header.settings = {
        {"version", std::to_string(s.version)},
        {"game_speed", std::to_string(s.gameSpeed)},
        {"stop_on_report", s.stopOnReport ? "true" : "false"},
        {"female_rate", std::to_string(s.femaleRate)},
        {"difficulty", std::to_string(s.difficulty)},
        {"autosave_span", std::to_string(s.autosaveSpan)},
        {"king_temperament", std::to_string(s.kingTemperament)},
        {"save_path", s.saveFilePath},
    };
    header.newGame = options.newGame;
    header.loadSlot = options.loadSlot;
    header.run = options.run;
    header.keepPlaying = options.keepPlaying;
    // The slots as they are now: the title shows them and a load reads them,
    // and the slots of the machine the replay plays on are others.
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
        const std::string file = SaveFileLocation(SaveSlotPath(slot));
        std::error_code ec;
        // Missing slots are left out of the header. A slot file that exists but cannot be opened
        // is left out too.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        // Copying an empty file's buffer inserts nothing and fails, so an empty file takes the
        // else branch and is recorded with no bytes.
        if (in && (bytes << in.rdbuf())) header.slots[slot] = bytes.str();
        else if (in) header.slots[slot] = "";  // an empty file
    }
    return header;
}

bool ParseReplay(const std::string& text, Replay& replay, std::string& message) {
    replay = Replay{};
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // A session cut off (a kill, a full disk) may end inside a line.
    if (!text.empty() && text.back() != '\n' && lines.back().rfind("#! end", 0) != 0) lines.back().clear();
    // Of a session that did not end in order, only the input up to its
    // last mark is known to be whole.
    bool ended = false;
    long lastMarkLine = -1;
    // A first pass finds whether an end mark exists and where the last reached mark is. With
    // neither, lastMarkLine stays -1 and every input line is unconfirmed.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].rfind("#! end", 0) == 0) ended = true;
        if (lines[n].rfind("#! reached", 0) == 0) lastMarkLine = static_cast<long>(n);
    }
    bool versionSeen = false, seedSeen = false;
    std::string script;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        auto bad = [&](const std::string& why) {
            message = "replay line " + std::to_string(n + 1) + ": " + why;
            return false;
        };
        const bool afterLastMark = !ended && static_cast<long>(n) > lastMarkLine;
        if (line.rfind("#!", 0) != 0) {
            // Input lines past the last mark were never confirmed written.
            if (!afterLastMark) script += line;
            // Each file line adds one script line, and header and dropped lines add blank ones, so
            // ScriptedInput's line numbers match the replay file's.
            script += '\n';
            continue;
        }
        script += '\n';
        std::istringstream words(line.substr(2));
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) return bad("a \"#!\" line without a word");
        const std::string& key = w[0];
        auto expect = [&](std::size_t count) { return w.size() == count; };
        if (key == "replay") {
            if (!expect(2) || w[1] != kReplayFormat) return bad("a replay of another format");
        } else if (key == "version") {
            if (!expect(2) || !ParseWhole(w[1], 0, 999999, replay.header.version)) return bad("expected the version number");
            versionSeen = true;
        } else if (key == "seed") {
            if (!expect(2) || !ParseWhole(w[1], std::uint64_t{0}, UINT64_MAX, replay.header.seed))
                return bad("expected a seed from 0 to 18446744073709551615");
            seedSeen = true;
        } else if (key == "language") {
            if (!expect(2) || !platform::LanguageFromCode(w[1])) return bad("expected the language, ja or en");
            replay.header.language = w[1];
        } else if (key == "setting") {
            const auto eq = expect(2) ? w[1].find('=') : std::string::npos;
            if (eq == std::string::npos || eq == 0) return bad("expected NAME=VALUE");
            std::string name = w[1].substr(0, eq), value = w[1].substr(eq + 1), why;
            // ApplySetting changes the live settings, so they are copied before and restored
            // after; parsing only validates the pair.
            const GameSetting saved = GameSetting::Get();
            const bool ok = ApplySetting(name, value, why);
            GameSetting::Get() = saved;
            if (!ok) return bad(why);
            replay.header.settings.emplace_back(std::move(name), std::move(value));
        } else if (key == "option") {
            if (expect(2) && w[1] == "new-game") replay.header.newGame = true;
            else if (expect(2) && w[1] == "run") replay.header.run = true;
            else if (expect(2) && w[1] == "keep-playing") replay.header.keepPlaying = true;
            else if (expect(3) && w[1] == "load") {
                int slot = 0;
                if (!ParseWhole(w[2], 1, kSaveSlotCount, slot)) return bad("expected a save slot from 1 to 5");
                // A later "#! option load" line replaces an earlier one.
                replay.header.loadSlot = slot;
            } else {
                return bad("unknown option");
            }
        } else if (key == "slot") {
            int slot = 0;
            if (w.size() < 2 || w.size() > 3 || !ParseWhole(w[1], 1, kSaveSlotCount, slot))
                return bad("expected a save slot from 1 to 5 and its bytes");
            std::string bytes;
            // A slot line without bytes stands for an empty file, as HeaderText writes it.
            if (w.size() == 3 && !DecodeBase64(w[2], bytes)) return bad("the slot's bytes are damaged");
            replay.header.slots[slot] = std::move(bytes);
        } else if (key == "reached" || key == "end") {
            long frames = 0;
            // Marks may not go back: each frame count must be at least the one read before.
            if (!expect(2) || !ParseWhole(w[1], 0L, LONG_MAX, frames) || frames < replay.frames)
                return bad("expected the frames recorded so far");
            replay.frames = frames;
            if (key == "end") replay.ended = true;
        } else {
            return bad("unknown line \"#! " + key + "\"");
        }
    }
    if (!versionSeen || !seedSeen) {
        message = "not a replay: no \"#! version\" and \"#! seed\" lines";
        return false;
    }
    // Both options are read independently above, so their clash is checked only after all lines
    // are read.
    if (replay.header.newGame && replay.header.loadSlot) {
        message = "replay: a new game and a load at once";
        return false;
    }
    replay.script = std::move(script);
    ScriptedInput check;
    // The script must also parse as --input script under the name "replay", and its message is
    // returned.
    return check.Parse(replay.script, message, "replay");
}

bool LoadReplay(const std::string& path, Replay& replay, std::string& message) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message = "cannot read the replay " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseReplay(text.str(), replay, message)) {
        // The path is put in front of the parser's message.
        message = path + ": " + message;
        return false;
    }
    return true;
}

ReplayRecorder::ReplayRecorder(platform::FileSystem& files, std::ostream* report)
    : files_(files), report_(report ? report : &std::cerr) {}

ReplayRecorder::~ReplayRecorder() {
    // Pending text is written but no end mark is, so a reader trusts the input only up to the last
    // reached mark.
    Flush();
    if (handle_ >= 0) files_.CloseFile(handle_);
}

namespace {

std::string HeaderText(const ReplayHeader& header) {
    std::string text =
        "# Vantor Keep replay: how a session began, then every input it read, one --input script line\n"
        "# each, stamped with its frame. \"#! reached N\": the input of frames 0..N-1 was written.\n";
    text += std::string("#! replay ") + kReplayFormat + "\n";
    text += "#! version " + std::to_string(header.version) + "\n";
    text += "#! seed " + std::to_string(header.seed) + "\n";
    text += "#! language " + header.language + "\n";
    for (const auto& [name, value] : header.settings) text += "#! setting " + name + "=" + value + "\n";
    if (header.newGame) text += "#! option new-game\n";
    if (header.loadSlot) text += "#! option load " + std::to_string(*header.loadSlot) + "\n";
    if (header.run) text += "#! option run\n";
    if (header.keepPlaying) text += "#! option keep-playing\n";
    for (const auto& [slot, bytes] : header.slots)
        text += "#! slot " + std::to_string(slot) + (bytes.empty() ? "" : " " + EncodeBase64(bytes)) + "\n";
    return text;
}

}  // namespace

bool ReplayRecorder::Begin(const std::string& header) {
    // The header replaces anything pending.
    pending_ = header;
    lastFlush_ = std::chrono::steady_clock::now();
    // The header at once: a crash in the first second still tells how the
    // session began.
    Flush();
    // The result is false when the header could not be written, since Flush then closes the file.
    return handle_ >= 0;
}

bool ReplayRecorder::Open(const std::string& path, const ReplayHeader& header) {
    path_ = path;
    // Removed first, so that a link in its place is never followed.
    if (auto error = files_.RemoveFile(path)) {
        Fail("replacing", error);
        return false;
    }
    // The file must not already exist. On failure handle_ is reset, so every later call does
    // nothing.
    if (auto error = files_.CreateNewFile(path, handle_)) {
        handle_ = -1;
        Fail("creating", error);
        return false;
    }
    return Begin(HeaderText(header));
}

bool ReplayRecorder::OpenNext(const std::string& folder, const ReplayHeader& header, int keep) {
    std::vector<std::pair<long, std::string>> found;
    for (const std::string& name : platform::FindFiles(folder, std::string(kReplayPrefix) + "*" + kReplaySuffix))
        if (const long number = ReplayNumber(name); number >= 0) found.emplace_back(number, name);
    std::sort(found.begin(), found.end());
    // Numbers continue after the highest found, starting at 1, so gaps left by removed files are
    // not reused.
    long next = found.empty() ? 1 : found.back().first + 1;
    // Another session may take a number at the same moment: the file is
    // only ever created new, and the next number tried.
    std::error_code error;
    // Up to 100 numbers are tried, and any error other than an existing file stops the search at
    // once.
    for (int attempt = 0; attempt < 100; ++attempt, ++next) {
        path_ = (std::filesystem::path(folder) / ReplayFileName(next)).string();
        error = files_.CreateNewFile(path_, handle_);
        if (!error) break;
        handle_ = -1;
        if (error != std::errc::file_exists) break;
    }
    if (handle_ < 0) {
        Fail("creating", error);
        return false;
    }
    // The newest `keep`, this one among them.
    const std::size_t older = static_cast<std::size_t>(std::max(keep - 1, 0));
    for (std::size_t i = 0; i + older < found.size(); ++i) {
        const std::string file = (std::filesystem::path(folder) / found[i].second).string();
        if (auto removeError = files_.RemoveFile(file))
            *report_ << "vantor-keep: cannot remove the old replay " << file << ": " << removeError.message() << '\n';
    }
    return Begin(HeaderText(header));
}

void ReplayRecorder::Note(long frame, const RawInput& raw) {
    if (handle_ < 0) return;
    const std::string stamp = std::to_string(frame) + " ";
    // Only changes since the last noted frame are written, each line stamped with its frame.
    if (raw.x != last_.x || raw.y != last_.y)
        pending_ += stamp + "move " + std::to_string(raw.x) + " " + std::to_string(raw.y) + "\n";
    for (int bit : {1, 2}) {
        if ((raw.buttons & bit) == (last_.buttons & bit)) continue;
        pending_ += stamp + ((raw.buttons & bit) ? "down " : "up ") + ButtonWord(bit) + "\n";
    }
    // The wheel is a per-frame turn, written whenever it is nonzero. last_.wheel is zeroed below,
    // so a turn never counts as a held state.
    if (raw.wheel != 0) pending_ += stamp + "wheel " + std::to_string(raw.wheel) + "\n";
    if (raw.keys != last_.keys) {
        for (std::size_t key = 0; key < raw.keys.size(); ++key) {
            // A key counts as down for any nonzero value, so a change between two nonzero values
            // writes nothing.
            if ((raw.keys[key] != 0) == (last_.keys[key] != 0)) continue;
            pending_ += stamp + "key " + KeyWord(static_cast<int>(key)) + (raw.keys[key] ? " down\n" : " up\n");
        }
    }
    last_ = raw;
    last_.wheel = 0;
    // Input of frames up to and including this one is now pending, so a mark at noted_ claims
    // frames 0..frame.
    noted_ = frame + 1;
    const auto now = std::chrono::steady_clock::now();
    // About once a second the pending lines go out with a reached mark, so a crash loses roughly
    // the last second of input at most.
    if (now - lastFlush_ >= std::chrono::seconds(1)) {
        lastFlush_ = now;
        Mark("reached", noted_);
        Flush();
    }
}

void ReplayRecorder::Mark(const char* what, long frame) {
    // A second "reached" for the same frame is skipped, while "end" is always written.
    if (frame == marked_ && std::string(what) == "reached") return;
    marked_ = frame;
    pending_ += std::string("#! ") + what + " " + std::to_string(frame) + "\n";
}

void ReplayRecorder::Finish(long frames) {
    if (handle_ < 0) return;
    Mark("end", frames);
    Flush();
    files_.CloseFile(handle_);
    handle_ = -1;
}

void ReplayRecorder::Flush() {
    if (handle_ < 0 || pending_.empty()) return;
    // On a write failure the file is closed and recording stops; the pending text is dropped
    // either way.
    if (auto error = files_.WriteFile(handle_, pending_)) {
        Fail("writing", error);
        files_.CloseFile(handle_);
        handle_ = -1;
    }
    pending_.clear();
}

void ReplayRecorder::Fail(const char* doing, std::error_code error) {
    // Only the first failure is reported.
    if (failed_) return;
    failed_ = true;
    *report_ << "vantor-keep: " << doing << " the replay " << path_ << ": " << error.message()
             << "; the game goes on without recording\n";
}
