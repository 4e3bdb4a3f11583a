/*
 * Carries out the orders that change people: one person's friendliness, fame, assets, command,
 * intellect, stamina or traits, the relation of two people, retirement, and the friendliness or
 * fame of whole ideology camps. Each fire acts only when its people are set, then posts its own
 * removal. Each describe turns the amount or factor into a rising or falling line for the order
 * list. Fame and assets use the same rule: a nonzero amount is added through AddFloor1, and a zero
 * amount means the value is scaled by the factor instead.
 */
#include "sim/PeopleCommands.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "world/Fields.h"

#include "sim/CommandsCommon.h"
#include "sim/CharacterEvent.h"
#include "sim/EventMng.h"
#include "platform/Random.h"
#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/LatinNames.h"
#include "world/WorldState.h"

using namespace commands;

namespace {


// The amount wins whenever it is nonzero, and the factor is read only when the amount is 0. For
// example, amount 0 with factor 1.1 calls ScaleFame(1.1), while amount 5 with factor 1.1 adds 5
// and ignores the factor.
void ChangeFameOf(Character& c, int amount, double factor) {
    if (amount != 0)
        c.fame = AddFloor1(c.fame, amount);
    else
        c.ScaleFame(factor);
}

}  // namespace

// ---- ChangeFriendly -----------------------------------------------------------

void ChangeFriendly::fire() {
    if (character) {
        AddFriendliness(*character, amount);
        // Each friendliness change also adds 1 to the person's knowledge of item 0.
        character->AddKnowledge(0, 1);
    }
    PostOwnRemoval();
}

void ChangeFriendly::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    AddTrendLine(lines, TrendOf(amount),
                 {TrNoop("{who}の友好度が上昇します"), TrNoop("{who}の友好度が低下します"), TrNoop("{who}の友好度が")},
                 {{"who", ShownFullName(*character)}});
}

void ChangeFriendly::moreFields(FieldVisitor& v) {
    CharacterField(v, "character", character);
    // The editor keeps the amount within plus or minus kCounterMax.
    v("amount", amount, Range{-kCounterMax, kCounterMax});
}

// ---- fame and assets -------------------------------------------------------------

void ChangeFame::fire() {
    if (character) ChangeFameOf(*character, amount, factor);
    PostOwnRemoval();
}

void ChangeFame::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    AddTrendLine(lines, TrendOf(amount, factor),
                 {TrNoop("{who}の名声が上昇します"), TrNoop("{who}の名声が低下します"), TrNoop("{who}の名声が")},
                 {{"who", ShownFullName(*character)}});
}

void ChangeResource::fire() {
    // Same rule as ChangeFameOf: a nonzero amount is added, and zero scales by the factor.
    if (character) {
        if (amount != 0)
            character->assets = AddFloor1(character->assets, amount);
        else
            character->ScaleAssets(factor);
    }
    PostOwnRemoval();
}

void ChangeResource::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    // Anything that is not kRise, including no change at all, is described as a decrease.
    const bool rise = TrendOf(amount, factor) == Trend::kRise;
    AddLine(lines,
            TrF(rise ? TrNoop("{name}の資産が増加します") : TrNoop("{name}の資産が減少します"),
                {{"name", ShownFullName(*character)}}),
            NeutralColor());
}

// ---- the three parameters ---------------------------------------------------------

ChangeLeaderShip::ChangeLeaderShip()
    : ChangeParameterCommand(&Character::command, TrNoop("{name}の統率力が上昇します"),
                             TrNoop("{name}の統率力が低下します")) {
    Setup(kTypeId, 0, 6);
}
ChangeIntelligence::ChangeIntelligence()
    : ChangeParameterCommand(&Character::intellect, TrNoop("{name}の知力が上昇します"),
                             TrNoop("{name}の知力が低下します")) {
    Setup(kTypeId, 0, 6);
}
ChangeVitallity::ChangeVitallity()
    : ChangeParameterCommand(&Character::stamina, TrNoop("{name}の体力が上昇します"),
                             TrNoop("{name}の体力が低下します")) {
    Setup(kTypeId, 0, 6);
}

void ChangeParameterCommand::fire() {
    // The amount is added to whichever member the constructor bound, through AddFloor1.
    if (character) character->*field_ = AddFloor1(character->*field_, amount);
    PostOwnRemoval();
}

void ChangeParameterCommand::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    // An amount of 0 takes the rise text, since only a negative amount picks the fall text.
    AddLine(lines, FillPlaceholders(Tr(amount < 0 ? fallKey_ : riseKey_), {{"name", ShownFullName(*character)}}),
            NeutralColor());
}

// ---- traits ---------------------------------------------------------------------------

bool ChangeTraitEvent::WouldChange() const {
    // Fire and describe both go through this check, so an order that would change nothing, such as
    // granting a trait the person already has, neither acts nor shows a line.
    if (!character || trait < 0 || trait >= kTraitCount) return false;
    return character->HasTrait(trait) != gain;
}

void ChangeTraitEvent::fire() {
    if (WouldChange()) {
        // A plain bit change: unlike the add-trait rule, the pair partner stays.
        if (gain)
            character->traits |= 1u << trait;
        else
            character->traits &= ~(1u << trait);
    }
    PostOwnRemoval();
}

void ChangeTraitEvent::describe(std::vector<DescribeLine>& lines) const {
    if (!WouldChange()) return;
    AddLine(lines,
            TrF(gain ? TrNoop("{name}が{trait}を得ます") : TrNoop("{name}が{trait}を失います"),
                {{"name", ShownFullName(*character)}, {"trait", ShownTraitName(trait)}}),
            NeutralColor());
}

void ChangeTraitRandomEvent::setTraitChances(const std::vector<int>& values) {
    chances.fill(0);
    // Chances beyond the given values stay 0, values past the array are ignored, and each chance
    // is capped at 100.
    for (size_t i = 0; i < chances.size() && i < values.size(); ++i) chances[i] = std::min(values[i], 100);
}

void ChangeTraitRandomEvent::fire() {
    // r runs 0..99 and is compared with running sums of the chances, so at most one trait is
    // gained. For example, with 20 for trait 3 and 30 for trait 7, r from 0 to 19 gives trait 3, r
    // from 20 to 49 gives trait 7, and r from 50 up gives nothing. Once the sum reaches 100, later
    // traits can never be drawn.
    const int r = platform::Draw(99);
    int sum = 0;
    for (int trait = 0; trait < kTraitCount; ++trait) {
        const int chance = chances[static_cast<size_t>(trait)];
        if (chance <= 0) continue;
        sum += chance;
        if (r >= sum) continue;
        // With no character, the chosen slot still ends the loop and the draw is still spent.
        if (character) {
            character->SetTrait(trait);
            EventMng::Get().AddMessage(
                TrF("{title}が{trait}を得ました", {{"title", character->Title()}, {"trait", ShownTraitName(trait)}}));
        }
        break;
    }
    PostOwnRemoval();
}

void ChangeTraitRandomEvent::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    // One line is written for each trait with a positive chance, in trait order.
    for (int trait = 0; trait < kTraitCount; ++trait) {
        const int chance = chances[static_cast<size_t>(trait)];
        if (chance <= 0) continue;
        AddLine(lines,
                TrF("{chance}％の確率で、{name}が{trait}を得ます",
                    {{"chance", chance}, {"name", ShownFullName(*character)}, {"trait", ShownTraitName(trait)}}),
                NeutralColor());
    }
}

// ---- dismissal ------------------------------------------------------------------------

void DismissAppointment::setCharacter(Character* c) {
    character = c;
    // The price is worked out again on every call: 0 from kFreeAge years upward, otherwise kPrice.
    cost_ = c && c->age >= kFreeAge ? 0 : kPrice;
}

void DismissAppointment::fire() {
    // Someone who has left the game since the order was built is left alone.
    if (InPlay(character)) {
        // The retired trait is set before the person is taken out of play.
        character->SetTrait(kTraitRetired);
        character->RemoveFromPlay();
    }
    PostOwnRemoval();
}

void DismissAppointment::describe(std::vector<DescribeLine>& lines) const {
    if (character) AddLine(lines, TrF("{name}が引退します", {{"name", ShownFullName(*character)}}), NeutralColor());
}

// ---- relations ------------------------------------------------------------------------

void ChangeRelation::fire() {
    // The chance is a draw in 0..0: it always acts, yet the draw is spent.
    if (platform::Draw(0) == 0 && first && second && first != second) {
        CharacterMng& mng = CharacterMng::Get();
        // The change is skipped once the sign already stands at the limit in that direction (3
        // when deepening, -3 when worsening). Otherwise it is 10 either way, passed to
        // UpdateRelation.
        const int level = mng.RelationSign(first, second);
        if (deepen && level != 3) mng.UpdateRelation(first, second, 10);
        if (!deepen && level != -3) mng.UpdateRelation(first, second, -10);
    }
    PostOwnRemoval();
}

void ChangeRelation::describe(std::vector<DescribeLine>& lines) const {
    if (!first || !second) return;
    AddLine(lines,
            TrF(deepen ? TrNoop("{first}と{second}の関係が深まる可能性があります")
                       : TrNoop("{first}と{second}の関係が悪化する可能性があります"),
                {{"first", ShownGivenName(*first)}, {"second", ShownGivenName(*second)}}),
            NeutralColor());
}

// ---- by ideology -----------------------------------------------------------------------

void ChangeFriendlyThinking::fire() {
    if (character) {
        const int ideology = character->ideology;
        // Every kingdom member sharing the representative's ideology is changed, the
        // representative included.
        for (const auto& c : WorldState::Get().kingdom)
            if (c->ideology == ideology) AddFriendliness(*c, amount);
    }
    PostOwnRemoval();
}

void ChangeFriendlyThinking::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    AddTrendLine(lines, TrendOf(amount),
                 {TrNoop("{who}の友好度が上昇します"), TrNoop("{who}の友好度が低下します"), TrNoop("{who}の友好度が")},
                 {{"who", Character::IdeologistsNameOf(character->ideology)}});
}

void ChangeFriendlyAllThinking::fire() {
    // The representative plays no part here, so describe needs no character either.
    for (const auto& c : WorldState::Get().kingdom) AddFriendliness(*c, amount);
    PostOwnRemoval();
}

void ChangeFriendlyAllThinking::describe(std::vector<DescribeLine>& lines) const {
    AddTrendLine(lines, TrendOf(amount),
                 {TrNoop("全ての思想の友好度が上昇します"), TrNoop("全ての思想の友好度が低下します"),
                  TrNoop("全ての思想の友好度が")});
}

namespace {

// How many clamped steps an opposing ideology takes, by the representative's
// ideology (rows) and the person's (columns).
constexpr int kOpposedSteps[4][4] = {
    {0, 2, 1, 0},  // 絶滅主義者: 非戦 twice, 穏健 once
    {2, 0, 0, 1},  // 非戦主義者: 絶滅 twice, 主戦 once
    {1, 0, 0, 0},  // 穏健主義者: 絶滅 once
    {0, 1, 0, 0},  // 主戦主義者: 非戦 once
};

int OpposedSteps(int representative, int person) {
    // Any ideology outside 0..3 gives 0 steps, so such an order changes nobody.
    if (representative < 0 || representative > 3 || person < 0 || person > 3) return 0;
    return kOpposedSteps[representative][person];
}

}  // namespace

void ChangeFriendlyNotThinking::fire() {
    if (character) {
        const int ideology = character->ideology;
        for (const auto& c : WorldState::Get().kingdom)
            for (int step = OpposedSteps(ideology, c->ideology); step > 0; --step) AddFriendliness(*c, amount);
    }
    PostOwnRemoval();
}

void ChangeFriendlyNotThinking::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    AddTrendLine(lines, TrendOf(amount),
                 {TrNoop("{ideology}の対立思想の友好度が上昇します"), TrNoop("{ideology}の対立思想の友好度が低下します"),
                  TrNoop("{ideology}の対立思想の友好度が")},
                 {{"ideology", Character::IdeologistsNameOf(character->ideology)}});
}

void ChangeFameThinking::fire() {
    if (character) {
        const int ideology = character->ideology;
        // Each member of the camp is changed by the same amount-or-factor rule as ChangeFameOf.
        for (const auto& c : WorldState::Get().kingdom)
            if (c->ideology == ideology) ChangeFameOf(*c, amount, factor);
    }
    PostOwnRemoval();
}

void ChangeFameThinking::describe(std::vector<DescribeLine>& lines) const {
    if (!character) return;
    AddTrendLine(lines, TrendOf(amount, factor),
                 {TrNoop("{who}の名声が上昇します"), TrNoop("{who}の名声が低下します"), TrNoop("{who}の名声が")},
                 {{"who", Character::IdeologistsNameOf(character->ideology)}});
}
