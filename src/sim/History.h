// The game's memory of its own course: on the 1st of every month a sample of
// the figures a player steers by (territory, standing, money, both sides'
// regiments at each front, the month's battles and fallen officers,
// research, the Fairy Kingdom, the household). The chart window, the world
// dump and the yearly statistics read it; the event log's warnings of a
// front falling or a treasury in the red are measured against it.
//
// Save files carry it as a block after the events: a tag, a format number,
// the length and a CRC-32 of what follows, then the fields below. A file
// without the block (written before the game kept a history) loads with the
// history starting on the loaded day; a damaged block is dropped the same
// way, with a line on standard error, and never costs the player the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/WarTally.h"

class BinaryWriter;
class FieldVisitor;

// One side's regiments at one front or at all three.
struct ForceSample {
    std::int32_t front = 0;
    std::int32_t rear = 0;
    // The mean loss rate in percent of the regiments at the front; -1 when
    // none stands there.
    double frontLoss = -1.0;
};

struct AreaSample {
    std::int32_t territory = 0;  // hundredths of a percent, as the area holds it
    ForceSample kingdom;
    ForceSample demon;  // the facing front of the Demon realm

    double TerritoryPercent() const { return territory / 100.0; }
};

struct HistorySample {
    std::uint32_t day = 0;
    std::array<AreaSample, 3> areas;  // east, west, south
    // All three fronts together (the mean loss over every regiment there).
    ForceSample kingdom;
    ForceSample demon;
    std::int32_t fame = 0;
    double influence = 0;
    double treasury = 0;
    double annualBudget = 0;
    double militaryRate = 0;
    // The war since the sample before (the month that ended with this day's
    // start); nothing for the first sample of a game or of a history begun
    // on loading.
    WarTally war;
    std::array<std::int32_t, 5> techLevels{};  // infantry, cavalry, magic, summons, barrier
    std::int32_t doctrines = 0;                // researched
    double fairySentiment = 0;
    bool married = false;
    std::int32_t children = 0;

    double TerritoryMean() const;
};

class History {
public:
    // The game in play's (see GameState).
    static History& Get();

    // Samples, oldest first, on strictly rising days.
    std::vector<HistorySample> samples;
    // The war since the last sample; it goes into the next one.
    WarTally month;
    // Areas already warned of since the last sample (a fall below 30 % is
    // told once a month at most).
    std::array<bool, 3> territoryWarned{};
    // The first day the treasury was seen in the red, -1 while it is not;
    // a month in the red from there is told, and each whole year.
    std::int32_t negativeSince = -1;

    // A new game, or a load whose file brought no sound history: the
    // history starts with a sample of today.
    void Begin();
    // The day driver, as each new day starts (before its work): the
    // warnings, then the sample when the day is the 1st of a month.
    void NewDay();
    // The game in play as it stands now, carrying the running month's war.
    HistorySample TakeSample() const;
    // The sample taken on `day`, or null.
    const HistorySample* SampleOn(std::uint32_t day) const;
    // The war of every sample and of the running month together.
    WarTally WarSoFar() const;
    // What is wrong with the history against a world on `today`; empty
    // when it is sound.
    std::string Problem(std::uint32_t today) const;

    // The save block.
    void WriteBlock(BinaryWriter& out) const;
    enum class BlockStatus {
        kNone,     // nothing after the events: an older file
        kSound,    // read into this history
        kDamaged,  // a block, but unreadable: dropped
        kForeign,  // bytes that are no block: the file is damaged
    };
    // Reads what follows the events in a file loaded on `today`. On kSound
    // this history holds the block's; otherwise it is left as it was and
    // `why` says what was found.
    BlockStatus ReadBlock(const std::string& bytes, std::uint32_t today, std::string& why);

private:
    void Warn();
};

void Fields(FieldVisitor& v, ForceSample& f);
void Fields(FieldVisitor& v, AreaSample& a);
void Fields(FieldVisitor& v, HistorySample& s);
void Fields(FieldVisitor& v, History& h);
