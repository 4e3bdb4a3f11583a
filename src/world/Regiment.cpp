/*
 * Implements the regiment's naming, spec rows, choice of commander and officer quality, plus free
 * lookups that search the three areas' lists and then the three demon fronts' lists. A saved name
 * is built from Japanese catalogue keys and translated only when it is shown. Officer ids are
 * resolved through WorldState on every call, so commander and quality reflect the characters as
 * they are now. New ids come from probing the same lookup, so a regiment must join a list before
 * the next one is constructed.
 */
#include "world/Regiment.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/DataLists.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldState.h"

namespace {

// 歩兵, 騎兵, 召喚, 法兵: a kingdom regiment's stored name is made of them.
constexpr const char* kClassShortNames[4] = {TrNoop("歩兵"), TrNoop("騎兵"), TrNoop("召喚"), TrNoop("法兵")};

// The short name's key of a class 1..4, "" for any other.
const char* ClassShortKey(int regimentClass) {
    // Class 1..4 indexes the table at class − 1, so kClassSummon (3) gives 召喚. Any other class
    // gives "", and SetClass then names the regiment 第n連隊.
    return regimentClass >= kClassInfantry && regimentClass <= kClassMagicTroops
               ? kClassShortNames[static_cast<size_t>(regimentClass - kClassInfantry)]
               : "";
}

// The class as a kingdom regiment's name has it: the short name in
// Japanese, the word before "Regiment" in English.
std::string ClassInName(int regimentClass) {
    // The "regiment" context keeps these translations apart from other uses of the same words.
    switch (regimentClass) {
        case kClassInfantry: return TrC("regiment", "歩兵");
        case kClassCavalry: return TrC("regiment", "騎兵");
        case kClassSummon: return TrC("regiment", "召喚");
        case kClassMagicTroops: return TrC("regiment", "法兵");
        default: return "";
    }
}

}  // namespace

// The default form probes for a fresh id. The stored-id form leaves the id to the caller, as
// loading does.
Regiment::Regiment() : id(AllocateRegimentId()) {}
Regiment::Regiment(int storedId) : id(storedId) {}

void Regiment::SetClass(int c) {
    // Counts the other area regiments already of class c; demon fronts are not counted. With two
    // infantry regiments present, a new one becomes 第3歩兵連隊.
    int sameClass = 0;
    for (RegionOrgan* area : Areas())
        for (const auto& r : area->regiments)
            if (r.get() != this && r->regimentClass == c) ++sameClass;
    regimentClass = c;
    // Saved as it stands: the name is Japanese whatever the player reads.
    name = "第" + std::to_string(sameClass + 1) + ClassShortKey(c) + "連隊";  // not shown
}

std::string Regiment::ShownName() const {
    // A kingdom regiment's name is 第<n><class>連隊; the English puts the
    // parts in its own order. Any other name (a Demon regiment's from the regiment
    // spec table, a hand-edited save) shows as the catalogue has it.
    constexpr std::string_view kHead = "第";  // not shown
    constexpr std::string_view kTail = "連隊";  // not shown
    const std::string_view whole = name;
    // The size check demands something between head and tail. For example, 第12騎兵連隊 splits into
    // "12" (only ASCII digits count) and 騎兵, which matches class 2 and goes through the translated
    // pattern. 第騎兵連隊 has no number, so it falls through to Tr(name).
    if (whole.size() > kHead.size() + kTail.size() && whole.starts_with(kHead) && whole.ends_with(kTail)) {
        std::string_view middle = whole.substr(kHead.size(), whole.size() - kHead.size() - kTail.size());
        size_t digits = 0;
        while (digits < middle.size() && middle[digits] >= '0' && middle[digits] <= '9') ++digits;
        const std::string_view number = middle.substr(0, digits);
        const std::string_view shortName = middle.substr(digits);
        for (int c = kClassInfantry; c <= kClassMagicTroops; ++c)
            if (!number.empty() && shortName == ClassShortKey(c))
                return TrF("第{n}{class}連隊", {{"n", std::string(number)}, {"class", ClassInName(c)}});
    }
    return Tr(name);
}

void Regiment::ApplySpecRow(int row) {
    const RegimentSpecRow& spec = RegimentSpecTable::Get().Row(row);
    specIndex = row;
    if (spec.GivesName()) name = spec.name;
    reservedSpec = spec.reserved;
    melee = spec.melee;
    shooting = spec.shooting;
    magic = spec.magic;
    mobility = spec.mobility;
    defenceRate = spec.defenceRate;
    exposure = spec.exposure;
    rearWeight = spec.rearWeight;
    deploymentRule = spec.deploymentRule;
    deploymentThreshold = spec.deploymentThreshold;
    barrierLevel = 0;
}

void Regiment::ApplyKingdomSpec() { ApplySpecRow(ResearchMng::Get().GetRegimentClass(*this)); }

void Regiment::RefreshCommander() {
    // Walks the whole list without stopping, so the last colonel found wins. With no colonel or
    // only unknown ids, commander keeps its old value, which is why RemoveOfficer clears it first.
    for (int officerId : officers) {
        Character* c = WorldState::Get().FindCharacter(officerId);
        if (c && c->SubType() == kRankColonel) commander = c;
    }
}

double Regiment::OfficerQuality() const {
    // A regiment held by a demon front uses the demon form. Anything else, including a regiment in
    // no list, uses the kingdom form.
    return DemonFrontOf(this) != 0 ? DemonOfficerQuality() : KingdomOfficerQuality();
}

double Regiment::KingdomOfficerQuality() const {
    bool haveColonel = false;
    int colonel = 0;
    long long fieldSum = 0, fieldCount = 0, captainSum = 0, captainCount = 0;
    for (int officerId : officers) {
        const Character* c = WorldState::Get().FindCharacter(officerId);
        if (!c) continue;
        const int rating = c->CommandRating(regimentClass);
        switch (c->SubType()) {
            case kRankColonel:
                // Only the first colonel's rating is kept.
                if (!haveColonel) colonel = rating;
                haveColonel = true;
                break;
            case kRankLieutenantColonel:
            case kRankMajor:
                fieldSum += rating;
                ++fieldCount;
                break;
            case kRankCaptain:
                captainSum += rating;
                ++captainCount;
                break;
            default: break;
        }
    }
    // Averages the group averages, not the officers. Colonel 6 plus majors 4 and 8 (average 6) and
    // no captains gives (6 + 6) / 2 / 5 = 1.2. With no ranked officer found, the result is 1.0.
    double sum = 0.0;
    int groups = 0;
    if (haveColonel) {
        sum += colonel;
        ++groups;
    }
    if (fieldCount) {
        sum += static_cast<double>(fieldSum) / static_cast<double>(fieldCount);
        ++groups;
    }
    if (captainCount) {
        sum += static_cast<double>(captainSum) / static_cast<double>(captainCount);
        ++groups;
    }
    return groups ? sum / groups / 5.0 : 1.0;
}

double Regiment::DemonOfficerQuality() const {
    // Each officer found multiplies in effective command / 5, so 6 and 4 give 1.2 × 0.8 = 0.96. An
    // empty list leaves 1.0.
    double product = 1.0;
    for (int officerId : officers)
        if (const Character* c = WorldState::Get().FindAnyCharacter(officerId))
            product *= c->EffectiveCommand() / 5.0;
    return product;
}

namespace {

template <class F>
Regiment* FirstIn(const RegimentList& list, F&& match) {
    for (const auto& r : list)
        if (match(*r)) return r.get();
    return nullptr;
}

bool Holds(const RegimentList& list, const Regiment* regiment) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == regiment; });
}

// Front list i of DevilKingdomState reports region kFrontRegions[i], so the first list reports 3.
constexpr int kFrontRegions[3] = {3, 2, 1};  // east, west, south

}  // namespace

Regiment* FindRegiment(int id) {
    auto matches = [id](const Regiment& r) { return r.id == id; };
    for (RegionOrgan* area : Areas())
        if (Regiment* r = FirstIn(area->regiments, matches)) return r;
    for (const RegimentList& front : DevilKingdomState::Get().fronts)
        if (Regiment* r = FirstIn(front, matches)) return r;
    return nullptr;
}

int AllocateRegimentId() {
    // Probes upward from 1, so with ids 1, 2 and 4 in use it returns 3. Each probe is a full
    // FindRegiment walk.
    int id = 1;
    while (FindRegiment(id)) ++id;
    return id;
}

RegionOrgan* OwningArea(const Regiment* regiment) {
    if (!regiment) return nullptr;
    for (RegionOrgan* area : Areas())
        if (Holds(area->regiments, regiment)) return area;
    return nullptr;
}

int DemonFrontOf(const Regiment* regiment) {
    if (!regiment) return 0;
    const auto& fronts = DevilKingdomState::Get().fronts;
    for (size_t i = 0; i < fronts.size(); ++i)
        if (Holds(fronts[i], regiment)) return kFrontRegions[i];
    return 0;
}

std::string LocationName(const Regiment* regiment) {
    if (const RegionOrgan* area = OwningArea(regiment)) return area->Name();
    switch (DemonFrontOf(regiment)) {
        case 3: return Tr("魔王国東部");
        case 2: return Tr("魔王国西部");
        case 1: return Tr("魔王国南部");
        default: return "";
    }
}

std::string RegimentClassShortName(int c) { return ClassShortKey(c); }

std::string RegimentClassName(int c) {
    static const char* const kNames[4] = {TrNoop("歩兵連隊"), TrNoop("騎兵連隊"), TrNoop("召喚連隊"), TrNoop("法兵連隊")};
    return c >= kClassInfantry && c <= kClassMagicTroops ? Tr(kNames[c - kClassInfantry]) : "ERROR";
}

std::string PositionName(int rear) {
    if (rear == kRegimentFront) return Tr("前線部隊");
    if (rear == kRegimentRear) return Tr("後方部隊");
    return "error";
}

std::string PositionShortName(int rear) {
    if (rear == kRegimentFront) return Tr("前線");
    if (rear == kRegimentRear) return Tr("後方");
    return "error";
}

Character* DrawDemonOfficer(int grade) {
    if (grade < 1 || grade > 3) return nullptr;
    // Grade 1 maps to kPostDemonOfficerLow, and grades 2 and 3 to the next two posts.
    const int post = kPostDemonOfficerLow + grade - 1;
    std::vector<Character*> candidates;
    for (const auto& c : WorldState::Get().demons)
        if (c->PostOf() == post) candidates.push_back(c.get());
    if (candidates.empty()) return nullptr;
    // Draw is passed the largest valid index, size − 1.
    return candidates[static_cast<size_t>(platform::Draw(static_cast<int>(candidates.size()) - 1))];
}
