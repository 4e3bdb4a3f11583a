/*
 * Rolls once a day for commanders, generals, the prime minister and researchers to bring a
 * proposal or demand, and builds each one as a choice for the player. Most checks walk the areas
 * or the characters and gate on rare draws and on pending flags that queued commands set. They
 * then score traits, ideology and relations against a Draw(19) roll, and call Ask with answers
 * whose Order actions queue the matching command events. The scoring rules sit in the proposals
 * namespace so tests can reach them, and RunDailyProposalChecks runs the checks in a fixed order.
 * A researcher's transfer is decided without the player and only reported.
 */
#include "sim/ProposalEvents.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/ChoiceBuilder.h"
#include "sim/CommandsCommon.h"
#include "sim/EventMng.h"
#include "sim/KingdomCommands.h"
#include "sim/MiscCommands.h"
#include "sim/PeopleCommands.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/PostCommands.h"
#include "sim/RegimentCommands.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/LatinNames.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

using namespace court;

namespace proposals {

// A zero entry counts as a win and other values are ignored, so an empty record scores 0.
int Wins(const RegionOrgan& area) {
    int wins = 0;
    for (int result : area.battleRecord)
        if (result == 0) ++wins;
    return wins;
}

int StanceScore(const Character& c, int wins, bool offensive) {
    // The base is the distance of wins from 7: the offensive score rises with wins and the
    // defensive score falls. For example, 9 wins give 2 offensive and -2 defensive.
    int score = offensive ? wins - 7 : 7 - wins;
    // Reckless pushes toward attack and timid away from it; for a defensive score the sign flips,
    // so reckless lowers it. Example offensive, 9 wins, reckless, decisive, ideology 0: 2 + 3 + 1
    // + 3 = 9.
    const int bold = offensive ? 3 : -3;
    if (c.HasTrait(kTraitReckless))
        score += bold;
    else if (c.HasTrait(kTraitTimid))
        score -= bold;
    // Decisive adds one and lazy takes one for either stance, so decisive commanders bring both
    // kinds more often.
    score += c.HasTrait(kTraitDecisive) ? 1 : c.HasTrait(kTraitLazy) ? -1 : 0;
    static constexpr int kByIdeology[4] = {3, -5, -1, 1};  // extermination, pacifism, moderate, warlike
    // An ideology outside 0..3 adds nothing; a defensive score takes the negated entry, so index 1
    // gives +5 to defence.
    if (c.ideology >= 0 && c.ideology < 4) score += offensive ? kByIdeology[c.ideology] : -kByIdeology[c.ideology];
    return score;
}

int JudgeBias(const Character& judge, const Character& proposer) {
    // A fair judge carries no personal bias at all.
    if (judge.HasTrait(kTraitFair)) return 0;
    // Compatibility is centred on 50 and cut to tenths with truncation: 80 gives 3, 20 gives -3,
    // and 55 gives 0.
    const int r = (CharacterMng::Get().Compatibility(&judge, &proposer) - 50) / 10;
    // An unjust judge's bias grows by half, truncated toward zero: 3 becomes 4 and -3 becomes -4.
    return judge.HasTrait(kTraitUnjust) ? static_cast<int>(r * 1.5) : r;
}

int Opinion(const Character& judge, const Character& proposer, int score, bool frontProposes) {
    int opinion = score;
    const bool humble = judge.HasTrait(kTraitHumble), arrogant = judge.HasTrait(kTraitArrogant);
    // A front proposal only lowers a score at or below zero, so a judge who already leans in
    // favour is not talked down. An area commander's request always loses one (three if arrogant)
    // unless the judge is humble.
    if (frontProposes) {
        if (opinion <= 0 && !humble) opinion -= arrogant ? 3 : 1;
    } else if (!humble) {
        opinion -= arrogant ? 3 : 1;
    }
    // Example: a front proposal with score 1 and compatibility 50 stays at 1, inside -2..2, so the
    // judge takes no side.
    return opinion + JudgeBias(judge, proposer);
}

}  // namespace proposals

using namespace proposals;

namespace {

constexpr const char* kSuggestion = TrNoop("提案");
constexpr const char* kDemand = TrNoop("要求");

TrArg RegionArg(const RegionOrgan& area) { return {"region", Tr(area.Name())}; }

// Counts the regiments on the given side that are not already scheduled to move, so troops in
// motion never make an area look idle.
int Idle(const RegionOrgan& area, int rear) {
    int n = 0;
    for (const auto& r : area.regiments)
        if (r->rear == rear && !r->advanceScheduled) ++n;
    return n;
}

// The event is only built here; it is handed to Order and runs only if the player picks that
// answer.
std::unique_ptr<Event> StanceOrder(RegionOrgan& area, bool offensive) {
    std::unique_ptr<Event> order;
    if (offensive)
        order = std::make_unique<AdvancingTactics>();
    else
        order = std::make_unique<DefendingTactics>();
    order->setArea(&area);
    return order;
}

// The front commander proposes the stance; the area commander judges.
void FrontCommanderProposes(RegionOrgan& area, Character& f, Character& a, int scoreA, bool offensive) {
    std::string body = offensive ? TrF("{region}の前線司令官が、攻勢を取るべきであると提案しています。", {RegionArg(area)})
                                 : TrF("{region}の前線司令官が、防御を優先するべきであると提案しています。",
                                       {RegionArg(area)});
    // The judge's portrait is added later, and only when the judge takes a side.
    std::vector<Character*> portraits{&f};
    f.AddKnowledge(3, 1);
    f.AddKnowledge(2, 1);
    // scoreA is the area commander's own stance score, so he weighs the matter by his traits
    // rather than the proposer's.
    const int opinion = Opinion(a, f, scoreA, true);
    ChoiceOption keep = Answer(Tr("命令を変更しない"), CF(&f, -2));
    ChoiceOption order = Answer(offensive ? Tr("攻勢を命じる") : Tr("防勢を命じる"), Order(StanceOrder(area, offensive)),
                                CF(&f, 1));
    // An opinion of -2..2 leaves the area commander silent and out of the portraits. Opposition
    // weights keeping by +1 and ordering by -1; support reverses these, and only support adds to
    // his knowledge.
    if (opinion < -2) {
        body += Tr("しかし、方面司令官はそれに反対しています。");
        portraits.push_back(&a);
        keep.actions.push_back(CF(&a, 1));
        order.actions.push_back(CF(&a, -1));
    } else if (opinion > 2) {
        body += Tr("方面司令官も提案に賛成しています。");
        portraits.push_back(&a);
        keep.actions.push_back(CF(&a, -1));
        order.actions.push_back(CF(&a, 1));
        a.AddKnowledge(2, 1);
    }
    // Close goes last in each answer, after every weight that was added.
    keep.actions.push_back(Close);
    order.actions.push_back(Close);
    Ask(Tr(kSuggestion), body, portraits, offensive ? Tr("攻勢が提案されました") : Tr("防勢が提案されました"), std::move(keep),
        std::move(order));
}

// The area commander asks leave to change the front commander's orders;
// the front commander judges.
void AreaCommanderAsks(RegionOrgan& area, Character& f, Character& a, int scoreF, bool offensive) {
    std::string body = offensive ? TrF("{region}の方面司令官が、攻勢指示の許可を求めています。", {RegionArg(area)})
                                 : TrF("{region}の方面司令官が、防勢指示の許可を求めています。", {RegionArg(area)});
    std::vector<Character*> portraits{&a};
    a.AddKnowledge(3, 1);
    a.AddKnowledge(2, 1);
    // The front commander judges with the request penalty, so a score of 0 becomes -1 before bias,
    // or -3 if he is arrogant.
    const int opinion = Opinion(f, a, scoreF, false);
    ChoiceOption refuse = Answer(Tr("命令変更を許可しない"), CF(&a, -1));
    ChoiceOption allow = Answer(Tr("前線司令官への命令を許可する"), Order(StanceOrder(area, offensive)), CF(&a, 1));
    // There is no supporting branch here: any opinion from -2 up reads as acceptance and keeps the
    // front commander out of the portraits.
    if (opinion < -2) {
        body += Tr("しかし、前線司令官は命令変更に抗議するつもりです。");
        portraits.push_back(&f);
        refuse.actions.push_back(CF(&f, 1));
        allow.actions.push_back(CF(&f, -3));
        f.AddKnowledge(2, 1);
    } else {
        body += Tr("前線司令官は命令変更を受け入れる用意があります。");
    }
    refuse.actions.push_back(Close);
    allow.actions.push_back(Close);
    Ask(Tr(kSuggestion), body, portraits, offensive ? Tr("攻勢が提案されました") : Tr("防勢が提案されました"), std::move(refuse),
        std::move(allow));
}

void OffensiveStanceCheck() {
    for (RegionOrgan* area : Areas()) {
        Character* a = area->areaCommander;
        Character* f = area->frontCommander;
        // Only areas on the defensive stance with both commanders and no stance change pending are
        // considered.
        if (area->stance != kStanceDefence || area->stancePending || !a || !f) continue;
        const int n = Idle(*area, kRegimentFront);
        // Besides the rare daily draw, going on the attack needs at least one idle front regiment.
        if (platform::Draw(90) != 0 || n <= 0) continue;
        const int wins = Wins(*area);
        // The front commander rolls first. Only when his roll fails does the area commander roll
        // against a separate Draw(39). Each judge receives his own score for the same direction.
        if (platform::Draw(19) < StanceScore(*f, wins, true))
            FrontCommanderProposes(*area, *f, *a, StanceScore(*a, wins, true), true);
        else if (platform::Draw(39) < StanceScore(*a, wins, true))
            AreaCommanderAsks(*area, *f, *a, StanceScore(*f, wins, true), true);
    }
}

void DefensiveStanceCheck() {
    for (RegionOrgan* area : Areas()) {
        Character* a = area->areaCommander;
        Character* f = area->frontCommander;
        if (area->stance != kStanceAttack || area->stancePending || !a || !f) continue;
        if (platform::Draw(45) != 0) continue;
        const int n = Idle(*area, kRegimentFront);
        const int wins = Wins(*area);
        // The else branch runs when the front roll succeeds or when no front regiment is idle. An
        // area whose front regiments are all moving therefore goes straight to a front-commander
        // proposal of defence.
        if (platform::Draw(19) >= StanceScore(*f, wins, false) && n > 0) {
            // The area commander gets his own roll only with idle front regiments and a failed
            // front roll.
            if (platform::Draw(39) < StanceScore(*a, wins, false))
                AreaCommanderAsks(*area, *f, *a, StanceScore(*f, wins, false), false);
        } else {
            FrontCommanderProposes(*area, *f, *a, StanceScore(*a, wins, false), false);
        }
    }
}

void DoctrineChangeCheck() {
    const ResearchMng& research = ResearchMng::Get();
    // researched is filled from index 1 on; index 0 keeps the false of value-initialisation.
    DoctrineFlags researched{};
    bool any = false;
    // With no doctrine beyond 0 researched there is nothing to propose, and the function returns
    // before any area draws.
    for (int d = 1; d < kDoctrineCount; ++d) any |= researched[static_cast<size_t>(d)] = research.IsResearched(d);
    if (!any) return;
    for (RegionOrgan* area : Areas()) {
        if (platform::Draw(179) != 0) continue;
        Character* a = area->areaCommander;
        if (!a) continue;
        // An area still on doctrine 0 weighs every aptitude; any other doctrine is weighed only
        // against the area commander's traits.
        Aptitudes aptitudes{true, true, true, true, true};
        if (area->doctrine != 0)
            aptitudes = {a->HasTrait(kTraitInfantry), a->HasTrait(kTraitCavalry), a->HasTrait(kTraitMagicTroops),
                         a->HasTrait(kTraitSummon), a->HasTrait(kTraitWhiteMage)};
        const DoctrineFlags filtered = ResearchMng::FilterDoctrines(researched, aptitudes);
        std::vector<int> candidates;
        for (int d = 0; d < kDoctrineCount; ++d)
            if (filtered[static_cast<size_t>(d)]) candidates.push_back(d);
        // A commander whose current doctrine survives the filter is content and proposes nothing.
        if (area->doctrine >= 0 && area->doctrine < kDoctrineCount && filtered[static_cast<size_t>(area->doctrine)])
            continue;
        // l runs from -1 (lazy and humble) to 5 (decisive and arrogant), and the proposal needs
        // Draw(19) below it.
        int l = a->HasTrait(kTraitDecisive) ? 3 : a->HasTrait(kTraitLazy) ? 1 : 2;
        l += a->HasTrait(kTraitArrogant) ? 2 : a->HasTrait(kTraitHumble) ? -2 : 0;
        if (platform::Draw(19) >= l || candidates.empty()) continue;
        // Draw(size - 1) indexes the candidate list directly.
        const int pick = candidates[static_cast<size_t>(platform::Draw(static_cast<int>(candidates.size()) - 1))];
        if (pick == area->doctrine) continue;
        auto change = std::make_unique<ChangeOrganDoctrine>();
        change->setDoctrine(pick);
        change->setArea(area);
        a->AddKnowledge(3, 3);
        a->AddKnowledge(2, 1);
        Ask(Tr(kSuggestion), TrF("{region}の方面司令官が、戦術を変更するべきであると提案しています。", {RegionArg(*area)}),
            {a},
            Tr("戦術変更が提案されました"), Answer(Tr("戦術を変更しない"), CF(a, -2), Close),
            Answer(Tr("戦術変更を命じる"), Order(std::move(change)), CF(a, 1), Close));
    }
}

}  // namespace

namespace proposals {

double FreeMoney() {
    double upkeep = 0;
    for (RegionOrgan* area : Areas())
        for (const auto& r : area->regiments) {
            // Yearly upkeep is 1500 for infantry, 4000 for summoned troops and 2500 for any other
            // class; rear regiments cost half.
            const double base = r->regimentClass == kClassInfantry ? 1500 : r->regimentClass == kClassSummon ? 4000 : 2500;
            upkeep += r->rear == kRegimentRear ? base / 2 : base;
        }
    const FinanceState& finance = FinanceState::Get();
    int shares = 0;
    // Shares 1..6 always count; share 0 counts only while the research doctrine is non-zero.
    for (int k = 1; k <= 6; ++k) shares += finance.shares[static_cast<size_t>(k)];
    if (ResearchMng::Get().doctrine != 0) shares += finance.shares[0];
    const int d = WorldState::Get().day % 360;
    // m is the number of days until day 90 of a 360-day year: day 30 gives 60, and day 100 gives
    // 350.
    const int m = d < 90 ? 90 - d : 450 - d;
    // Example: one front infantry regiment, annual budget 36000, shares totalling 10, day 30. That
    // gives 60 × (1500/360 + 100 × 10/100) ≈ 60 × 14.17 = 850 taken from the treasury.
    return finance.treasury - m * (upkeep / 360 + finance.annualBudget / 360 * shares / 100);
}

int ChooseRegimentClass(const Character& a, const RegionOrgan& area, double freeMoney) {
    // Only these four classes can be drawn; the draw indexes this table.
    static constexpr int kByDraw[4] = {kClassInfantry, kClassCavalry, kClassMagicTroops, kClassSummon};
    const ResearchMng& research = ResearchMng::Get();
    // acceptable starts from the commander's aptitudes; every other index stays false.
    std::array<bool, 5> acceptable{};
    acceptable[kClassInfantry] = a.HasTrait(kTraitInfantry);
    acceptable[kClassCavalry] = a.HasTrait(kTraitCavalry);
    acceptable[kClassMagicTroops] = a.HasTrait(kTraitMagicTroops);
    acceptable[kClassSummon] = a.HasTrait(kTraitSummon);
    // Summoned troops are drawable only at research level 1 or more. affordable needs research for
    // any class, plus area upkeep within free money.
    const auto drawable = [&](int c) { return c != kClassSummon || research.LevelOfClass(c) >= 1; };
    const auto affordable = [&](int c) { return research.LevelOfClass(c) >= 1 && area.Upkeep(c) <= freeMoney; };
    // The draws below would repeat forever when no class can ever be chosen.
    bool possible = false;
    // The guard accepts exactly the classes the loop can return: drawable, and either apt or
    // affordable.
    for (int c : kByDraw) possible |= drawable(c) && (acceptable[static_cast<size_t>(c)] || affordable(c));
    if (!possible) return 0;
    for (;;) {
        const int c = kByDraw[platform::Draw(3)];
        if (!drawable(c)) continue;
        if (acceptable[static_cast<size_t>(c)]) return c;
        // An affordable class outside the commander's aptitudes is only marked on its first draw
        // and returned on a later one. It therefore needs two draws where an apt class needs one.
        if (affordable(c)) acceptable[static_cast<size_t>(c)] = true;
    }
}

}  // namespace proposals

namespace {

void NewRegimentCheck() {
    for (RegionOrgan* area : Areas()) {
        // Skips an area with a formation already queued; CreateNewRegiment raises
        // newRegimentPending when it is registered.
        if (platform::Draw(359) != 0 || area->newRegimentPending) continue;
        Character* a = area->areaCommander;
        if (!a) continue;
        const double freeMoney = FreeMoney();
        // Free money is a kingdom-wide estimate, so below 1000 no area proposes.
        if (freeMoney < 1000) continue;
        // Fewer wins make a new regiment likelier. Unlike the stance score, reckless lowers the
        // chance and timid raises it. Example: 2 wins, timid, lazy, ideology 0: 3 + 3 - 1 + 3 = 8.
        int l = 5 - Wins(*area);
        l += a->HasTrait(kTraitReckless) ? -3 : a->HasTrait(kTraitTimid) ? 3 : 0;
        l += a->HasTrait(kTraitDecisive) ? 1 : a->HasTrait(kTraitLazy) ? -1 : 0;
        static constexpr int kByIdeology[4] = {3, 0, -1, 1};
        if (a->ideology >= 0 && a->ideology < 4) l += kByIdeology[a->ideology];
        if (platform::Draw(19) >= l) continue;
        const int regimentClass = ChooseRegimentClass(*a, *area, freeMoney);
        if (regimentClass == 0) continue;
        auto form = std::make_unique<CreateNewRegiment>();
        form->setRegimentClass(regimentClass);
        form->setArea(area);
        auto pay = std::make_unique<ChangeGold>();
        // The cost is the area's Upkeep for the class, queued as a separate gold change in the
        // same answer, so it is paid only if the regiment is ordered.
        pay->setAmount(-static_cast<int>(area->Upkeep(regimentClass)));
        a->AddKnowledge(3, 1);
        a->AddKnowledge(1, 1);
        a->AddKnowledge(2, 1);
        Ask(Tr(kSuggestion),
            TrF("{region}の方面司令官が、新しい連隊を編成するべきであると提案しています。", {RegionArg(*area)}), {a},
            Tr("連隊編成が提案されました"), Answer(Tr("連隊を編成しない"), CF(a, -1), Close),
            Answer(Tr("連隊の編成を命じる"), Order(std::move(form)), Order(std::move(pay)), CF(a, 1), Close));
    }
}

// `body` is the key of a sentence naming the area as {region}.
void MovementProposal(RegionOrgan& area, Character& f, const char* body, const char* keepLabel, int keepFriendly,
                      const char* orderLabel, std::unique_ptr<Event> order, const char* message) {
    // The proposer is the only portrait. Keeping orders applies keepFriendly, while ordering
    // always applies 1.
    f.AddKnowledge(3, 1);
    f.AddKnowledge(2, 1);
    Ask(Tr(kSuggestion), TrF(body, {RegionArg(area)}), {&f}, message, Answer(keepLabel, CF(&f, keepFriendly), Close),
        Answer(orderLabel, Order(std::move(order)), CF(&f, 1), Close));
}

void RegimentMovementCheck() {
    for (RegionOrgan* area : Areas()) {
        Character* f = area->frontCommander;
        if (!f || platform::Draw(29) != 0) continue;
        // j counts idle rear regiments and i idle front ones; their losses are summed in 64 bits.
        int j = 0, i = 0;
        std::int64_t lossRear = 0, lossFront = 0;
        for (const auto& r : area->regiments) {
            if (r->advanceScheduled) continue;
            if (r->rear == kRegimentRear) {
                ++j;
                lossRear += r->loss;
            } else {
                ++i;
                lossFront += r->loss;
            }
        }
        static constexpr int kThreshold[4] = {5000, 1000, 2000, 3000};
        // t is the loss per regiment the front commander tolerates, by ideology; outside 0..3 it
        // is 3000.
        const int t = f->ideology >= 0 && f->ideology < 4 ? kThreshold[f->ideology] : 3000;
        // Two or more idle rear regiments take precedence, so the front is not judged then,
        // whatever its losses.
        if (j >= 2) {
            // A full advance is proposed only when the rear regiments average under 300 loss.
            if (platform::Draw(5) == 0 && lossRear / j < 300) {
                auto order = std::make_unique<AllRegimentAdvance>();
                order->setArea(area);
                MovementProposal(*area, *f,
                                 TrNoop("{region}の前線司令官が、各部隊の準備は整ったと報告しています。"
                                        "全軍出動の許可を求めておりますが。"),
                                 Tr("まだその時ではない"), -2, Tr("進軍命令を出す"), std::move(order), "");
            }
        } else if (i >= 2) {
            // Example: t of 2000 and two idle front regiments with losses 3000 and 1500 average
            // 2250, so a full retreat is proposed.
            if (t < lossFront / i) {
                auto order = std::make_unique<AllRegimentDefence>();
                order->setArea(area);
                MovementProposal(*area, *f,
                                 TrNoop("{region}の前線司令官が、全軍退却の許可を求めています。"
                                        "これ以上戦線を支えることは出来ないとの報告です。"),
                                 Tr("領土を死守すべし"), -3, Tr("退却を許可する"), std::move(order), "");
            }
        } else {
            // With fewer than two on either side, each idle regiment is judged alone, so one pass
            // can raise several proposals.
            for (const auto& r : area->regiments) {
                if (r->advanceScheduled) continue;
                // A rested regiment is one in the rear with loss under 100 and commandControl
                // above 9000.
                const bool rested = r->rear == kRegimentRear && r->loss < 100 && r->commandControl > 9000;
                const char* body = nullptr;
                // Only the withdrawal carries a message; bringing a rested regiment forward passes
                // an empty one, as the all-regiment proposals do.
                const char* message = "";
                if (rested) {
                    if (platform::Draw(3) == 0)
                        body = TrNoop("{region}の前線司令官が、連隊を前線に配備するべきであると提案しています。");
                } else if (r->rear == kRegimentFront && r->loss > t) {
                    body = TrNoop("{region}の前線司令官が、連隊を後方に下げるべきであると提案しています。");
                    message = Tr("連隊の移動が提案されました");
                }
                if (!body) continue;
                auto move = std::make_unique<ReplaceRegiment>();
                move->setRegiment(r.get());
                MovementProposal(*area, *f, body, Tr("連隊を移動させない"), -2, Tr("連隊を移動させる"), std::move(move), message);
            }
        }
    }
}

void GeneralPromotionCheck() {
    for (Character* g : CharacterMng::Get().CollectBySubType(kRankGeneral)) {
        // Area commanders have no post above them and are skipped.
        if (g->RoleKind() != kRoleMilitary || g->PostOf() == kPostAreaCommander) continue;
        if (platform::Draw(107) != 0) continue;
        RegionOrgan* area = AreaOf(g->region);
        if (!area) continue;
        Character* t = nullptr;
        // A front commander challenges the area commander, and a general with no post challenges
        // either at random. Any other post leaves t null and is skipped.
        if (g->PostOf() == kPostFrontCommander)
            t = area->areaCommander;
        else if (g->PostOf() == kPostNone)
            t = platform::Draw(1) == 1 ? area->frontCommander : area->areaCommander;
        if (!t || t == g) continue;
        // Fame counts one point per 50. Example: g with fame 500 and command 8 against t with fame
        // 250 and command 6 gives 10 + 8 - 5 - 6 = 7.
        int score = g->fame / 50 + g->EffectiveCommand() - t->fame / 50 - t->EffectiveCommand();
        int s = CharacterMng::Get().RelationSign(g, t);
        // A general with a relation sign of 1 or more toward t does not demand; below that, the
        // sign itself joins the score.
        if (s >= 1) continue;
        s += g->HasTrait(kTraitHumble) ? -3 : g->HasTrait(kTraitArrogant) ? 3 : 0;
        s += g->HasTrait(kTraitReckless) ? 3 : g->HasTrait(kTraitTimid) ? -3 : 0;
        // Continuing the example: sign -1 plus arrogant 3 gives s of 2, for a score of 9.
        score += s;
        if (platform::Draw(19) >= score) continue;

        std::unique_ptr<Event> promote;
        // A front commander's promotion goes through ChangeCaptainFront on the area; an unposted
        // general is given t's post slot.
        if (g->PostOf() == kPostFrontCommander) {
            promote = std::make_unique<ChangeCaptainFront>();
            promote->setArea(area);
        } else {
            promote = std::make_unique<ChangeNormalGeneral>();
            promote->setArea(area);
            promote->setCharacter(g);
            promote->setPostSlot(t->PostOf());
        }
        ChoiceOption accept = Answer(Tr("昇進させる"), Order(std::move(promote)), CF(g, 3), CF(t, -3));
        // A difference in ideology adds CFT weights to accepting.
        if (g->ideology != t->ideology) {
            accept.actions.push_back(CFT(g, 1));
            accept.actions.push_back(CFT(t, -(t->fame / 50) - 1));
        }
        accept.actions.push_back(RelationBetween(g, t, false));
        accept.actions.push_back(Close);
        // Knowledge is added whenever a demand is raised, whichever answer follows.
        g->AddKnowledge(0, 100);
        g->AddKnowledge(3, 1);
        g->AddKnowledge(2, 5);
        t->AddKnowledge(3, 1);
        Ask(Tr(kDemand),
            TrF("{region}の{title}が自分のほうが適任者であると、昇進を希望しております。",
                {RegionArg(*area), {"title", Tr(g->Title())}}),
            {g, t}, Tr("将軍が昇進を要求しました"), Answer(Tr("要求を退ける"), CF(g, -3), CF(t, 3), Close), std::move(accept));
        // Returns after the first demand, so at most one general demands per call.
        return;
    }
}

void ColonelPromotionCheck() {
    for (Character* k : CharacterMng::Get().CollectBySubType(kRankColonel)) {
        if (k->RoleKind() != kRoleMilitary || platform::Draw(251) != 0) continue;
        RegionOrgan* area = AreaOf(k->region);
        Character* a = area ? area->areaCommander : nullptr;
        // A colonel whose regiment is gone has nobody to move up behind him.
        if (!a || !PromotableColonelsRegiment(k)) continue;
        // The base is command plus fame/50, minus 5. Each listed aptitude or skill trait adds one
        // and each ailment takes one.
        int score = k->EffectiveCommand() + k->fame / 50 - 5;
        for (int trait : {kTraitInfantry, kTraitCavalry, kTraitMagicTroops, kTraitSummon, kTraitWhiteMage,
                          kTraitBattleCommand, kTraitTactician, kTraitRobust})
            if (k->HasTrait(trait)) ++score;
        for (int trait : {kTraitGraveWound, kTraitOverwork, kTraitIllness})
            if (k->HasTrait(trait)) --score;
        int r = (CharacterMng::Get().Compatibility(k, a) - 50) / 10;
        // Generous commanders drop dislike to 0 and narrow ones deepen it by 3. Then fair cancels
        // the bias and unjust scales it by 1.3, truncated. Example: compatibility 20 gives -3,
        // then -6 with narrow, then -7 with unjust.
        if (a->HasTrait(kTraitGenerous)) {
            if (r < 0) r = 0;
        } else if (a->HasTrait(kTraitNarrow) && r < 0) {
            r -= 3;
        }
        r = a->HasTrait(kTraitFair) ? 0 : a->HasTrait(kTraitUnjust) ? static_cast<int>(r * 1.3) : r;
        if (platform::Draw(19) >= score + r) continue;

        auto promote = std::make_unique<ChangeMilitary>();
        promote->setCharacter(k);
        k->AddKnowledge(0, 100);
        k->AddKnowledge(3, 5);
        k->AddKnowledge(1, 5);
        a->AddKnowledge(2, 1);
        Ask(Tr(kDemand),
            TrF("{region}の方面司令官が、連隊長を将軍に昇進させてはいかがかと提案しています。", {RegionArg(*area)}),
            {k, a},
            Tr("将軍への昇進が提案されました"), Answer(Tr("提案を退ける"), CF(k, -1), Close),
            Answer(Tr("昇進させる"), Order(std::move(promote)), CF(k, 3), RelationBetween(a, k, true), Close));
        // Returns after the first proposal, so at most one colonel is put forward per call.
        return;
    }
}

void PrimeMinisterDemandCheck() {
    // The demand cannot come before day 1000.
    if (WorldState::Get().day < 1000 || platform::Draw(359) != 0) return;
    Character* pm = CentralOrgan::Get().primeMinister;
    if (!pm) return;
    static constexpr double kThreshold[4] = {1.005, 1.02, 1.015, 1.01};
    // c is the growth the prime minister expects, by ideology; outside 0..3 it is 1.01.
    const double c = pm->ideology >= 0 && pm->ideology < 4 ? kThreshold[pm->ideology] : 1.01;
    const double g = CentralOrgan::AverageGrowth();
    // The demand needs average growth below c and the gap times 1000 above Draw(19). For example,
    // c of 1.02 and growth of 1.005 give 15.
    if (!(c > g) || !((c - g) * 1000 > platform::Draw(19))) return;
    const auto rate = [](double factor) {
        auto change = std::make_unique<ChangeBudgetPercent>();
        change->setFactor(factor);
        return change;
    };
    pm->AddKnowledge(3, 3);
    // Negotiating queues a -0.1 change with Order's extra argument 10; yielding queues -0.3 and
    // weights the prime minister by 1.
    Ask(Tr(kDemand), Tr("宰相が軍事費率の引き下げを要求しています。"), {pm}, Tr("軍事費率低下を要求されました"),
        Answer(Tr("要求を無視する"), CF(pm, -3), Close), Answer(Tr("交渉する"), Order(rate(-0.1), 10), Close),
        Answer(Tr("要求をのむ"), Order(rate(-0.3)), CF(pm, 1), Close));
}

// Maps the five unit subjects to their aptitude traits; any other subject gives -1.
int AptitudeOfSubject(int subject) {
    switch (subject) {
        case kSubjectInfantry: return kTraitInfantry;
        case kSubjectCavalry: return kTraitCavalry;
        case kSubjectSummon: return kTraitSummon;
        case kSubjectMagicTroops: return kTraitMagicTroops;
        case kSubjectBarrier: return kTraitWhiteMage;
        default: return -1;
    }
}

int ShareOfSubject(int subject) {
    const int storage = StorageOfSubject(subject);
    // Shares are stored one past the subject's storage index; a subject without storage has share
    // 0.
    return storage < 0 ? 0 : FinanceState::Get().shares[static_cast<size_t>(storage + 1)];
}

}  // namespace

namespace proposals {

std::array<int, 6> Desirability(const Character& x, const std::vector<Character*>& researchers) {
    std::array<int, 6> want{};
    // p is the current subject, 0 without a role; staying put gains 3.
    const int p = x.role ? x.role->ResearchSubject() : 0;
    if (p >= 0 && p < 6) want[static_cast<size_t>(p)] += 3;
    int top = 0;
    for (int k = 1; k <= 5; ++k) top = std::max(top, ShareOfSubject(k));
    for (int k = 1; k <= 5; ++k) {
        if (x.HasTrait(AptitudeOfSubject(k))) want[static_cast<size_t>(k)] += 3;
        // A subject gains when its doubled share exceeds the top share plus p's share. Example:
        // share 30, top 30, p's 10 gives (60 - 30 - 10) / 5 = 4.
        want[static_cast<size_t>(k)] += (2 * ShareOfSubject(k) - top - ShareOfSubject(p)) / 5;
    }
    // Each other researcher adds x's RelationSign toward them to their subject.
    for (Character* other : researchers) {
        if (other == &x || !other->role) continue;
        const int k = other->role->ResearchSubject();
        if (k >= 0 && k < 6) want[static_cast<size_t>(k)] += CharacterMng::Get().RelationSign(&x, other);
    }
    return want;
}

}  // namespace proposals

namespace {

void ResearcherTransferCheck() {
    if (platform::Draw(9) != 0) return;
    CharacterMng& people = CharacterMng::Get();
    const std::vector<Character*> researchers = people.CollectByRoleKind(kRoleInvestigator);
    for (Character* x : researchers) {
        // Only researchers without a post ask to move.
        if (x->PostOf() != kPostNone || platform::Draw(35) != 0) continue;
        const std::array<int, 6> want = Desirability(*x, researchers);
        // The walk weighs "no subject" (0) like the five subjects, with its
        // own tie draw; but a transfer to no subject is no transfer, so a
        // researcher who wants it most asks for nothing.
        int best = 1, bestValue = 0;
        for (int k = 0; k <= 5; ++k) {
            const int v = want[static_cast<size_t>(k)];
            // Ties are settled by Draw(1) at each step, so a later equal subject can replace the
            // current best.
            if (v > bestValue || (v == bestValue && platform::Draw(1) == 0)) {
                best = k;
                bestValue = v;
            }
        }
        const int p = x->role->ResearchSubject();
        if (best == p || best == 0) continue;
        int wish = want[static_cast<size_t>(best)];
        wish += x->HasTrait(kTraitHumble) ? -3 : x->HasTrait(kTraitArrogant) ? 3 : 0;
        // Humble lowers and arrogant raises the wish before it meets Draw(19).
        if (platform::Draw(19) >= wish) continue;
        Character* d = CentralOrgan::Get().researchDirector;
        if (!d) continue;
        int sameSubject = 0;
        for (Character* other : researchers)
            if (other->PostOf() == kPostNone && other->role->ResearchSubject() == p) ++sameSubject;
        // The director resists emptying a subject: if x is its only unposted researcher, grant
        // starts at -2 instead of 3.
        int grant = sameSubject == 1 ? -2 : 3;
        if (x->HasTrait(AptitudeOfSubject(best))) grant += 3;
        int t = people.RelationSign(x, d);
        t += d->HasTrait(kTraitHumble) ? 3 : d->HasTrait(kTraitArrogant) ? -3 : 0;
        t += d->HasTrait(kTraitGenerous) ? 3 : d->HasTrait(kTraitNarrow) ? -3 : 0;
        // The director's bias is cancelled by fair and scaled by 1.5 for unjust, truncated.
        t = d->HasTrait(kTraitFair) ? 0 : d->HasTrait(kTraitUnjust) ? static_cast<int>(t * 1.5) : t;
        grant += t;
        const bool granted = platform::Draw(19) < grant;
        // A granted transfer is queued straight into EventMng; the player is not asked.
        if (granted) {
            auto move = std::make_unique<ChangeResearchCategory>();
            move->setCharacter(x);
            move->setResearchCategory(best);
            EventMng::Get().Add(std::move(move));
        }
        // Without a passing intelligence check the player hears nothing and no knowledge is added.
        if (!IntelligenceCheck()) continue;
        if (x->IsKnown(0))
            Tell(TrF(granted ? TrNoop("{name}が{subject}の研究部署へ異動を願い出て、承認されたようです。")
                             : TrNoop("{name}が{subject}の研究部署へ異動を願い出ましたが、拒否されたようです。"),
                     {{"name", ShownFullName(*x)}, {"subject", Tr(ResearchMng::TechnologyName(best))}}),
                 {}, Tr("研究者が異動を願い出ました"));
        x->AddKnowledge(1, 3);
        x->AddKnowledge(2, 1);
        d->AddKnowledge(1, 3);
        d->AddKnowledge(2, 3);
    }
}

}  // namespace

// The two promotion checks run only on an extra draw each.
void RunDailyProposalChecks() {
    OffensiveStanceCheck();
    DefensiveStanceCheck();
    DoctrineChangeCheck();
    NewRegimentCheck();
    RegimentMovementCheck();
    if (platform::Draw(9) == 0) GeneralPromotionCheck();
    if (platform::Draw(9) == 0) ColonelPromotionCheck();
    PrimeMinisterDemandCheck();
    ResearcherTransferCheck();
}
