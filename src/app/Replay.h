// Replays: every session writes what it was started with (the seed, the
// settings, the options that change play, the save slots as they were) and
// every input the frame loop reads, stamped with its frame, so a session
// that went wrong can be played again on another machine to the same
// world. The input lines are --input script lines; the header and the
// marks are lines starting with "#!", which a script skips as comments, so
// a replay is also a script and a developer can read and edit it.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Automation.h"
#include "platform/Platform.h"
#include "ui/Input.h"

// What a session was started with.
struct ReplayHeader {
    int version = 0;  // the program's
    std::uint64_t seed = 0;
    std::string language = "ja";
    // Every game setting, by its --setting name, as the session began.
    std::vector<std::pair<std::string, std::string>> settings;
    bool newGame = false;
    std::optional<int> loadSlot;
    bool run = false;
    bool keepPlaying = false;
    // The save slots' files as the session found them, by slot (1..5).
    std::map<int, std::string> slots;
};

// A replay file read back.
struct Replay {
    ReplayHeader header;
    // The input lines, with every other line left empty so that the line
    // numbers stay the file's.
    std::string script;
    // The frames the replay holds the input of: the session's frame count
    // when it ended in order, else the last mark written before it was cut
    // off (a crash, a kill).
    long frames = 0;
    bool ended = false;
};

// The header as the current settings and options have it.
ReplayHeader CurrentReplayHeader(const Options& options, std::uint64_t seed);

// Parses a replay. On damage returns false with a message naming the line.
bool ParseReplay(const std::string& text, Replay& replay, std::string& message);
bool LoadReplay(const std::string& path, Replay& replay, std::string& message);

std::string EncodeBase64(const std::string& bytes);
bool DecodeBase64(const std::string& text, std::string& bytes);

// Writes a session's replay as it goes.
class ReplayRecorder {
public:
    explicit ReplayRecorder(platform::FileSystem& files = platform::RealFileSystem(), std::ostream* report = nullptr);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Creates `path` afresh (whatever was there is replaced) and writes the
    // header. False, reported, when it cannot.
    bool Open(const std::string& path, const ReplayHeader& header);
    // Creates the next replay-NNNNNN.txt in `folder` and keeps only the
    // `keep` newest replays there. False, reported, when it cannot.
    bool OpenNext(const std::string& folder, const ReplayHeader& header, int keep);
    // The input frame `frame` reads; written out at least once a second.
    void Note(long frame, const RawInput& raw);
    // The session ended in order after `frames` frames.
    void Finish(long frames);
    // What has not been written yet, now.
    void Flush();

    bool recording() const { return handle_ >= 0; }
    const std::string& path() const { return path_; }

private:
    bool Begin(const std::string& header);
    void Fail(const char* doing, std::error_code error);
    void Mark(const char* what, long frame);

    platform::FileSystem& files_;
    std::ostream* report_;
    int handle_ = -1;
    bool failed_ = false;
    std::string path_;
    std::string pending_;
    RawInput last_;
    long noted_ = 0;  // frames whose input is noted
    long marked_ = -1;
    std::chrono::steady_clock::time_point lastFlush_;
};

// The file name of the replay a session numbered `number` keeps.
std::string ReplayFileName(long number);
