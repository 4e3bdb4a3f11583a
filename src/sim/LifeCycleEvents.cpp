#include "sim/LifeCycleEvents.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sim/EventMng.h"
#include "sim/GameUi.h"
#include "sim/HouseholdTally.h"
#include "sim/Reports.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/CharacterGen.h"
#include "world/CharacterMng.h"
#include "world/LatinNames.h"
#include "world/NewWorld.h"
#include "world/Regiment.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

int DailyPairCount(std::size_t people) {
    if (people == 0) return 0;
    const long long k = static_cast<long long>(people);
    return static_cast<int>(std::max(1LL, k * (k - 1) / 2160));
}

namespace {

bool LeftPlay(const Character& c) { return c.HasLeft(); }

void Report(const std::string& body, std::vector<Character*> portraits) {
    ReportRequest request;
    request.widthType = 1;
    request.body = body;
    request.portraits = std::move(portraits);
    Reports::Raise(request);
}

// Index walk: the kingdom list may grow while events are created, and a
// range-for would not survive that.
template <class F>
void ForEachKingdomPerson(F&& f) {
    CharacterList& kingdom = WorldState::Get().kingdom;
    for (size_t i = 0; i < kingdom.size(); ++i) f(*kingdom[i]);
}

// A person drawn uniformly from the kingdom list; the list must not be empty.
Character* PickKingdomPerson() {
    CharacterList& kingdom = WorldState::Get().kingdom;
    const int k = platform::Draw(static_cast<int>(kingdom.size()) - 1);
    return kingdom[static_cast<size_t>(k)].get();
}

template <class T>
void AddFor(Character& who, int period) {
    T* event = EventMng::Get().Add<T>();
    event->setCharacter(&who);
    event->period = period;
}

// The period of a recovery: a long draw shortened by the person's stamina.
// Two statements, because the order of the draws is part of the game.
int CurePeriod(const Character& c, int longRange, int staminaRange) {
    const int base = platform::Draw(longRange);
    const int shortening = c.EffectiveStamina() * platform::Draw(staminaRange);
    const int p = base - shortening;
    return p < 1 ? 30 : p;
}

// A wound is placed where the officer serves: a general by his region, any
// other officer by his regiment (by the region when he has none).
std::string WoundPlace(const Character& c) {
    if (c.SubType() != kRankGeneral)
        if (const Regiment* r = c.AssignedRegiment()) return r->ShownName();
    return c.RegionName();
}

// What the intelligence service learns when someone's health changes, and
// the report when the person is known.
// `text` is the key of a sentence naming the place by `placeName` and the
// person by {title}.
void ConditionReport(Character& x, const char* placeName, const std::string& place, const char* text,
                     const char* message) {
    if (!IntelligenceCheck()) return;
    x.AddKnowledge(1, 3);
    x.AddKnowledge(4, 5);
    if (!x.IsKnown(0)) return;
    Report(TrF(text, {{placeName, Tr(place)}, {"title", Tr(x.Title())}}), {&x});
    EventMng::Get().AddMessage(Tr(message));
}

// Overwork, illness and a grave wound run one course: the onset (from a
// yearly roll, or from a battle for a wound) marks the person and schedules
// the cure, which clears the mark again; each raises the news when known.
struct Condition {
    int trait;
    bool spareRobust;  // the robust never fall into it
    int cureRange, cureStaminaRange;
    std::string (*place)(const Character&);
    const char* placeName;  // the placeholder the texts name the place by
    const char* onsetText;
    const char* onsetMessage;
    const char* cureText;
    const char* cureMessage;
};

std::string HomePlace(const Character& c) { return c.RegionName(); }

const Condition kOverworkCourse{kTraitOverwork, true, 1000, 100, &HomePlace, "region",
                                TrNoop("{region}の{title}が過労になりました。"), TrNoop("人物が過労になりました"),
                                TrNoop("{region}の{title}の過労が回復しました。"), TrNoop("人物の過労が回復しました")};
const Condition kIllnessCourse{kTraitIllness, true, 10000, 1000, &HomePlace, "region",
                               TrNoop("{region}の{title}が病気になりました。"), TrNoop("人物が病気になりました"),
                               TrNoop("{region}の{title}の病気が快復しました。"), TrNoop("人物の病気が快復しました")};
// Anyone can be wounded; an officer who died or retired before the news
// arrived is not.
const Condition kWoundCourse{kTraitGraveWound, false, 1000, 100, &WoundPlace, "place",
                             TrNoop("{place}の{title}が重傷を負いました。"), TrNoop("士官が負傷しました"),
                             TrNoop("{place}の{title}が怪我が癒えました。"), TrNoop("士官の怪我が癒えました")};

// The yearly roll: everyone not yet in the condition (and not robust) may
// fall into it on a day of the coming year.
template <class Onset, class Chance>
void RollYear(const Condition& course, Chance&& chance) {
    ForEachKingdomPerson([&](Character& x) {
        if (x.HasTrait(course.trait) || x.HasTrait(kTraitRobust)) return;
        const int r = platform::Draw(99);
        if (r < chance(x)) AddFor<Onset>(x, platform::Draw(359));
    });
}

template <class Cure>
void FallInto(Character* x, const Condition& course) {
    if (!x || (course.spareRobust && x->HasTrait(kTraitRobust)) || LeftPlay(*x)) return;
    ConditionReport(*x, course.placeName, course.place(*x), course.onsetText, course.onsetMessage);
    x->SetTrait(course.trait);
    AddFor<Cure>(*x, CurePeriod(*x, course.cureRange, course.cureStaminaRange));
}

void RecoverFrom(Character* x, const Condition& course) {
    if (!x || !x->HasTrait(course.trait) || LeftPlay(*x)) return;
    ConditionReport(*x, course.placeName, course.place(*x), course.cureText, course.cureMessage);
    x->ClearTrait(course.trait);
}

}  // namespace

void IncreaseAgeEvent::fire() {
    WorldState& world = WorldState::Get();
    for (CharacterList* list : {&world.kingdom, &world.children})
        for (auto& c : *list)
            if (!c->HasTrait(kTraitDead)) ++c->age;
    ++MarshalState::Get().age;
    GameUi::Get().RefreshWindows();
}

// ---- overwork, illness and wounds ---------------------------------------------

void RegistCharacterOverWorkEvent::fire() {
    RollYear<CharacterOverWorkEvent>(kOverworkCourse, [](const Character& x) {
        return 10 - x.EffectiveStamina() + (x.age >= 60 ? 3 : 0);
    });
}

void CharacterOverWorkEvent::fire() {
    PostOwnRemoval();
    FallInto<CureCharacterOverWorkEvent>(character, kOverworkCourse);
}

void CureCharacterOverWorkEvent::fire() {
    PostOwnRemoval();
    RecoverFrom(character, kOverworkCourse);
}

void RegistCharacterIllEvent::fire() {
    RollYear<CharacterIllEvent>(kIllnessCourse, [](const Character& x) {
        return 5 - x.EffectiveStamina() + (x.age >= 60 ? 1 : 0) + (x.HasTrait(kTraitOverwork) ? 3 : 0);
    });
}

void CharacterIllEvent::fire() {
    PostOwnRemoval();
    FallInto<CureCharacterIllEvent>(character, kIllnessCourse);
}

void CureCharacterIllEvent::fire() {
    PostOwnRemoval();
    RecoverFrom(character, kIllnessCourse);
}

void CharacterWoundEvent::fire() {
    PostOwnRemoval();
    FallInto<CureCharacterWoundEvent>(character, kWoundCourse);
}

void CureCharacterWoundEvent::fire() {
    PostOwnRemoval();
    RecoverFrom(character, kWoundCourse);
}

// ---- death and retirement ---------------------------------------------------

void RegistCharacterDeadEvent::fire() {
    ForEachKingdomPerson([](Character& x) {
        if (x.PostOf() == kPostKing) return;
        const int chance = (x.age >= 60 ? x.age - 50 : 0) + (x.HasTrait(kTraitGraveWound) ? 10 : 0) +
                           (x.HasTrait(kTraitIllness) ? 10 : 0);
        const int r = platform::Draw(99);
        if (r < chance) AddFor<CharacterDeadEvent>(x, platform::Draw(359));
    });
}

void CharacterDeadEvent::fire() {
    PostOwnRemoval();
    Character* x = character;
    if (!x) return;
    const bool unwell = x->HasTrait(kTraitGraveWound) || x->HasTrait(kTraitIllness);
    if (x->age < 60 && !unwell) return;  // got well in the meantime
    if (x->HasTrait(kTraitDead)) return;
    // The player's retired spouse stays among the kingdom people and so can
    // still die (or retire once more) this way.
    if (x->HasTrait(kTraitRetired) && !MarshalState::Get().IsSpouse(x)) return;

    if (IntelligenceCheck() || x->IsKnown(0)) {
        const std::initializer_list<TrArg> who = {{"region", Tr(x->RegionName())}, {"title", Tr(x->Title())}};
        Report(unwell ? TrF("{region}の{title}が死亡しました。", who) : TrF("{region}の{title}が引退しました。", who), {x});
        EventMng::Get().AddMessage(unwell ? TrF("{title}が死亡しました", who) : TrF("{title}が引退しました", who));
    }
    x->SetTrait(unwell ? kTraitDead : kTraitRetired);
    x->RemoveFromPlay();
    GameUi::Get().RefreshWindows();
}

// ---- births -----------------------------------------------------------------

void RegistChildCharacterEvent::fire() {
    ForEachKingdomPerson([](Character& m) {
        if (m.sex != kSexFemale || m.age < 30) return;
        const int spouseId = m.SpouseId();
        if (spouseId == -1) return;
        Character* f = CharacterMng::Get().Find(spouseId);
        if (!f) return;  // the lookup has already stopped the game
        // A widow keeps the tie to her late husband, but bears him no child.
        if (f->HasTrait(kTraitDead)) return;
        int chance = m.HasTrait(kTraitLustful) ? 4 : m.HasTrait(kTraitChaste) ? 2 : 3;
        if (f->HasTrait(kTraitLustful))
            chance += 1;
        else if (f->HasTrait(kTraitChaste))
            chance -= 1;
        const int r = platform::Draw(99);
        if (r < chance) {
            ChildCharacterEvent* birth = EventMng::Get().Add<ChildCharacterEvent>();
            birth->setCharacterPair(&m, f);
            birth->period = platform::Draw(359);
        }
    });
}

void ChildCharacterEvent::fire() {
    PostOwnRemoval();
    // Nothing about the parents is tested: a child conceived before the
    // mother died is still born, and takes a role of its own.
    if (!mother || !father) return;
    CreateChildCharacter(*father, *mother);
    GameUi::Get().RefreshWindows();
}

// ---- children of the player -------------------------------------------------

void RegistCreateMarshalChild::fire() {
    if (birthPending) {
        birthPending = false;
        return;
    }
    MarshalState& marshal = MarshalState::Get();
    Character* s = marshal.Spouse();
    if (!s) return;
    int d = s->EffectiveStamina() + 20 - 5 * marshal.ChildCount();
    for (bool tooYoungOrOld : {s->age < 20, s->age > 25, s->age > 30, s->age > 35, s->age > 40, s->age > 45,
                               s->age > 50})
        if (tooYoungOrOld) d -= 5;
    if (s->HasTrait(kTraitLustful))
        d += 5;
    else if (s->HasTrait(kTraitChaste))
        d -= 5;
    const int r = platform::Draw(99);
    if (r < d) {
        AddFor<CreateMarshalChild>(*s, platform::Draw(359));
        birthPending = true;
    }
}

void CreateMarshalChild::fire() {
    PostOwnRemoval();
    Character* s = character;
    if (!s || s->HasTrait(kTraitDead)) return;
    Character* child = CreateMarshalChildCharacter(*s);
    if (!child) return;
    ++CurrentHouseholdTally().children;
    const std::initializer_list<TrArg> named = {{"name", ShownGivenName(*child)}};
    Report(child->sex == kSexMale
               ? TrF("閣下！　奥方様がご出産なされたようですぞ！　元気な男の子で{name}と名づけられました。"
                     "健やかに育ってほしいものですな。", named)
               : TrF("閣下！　奥方様がご出産なされたようですぞ！　元気な女の子で{name}と名づけられました。"
                     "健やかに育ってほしいものですな。", named),
           {child, s});
    EventMng::Get().AddMessage(Tr("元帥に子供が誕生しました"));
    GameUi::Get().RefreshWindows();
}

// ---- newcomers --------------------------------------------------------------

void CreateNewCharacter::fire() {
    static constexpr int kKinds[5] = {kRolePolitician, kRoleInvestigator, kRoleScholar, kRoleMerchant,
                                      kRoleTraveller};
    static constexpr int kRegionByDraw[5] = {kRegionCapital, kRegionEast, kRegionWest, kRegionSouth,
                                             kRegionCapital};
    for (int kind : kKinds) {
        if (platform::Draw(2) != 0) continue;
        Character* c = CreateNewcomer(MakeRole(kind));
        if (!c) continue;
        if (kind == kRoleInvestigator) {
            c->region = kRegionCapital;
            c->role->SetResearchSubject(1 + platform::Draw(4));
        } else {
            c->region = kRegionByDraw[platform::Draw(4)];
        }
    }
}

// ---- marriages --------------------------------------------------------------

void SetSpouseEvent::fire() {
    const int pairs = DailyPairCount(WorldState::Get().kingdom.size());
    for (int i = 0; i < pairs; ++i) {
        Character* a = PickKingdomPerson();
        Character* b = PickKingdomPerson();
        if (a != b) CharacterMng::Get().TryMarriage(a, b);
    }
}
