/*
 * Takes the monthly samples of the game's figures, warns in the event log when an area drops below
 * 30 % or the treasury stays in the red, and writes and reads the history as a checksummed block
 * after the events in a save. NewDay runs the warnings each day, then on days divisible by 30
 * pushes a sample carrying the month's tally and resets the tally and warning flags. ReadBlock
 * checks the head, length, CRC, the parsed fields and their order against the loaded day, and only
 * then replaces this history. The Fields functions list each record's fields and their allowed
 * ranges for a FieldVisitor.
 */
#include "sim/History.h"

#include <cstring>

#include <zlib.h>

#include "platform/Translate.h"
#include "sim/EventMng.h"
#include "sim/GameState.h"
#include "world/BinaryFile.h"
#include "world/DevilKingdomState.h"
#include "world/Fields.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// The block's head: the tag, the format, the length of what follows the
// head and its CRC-32.
constexpr char kTag[4] = {'H', 'I', 'S', 'T'};
// ReadBlock treats a block of any other format as damaged.
constexpr std::int32_t kFormat = 1;
// Four tag bytes plus three int32 values: format at offset 4, length at 8, CRC at 12.
constexpr size_t kHeadSize = 16;

// A sample falls on each day divisible by 30; the deficit warning counts whole years of 360 days.
constexpr std::uint32_t kMonth = 30, kYear = 360;
// Below this an area is warned of (hundredths of a percent).
constexpr std::int32_t kWarnTerritory = 3000;

// Counts regiments in the order given; the mean loss adds the rates in
// percent one by one, so the whole-front figure is the one the yearly
// statistics always printed.
struct ForceCount {
    std::int32_t front = 0, rear = 0;
    double loss = 0.0;
    void Add(const RegimentList& regiments) {
        for (const auto& r : regiments) {
            // Any regiment whose rear value is not kRegimentFront is counted as rear.
            if (r->rear == kRegimentFront) {
                ++front;
                // For example, front losses of 1250 and 500 add 12.5 and 5.0, and Result gives
                // 17.5 / 2 = 8.75.
                loss += r->loss / 100.0;
            } else {
                ++rear;
            }
        }
    }
    // With no regiment at the front there is nothing to divide by, so -1 is returned as the mark
    // for none.
    ForceSample Result() const { return {front, rear, front ? loss / front : -1.0}; }
};

std::uint32_t Crc(const char* data, size_t size) {
    // Started from zlib's initial value, so the result is the standard CRC-32 of the bytes.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt: feed a huge block in pieces.
    while (size > 0) {
        // For example, a block of three times 2^30 bytes goes through in three pieces.
        const uInt piece = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), piece);
        data += piece;
        size -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

// The caller must have at least four bytes from `at`; ReadBlock checks for the 16-byte head first.
// memcpy avoids a misaligned read, and the value comes out in the machine's byte order.
std::int32_t IntAt(const std::string& bytes, size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

}  // namespace

// The divisor is the three areas: for example, 40, 30 and 20 % give 30.
double HistorySample::TerritoryMean() const {
    double sum = 0.0;
    for (const AreaSample& a : areas) sum += a.TerritoryPercent();
    return sum / 3.0;
}

History& History::Get() { return GameState::Current().history; }

WarTally& CurrentWarTally() { return History::Get().month; }

// Each area feeds its own count and the running totals, so the totals' mean loss is taken over
// every front regiment. For example, one regiment at 10 % in the east and three at 20 % in the
// west give 70 / 4 = 17.5, not 15. Areas() must yield at most three, with fronts[i] facing area i.
HistorySample History::TakeSample() const {
    HistorySample s;
    s.day = WorldState::Get().day;
    const auto areas = Areas();
    const auto& fronts = DevilKingdomState::Get().fronts;
    ForceCount kingdom, demon;
    for (size_t i = 0; i < areas.size(); ++i) {
        s.areas[i].territory = areas[i]->territory;
        ForceCount ours, theirs;
        ours.Add(areas[i]->regiments);
        theirs.Add(fronts[i]);
        s.areas[i].kingdom = ours.Result();
        s.areas[i].demon = theirs.Result();
        kingdom.Add(areas[i]->regiments);
        demon.Add(fronts[i]);
    }
    s.kingdom = kingdom.Result();
    s.demon = demon.Result();
    const MarshalState& marshal = MarshalState::Get();
    s.fame = marshal.fame;
    s.influence = marshal.influence;
    const FinanceState& finance = FinanceState::Get();
    s.treasury = finance.treasury;
    s.annualBudget = finance.annualBudget;
    s.militaryRate = finance.militaryRate;
    // The running month's war goes in; NewDay clears it right after pushing.
    s.war = month;
    const ResearchMng& research = ResearchMng::Get();
    for (int storage = 0; storage < kTechnologyCount; ++storage)
        s.techLevels[static_cast<size_t>(storage)] = research.LevelOfStorage(storage);
    s.doctrines = research.ResearchedDoctrineCount();
    s.fairySentiment = FairyKingdomState::Get().sentiment;
    s.married = marshal.HasSpouse();
    s.children = marshal.ChildCount();
    return s;
}

// Resets everything, and if the treasury is already in the red, the deficit count starts today.
void History::Begin() {
    samples.clear();
    month = WarTally{};
    territoryWarned = {};
    const std::uint32_t today = WorldState::Get().day;
    negativeSince = FinanceState::Get().treasury < 0 ? static_cast<std::int32_t>(today) : -1;
    // The first sample carries an empty war tally.
    samples.push_back(TakeSample());
}

void History::NewDay() {
    Warn();
    const std::uint32_t today = WorldState::Get().day;
    // A day already sampled, as by Begin on the same day, is not sampled twice.
    if (today % kMonth != 0 || (!samples.empty() && samples.back().day >= today)) return;
    samples.push_back(TakeSample());
    // The reset comes after the push, so the new sample keeps the month that just ended.
    month = WarTally{};
    territoryWarned = {};
}

// Information only, in the log: what the player may want to act on.
void History::Warn() {
    const std::uint32_t today = WorldState::Get().day;
    // Without a sample there is no month start to measure against, so territory warnings wait.
    if (!samples.empty()) {
        const auto areas = Areas();
        for (size_t i = 0; i < areas.size(); ++i) {
            // Measured against the month's start, so a front wavering
            // about the mark is told once a month at most.
            if (territoryWarned[i] || areas[i]->territory >= kWarnTerritory ||
                samples.back().areas[i].territory < kWarnTerritory)
                continue;
            // For example, a sample of 3200 and 2950 now gives a warning; a sample of 2900 never
            // does, because that front was already below the mark when the month began.
            territoryWarned[i] = true;
            // "東部" rather than "東部地方": the line fits the log's width whole.
            static const char* const kShortNames[3] = {TrNoop("東部"), TrNoop("西部"), TrNoop("南部")};
            // kShortNames is indexed by area, so this relies on there being at most three areas.
            EventMng::Get().AddMessage(TrF("{region}の領有率が30％を切りました", {{"region", Tr(kShortNames[i])}}));
        }
    }
    // Leaving the red clears the count, so a later deficit starts a new month.
    if (FinanceState::Get().treasury >= 0) {
        negativeSince = -1;
    } else if (negativeSince < 0) {
        negativeSince = static_cast<std::int32_t>(today);
    } else if (const std::uint32_t days = today - static_cast<std::uint32_t>(negativeSince); days == kMonth) {
        EventMng::Get().AddMessage(Tr("国庫の赤字が1ヶ月続いています"));
    } else if (days % kYear == 0) {
        // A deficit that lasts is told once a year more, not every month:
        // the log keeps only its last forty lines.
        EventMng::Get().AddMessage(TrN("国庫の赤字が{n}年続いています", days / kYear));
    }
}

// Days rise strictly, so the scan from the newest stops once it passes below `day`: for samples 0,
// 30 and 60, asking for 45 checks 60, then 30, and returns null.
const HistorySample* History::SampleOn(std::uint32_t day) const {
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        if (it->day == day) return &*it;
        if (it->day < day) break;
    }
    return nullptr;
}

// Each sample holds only its own month, so the whole war is their sum plus the running month; the
// first sample's empty tally adds nothing.
WarTally History::WarSoFar() const {
    WarTally sum;
    auto add = [&](const WarTally& t) {
        for (size_t i = 0; i < sum.won.size(); ++i) {
            sum.won[i] += t.won[i];
            sum.lost[i] += t.lost[i];
        }
        sum.kingdomDamage += t.kingdomDamage;
        sum.demonDamage += t.demonDamage;
        sum.kingdomRegimentBattles += t.kingdomRegimentBattles;
        sum.demonRegimentBattles += t.demonRegimentBattles;
        sum.officersKilled += t.officersKilled;
        sum.frontCommandersKilled += t.frontCommandersKilled;
    };
    for (const HistorySample& s : samples) add(s.war);
    add(month);
    return sum;
}

std::string History::Problem(std::uint32_t today) const {
    // Returns the first fault found, checking the order of days before the newest day or the
    // deficit start.
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i].day <= samples[i - 1].day)
            return "the history's sample of day " + std::to_string(samples[i].day) + " follows one of day " +
                   std::to_string(samples[i - 1].day);
    if (!samples.empty() && samples.back().day > today)
        return "the history has a sample of day " + std::to_string(samples.back().day) + ", after day " +
               std::to_string(today);
    // Widened to 64 bits so that -1 stays negative; compared with the unsigned day directly, it
    // would become a huge value.
    if (negativeSince > static_cast<std::int64_t>(today))
        return "the treasury is in the red since day " + std::to_string(negativeSince) + ", after day " +
               std::to_string(today);
    return {};
}

void History::WriteBlock(BinaryWriter& out) const {
    // The body is written apart first, so its length and CRC can go into the head before it.
    BinaryWriter body;
    Save(body, *this);
    const std::string& bytes = body.Bytes();
    out.WriteBytes(std::string(kTag, sizeof kTag));
    out.WriteInt(kFormat);
    out.WriteInt(static_cast<std::int32_t>(bytes.size()));
    out.WriteInt(static_cast<std::int32_t>(Crc(bytes.data(), bytes.size())));
    out.WriteBytes(bytes);
}

History::BlockStatus History::ReadBlock(const std::string& bytes, std::uint32_t today, std::string& why) {
    if (bytes.empty()) return BlockStatus::kNone;
    // A file cut inside the tag is a cut block; anything else that is not
    // the tag is no block at all.
    const size_t tagBytes = std::min(bytes.size(), sizeof kTag);
    // Only the bytes present are compared: a file ending after "HI" goes on and is reported as
    // damaged by the size check, while "XY" is foreign.
    if (bytes.compare(0, tagBytes, kTag, tagBytes) != 0) {
        why = std::to_string(bytes.size()) + " bytes after the events are no history block";
        return BlockStatus::kForeign;
    }
    if (bytes.size() < kHeadSize) {
        why = "the history block ends inside its head";
        return BlockStatus::kDamaged;
    }
    const std::int32_t format = IntAt(bytes, 4);
    const std::int32_t length = IntAt(bytes, 8);
    const std::uint32_t crc = static_cast<std::uint32_t>(IntAt(bytes, 12));
    if (format != kFormat) {
        why = "the history block is of format " + std::to_string(format) + ", not " + std::to_string(kFormat);
        return BlockStatus::kDamaged;
    }
    // Cannot underflow, because the size was checked against the head above.
    if (length < 0 || static_cast<size_t>(length) > bytes.size() - kHeadSize) {
        why = "the history block should hold " + std::to_string(length) + " bytes, the file has " +
              std::to_string(bytes.size() - kHeadSize);
        return BlockStatus::kDamaged;
    }
    if (Crc(bytes.data() + kHeadSize, static_cast<size_t>(length)) != crc) {
        why = "the history block does not match its checksum";
        return BlockStatus::kDamaged;
    }
    // For example, a 100-byte body in 120 bytes leaves 4 bytes after the block.
    if (kHeadSize + static_cast<size_t>(length) < bytes.size()) {
        why = std::to_string(bytes.size() - kHeadSize - static_cast<size_t>(length)) +
              " bytes follow the history block";
        return BlockStatus::kForeign;
    }
    // Parsed into a separate History, so any failure leaves this one as it was.
    History read;
    BinaryReader in(BinaryReader::FromBytes{}, bytes.substr(kHeadSize));
    Load(in, read);
    if (!in.Good()) {
        why = "the history block: " + in.Problem();
        return BlockStatus::kDamaged;
    }
    if (!in.AtEnd()) {
        why = "the history block is longer than its fields";
        return BlockStatus::kDamaged;
    }
    // The block must also fit the loaded world: no sample or deficit start after `today`.
    if (std::string problem = read.Problem(today); !problem.empty()) {
        why = problem;
        return BlockStatus::kDamaged;
    }
    *this = std::move(read);
    return BlockStatus::kSound;
}

void Fields(FieldVisitor& v, WarTally& t) {
    v("won", t.won, Range{0, kCounterMax});
    v("lost", t.lost, Range{0, kCounterMax});
    v("kingdom_damage", t.kingdomDamage, Range{0, 1e15});
    v("demon_damage", t.demonDamage, Range{0, 1e15});
    v("kingdom_regiment_battles", t.kingdomRegimentBattles, Range{0, kCounterMax});
    v("demon_regiment_battles", t.demonRegimentBattles, Range{0, kCounterMax});
    v("officers_killed", t.officersKilled, Range{0, kCounterMax});
    v("front_commanders_killed", t.frontCommandersKilled, Range{0, kCounterMax});
}

void Fields(FieldVisitor& v, ForceSample& f) {
    v("front", f.front, Range{0, kCounterMax});
    v("rear", f.rear, Range{0, kCounterMax});
    // -1 is allowed as the mark for no regiment at the front.
    v("front_loss", f.frontLoss, Range{-1, 100});
}

void Fields(FieldVisitor& v, AreaSample& a) {
    v("territory", a.territory, Range{0, 10000});
    v.Shown("territory_percent", a.TerritoryPercent());
    v("kingdom", a.kingdom);
    v("demon", a.demon);
}

void Fields(FieldVisitor& v, HistorySample& s) {
    // The day is passed to the visitor as an int32 within 0 to kLastDay, then copied back into the
    // unsigned field.
    std::int32_t day = static_cast<std::int32_t>(s.day);
    v("day", day, Range{0, kLastDay});
    s.day = static_cast<std::uint32_t>(day);
    v("areas", s.areas);
    v.Shown("territory_mean", s.TerritoryMean());
    v("kingdom", s.kingdom);
    v("demon", s.demon);
    v("fame", s.fame, Range{-kCounterMax, kCounterMax});
    v("influence", s.influence, Range{-kMoneyMax, kMoneyMax});
    v("treasury", s.treasury, Range{-kMoneyMax, kMoneyMax});
    v("annual_budget", s.annualBudget, Range{-kMoneyMax, kMoneyMax});
    v("military_rate", s.militaryRate, Range{0, 1e6});
    v("war", s.war);
    v("tech_levels", s.techLevels, Range{0, 7});
    v("doctrines", s.doctrines, Range{0, kDoctrineCount});
    v("fairy_sentiment", s.fairySentiment, Range{0, 100});
    v("married", s.married);
    v("children", s.children, Range{0, kCounterMax});
}

void Fields(FieldVisitor& v, History& h) {
    v("samples", h.samples);
    v("month", h.month);
    v("territory_warned", h.territoryWarned);
    // -1 is the mark for a treasury not in the red.
    v("negative_since", h.negativeSince, Range{-1, kLastDay});
}
