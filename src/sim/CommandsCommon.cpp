/*
 * Shared helpers for commands. They map amounts and factors to a rise, fall or none trend that
 * picks a translated line and its colour. They add to integers without overflow and clamp the
 * result to a range. They save areas and regiments as small indices or ids and resolve them again
 * on load. They also find or create an officer of a rank and name ranks.
 */
#include "sim/CommandsCommon.h"

#include "world/Fields.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/CharacterGen.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/WorldState.h"

namespace commands {

Trend TrendOf(int amount) {
    if (amount > 0) return Trend::kRise;
    if (amount < 0) return Trend::kFall;
    return Trend::kNone;
}

// A non-zero amount decides alone. Only when it is 0 does the factor count, so (0, 1.5) is a rise,
// (0, 0.8) a fall and (0, 1.0) none, while (-3, 2.0) is still a fall.
Trend TrendOf(int amount, double factor) {
    if (amount != 0) return TrendOf(amount);
    if (factor > 1.0) return Trend::kRise;
    if (factor < 1.0) return Trend::kFall;
    return Trend::kNone;
}

void AddLine(std::vector<DescribeLine>& lines, const std::string& text, int color) {
    lines.push_back(DescribeLine{text, color});
}

namespace {

// Trend::kNone breaks out of the switch, so the none key is also the value returned after it.
const char* KeyOf(Trend trend, const TrendKeys& keys) {
    switch (trend) {
        case Trend::kRise: return keys.rise;
        case Trend::kFall: return keys.fall;
        case Trend::kNone: break;
    }
    return keys.none;
}

}  // namespace

// The colour follows the trend: favourable for a rise, unfavourable for a fall, neutral otherwise.
void AddTrendLine(std::vector<DescribeLine>& lines, Trend trend, const TrendKeys& keys,
                  std::initializer_list<TrArg> args) {
    const int color = trend == Trend::kRise   ? FavourableColor()
                      : trend == Trend::kFall ? UnfavourableColor()
                                              : NeutralColor();
    AddLine(lines, FillPlaceholders(Tr(KeyOf(trend, keys)), args), color);
}

// Uses the same key choice but the neutral colour whatever the trend.
void AddNeutralTrendLine(std::vector<DescribeLine>& lines, Trend trend, const TrendKeys& keys,
                         std::initializer_list<TrArg> args) {
    AddLine(lines, FillPlaceholders(Tr(KeyOf(trend, keys)), args), NeutralColor());
}

// Adding in long long means that INT_MAX + 1 becomes 2147483648 and is clamped, instead of
// overflowing int first.
int ClampedAdd(int value, int amount, int low, int high) {
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, low, high));
}

int AddFloor1(int value, int amount) { return ClampedAdd(value, amount, 1, INT_MAX); }

// Friendliness stays within 0..100, so 95 + 20 gives 100 and 10 - 30 gives 0.
void AddFriendliness(Character& c, int amount) { c.friendlinessBase = ClampedAdd(c.friendlinessBase, amount, 0, 100); }

bool IsKingdomRegiment(const Regiment* regiment) { return OwningArea(regiment) != nullptr; }

void AreaField(FieldVisitor& v, const char* key, RegionOrgan*& area) {
    std::int32_t index = AreaSaveIndex(area);
    v(key, index, Range{0, 3});  // 0 none, 1 east, 2 west, 3 south
    // On load the stored index replaces the area pointer; on save the pointer is left as it was.
    if (v.Loads()) area = AreaOfSaveIndex(index);
}

void RegimentField(FieldVisitor& v, const char* key, Regiment*& regiment) {
    // A regiment outside the kingdom is saved as id 0.
    std::int32_t id = IsKingdomRegiment(regiment) ? regiment->id : 0;
    v(key, id, Range{0, kIdMax});
    if (!v.Loads()) return;
    regiment = nullptr;
    if (id <= 0) return;
    Regiment* found = FindRegiment(id);
    // A found regiment that is not the kingdom's loads as null, just as id 0 does.
    if (IsKingdomRegiment(found)) regiment = found;
}

// Returns the first officer of that rank without a regiment, in the kingdom list's order. Only
// when none exists is a new one created, with a drawn sex.
Character* OfficerForRank(int rank) {
    for (const auto& c : WorldState::Get().kingdom)
        if (c->RoleKind() == kRoleMilitary && c->SubType() == rank && c->RegimentId() == 0) return c.get();
    const int sex = DrawSex();
    return CreateCharacter(std::make_unique<Military>(rank), sex);
}

std::string RankName(int rank) {
    switch (rank) {
        case kRankGeneral: return Tr("将軍");
        case kRankColonel: return Tr("大佐");
        case kRankLieutenantColonel: return Tr("中佐");
        case kRankMajor: return Tr("少佐");
        case kRankCaptain: return Tr("大尉");
        // Ranks not listed here give an empty name.
        default: return "";
    }
}

// A character counts as in play only when the pointer and its role are non-null and the role kind
// is not kRoleRemoveCharacter.
bool InPlay(const Character* c) { return c && c->role && c->RoleKind() != kRoleRemoveCharacter; }

}  // namespace commands
