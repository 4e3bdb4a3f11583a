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

Trend TrendOf(int amount, double factor) {
    if (amount != 0) return TrendOf(amount);
    if (factor > 1.0) return Trend::kRise;
    if (factor < 1.0) return Trend::kFall;
    return Trend::kNone;
}

void AddLine(std::vector<DescribeLine>& lines, const std::string& text, int color) {
    lines.push_back(DescribeLine{text, color});
}

void AddTrendLine(std::vector<DescribeLine>& lines, const std::string& prefix, Trend trend,
                  const std::string& riseText, const std::string& fallText) {
    switch (trend) {
        case Trend::kRise: AddLine(lines, prefix + riseText, FavourableColor()); break;
        case Trend::kFall: AddLine(lines, prefix + fallText, UnfavourableColor()); break;
        case Trend::kNone: AddLine(lines, prefix, NeutralColor()); break;
    }
}

void AddNeutralTrendLine(std::vector<DescribeLine>& lines, const std::string& prefix, Trend trend,
                         const std::string& riseText, const std::string& fallText) {
    switch (trend) {
        case Trend::kRise: AddLine(lines, prefix + riseText, NeutralColor()); break;
        case Trend::kFall: AddLine(lines, prefix + fallText, NeutralColor()); break;
        case Trend::kNone: AddLine(lines, prefix, NeutralColor()); break;
    }
}

int ClampedAdd(int value, int amount, int low, int high) {
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, low, high));
}

int AddFloor1(int value, int amount) { return ClampedAdd(value, amount, 1, INT_MAX); }

void AddFriendliness(Character& c, int amount) { c.friendlinessBase = ClampedAdd(c.friendlinessBase, amount, 0, 100); }

bool IsKingdomRegiment(const Regiment* regiment) { return OwningArea(regiment) != nullptr; }

void AreaField(FieldVisitor& v, const char* key, RegionOrgan*& area) {
    std::int32_t index = AreaSaveIndex(area);
    v(key, index, Range{0, 3});  // 0 none, 1 east, 2 west, 3 south
    if (v.Loads()) area = AreaOfSaveIndex(index);
}

void RegimentField(FieldVisitor& v, const char* key, Regiment*& regiment) {
    std::int32_t id = IsKingdomRegiment(regiment) ? regiment->id : 0;
    v(key, id, Range{0, kIdMax});
    if (!v.Loads()) return;
    regiment = nullptr;
    if (id <= 0) return;
    Regiment* found = FindRegiment(id);
    if (IsKingdomRegiment(found)) regiment = found;
}

Character* OfficerForRank(int rank) {
    for (const auto& c : WorldState::Get().kingdom)
        if (c->RoleKind() == kRoleMilitary && c->SubType() == rank && c->RegimentId() == 0) return c.get();
    const int sex = DrawSex();
    return CreateCharacter(std::make_unique<Military>(rank), sex);
}

std::string RankName(int rank) {
    switch (rank) {
        case kRankGeneral: return "将軍";
        case kRankColonel: return "大佐";
        case kRankLieutenantColonel: return "中佐";
        case kRankMajor: return "少佐";
        case kRankCaptain: return "大尉";
        default: return "";
    }
}

bool InPlay(const Character* c) { return c && c->role && c->RoleKind() != kRoleRemoveCharacter; }

}  // namespace commands
