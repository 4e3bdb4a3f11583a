// A passive player for unattended runs: closes every report, answers every
// choice, and lets time run. It acts only through synthetic mouse and
// keyboard input, so its clicks take the same path as a person's.
#pragma once

#include <cstdint>

#include "app/Input.h"
#include "platform/Random.h"

class Window;

class Autoplayer {
public:
    // `seed` feeds the autoplayer's own generator, so its choices never
    // disturb the order of the game's draws.
    explicit Autoplayer(std::uint64_t seed);

    // The input of the next frame, chosen from what is on screen now.
    RawInput NextFrame();

    long answeredChoices() const { return answered_; }
    long closedReports() const { return closed_; }

private:
    bool PressAt(int x, int y, int button);
    bool CloseReport(const Window& report);
    bool AnswerChoice(const Window& choice);

    platform::Random random_;
    RawInput state_;
    bool releasePending_ = false;
    bool spaceDown_ = false;
    long answered_ = 0;
    long closed_ = 0;
};
