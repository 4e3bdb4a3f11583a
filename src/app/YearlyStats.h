// Figures of a long unattended run, one JSON line per game year, for the
// balance report (tools/balance): the territory, the player's standing, the
// war's tally, both sides' regiments and the money, as the game's history
// (sim/History.h) keeps them, and the player's household. A last line is
// written when the run ends between two year marks, so the ending reached is
// never lost.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

struct HistorySample;

// The line of a sample of the game in play: its figures, with the war
// counted from the history's start to now.
nlohmann::json YearlyStatsLine(const HistorySample& sample);
// The line for the game in play, as it stands now.
nlohmann::json YearlyStatsLine();

class YearlyStatsWriter {
public:
    // Opens (truncates) the file; false with a message when it cannot.
    bool Open(const std::string& path, std::string& error);
    // After each frame: writes a line when the day counter has reached the
    // next whole year of the game in play.
    void AfterFrame();
    // At the end of a run that played: a last line unless one was written on
    // this day.
    void Finish();

private:
    void Write(const nlohmann::json& line);
    std::ofstream out_;
    std::uint32_t nextDay_ = 360;
    std::int64_t lastWrittenDay_ = -1;
    bool sawGame_ = false;
};
