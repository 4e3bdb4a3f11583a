/*
 * Gives a person derived ratings from the raw parameters and trait bits, knowledge counters that
 * report once when crossed, randomised scaling of fame and assets, and removal from play. Much of
 * it reads shared state through singletons (WorldState, FacilityState, CharacterMng, MarshalState,
 * PostHolders, WorldNotices), so results depend on the current game. Names and titles are
 * catalogue keys translated with Tr when shown; IdeologyNameOf returns the untranslated key.
 */
#include "world/Character.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/CharacterMng.h"
#include "world/LatinNames.h"
#include "world/NameOrder.h"
#include "world/PostHolders.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldNotices.h"
#include "world/WorldState.h"

// TrNoop only marks the keys for the catalogue; ShownTraitName translates them when shown.
const std::array<const char*, kTraitCount> kTraitNames = {
    TrNoop("謙虚"),     TrNoop("傲慢"),     TrNoop("公正"),     TrNoop("不正"),     TrNoop("貞節"),
    TrNoop("好色"),     TrNoop("寛大"),     TrNoop("狭量"),     TrNoop("果断"),     TrNoop("怠惰"),
    TrNoop("慈悲"),     TrNoop("冷酷"),     TrNoop("臆病"),     TrNoop("無謀"),     TrNoop("歩兵適正"),
    TrNoop("騎兵適正"), TrNoop("法兵適正"), TrNoop("召喚適正"), TrNoop("白魔導師"), TrNoop("戦場指揮"),
    TrNoop("戦術家"),   TrNoop("研究開発"), TrNoop("頑健"),     TrNoop("重傷"),     TrNoop("過労"),
    TrNoop("病気"),     TrNoop("死亡"),     TrNoop("引退")};

std::string ShownTraitName(int trait) {
    return trait >= 0 && trait < kTraitCount ? Tr(kTraitNames[static_cast<size_t>(trait)]) : "";
}

namespace {

// The five lists together hold everyone, so their total size is the next free id.
int CountAll(const WorldState& w) {
    return static_cast<int>(w.kingdom.size() + w.departed.size() + w.children.size() + w.demons.size() +
                            w.fairies.size());
}

int FirstTieOfKind(const std::vector<Tie>& ties, int kind) {
    for (const Tie& t : ties)
        if (t.kind == kind) return t.id;
    return -1;
}

// The aptitude bit of a regiment class (1 infantry, 2 cavalry, 3 summon,
// 4 magic troops); -1 for any other class.
int AptitudeBit(int regimentClass) {
    switch (regimentClass) {
        case 1: return kTraitInfantry;
        case 2: return kTraitCavalry;
        case 3: return kTraitSummon;
        case 4: return kTraitMagicTroops;
        default: return -1;
    }
}

// The report of each item once it is known; the basic data has none.
const char* const kKnowledgeReports[kKnowledgeCount] = {
    "",
    TrNoop("{name}の特技に関する情報が集まりました。"),
    TrNoop("{name}の人間性に関する情報が集まりました。"),
    TrNoop("{name}の統率力の情報が集まりました。"),
    TrNoop("{name}の体力の情報が集まりました。"),
    TrNoop("{name}の知力の情報が集まりました。"),
    TrNoop("{name}の名声に関する情報が集まりました。"),
    TrNoop("{name}の資産に関する情報が集まりました。")};

}  // namespace

// With three people already listed across the five lists, the new person gets id 3.
Character::Character() : id(CountAll(WorldState::Get())) {}
Character::Character(int storedId) : id(storedId) {}
// Feeds DestroyedCount, which lookups compare to know whether cached pointers still hold.
Character::~Character() { ++destroyed_; }

// The stored name: Japanese in every language.
void Character::BuildFullName() {
    fullName = ComposeFullName(namingGroup, sex, familyName, givenName, "・");  // not shown
}

std::string Character::Title() const {
    if (!role) return "";
    // A marshal's child is titled by sex, every other role by its post; a person without a role
    // has no title.
    return role->roleKind == kRoleMarshalChild ? role->TitleBySex(sex) : role->PostTitle();
}

std::string Character::RegionNameOf(int r) {
    switch (r) {
        case kRegionCapital: return Tr("首都");
        case kRegionSouth: return Tr("南部地方");
        case kRegionWest: return Tr("西部地方");
        case kRegionEast: return Tr("東部地方");
        default: return "Error";
    }
}

std::string Character::IdeologyNameOf(int i) {
    switch (i) {
        // Returns the key itself so IdeologistsNameOf can look it up again in the "plural"
        // context.
        case kIdeologyExtermination: return TrNoop("絶滅主義者");
        case kIdeologyPacifism: return TrNoop("非戦主義者");
        case kIdeologyModerate: return TrNoop("穏健主義者");
        case kIdeologyWarlike: return TrNoop("主戦主義者");
        default: return "Error";
    }
}

std::string Character::IdeologistsNameOf(int i) {
    // The camps' names as the catalogue's tools find them for this lookup.
    [[maybe_unused]] static constexpr const char* kCamps[] = {
        TrNoopC("plural", "絶滅主義者"), TrNoopC("plural", "非戦主義者"), TrNoopC("plural", "穏健主義者"),
        TrNoopC("plural", "主戦主義者")};
    const std::string key = IdeologyNameOf(i);
    return TrC("plural", key.c_str());
}

int Character::FatherId() const { return FirstTieOfKind(ties, kTieFather); }
int Character::MotherId() const { return FirstTieOfKind(ties, kTieMother); }
int Character::SpouseId() const { return FirstTieOfKind(ties, kTieSpouse); }
bool Character::HasChildTie() const { return FirstTieOfKind(ties, kTieChild) != -1; }

void Character::SetTrait(int bit) {
    if (bit < 0 || bit >= kTraitCount) return;  // no such trait: nothing to set
    traits |= 1u << bit;
    // Bits 0..13 pair even with odd, so bit ^ 1 is the partner: setting 3 (unjust) clears 2
    // (fair), and setting 2 clears 3.
    if (bit < 14) traits &= ~(1u << (bit ^ 1));
}

void Character::ClearTrait(int bit) {
    if (bit < 0 || bit >= kTraitCount) return;
    traits &= ~(1u << bit);
}

namespace {
int ConditionCount(const Character& c) {
    // Each condition counts 1, so the total is 0..3.
    return c.HasTrait(kTraitGraveWound) + c.HasTrait(kTraitOverwork) + c.HasTrait(kTraitIllness);
}
}  // namespace

// Intellect 2 with a grave wound and an illness gives 0, raised to the floor of 1.
int Character::EffectiveIntellect() const { return std::max(intellect - ConditionCount(*this), 1); }
int Character::EffectiveStamina() const { return std::max(stamina - ConditionCount(*this), 1); }

int Character::EffectiveCommand() const {
    int value = command - ConditionCount(*this);
    // The academy bonus for military officers is added before the floor of 1 applies.
    if (RoleKind() == kRoleMilitary && FacilityState::Get().academy == 2) ++value;
    return std::max(value, 1);
}

double Character::ResearchRating(int technology) const {
    static constexpr int kBits[6] = {-1, kTraitInfantry, kTraitCavalry, kTraitSummon, kTraitMagicTroops,
                                     kTraitWhiteMage};
    int r = EffectiveIntellect();
    if (HasTrait(kTraitResearch)) r += 3;
    // kBits[0] is never used because the range check starts at 1.
    if (technology >= 1 && technology <= 5 && HasTrait(kBits[technology])) r += 3;
    if (FacilityState::Get().temple == 2) r += 1;
    // Intellect 7, the research trait, the matching aptitude and a temple at 2 give 14, so the
    // rating is 2.8.
    return r / 5.0;
}

int Character::CommandRating(int regimentClass) const {
    int r = EffectiveCommand();
    if (HasTrait(kTraitBattleCommand)) r += 3;
    // AptitudeBit returns -1 for other classes, and HasTrait(-1) is false, so there is no bonus.
    if (HasAptitude(regimentClass)) r += 3;
    return r;
}

bool Character::HasAptitude(int regimentClass) const { return HasTrait(AptitudeBit(regimentClass)); }

namespace {

void KnowledgeReport(Character& c, int index) {
    // Item 0 gets only the generic message; the other items also report which person they concern.
    if (index > 0)
        WorldNotices::Get().Report(
            FillPlaceholders(Tr(kKnowledgeReports[index]), {{"name", ShownFullName(c)}}), {&c});
    WorldNotices::Get().Message(Tr("人物情報を入手しました"));
}

int SaturatedAdd(int value, int amount) {
    // Adding in long long keeps a huge amount from overflowing before the clamp to 0..65535.
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, kKnowledgeMax));
}

}  // namespace

void Character::AddKnowledge(int index, int amount) {
    if (index < 0 || index >= kKnowledgeCount) return;
    const int before = knowledge[static_cast<size_t>(index)];
    knowledge[static_cast<size_t>(index)] = SaturatedAdd(before, amount);
    if (index == 0) return;
    // A report fires only when the value crosses 100 from below, so each item reports once.
    if (before < kKnowledgeKnown && knowledge[static_cast<size_t>(index)] >= kKnowledgeKnown)
        KnowledgeReport(*this, index);
    const int before0 = knowledge[0];
    // The same amount also goes into the basic data (item 0). Amount 30 with item 0 at 80 lifts it
    // to 110 and reports it. An amount of 100 or more reports only the specific item.
    knowledge[0] = SaturatedAdd(before0, amount);
    // A large grant (a spy's full file) brings the basic data along silently.
    if (before0 < kKnowledgeKnown && knowledge[0] >= kKnowledgeKnown && amount < kKnowledgeKnown)
        KnowledgeReport(*this, 0);
}

bool Character::IsKnown(int index) const {
    return index >= 0 && index < kKnowledgeCount && knowledge[static_cast<size_t>(index)] >= kKnowledgeKnown;
}

int Character::Friendliness() const {
    // Base 60 with an ideology average of 55 gives 65, or 75 for the spouse, clamped to 0..100.
    int value = friendlinessBase + CharacterMng::Get().AverageFriendlinessBase(ideology) - 50;
    if (MarshalState::Get().IsSpouse(this)) value += 10;
    return std::clamp(value, 0, 100);
}

int ScaleValue(int value, double m) {
    // Value 10 with m 1.25 gives c 2.5: 12, plus 1 when the draw is under 50. With m 0.75, c is
    // -2.5: 8, minus 1 when the draw is under 50.
    const double c = (m - 1.0) * value;
    const double whole = std::trunc(c);
    const double fraction = c - whole;
    const int r = platform::Draw(99);
    double result = static_cast<double>(value) + whole;
    if (m > 1.0 && r < fraction * 100.0)
        result += 1.0;
    else if (m <= 1.0 && -fraction * 100.0 > r)
        result -= 1.0;
    // The result never drops below 1 and is capped at INT_MAX.
    if (result <= 0.0) return 1;
    return result >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(result);
}

void Character::ScaleFame(double m) { fame = ScaleValue(fame, m); }
void Character::ScaleAssets(double m) { assets = ScaleValue(assets, m); }

void Character::RemoveFromPlay() {
    CharacterMng& mng = CharacterMng::Get();
    // A plain officer with no regiment holds no post, so there is nothing to fill.
    const bool plainOfficerWithoutRegiment =
        RoleKind() == kRoleMilitary && SubType() != kRankGeneral && RegimentId() == 0;
    // FillPost runs while the old role is still in place; the replacement role below carries no
    // post.
    if (!plainOfficerWithoutRegiment) mng.FillPost(*this);

    mng.LeaveRegiment(*this);
    role = std::make_unique<RemoveCharacter>();

    if (PostHolders::Get().DoctrineResearcher() == this) WorldNotices::Get().CancelDoctrineResearch();

    MarshalState& marshal = MarshalState::Get();
    const bool dead = HasTrait(kTraitDead);
    if (dead && marshal.IsSpouse(this)) marshal.RemoveSpouse();

    WorldState& world = WorldState::Get();
    // Living family of the player stay where they are. Others, and anyone dead, go to the departed
    // list, at most once by id.
    if (marshal.FamilyKind(this) == 0 || dead) {
        const bool alreadyDeparted = std::any_of(world.departed.begin(), world.departed.end(),
                                                 [&](const auto& p) { return p->id == id; });
        if (!alreadyDeparted) world.MoveCharacter(this, world.departed);
    }
    WorldNotices::Get().RefreshWindows();
}
