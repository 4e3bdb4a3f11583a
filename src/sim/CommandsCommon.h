// What the commands share: the rise-or-fall wording of description lines,
// bounded additions, the area and regiment references of save records, and
// the officer-for-a-rank rule.
#pragma once

class FieldVisitor;

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Translate.h"
#include "sim/Event.h"

class BinaryWriter;
class BinaryReader;
class Character;
class Regiment;
class RegionOrgan;

namespace commands {

// The line colours are sim/Event.h's NeutralColor, FavourableColor and
// UnfavourableColor.

enum class Trend { kNone, kRise, kFall };
// The sign of an amount as a trend.
Trend TrendOf(int amount);
// An amount speaks for itself; only without one does the factor decide, as
// only then does the factor act.
Trend TrendOf(int amount, double factor);

// The three whole sentences of a line that tells a value's trend, catalogue
// keys sharing their placeholders: rise, fall, and neither (the bare
// subject, as the line has always read when the values mean neither).
struct TrendKeys {
    const char* rise;
    const char* fall;
    const char* none;
};
// The rise sentence (favourable), the fall sentence (unfavourable) or the
// neither sentence (neutral), filled with `args`.
void AddTrendLine(std::vector<DescribeLine>& lines, Trend trend, const TrendKeys& keys,
                  std::initializer_list<TrArg> args = {});
// The same wording in the neutral colour, for values the player only hears of.
void AddNeutralTrendLine(std::vector<DescribeLine>& lines, Trend trend, const TrendKeys& keys,
                         std::initializer_list<TrArg> args = {});
void AddLine(std::vector<DescribeLine>& lines, const std::string& text, int color);

// value + amount held in low..high, without overflow on the way.
int ClampedAdd(int value, int amount, int low, int high);
// value + amount, at least 1.
int AddFloor1(int value, int amount);
// The friendliness base moves within 0..100.
void AddFriendliness(Character& c, int amount);

// An area in a command's field list: its save index (see AreaSaveIndex),
// shown as it is saved.
void AreaField(FieldVisitor& v, const char* key, RegionOrgan*& area);

// A regiment still held by one of the three areas (not disbanded, not
// a Demon one).
bool IsKingdomRegiment(const Regiment* regiment);
// A kingdom regiment in a command's field list. Regiment ids are reused
// once a regiment is disbanded, so a disbanded or missing regiment is
// written as 0, which names none, lest a reload bind the order to a newer
// regiment of the same id; reading finds only a regiment an area holds.
void RegimentField(FieldVisitor& v, const char* key, Regiment*& regiment);

// The first kingdom officer of the rank outside every regiment; else a new
// one of that rank (sex by the female rate), with no age, fame or assets
// drawn yet: the caller gives the initial profile.
Character* OfficerForRank(int rank);
// 将軍 .. 大尉 for ranks 0..4 in the player's language; "" otherwise.
std::string RankName(int rank);

// True while the person is still in play (not removed from the world).
bool InPlay(const Character* c);

}  // namespace commands
