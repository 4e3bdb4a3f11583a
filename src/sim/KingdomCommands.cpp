/*
 * Implements commands that change the player's influence, fame and personal relations, the
 * treasury, the military expense rate and the Fairy Kingdom's sentiment and promised actions. Each
 * fire applies its change to the shared state and then posts its own removal, so an order acts
 * once. Each describe adds the lines that show the order's effect, and for most orders the sign of
 * the change picks the favourable or unfavourable color. Two helpers format a rate change and name
 * a Fairy action for those descriptions.
 */
#include "sim/KingdomCommands.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "world/Fields.h"

#include "sim/CommandsCommon.h"
#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"
#include "world/WorldRecords.h"

using namespace commands;

std::string FormatRatePoints(double value) {
    char buffer[64];
    // %#.3g gives three significant digits, and the # flag keeps the point and its trailing zeros;
    // the code then cuts only the mantissa's zeros. For example 5 gives "5.00" and then "5.", 2.5
    // gives "2.50" and then "2.5", and 1000 gives "1.00e+03" and then "1.e+03".
    std::snprintf(buffer, sizeof buffer, "%#.3g", value);
    std::string text = buffer;
    // Only the mantissa loses its trailing zeros; an exponent stays whole.
    const size_t exponent = text.find_first_of("eE");
    std::string mantissa = text.substr(0, exponent);
    const std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    if (mantissa.find('.') != std::string::npos)
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    return mantissa + tail;
}

std::string FairyActionName(int action) {
    static const char* const kNames[FairyKingdomState::kFlagCount] = {
        TrNoop("戦闘支援"), TrNoop("戦闘妨害"), TrNoop("魔王国攪乱"), TrNoop("魔王国統一"),
        TrNoop("友好条約"), TrNoop("敵対姿勢"), TrNoop("経済交流")};
    // An action outside 0 to kFlagCount-1 gets an empty name rather than an index outside the
    // table.
    return action >= 0 && action < FairyKingdomState::kFlagCount ? Tr(kNames[action]) : "";
}

// ---- influence and fame ---------------------------------------------------------------

void ChangeFloor::setAmount(int value) {
    amount = value;
    // The price is the negated amount, and 0 for any gain. INT_MIN cannot be negated in int, so
    // its price is INT_MAX: -30 costs 30, while +30 costs 0.
    cost_ = value >= 0 ? 0 : value == INT_MIN ? INT_MAX : -value;
}

void ChangeFloor::fire() {
    // A negative amount acts only through its price, so firing adds nothing for it.
    if (amount > 0) MarshalState::Get().influence += amount;
    PostOwnRemoval();
}

void ChangeFloor::describe(std::vector<DescribeLine>& lines) const {
    if (amount > 0)
        AddLine(lines, Tr("発言力が増加します"), FavourableColor());
    else
        AddLine(lines, Tr("発言力が減少します"), UnfavourableColor());
}

void ChangeMarshalFame::fire() {
    MarshalState& marshal = MarshalState::Get();
    // The full int range is passed as the bounds of the sum.
    marshal.fame = ClampedAdd(marshal.fame, amount, INT_MIN, INT_MAX);
    PostOwnRemoval();
}

void ChangeMarshalFame::describe(std::vector<DescribeLine>& lines) const {
    if (amount > 0)
        AddLine(lines, Tr("名声が増加します"), FavourableColor());
    else
        AddLine(lines, Tr("名声が減少します"), UnfavourableColor());
}

void SuggestPartnership::fire() {
    if (character) {
        // Below 10, a tenth truncates to nothing (9 × 1.1 = 9.9 gives 9), so low fame grows by one
        // instead. From 10 upward it grows by a truncated tenth, capped at INT_MAX before the
        // cast: 25 becomes 27.
        if (character->fame < 10)
            ++character->fame;
        else
            character->fame = static_cast<int>(std::min(std::trunc(character->fame * 1.1), double{INT_MAX}));
    }
    // The influence is granted even when no character is set.
    MarshalState::Get().influence += 10;
    PostOwnRemoval();
}

void SuggestPartnership::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, Tr("政治家の名声を高め、元帥の発言力を増加させます"), NeutralColor());
}

void SetMarshalRelation::fire() {
    if (character) {
        MarshalState& marshal = MarshalState::Get();
        // Removing whatever personal entry there is keeps one entry per
        // person, even if one at level 3 was ever written.
        marshal.RemovePersonalRelation(character);
        marshal.relations.push_back(Tie{character->id, 0, level});
    }
    PostOwnRemoval();
}

// ---- treasury ----------------------------------------------------------------------------

void ChangeGold::fire() {
    FinanceState::Get().treasury += amount;
    PostOwnRemoval();
}

void ChangeGold::describe(std::vector<DescribeLine>& lines) const {
    // The amount is widened before llabs, because the magnitude of INT_MIN does not fit in int.
    const long long magnitude = std::llabs(static_cast<long long>(amount));
    if (amount > 0)
        AddLine(lines, TrF("予算に{amount}加えます", {{"amount", magnitude}}), FavourableColor());
    else if (amount < 0)
        AddLine(lines, TrF("予算から{amount}支出します", {{"amount", magnitude}}), UnfavourableColor());
    else
        AddLine(lines, Tr("予算"), NeutralColor());
}

// The edited amount stays within plus or minus kRevenueMax.
void ChangeGold::moreFields(FieldVisitor& v) { v("amount", amount, Range{-kRevenueMax, kRevenueMax}); }

void ChangeBudgetPercent::fire() {
    FinanceState& finance = FinanceState::Get();
    // A rate below 0 would turn the military expense into income.
    finance.militaryRate = std::max(0.0, finance.militaryRate + factor);
    PostOwnRemoval();
}

void ChangeBudgetPercent::describe(std::vector<DescribeLine>& lines) const {
    std::string text = Tr("軍事費率が");
    // A factor of zero keeps the bare phrase; a nonzero factor picks rise or fall by its sign, and
    // the number shown is always the magnitude.
    if (factor > 0)
        text = TrF("軍事費率が{points}%上昇します", {{"points", FormatRatePoints(factor)}});
    else if (factor < 0)
        text = TrF("軍事費率が{points}%低下します", {{"points", FormatRatePoints(-factor)}});
    AddLine(lines, text, NeutralColor());
}

void ChangeBudgetPercent::moreFields(FieldVisitor& v) { v("factor", factor, Range{-1e6, 1e6}); }

// ---- Fairy Kingdom -----------------------------------------------------------------------

void ChangeFairyFriendly::fire() {
    FairyKingdomState& fairy = FairyKingdomState::Get();
    // The offset is what changes; the sentiment is recomputed from it at once, before the order is
    // removed.
    fairy.sentimentOffset = ClampedAdd(fairy.sentimentOffset, amount, INT_MIN, INT_MAX);
    RecomputeFairySentiment();
    PostOwnRemoval();
}

void ChangeFairyFriendly::describe(std::vector<DescribeLine>& lines) const {
    AddTrendLine(lines, TrendOf(amount),
                 {TrNoop("妖精王国との外交関係が改善されます"), TrNoop("妖精王国との外交関係が悪化します"),
                  TrNoop("妖精王国との外交関係が")});
}

void ChangeFairyAction::fire() {
    // An out-of-range action changes no flag, but the order is still removed.
    if (action >= 0 && action < FairyKingdomState::kFlagCount)
        FairyKingdomState::Get().flags[static_cast<size_t>(action)] = promise;
    PostOwnRemoval();
}

void ChangeFairyAction::describe(std::vector<DescribeLine>& lines) const {
    // An out-of-range action adds no line at all.
    if (action < 0 || action >= FairyKingdomState::kFlagCount) return;
    AddLine(lines, TrF(promise ? TrNoop("{action}を約束します") : TrNoop("{action}を解消します"),
                       {{"action", FairyActionName(action)}}),
            NeutralColor());
}
