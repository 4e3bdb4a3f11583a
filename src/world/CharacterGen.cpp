/*
 * Builds kingdom people and their random attributes from fixed tables and platform::Draw, where a
 * Draw(99) yields 0..99 and, in general, Draw(n) yields 0..n. CreateCharacter appends the person
 * to WorldState's kingdom list, then runs the steps in a fixed order, each reading what earlier
 * steps set: the role kind feeds the temperament, the temperament feeds the parameter points, and
 * role, temperament, ideology and parameters together feed the trait chances. Age, fame and assets
 * come from post-and-rank rows that RowFor chooses. They are drawn outright for a newcomer, and
 * averaged with the old values on appointment.
 */
#include "world/CharacterGen.h"

#include <array>

#include "platform/Random.h"
#include "world/Character.h"
#include "world/DataLists.h"
#include "world/GameSetting.h"
#include "world/Portraits.h"
#include "world/WorldState.h"

int DrawSex() { return platform::Draw(99) < GameSetting::Get().femaleRate ? kSexFemale : kSexMale; }

// A king takes the temperament from the game settings. Everyone else draws r in 0..99: r 0 gives 0
// (1 %), 1..5 give 1 (5 %), 6..15 give 3 (10 %) and 16..99 give 2 (84 %).
int DrawTemperament(int roleKind) {
    if (roleKind == kRoleKing) return GameSetting::Get().kingTemperament;
    const int r = platform::Draw(99);
    if (r == 0) return 0;
    if (r <= 5) return 1;
    if (r <= 15) return 3;
    return 2;
}

void GenerateParameters(Character& c) {
    enum { kCommand, kIntellect, kStamina };
    // Orders of the parameters for roles 1..6: first 50 %, second 30 %, third 20 %.
    static constexpr int kRoleOrders[7][3] = {{0, 0, 0},
                                              {kCommand, kIntellect, kStamina},
                                              {kCommand, kStamina, kIntellect},
                                              {kIntellect, kCommand, kStamina},
                                              {kIntellect, kStamina, kCommand},
                                              {kStamina, kIntellect, kCommand},
                                              {kStamina, kCommand, kIntellect}};
    static constexpr int kAllOrders[6][3] = {{kCommand, kIntellect, kStamina}, {kCommand, kStamina, kIntellect},
                                             {kIntellect, kCommand, kStamina}, {kIntellect, kStamina, kCommand},
                                             {kStamina, kCommand, kIntellect}, {kStamina, kIntellect, kCommand}};
    // Every parameter starts at 1, and role kinds outside King..Traveller keep exactly 1 in each.
    c.command = c.intellect = c.stamina = 1;
    const int kind = c.RoleKind();
    if (kind < kRoleKing || kind > kRoleTraveller) return;
    // Row 0 of kRoleOrders is never read, because a king draws one of the six orders evenly with
    // Draw(5).
    const int* order = kind == kRoleKing ? kAllOrders[platform::Draw(5)] : kRoleOrders[kind];

    static constexpr int kPoints[4] = {18, 12, 8, 4};
    // Temperament 0..3 gives 18, 12, 8 or 4 points, and any other value gets the temperament-2
    // share of 8. Each 20 % draw then takes one point away, never below 0, so with temperament 1,
    // two hits followed by a miss leave 10 points.
    int n = c.temperament >= 0 && c.temperament <= 3 ? kPoints[c.temperament] : kPoints[2];
    while (platform::Draw(99) < 20)
        if (n > 0) --n;
    for (int i = 0; i < n; ++i) {
        // d is in 0..9: 0..4 go to the first parameter of the order (50 %), 5..7 to the second (30
        // %) and 8..9 to the third (20 %).
        const int d = platform::Draw(9);
        const int which = d <= 4 ? order[0] : d <= 7 ? order[1] : order[2];
        (which == kCommand ? c.command : which == kIntellect ? c.intellect : c.stamina) += 1;
    }
}

int DrawIdeology(int roleKind) {
    // Upper bounds of r for 絶滅, 主戦 and 穏健; the rest is 非戦.
    struct Bounds {
        int extermination, warlike, moderate;
    };
    // Indexed by role kind; row 5 is never read because merchants return early. Military's
    // moderate bound of 100 means a soldier never draws pacifism, and a traveller is pacifist only
    // on r = 99.
    static constexpr Bounds kBounds[7] = {{10, 60, 95}, {10, 50, 90}, {10, 70, 100}, {5, 65, 95},
                                          {25, 50, 75}, {0, 0, 0},    {1, 31, 99}};
    // For a politician, r below 10, 10..49, 50..89 and 90..99 give the four ideologies in turn.
    // Merchants and kinds outside King..Traveller are always moderate.
    if (roleKind < kRoleKing || roleKind > kRoleTraveller || roleKind == kRoleMerchant) return kIdeologyModerate;
    const Bounds& b = kBounds[roleKind];
    const int r = platform::Draw(99);
    if (r < b.extermination) return kIdeologyExtermination;
    if (r < b.warlike) return kIdeologyWarlike;
    if (r < b.moderate) return kIdeologyModerate;
    return kIdeologyPacifism;
}

namespace {

// A chance table row; factors in hundredths, role factors in the order
// King, Politician, Military, Investigator, Scholar, Merchant, Traveller.
struct ChanceRow {
    std::array<int, 4> base;
    std::array<int, 7> role;
    std::array<int, 4> ideology;
};

constexpr std::array<int, 4> kNoIdeology{100, 100, 100, 100};
constexpr std::array<int, 7> kAptitudeRoles{50, 25, 100, 50, 10, 10, 10};

// One row per trait bit, 0..22. Opposite traits sit at even and odd bits, as GiveTraits reads them
// in pairs. base is indexed by temperament and ideology by the ideology value.
constexpr ChanceRow kChances[23] = {
    {{25, 5, 10, 5}, {100, 100, 100, 120, 120, 110, 100}, {70, 150, 110, 80}},     // 謙虚
    {{50, 25, 15, 30}, {130, 120, 130, 90, 110, 110, 100}, {150, 70, 90, 120}},    // 傲慢
    {{30, 10, 10, 5}, {100, 110, 100, 100, 120, 80, 100}, {100, 140, 120, 100}},   // 公正
    {{30, 20, 15, 30}, {100, 120, 100, 100, 90, 130, 100}, {100, 60, 90, 100}},    // 不正
    {{25, 10, 10, 10}, {80, 100, 100, 100, 120, 90, 80}, kNoIdeology},             // 貞節
    {{50, 30, 15, 30}, {120, 120, 100, 100, 80, 110, 120}, kNoIdeology},           // 好色
    {{30, 10, 10, 5}, {100, 110, 100, 100, 120, 90, 100}, {0, 150, 120, 90}},      // 寛大
    {{20, 30, 15, 30}, {100, 120, 100, 100, 120, 110, 100}, {150, 50, 90, 110}},   // 狭量
    {{40, 10, 10, 5}, {100, 110, 120, 100, 100, 110, 110}, {100, 60, 90, 110}},    // 果断
    {{10, 10, 15, 30}, {100, 120, 90, 100, 100, 80, 90}, {100, 150, 110, 80}},     // 怠惰
    {{40, 10, 10, 5}, {90, 110, 80, 100, 120, 90, 120}, {0, 150, 110, 90}},        // 慈悲
    {{20, 30, 10, 30}, {110, 120, 120, 100, 120, 120, 90}, {120, 0, 80, 110}},     // 冷酷
    {{30, 10, 10, 30}, {90, 100, 80, 100, 130, 90, 80}, {70, 150, 110, 80}},       // 臆病
    {{30, 10, 10, 30}, {120, 120, 130, 100, 70, 110, 110}, {130, 0, 90, 120}},     // 無謀
    {{50, 30, 15, 5}, kAptitudeRoles, {100, 25, 100, 100}},                        // 歩兵適正
    {{50, 30, 15, 5}, kAptitudeRoles, {100, 25, 100, 100}},                        // 騎兵適正
    {{50, 30, 15, 5}, kAptitudeRoles, {100, 25, 100, 100}},                        // 法兵適正
    {{50, 30, 15, 5}, kAptitudeRoles, {100, 25, 100, 100}},                        // 召喚適正
    {{15, 15, 15, 15}, kAptitudeRoles, {0, 500, 50, 25}},                          // 白魔導師
    {{50, 30, 15, 5}, {50, 25, 100, 10, 10, 10, 50}, {120, 25, 100, 120}},         // 戦場指揮
    {{30, 20, 10, 5}, {50, 25, 100, 10, 10, 10, 10}, {100, 25, 100, 100}},         // 戦術家
    {{30, 20, 10, 5}, {50, 25, 25, 100, 100, 10, 10}, kNoIdeology},                // 研究開発
    {{5, 10, 20, 30}, {100, 100, 120, 80, 70, 110, 130}, kNoIdeology},             // 頑健
};

}  // namespace

int TraitChance(const Character& c, int bit) {
    // Out-of-range bits and temperaments give 0, so GiveTraits never sets a trait from them.
    if (bit < 0 || bit > kTraitRobust) return 0;
    const ChanceRow& row = kChances[bit];
    if (c.temperament < 0 || c.temperament > 3) return 0;
    int chance = row.base[static_cast<size_t>(c.temperament)];
    const int kind = c.RoleKind();
    // Each factor is applied with integer division. For 謙虚, temperament 2's base of 10 times an
    // investigator's 120 is 12, and an ideology factor of 150 then gives 18. Roles outside 0..6
    // and ideologies outside 0..3 skip their factor.
    if (kind >= kRoleKing && kind <= kRoleTraveller) chance = chance * row.role[static_cast<size_t>(kind)] / 100;
    if (c.ideology >= 0 && c.ideology <= 3) chance = chance * row.ideology[static_cast<size_t>(c.ideology)] / 100;
    if (bit < kTraitInfantry) return chance;
    const int p = bit == kTraitRobust ? c.EffectiveStamina() : c.EffectiveIntellect();
    // Skills scale by the parameter over 5 and can pass 100. A base of 50 left unchanged by
    // factors of 100, with an effective intellect of 7, gives 7 × 50 / 5 = 70, and an intellect of
    // 10 or more makes the skill certain.
    return p * chance / 5;
}

void GiveTraits(Character& c) {
    // Opposite traits come in pairs (0,1) .. (12,13). The second is tried only when the first
    // fails, so a person never receives both, and its real chance is its value times the first
    // trait's miss rate.
    for (int first = 0; first < kTraitInfantry; first += 2) {
        if (platform::Draw(99) < TraitChance(c, first))
            c.SetTrait(first);
        else if (platform::Draw(99) < TraitChance(c, first + 1))
            c.SetTrait(first + 1);
    }
    // Skills 14..22 are drawn independently of each other.
    for (int bit = kTraitInfantry; bit <= kTraitRobust; ++bit)
        if (platform::Draw(99) < TraitChance(c, bit)) c.SetTrait(bit);
}

void RedrawTraits(Character& c) {
    // Clearing every trait bit first keeps GiveTraits from adding the partner of a pair trait the
    // person already has.
    for (int bit = 0; bit <= kTraitRobust; ++bit) c.ClearTrait(bit);
    GiveTraits(c);
}

Character* CreateCharacter(std::unique_ptr<CharacterClass> role, int sex) {
    WorldState& world = WorldState::Get();
    // The person is appended before anything is drawn. The kingdom holds unique_ptrs, so this
    // reference and the returned pointer do not move when the vector later grows.
    world.kingdom.push_back(std::make_unique<Character>());
    Character& c = *world.kingdom.back();
    c.SetRole(std::move(role));
    c.sex = sex;

    // The naming group comes with the family name and must be set before the given name is drawn
    // for it.
    const FamilyName family = NameLists::Get().DrawFamilyName();
    c.familyName = family.name;
    c.namingGroup = family.group;
    c.givenName = NameLists::Get().DrawGivenName(c.namingGroup, sex);
    PickPortrait(c);
    c.BuildFullName();

    // The order of these steps matters: the temperament reads the role kind, the parameters read
    // the temperament, and TraitChance reads temperament, role, ideology and parameters.
    c.temperament = DrawTemperament(c.RoleKind());
    GenerateParameters(c);
    c.ideology = DrawIdeology(c.RoleKind());
    GiveTraits(c);
    return &c;
}

Character* CreateNewcomer(std::unique_ptr<CharacterClass> role) {
    const int sex = DrawSex();
    Character* c = CreateCharacter(std::move(role), sex);
    // This runs after creation so that RowFor sees the role's post and rank. A role kind with no
    // row keeps the fame and assets it already has.
    GenerateAgeFameAssets(*c);
    return c;
}

namespace {

enum Parameter { kByCommand, kByIntellect, kByStamina };

struct DrawRange {
    int low, high;
};

struct FameAssetsRow {
    Parameter parameter;
    std::array<DrawRange, 4> fame;
    std::array<DrawRange, 4> assets;
};

// Each row holds low..high ranges chosen by parameter bracket: values up to 3, 4..6, 7..9 and 10
// or more pick entries 0..3 of fame and of assets.
constexpr FameAssetsRow kHighPost{kByCommand,
                                  {{{20, 50}, {30, 70}, {60, 120}, {80, 240}}},
                                  {{{80, 240}, {80, 240}, {30, 230}, {30, 230}}}};
constexpr FameAssetsRow kDirector{kByIntellect,
                                  {{{10, 30}, {20, 50}, {35, 75}, {60, 120}}},
                                  {{{40, 120}, {40, 120}, {30, 230}, {30, 230}}}};
constexpr FameAssetsRow kPolitician{kByCommand,
                                    {{{10, 30}, {20, 50}, {30, 70}, {60, 120}}},
                                    {{{40, 120}, {40, 120}, {20, 220}, {20, 220}}}};
constexpr FameAssetsRow kGeneral{kByCommand,
                                 {{{10, 30}, {20, 50}, {30, 70}, {60, 120}}},
                                 {{{40, 120}, {40, 120}, {15, 215}, {15, 215}}}};
constexpr FameAssetsRow kColonel{kByCommand,
                                 {{{5, 15}, {10, 30}, {20, 50}, {30, 70}}},
                                 {{{20, 60}, {20, 60}, {10, 210}, {10, 210}}}};
constexpr FameAssetsRow kJuniorOfficer{kByCommand,
                                       {{{1, 6}, {5, 15}, {10, 30}, {20, 50}}},
                                       {{{11, 25}, {11, 25}, {11, 25}, {11, 25}}}};
constexpr FameAssetsRow kInvestigator{kByIntellect,
                                      {{{5, 15}, {10, 30}, {20, 50}, {30, 70}}},
                                      {{{10, 30}, {10, 30}, {10, 30}, {10, 30}}}};
constexpr FameAssetsRow kScholar{kByIntellect,
                                 {{{1, 6}, {5, 15}, {10, 30}, {60, 120}}},
                                 {{{3, 13}, {6, 20}, {10, 30}, {10, 210}}}};
constexpr FameAssetsRow kMerchant{kByStamina,
                                  {{{1, 6}, {5, 15}, {20, 50}, {60, 120}}},
                                  {{{6, 20}, {10, 30}, {20, 60}, {40, 120}}}};
constexpr FameAssetsRow kTraveller{kByStamina,
                                   {{{1, 6}, {10, 30}, {30, 70}, {80, 240}}},
                                   {{{3, 13}, {6, 20}, {10, 30}, {10, 210}}}};

// The row for the person's post and role; null for the king, the royal
// family and the roles outside 1..6, whose fame and assets stay as they are.
const FameAssetsRow* RowFor(const Character& c) {
    const int kind = c.RoleKind();
    // Only roles Politician..Traveller have rows. Posts are checked before roles, so a prime
    // minister, governor or area commander of any of these roles uses kHighPost, while a front
    // commander falls back to his rank's row.
    if (kind < kRolePolitician || kind > kRoleTraveller) return nullptr;
    const int post = c.PostOf();
    if (post == kPostPrimeMinister || post == kPostGovernor || post == kPostAreaCommander) return &kHighPost;
    if (post == kPostResearchDirector) return &kDirector;
    switch (kind) {
        case kRolePolitician: return &kPolitician;
        case kRoleMilitary:
            // The checks go generals first, then colonels together with lieutenant colonels, then
            // all lower or unranked officers.
            if (c.SubType() == kRankGeneral) return &kGeneral;
            if (c.SubType() == kRankColonel || c.SubType() == kRankLieutenantColonel) return &kColonel;
            return &kJuniorOfficer;
        case kRoleInvestigator: return &kInvestigator;
        case kRoleScholar: return &kScholar;
        case kRoleMerchant: return &kMerchant;
        default: return &kTraveller;
    }
}

// Both ends are inclusive: {20, 50} yields 20..50.
int DrawIn(DrawRange r) { return r.low + platform::Draw(r.high - r.low); }

// Fame then assets, drawn for the parameter's bracket.
std::pair<int, int> DrawFameAssets(const Character& c, const FameAssetsRow& row) {
    const int value = row.parameter == kByCommand ? c.command : row.parameter == kByIntellect ? c.intellect : c.stamina;
    // Example: a colonel with command 5 lands in bracket 1, so his fame is drawn in 10..30 and his
    // assets in 20..60.
    const size_t bracket = value <= 3 ? 0 : value <= 6 ? 1 : value <= 9 ? 2 : 3;
    const int fame = DrawIn(row.fame[bracket]);
    const int assets = DrawIn(row.assets[bracket]);
    return {fame, assets};
}

}  // namespace

void GenerateAgeFameAssets(Character& c) {
    // Only a person with both the king role and the king post gets these fixed values.
    if (c.PostOf() == kPostKing && c.RoleKind() == kRoleKing) {
        c.age = 20;
        c.fame = 300;
        c.assets = 300;
        return;
    }
    // Everyone else gets an age of 15..60, whether or not a row exists.
    c.age = 15 + platform::Draw(45);
    if (const FameAssetsRow* row = RowFor(c)) {
        const auto [fame, assets] = DrawFameAssets(c, *row);
        c.fame = fame;
        c.assets = assets;
    }
}

void RefreshOnAppointment(Character& c) {
    const FameAssetsRow* row = RowFor(c);
    if (!row) return;
    const auto [fame, assets] = DrawFameAssets(c, *row);
    // The sum is taken in long long so that two large ints cannot overflow before halving. A fame
    // of 100 with a fresh draw of 40 becomes 70.
    c.fame = static_cast<int>((static_cast<long long>(c.fame) + fame) / 2);
    c.assets = static_cast<int>((static_cast<long long>(c.assets) + assets) / 2);
}

void InheritNaming(Character& child, const Character& father, const Character& mother) {
    // Draw(1) gives 0 or 1, so each parent supplies the naming group half the time. The family
    // name is always the father's.
    const Character& from = platform::Draw(1) == 0 ? father : mother;
    child.namingGroup = from.namingGroup;
    child.familyName = father.familyName;
    // child.sex must already be set, because the given name is drawn for it.
    child.givenName = NameLists::Get().DrawGivenName(child.namingGroup, child.sex);
    PickPortrait(child);
    child.BuildFullName();
}
