/*
 * Keeps the personal, family and spouse ties that characters hold in their own tie lists, and
 * decides when those ties form, change or end. UpdateRelation, RemoveRelation, RemoveSpouse,
 * TryMarriage and LinkParentAndChild write ties in pairs so both sides stay matched, while Level,
 * HasTie and RelationSign read only the first character's list. UpdateRelation calls MeetChance
 * unless it is given a bonus, scores the pair with Compatibility and maps the score to a level;
 * TryMarriage scores the pair the same way and adds spouse ties when it succeeds. The player's own
 * ties live in MarshalState, which the marriage and courtship rules consult. A change is reported
 * through WorldNotices only when it passes IntelligenceCheck while the game scene is shown.
 */
#include "world/Ties.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/LatinNames.h"
#include "world/WorldNotices.h"
#include "world/CharacterMng.h"
#include "world/WorldRecords.h"

std::string RelationLevelName(int level) {
    // The table only marks the names for translation; Tr translates the chosen one at each call,
    // so a change of language is picked up.
    static const char* const kNames[7] = {TrNoop("信頼"), TrNoop("友好"), TrNoop("好意"), TrNoop("普通"),
                                          TrNoop("嫌悪"), TrNoop("拒絶"), TrNoop("憎悪")};
    return level >= 0 && level <= 6 ? Tr(kNames[level]) : "";
}

bool IntelligenceCheck() {
    const FinanceState& finance = FinanceState::Get();
    // With the default seventh share of 10 and a budget of 18000, the spending is 10 / 100 * 18000
    // / 360 = 5, so a draw of 0..4 passes, about 5 times in 100. A share of 0, or a budget of 0 or
    // less, never passes.
    const double daily = finance.shares[6] / 100.0 * finance.annualBudget / 360.0;
    return daily > platform::Draw(99);
}

// A linear scan that returns the first match. The pointer stays valid only until the vector is
// next grown or erased from.
Tie* FindTie(std::vector<Tie>& ties, int otherId, int kind) {
    for (Tie& t : ties)
        if (t.id == otherId && t.kind == kind) return &t;
    return nullptr;
}

const Tie* FindTie(const std::vector<Tie>& ties, int otherId, int kind) {
    for (const Tie& t : ties)
        if (t.id == otherId && t.kind == kind) return &t;
    return nullptr;
}

namespace {

// Appends without looking for an existing entry, so callers must clear or rule out the old one
// wherever an entry has to stay unique.
void AddTie(Character& owner, int otherId, int kind, int level) { owner.ties.push_back(Tie{otherId, kind, level}); }

// Removes every matching entry, not just the first, so duplicates are cleared as well.
void EraseTies(Character& owner, int otherId, int kind) {
    std::erase_if(owner.ties, [&](const Tie& t) { return t.id == otherId && t.kind == kind; });
}

// Multiplies by a factor given in hundredths, truncating like the rules ask
// without the binary rounding of 0.7 or 1.1 ever costing a point.
long long Times(long long value, int hundredths) { return value * hundredths / 100; }

bool Dead(const Character* c) { return c->HasLeft(); }

}  // namespace

// Reads only a's personal entry for b. With no entry, or a null side, the level is ordinary (3).
int CharacterMng::Level(const Character* a, const Character* b) const {
    if (!a || !b) return kLevelNormal;
    const Tie* t = FindTie(a->ties, b->id, kTiePersonal);
    return t ? t->level : kLevelNormal;
}

// Counts an entry of any kind, so a spouse or parent tie on its own makes this true even when
// there is no personal level.
bool CharacterMng::HasTie(const Character* a, const Character* b) const {
    if (!a || !b) return false;
    return std::any_of(a->ties.begin(), a->ties.end(), [&](const Tie& t) { return t.id == b->id; });
}

// Returns the kind of a's first entry for b whose level is 3. A personal tie at level 3 gives 0,
// the same result as having no tie.
int CharacterMng::FamilyKind(const Character* a, const Character* b) const {
    if (!a || !b) return 0;
    for (const Tie& t : a->ties)
        if (t.id == b->id && t.level == kLevelNormal) return t.kind;
    return 0;
}

// Positive for good relations and negative for bad ones: trust (0) gives +3 and hatred (6) gives
// -3. A tie of another kind on its own gives 0, because Level then falls back to ordinary.
int CharacterMng::RelationSign(const Character* a, const Character* b) const {
    if (!HasTie(a, b)) return 0;
    return kLevelNormal - Level(a, b);
}

double CharacterMng::RelationFactor(const Character* a, const Character* b) const {
    // Trust doubles a value and hatred halves it. With no tie at all the factor is 1.0.
    static constexpr double kFactors[7] = {2.0, 1.6, 1.3, 1.0, 0.85, 0.7, 0.5};
    if (!HasTie(a, b)) return 1.0;
    const int level = Level(a, b);
    return level >= 0 && level <= 6 ? kFactors[level] : 1.0;
}

void CharacterMng::RemoveRelation(Character* a, Character* b) {
    if (!a || !b) return;
    // Both directions are erased, so neither side keeps a one-sided personal level.
    EraseTies(*a, b->id, kTiePersonal);
    EraseTies(*b, a->id, kTiePersonal);
}

void CharacterMng::RemoveSpouse(Character* a, Character* b) {
    if (!a || !b) return;
    EraseTies(*a, b->id, kTieSpouse);
    EraseTies(*b, a->id, kTieSpouse);
}

namespace {

// Ideology table: row A, column B. Not symmetric: (2, 3) 50, (3, 2) 45.
constexpr int kIdeologyScore[4][4] = {{66, 35, 40, 45}, {35, 66, 45, 40}, {40, 45, 60, 50}, {45, 40, 45, 60}};

// One pair of opposite traits x and y. The five scores cover: both people have x; one has x and y
// appears at all; one has x and y does not appear; both have y; one has y.
struct PairTerm {
    int x, y;
    int bothX, oneXAnyY, oneXNoY, bothY, oneY;
};
constexpr PairTerm kPairTerms[7] = {
    {kTraitHumble, kTraitArrogant, 5, 5, 3, -10, -3},    {kTraitFair, kTraitUnjust, 10, -10, 3, 0, -3},
    {kTraitChaste, kTraitLustful, 10, -10, 3, 10, -3},   {kTraitGenerous, kTraitNarrow, 5, 0, 3, -5, -3},
    {kTraitDecisive, kTraitLazy, 5, -5, 3, 0, -3},       {kTraitMerciful, kTraitCruel, 10, -10, 3, 0, -3},
    {kTraitTimid, kTraitReckless, 0, -10, -3, 5, -3},
};

int PairScore(const Character& a, const Character& b, const PairTerm& p) {
    // xs and ys count how many of the two people hold each trait (0..2). For the humble/arrogant
    // row: both humble gives 5, one humble and the other arrogant gives 5, one humble alone gives
    // 3, both arrogant gives -10, one arrogant gives -3, and neither gives 0.
    const int xs = a.HasTrait(p.x) + b.HasTrait(p.x);
    const int ys = a.HasTrait(p.y) + b.HasTrait(p.y);
    if (xs == 2) return p.bothX;
    if (xs == 1) return ys > 0 ? p.oneXAnyY : p.oneXNoY;
    if (ys == 2) return p.bothY;
    if (ys == 1) return p.oneY;
    return 0;
}

}  // namespace

// Both pointers must be non-null. Example: ideologies (2, 3) give 50; no traits add 0; level 1
// adds +20 for 70. A different region adds (50 - 70) / 3 = -6 for 64, and a different role adds
// (50 - 64) / 3 = -4 for 60.
int CharacterMng::Compatibility(const Character* a, const Character* b) const {
    int score = 0;
    // An ideology outside 0..3 on either side leaves the base score at 0.
    if (a->ideology >= 0 && a->ideology <= 3 && b->ideology >= 0 && b->ideology <= 3)
        score = kIdeologyScore[a->ideology][b->ideology];
    for (const PairTerm& p : kPairTerms) score += PairScore(*a, *b, p);
    if (HasTie(a, b)) score += (kLevelNormal - Level(a, b)) * 10;
    // Each difference moves the score a third of the way toward 50, with the division truncating
    // toward zero.
    if (a->region != b->region) score += (50 - score) / 3;
    if (a->RoleKind() != b->RoleKind()) score += (50 - score) / 3;
    return std::clamp(score, 0, 100);
}

int CharacterMng::LevelForScore(int c) {
    // Not monotone at the ends: 1..5 is hatred but 0 or less only rejection,
    // and 100 or more falls back to ordinary.
    if (c >= 1 && c <= 5) return 6;
    // This also catches 0 and below, because the hatred band above only starts at 1.
    if (c <= 15) return 5;
    if (c <= 35) return 4;
    // A result of -1 means no personal entry is written, which reads as ordinary.
    if (c <= 65) return -1;
    if (c <= 85) return 2;
    if (c <= 95) return 1;
    if (c <= 99) return 0;
    return -1;
}

void CharacterMng::UpdateRelation(Character* a, Character* b, int bonus) {
    // With a bonus of 0 the pair must first meet. Any other bonus skips that roll and is added to
    // the score.
    if (!a || !b || Dead(a) || Dead(b)) return;
    if (bonus == 0 && !MeetChance(a, b)) return;
    // The old level is read before the personal ties are removed and rewritten for both sides.
    const int old = Level(a, b);
    const int c = Compatibility(a, b) + bonus;
    RemoveRelation(a, b);
    const int level = LevelForScore(c);
    if (level >= 0) {
        AddTie(*a, b->id, kTiePersonal, level);
        AddTie(*b, a->id, kTiePersonal, level);
    }
    // A score mapped to -1 leaves no entry, which reads as ordinary, so the comparison with the
    // old level uses 3.
    const int shown = level >= 0 ? level : kLevelNormal;
    if (shown == old) return;

    // Extreme levels teach more: 0 or 6 gives 5, 1 or 5 gives 3, and any other level gives 1.
    const int learned = (shown == 0 || shown == 6) ? 5 : (shown == 1 || shown == 5) ? 3 : 1;
    a->AddKnowledge(2, learned);
    b->AddKnowledge(2, learned);
    // IntelligenceCheck runs first, so its draw is taken on every change of level even when no
    // game scene is shown.
    if (!IntelligenceCheck() || !WorldNotices::Get().InGameScene()) return;
    a->AddKnowledge(2, 5);
    b->AddKnowledge(2, 5);
    // The report is made only when both people are already known.
    if (a->IsKnown(0) && b->IsKnown(0)) {
        WorldNotices::Get().Report(TrF("{first}と{second}の関係が{relation}に変化しました。",
                                       {{"first", ShownFullName(*a)},
                                        {"second", ShownFullName(*b)},
                                        {"relation", RelationLevelName(shown)}}),
                                   {a, b});
        WorldNotices::Get().Message(Tr("人物の関係が変化しました"));
    }
}

namespace {

// One roll of the meet chance: succeeds when a draw in 0..n gives 0.
struct Rolls {
    // Becomes true on the first success and then stays true.
    bool met = false;
    // The draw is made before the OR, so every call draws even after a success. An n of 6 succeeds
    // 1 time in 7; an n of 199 succeeds 1 time in 200.
    void Roll(int n) { met = (platform::Draw(n) == 0) || met; }
};

// x/y: x in the same region, y in another.
int Near(bool same, int x, int y) { return same ? x : y; }

// The king's row: a single roll whose odds depend on b's post, then role, then sub type. The first
// test that matches decides, so the order of the checks matters.
int RowK(const Character& b) {
    const int post = b.PostOf(), kind = b.RoleKind();
    if (post == 1 || post == 2) return 6;
    if (kind == 1) return 29;
    if (post == 3) return 14;
    if (post == 4) return 19;
    if (b.SubType() == 0) return 49;
    return 199;
}

// The caller passes only 1, 2 or 6 as aPost; anything other than 1 or 2 takes the post-6 branch. A
// smaller return value means a likelier meeting.
int RowP(int aPost, const Character& b, bool same) {
    const int post = b.PostOf(), kind = b.RoleKind(), sub = b.SubType();
    switch (aPost) {
        case 1:
            if (post == 0 || post == 2) return 6;
            if (kind == 1) return 24;
            if (post == 3) return 19;
            if (post == 4) return 29;
            if (sub == 0 || kind == 4) return 49;
            return 99;
        case 2:
            if (post == 0) return 14;
            if (post == 1) return 6;
            if (post == 2) return 14;
            if (kind == 1) return 24;
            if (post == 3) return 14;
            if (post == 4) return 24;
            if (sub == 0) return 29;
            if (kind == 4) return 39;
            return 99;
        default:  // post 6
            if (post == 0) return 29;
            if (post == 1 || post == 2) return 24;
            if (kind == 1) return Near(same, 9, 29);
            if (post == 3) return 49;
            if (sub == 0) return 99;
            if (kind == 4) return Near(same, 19, 49);
            return 99;
    }
}

// Odds for an a of post 3. Several branches depend on whether the two share a region.
int RowM3(const Character& b, bool same) {
    const int post = b.PostOf(), kind = b.RoleKind();
    if (post == 1) return 19;
    if (post == 0 || post == 2) return 14;
    if (kind == 1) return 49;
    if (post == 3) return 24;
    if (post == 4) return Near(same, 6, 29);
    if (b.SubType() == 0) return Near(same, 19, 49);
    if (kind == 2 || kind == 4) return Near(same, 29, 99);
    return 99;
}

int RowM4(const Character& b, bool same) {
    const int post = b.PostOf(), kind = b.RoleKind();
    if (post == 1) return 29;
    if (post == 0) return 19;
    if (post == 2) return 24;
    if (kind == 1) return 99;
    if (post == 3) return Near(same, 6, 29);
    if (post == 4) return 29;
    if (b.SubType() == 0) return Near(same, 14, 49);
    if (kind == 2 || kind == 4) return Near(same, 29, 99);
    return 99;
}

int RowMG(const Character& b, bool same) {
    const int post = b.PostOf(), kind = b.RoleKind();
    if (post == 1 || post == 0) return 49;
    if (post == 2) return 29;
    if (kind == 1) return 99;
    if (post == 3) return Near(same, 19, 49);
    if (post == 4) return Near(same, 14, 49);
    if (b.SubType() == 0) return Near(same, 9, 49);
    if (kind == 2) return Near(same, 29, 99);
    if (kind == 4) return Near(same, 49, 99);
    return 99;
}

// Can roll twice: one extra roll when b's sub type is 0, then always one roll set by b's role. For
// a military b in the same region, a shared regiment raises the odds from 1 in 30 to 1 in 10.
void RowMO(const Character& a, const Character& b, bool same, Rolls& rolls) {
    if (b.SubType() == 0) rolls.Roll(Near(same, 29, 99));
    if (b.RoleKind() == kRoleMilitary)
        rolls.Roll(same ? (a.RegimentId() == b.RegimentId() ? 9 : 29) : 99);
    else
        rolls.Roll(b.PostOf() == 0 ? 199 : 99);
}

// An aPost of 5 takes the first block and 6 takes the rest. Each return ends the row after one
// roll, and a scholar b in another region gets no roll at all.
void RowR(int aPost, const Character& b, bool same, Rolls& rolls) {
    const int post = b.PostOf(), kind = b.RoleKind();
    if (aPost == 5) {
        if (kind == 3) return rolls.Roll(19);
        if (kind == 4) return rolls.Roll(Near(same, 29, 49));
        return rolls.Roll(post == 0 ? 199 : 99);
    }
    if (post == 5) return rolls.Roll(19);
    if (kind == 3) return rolls.Roll(14);
    if (kind == 4) {
        if (same) rolls.Roll(49);  // scholars elsewhere are out of reach
        return;
    }
    rolls.Roll(post == 0 ? 199 : 99);
}

int RowS(const Character& b, bool same) {
    const int post = b.PostOf(), kind = b.RoleKind();
    if (post == 1) return 49;
    if (post == 0) return 199;
    if (post == 2) return 39;
    if (kind == 1) return Near(same, 19, 49);
    if (post == 3 || post == 4 || b.SubType() == 0) return Near(same, 29, 99);
    if (kind == 4) return Near(same, 9, 29);
    return 99;
}

// merchantRow picks the merchant's odds instead of the traveller's. A b with post 0 always gets 1
// in 200.
int RowT(bool merchantRow, const Character& b, bool same) {
    const int kind = b.RoleKind();
    if (b.PostOf() == 0) return 199;
    if (kind == 5) return merchantRow ? Near(same, 9, 39) : Near(same, 29, 49);
    if (kind == 6) return merchantRow ? Near(same, 29, 49) : Near(same, 14, 24);
    return 99;
}

}  // namespace

// A king gets one roll from RowK. Other roles in the politician..traveller range run the group
// loop below, where several rows can each roll, and the pair meets if any roll succeeds. Roles
// outside that range never meet this way.
bool CharacterMng::MeetChance(const Character* a, const Character* b) {
    if (!a || !b) return false;
    const int kind = a->RoleKind();
    const int post = a->PostOf();
    const bool same = a->region == b->region;
    Rolls rolls;
    if (kind == kRoleKing) {
        rolls.Roll(RowK(*b));
        return rolls.met;
    }
    if (kind < kRolePolitician || kind > kRoleTraveller) return false;
    // Groups in order P, M, R, S, T5, T6; A starts at its own and makes the
    // row of every later group that matches its post.
    for (int group = kind; group <= kRoleTraveller; ++group) {
        // A post-6 politician also reaches the military, investigator, scholar, merchant and
        // traveller cases, so it can roll many times in one call.
        switch (group) {
            case kRolePolitician:
                if (post == 1 || post == 2 || post == 6) rolls.Roll(RowP(post, *b, same));
                break;
            case kRoleMilitary:
                if (post == 3)
                    rolls.Roll(RowM3(*b, same));
                else if (post == 4)
                    rolls.Roll(RowM4(*b, same));
                else if (post == 6 && a->SubType() == 0)
                    rolls.Roll(RowMG(*b, same));
                else if (post == 6)
                    RowMO(*a, *b, same, rolls);
                break;
            case kRoleInvestigator:
                if (post == 5 || post == 6) RowR(post, *b, same, rolls);
                break;
            case kRoleScholar:
                if (post == 6) rolls.Roll(RowS(*b, same));
                break;
            case kRoleMerchant:
                if (post == 6) rolls.Roll(RowT(true, *b, same));
                break;
            case kRoleTraveller:
                if (post == 6) rolls.Roll(RowT(false, *b, same));
                break;
            default: break;
        }
    }
    return rolls.met;
}

bool CharacterMng::TryMarriage(Character* a, Character* b) {
    // Every gate below is checked before any random draw is taken.
    if (!a || !b || a == b) return false;
    const MarshalState& marshal = MarshalState::Get();
    if (Dead(a) || Dead(b)) return false;
    if (a->SpouseId() != -1 || b->SpouseId() != -1) return false;
    if (a->sex == b->sex) return false;
    // The player's spouse, or anyone on good terms with the player (levels 0..2), is not
    // available.
    if (marshal.FamilyKind(a) == kTieMarshalSpouse || marshal.FamilyKind(b) == kTieMarshalSpouse) return false;
    if (marshal.HasGoodRelation(a) || marshal.HasGoodRelation(b)) return false;
    if (b->FatherId() == a->id || b->MotherId() == a->id || a->FatherId() == b->id || a->MotherId() == b->id)
        return false;
    if (a->FatherId() != -1 && a->FatherId() == b->FatherId()) return false;
    if (a->MotherId() != -1 && a->MotherId() == b->MotherId()) return false;
    // At most one of the two may be family to the player.
    if (marshal.FamilyKind(a) != 0 && marshal.FamilyKind(b) != 0) return false;

    long long f = Compatibility(a, b);
    // Drawn before f is scaled, so one draw is taken for every pair that gets past the gates.
    const int g = platform::Draw(99999);
    const int ageGap = std::abs(a->age - b->age);
    // Age gaps of 4..6 leave f unchanged; gaps of 0..3 raise it by a tenth, truncated.
    if (ageGap < 4)
        f = Times(f, 110);
    else if (ageGap >= 7 && ageGap <= 9)
        f = Times(f, 80);
    else if (ageGap >= 10 && ageGap <= 13)
        f = Times(f, 50);
    else if (ageGap >= 14)
        f = Times(f, 20);
    // Widened before the subtraction so a large difference cannot overflow int. Asset gaps of
    // 5..14 leave f unchanged.
    const long long assetGap = std::llabs(static_cast<long long>(a->assets) - b->assets);
    if (assetGap < 5)
        f = Times(f, 150);
    else if (assetGap >= 15 && assetGap <= 29)
        f = Times(f, 80);
    else if (assetGap >= 30 && assetGap <= 69)
        f = Times(f, 50);
    else if (assetGap >= 70 && assetGap <= 199)
        f = Times(f, 20);
    else if (assetGap >= 200)
        f = Times(f, 5);
    if (a->region != b->region) f = Times(f, 30);
    // Example: compatibility 60 and an age gap of 2 give 66; an asset gap of 3 gives 99; the same
    // region keeps 99. Then 99 * 99 = 9801, so the marriage happens when the draw is below 9801,
    // about 1 time in 10. A score of 0 never marries.
    if (g >= f * f) return false;

    // Spouse ties are given the ordinary level, so FamilyKind reports them as kTieSpouse.
    AddTie(*a, b->id, kTieSpouse, kLevelNormal);
    AddTie(*b, a->id, kTieSpouse, kLevelNormal);
    if (IntelligenceCheck() && WorldNotices::Get().InGameScene()) {
        a->AddKnowledge(2, 5);
        b->AddKnowledge(2, 5);
        if (a->IsKnown(0) && b->IsKnown(0)) {
            WorldNotices::Get().Report(
                TrF("{first}と{second}が結婚しました。", {{"first", ShownFullName(*a)}, {"second", ShownFullName(*b)}}),
                {a, b});
            WorldNotices::Get().Message(Tr("人物が結婚しました"));
        }
    }
    return true;
}

void CharacterMng::LinkParentAndChild(Character* a, Character* b) {
    // The older of the two becomes the parent. Equal ages, a parent of neither listed sex, or a
    // child who already has that parent leave both lists unchanged.
    if (!a || !b || a->age == b->age) return;
    Character* parent = a->age > b->age ? a : b;
    Character* child = parent == a ? b : a;
    int kind;
    if (parent->sex == kSexMale)
        kind = kTieFather;
    else if (parent->sex == kSexFemale)
        kind = kTieMother;
    else
        return;
    if ((kind == kTieFather ? child->FatherId() : child->MotherId()) != -1) return;
    // The child's list gets the father or mother tie, and the parent's list gets the child tie.
    AddTie(*child, parent->id, kind, kLevelNormal);
    AddTie(*parent, child->id, kTieChild, kLevelNormal);
}

bool CharacterMng::Courtable(const Character* x) const {
    // Requires someone who is not removed, has not left, is unmarried and is not the player's
    // child.
    return x && x->RoleKind() != kRoleRemoveCharacter && !x->HasLeft() && x->SpouseId() == -1 &&
           !MarshalState::Get().IsChild(x);
}

bool CharacterMng::CourtshipAccepted(const Character* x) {
    const MarshalState& marshal = MarshalState::Get();
    // Only a woman can accept, and only while the player has no spouse and is not at level 4..6
    // with her.
    if (!x || x->sex != kSexFemale || !marshal.IsFreeToCourt(x) || !Courtable(x)) return false;
    // k grows by one for every five years of age gap, so a gap of 12 gives 3. Example:
    // friendliness 30 and fame 50 over k 3 give 500; if she is humble, that becomes 400, and the
    // draw in 0..9999 accepts about 401 times in 10000. Fame below 10 counts as 10.
    const long long k = std::abs(marshal.age - x->age) / 5 + 1;
    long long h = static_cast<long long>(x->Friendliness()) * std::max(marshal.fame, 10) / k;
    // In each pair only the first trait applies when she has both.
    auto factor = [&](int first, int second, int firstFactor, int secondFactor) {
        if (x->HasTrait(first))
            h = Times(h, firstFactor);
        else if (x->HasTrait(second))
            h = Times(h, secondFactor);
    };
    factor(kTraitHumble, kTraitArrogant, 80, 120);
    factor(kTraitChaste, kTraitLustful, 80, 120);
    factor(kTraitDecisive, kTraitLazy, 120, 80);
    factor(kTraitTimid, kTraitReckless, 80, 120);
    return platform::Draw(9999) <= h;
}

// Adds three corrected relation signs: a toward s judged by a's traits, a toward b judged by b's
// traits, and b toward s judged by b's traits. It then adjusts for b's ideology and for a's
// command: below 4 subtracts 2, 4..6 adds nothing, 7..9 adds 1, and 10 or more adds 2.
int CharacterMng::ThreePartyJudgement(const Character* a, const Character* b, const Character* s) const {
    // A value corrected by the traits of its owner: justice cancels it,
    // injustice lowers it; a grudge is softened by generosity and deepened by
    // narrow-mindedness.
    auto corrected = [](int value, const Character* owner) {
        // A fair owner turns any value into 0, so the generosity and narrow-mindedness step below
        // never applies to them.
        if (owner->HasTrait(kTraitFair))
            value = 0;
        else if (owner->HasTrait(kTraitUnjust))
            value -= 1;
        if (value < 0) {
            if (owner->HasTrait(kTraitGenerous))
                value += 1;
            else if (owner->HasTrait(kTraitNarrow))
                value -= 1;
        }
        return value;
    };
    const int d = corrected(RelationSign(a, s), a);
    const int f = corrected(RelationSign(a, b), b);
    const int h = corrected(RelationSign(b, s), b);
    int score = d + f + h;
    if (b->ideology == kIdeologyExtermination) score += 1;
    if (b->ideology == kIdeologyPacifism) score -= 2;
    if (a->command < 4)
        score -= 2;
    else if (a->command >= 7 && a->command <= 9)
        score += 1;
    else if (a->command >= 10)
        score += 2;
    return score;
}
