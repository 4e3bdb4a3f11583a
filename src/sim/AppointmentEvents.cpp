/*
 * Once a day, a number of kingdom members set by AppointmentPickCount are picked at random, and
 * OnePick gives each of them at most one event. It tries a friend's tip, then an affair, then a
 * riot, and otherwise hands the person to ByRoleAndPost, which sends them to the events of their
 * role and post. The events change relations, fame, assets, knowledge, ideology, regional
 * development and posts directly. They either Tell the player a report or Ask a question whose
 * answers run queued commands through Order. They all read the shared world singletons:
 * WorldState, CentralOrgan, the area organs and the fairy kingdom's flags. They find partners
 * through TieDraw and measure feeling with Sign.
 */
#include "sim/AppointmentEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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
#include "sim/GameUi.h"
#include "sim/PostCommands.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

using namespace court;

namespace {

// Titles for the Ask dialogs. TrNoop only marks them for translation; each use passes them through
// Tr.
constexpr const char* kSuggestion = TrNoop("提案");
constexpr const char* kDemand = TrNoop("要求");

CharacterMng& People() { return CharacterMng::Get(); }
// The relation sign from CharacterMng. Worsen stops lowering it at −3 and PoliticiansConduct stops
// raising it at 3, and FriendsTip and Contest use it directly as a percent chance.
int Sign(const Character* a, const Character* b) { return People().RelationSign(a, b); }

// Still a living member of the kingdom: someone who died or retired since a
// tie or a list named him is passed over.
bool Active(const Character* c) {
    return commands::InPlay(c) && !c->HasLeft();
}

// A marriage still standing. The tie to a spouse who died stays (the family
// page shows the late spouse), but a widow has nobody to be unfaithful to.
bool LivingSpouse(const Character& x) {
    // With no spouse id found, or a spouse who carries the dead trait, this is false, and OnePick
    // then skips the affair check.
    const Character* s = WorldState::Get().FindCharacter(x.SpouseId());
    return s && !s->HasTrait(kTraitDead);
}

// The fairy kingdom's standing flag for one action; callers pass only the kFairy… constants.
bool Fairy(int action) { return FairyKingdomState::Get().flags[static_cast<size_t>(action)]; }

std::string RegionName(const Character& c) { return Character::RegionNameOf(c.region); }
// An empty title for someone with no role.
std::string PostTitle(const Character& c) { return c.role ? c.role->PostTitle() : std::string(); }
// The placeholders of the sentences about a person's area and post, in the
// player's language.
TrArg RegionArg(const Character& c) { return {"region", Tr(RegionName(c))}; }
TrArg TitleArg(const Character& c) { return {"title", Tr(PostTitle(c))}; }

// truncate(10 × power(a) / (power(a) + power(b)) − 5); 0 when neither has any
// power, as between equals.
int PowerBalance(const Character& a, const Character& b) {
    const double pa = static_cast<double>(a.Weight()), pb = static_cast<double>(b.Weight());
    if (pa + pb <= 0) return 0;
    // Weights 30 and 10 give trunc(7.5 − 5) = 2, and the reverse gives trunc(−2.5) = −2, so the
    // result lies in −5..5.
    return static_cast<int>(std::trunc(10.0 * pa / (pa + pb) - 5.0));
}

void Worsen(Character& a, Character& b) {
    // Lowers a's relation toward b by 10, unless it is already at −3.
    if (Sign(&a, &b) != -3) People().UpdateRelation(&a, &b, -10);
}

// Tie draw: up to ten draws from x's ties until the person named passes the
// test; null unless the last one drawn passed. A tie naming someone no list
// holds any more, or someone out of play, fails the test.
template <class Test>
Character* TieDraw(Character& x, Test test) {
    if (x.ties.empty()) return nullptr;
    for (int i = 0; i < 10; ++i) {
        // Draws are made with replacement, so the same tie can be drawn on several of the ten
        // tries. Draw(size − 1) is used as an index from 0 to size − 1.
        const Tie& tie = x.ties[static_cast<size_t>(platform::Draw(static_cast<int>(x.ties.size()) - 1))];
        Character* y = WorldState::Get().FindCharacter(tie.id);
        if (y && y != &x && Active(y) && test(*y)) return y;
    }
    return nullptr;
}

template <class T>
std::unique_ptr<Event> For(Character* who) {
    auto c = std::make_unique<T>();
    c->setCharacter(who);
    return c;
}

// ---- the members -------------------------------------------------------------------------

void FriendsTip(Character& x) {
    Character* y = TieDraw(x, [&](Character& c) { return Sign(&x, &c) > 0; });
    // The sign is the chance in 100: with a sign of 2, only draws 0 and 1 go on.
    if (!y || platform::Draw(99) >= Sign(&x, y)) return;
    // A knowledge slot from 1 to 6. The tip is dropped if y is already known there, so it never
    // lowers a known value.
    const int d = 1 + platform::Draw(5);
    if (y->knowledge[static_cast<size_t>(d)] >= kKnowledgeKnown) return;
    y->AddKnowledge(d, 100);
    Tell(Tr("ご友人が、仲のよい人物についての情報を提供してくれました。"), {&x, y}, "");
}

void Affair(Character& x) {
    if (x.HasTrait(kTraitChaste)) return;
    // The partner must be liked, must not be a spouse by tie, and must be of the other sex.
    Character* y = TieDraw(x, [&](Character& c) {
        return Sign(&x, &c) > 0 && People().FamilyKind(&x, &c) != kTieSpouse && c.sex != x.sex;
    });
    if (!y) return;
    int b = Sign(&x, y);
    if (x.HasTrait(kTraitLustful)) b += 3;
    if (y->HasTrait(kTraitLustful)) b += 3;
    // The score is the sign plus 3 for each lustful partner, as a chance in 20. A sign of 2 with
    // both partners lustful gives 8, so Draw(19) < 8.
    if (platform::Draw(19) >= b) return;
    Character* s = WorldState::Get().FindCharacter(x.SpouseId());
    if (!s) return;
    // A first success always sours x toward the spouse. The same score is then rolled a second
    // time for the divorce.
    Worsen(x, *s);
    if (platform::Draw(19) >= b) return;
    People().RemoveSpouse(&x, s);
    // The divorce is reported only when the intelligence check passes and both people are known.
    if (IntelligenceCheck() && x.IsKnown(0) && s->IsKnown(0))
        Tell(x.sex == kSexMale ? Tr("なにやら、夫の不倫が原因で離婚した夫婦があるようです。")
                               : Tr("なにやら、妻の不倫が原因で離婚した夫婦があるようです。"),
             {&x, s}, "");
}

void Riot(Character& x) {
    const int i = x.ideology;
    // Only ideologies 0 to 3 have shares, so any other value ends here.
    if (i < 0 || i > 3) return;
    const auto share = [&](const IdeologyShares& s) { return s[static_cast<size_t>(i)]; };
    const double a = (share(CentralOrgan::Get().ideologyShares) + share(EastArea().ideologyShares) +
                      share(WestArea().ideologyShares) + share(SouthArea().ideologyShares)) /
                     4;
    // The mean share of the ideology over the centre and the three areas lowers the marshal's
    // fame. A mean of 50 gives trunc(50 × −12 / 100) = −6.
    MarshalState::Get().fame += static_cast<int>(std::trunc(a * -12 / 100));
    Tell(TrF("{ideologists}達が、暴動を起こしております。閣下から不当な扱いを受けている事が不満の原因のようです。"
             "放置しておいては、閣下の名声に傷がつく恐れがあります。",
             {{"ideologists", TrC("plural", x.IdeologyName().c_str())}}),
         {}, "");
}

void KingAndPrimeMinister(Character& k) {
    Character* p = CentralOrgan::Get().primeMinister;
    // Only when the prime minister is in play and the king dislikes him.
    if (!Active(p) || Sign(&k, p) >= 0) return;
    // The chance in 100 is PowerBalance plus the king's command minus the minister's. A balance of
    // 2 with command 7 against 4 gives 5 in 100, and a sum of zero or below never passes.
    if (platform::Draw(99) >= PowerBalance(k, *p) + k.EffectiveCommand() - p->EffectiveCommand()) return;
    Worsen(k, *p);
    for (Character* c : {&k, p}) {
        c->AddKnowledge(3, 5);
        c->AddKnowledge(6, 5);
    }
    // t starts from the sign after the worsening. Humble, timid and generous kings each add 1, and
    // their opposites each take 1 away. Unjust takes off another 1.
    int t = Sign(&k, p);
    t += k.HasTrait(kTraitHumble) ? 1 : k.HasTrait(kTraitArrogant) ? -1 : 0;
    t += k.HasTrait(kTraitTimid) ? 1 : k.HasTrait(kTraitReckless) ? -1 : 0;
    t += k.HasTrait(kTraitGenerous) ? 1 : k.HasTrait(kTraitNarrow) ? -1 : 0;
    if (k.HasTrait(kTraitUnjust)) --t;
    // Dismissal needs a negative t. At t = −4, four of the forty values of Draw(39) succeed.
    // Otherwise the minister's fame drops by a tenth, and that is reported only after the
    // intelligence check.
    if (platform::Draw(39) < -t) {
        // After the minister is replaced, the windows are refreshed so that they show the new
        // holder.
        People().ReplacePrimeMinister(*p);
        GameUi::Get().RefreshWindows();
        Tell(Tr("陛下が、意見の合わない宰相を解任するに至ったようです。"), {&k, p}, Tr("宰相が解任されました"));
        return;
    }
    p->ScaleFame(0.9);
    if (IntelligenceCheck())
        Tell(Tr("陛下と宰相が反目しているようです。陛下による公然の非難により、宰相の立場が揺らいでおります。"), {&k, p},
             Tr("国王が宰相を非難しました"));
}

void KingsConduct(Character& k) {
    // Each branch has its own 1 in 20 roll. A lustful king who misses the first roll can still
    // reach the unjust branch or the good-conduct branch.
    if (k.HasTrait(kTraitLustful) && platform::Draw(19) == 0) {
        k.ScaleFame(0.9);
        Tell(Tr("どうやら･･･兄王陛下が、その･･･女中に手を出されたようでして･･･国中から非難が集まっております。"), {&k},
             Tr("国王がセクハラを行いました"));
    } else if (k.HasTrait(kTraitUnjust) && platform::Draw(19) == 0) {
        k.ScaleFame(0.9);
        FinanceState& finance = FinanceState::Get();
        // Cuts revenue by 1 %, truncated: 1234 becomes 1221.
        finance.revenue = static_cast<int>(std::trunc(finance.revenue * 0.99));
        Tell(Tr("陛下が国庫に手をつけたと非難されております。"), {&k}, Tr("国王が不正を行いました"));
    } else if (platform::Draw(19) == 0) {
        int b = 0;
        // Each listed trait counts +1, and the trait numbered one after it counts −1 in its place.
        for (int pair : {kTraitChaste, kTraitFair, kTraitMerciful, kTraitDecisive, kTraitHumble, kTraitGenerous})
            b += k.HasTrait(pair) ? 1 : k.HasTrait(pair + 1) ? -1 : 0;
        if (k.HasTrait(kTraitTimid) || k.HasTrait(kTraitReckless)) --b;
        // A king whose traits do not come out ahead gets no speech and no change in fame.
        if (b <= 0) return;
        const bool brilliant = k.EffectiveCommand() > 6 || k.EffectiveIntellect() > 6;
        // With b = 3, a brilliant king (command or intellect above 6) gains 30 % fame; any other
        // king gains 15 %.
        k.ScaleFame(1 + (brilliant ? 0.1 : 0.05) * b);
        Tell(brilliant ? Tr("陛下は英明な君主として、高い人気を誇っております。") : Tr("陛下の人柄は国民を引きつけているようです。"),
             {&k}, Tr("国王の演説が行われました"));
    }
}

void PoliticiansConduct(Character& x) {
    const bool minister = x.PostOf() == kPostPrimeMinister;
    // The chance of being exposed is 1 in 10 × command: command 3 gives 1 in 30.
    if (x.HasTrait(kTraitUnjust) && platform::Draw(10 * x.EffectiveCommand() - 1) == 0) {
        if (minister) {
            x.SetTrait(kTraitRetired);
            x.RemoveFromPlay();
            Tell(Tr("宰相の不正が発覚し、罷免されました。"), {&x}, Tr("宰相が罷免されました"));
        } else {
            Tell(TrF("{title}の不正が発覚し、罷免されました。", {TitleArg(x)}), {&x},
                 TrF("{title}が罷免されました", {TitleArg(x)}));
            x.SetTrait(kTraitRetired);
            x.RemoveFromPlay();
        }
        GameUi::Get().RefreshWindows();
    } else if (x.HasTrait(kTraitFair) && platform::Draw(99) < x.EffectiveCommand()) {
        Character* k = CentralOrgan::Get().king;
        if (!Active(k) || k == &x) return;
        // A politician who dislikes the king is thanked only by a generous or fair king.
        if (Sign(&x, k) < 0 && !k->HasTrait(kTraitGenerous) && !k->HasTrait(kTraitFair)) return;
        // The relation rises by 10 unless it is already at 3. Assets and fame then grow by a tenth
        // either way.
        if (Sign(&x, k) != 3) People().UpdateRelation(&x, k, 10);
        x.ScaleAssets(1.1);
        x.ScaleFame(1.1);
        // The prime minister's title is 宰相.
        Tell(TrF("{title}の公正な働きに、陛下から謝辞が送られました。", {TitleArg(x)}), {&x, k},
             TrF("{title}が賞賛されました", {TitleArg(x)}));
    }
}

void CooperationProposal(Character& x) {
    // Offered only by someone not yet known (IsKnown(0) false).
    if (x.IsKnown(0)) return;
    // 3, 6 or 9 in 100 for humble, plain and arrogant people. The knowledge below is added before
    // the player answers.
    const int chance = x.HasTrait(kTraitHumble) ? 3 : x.HasTrait(kTraitArrogant) ? 9 : 6;
    if (platform::Draw(99) >= chance) return;
    x.AddKnowledge(2, 5);
    x.AddKnowledge(3, 3);
    Ask(Tr(kSuggestion), TrF("{region}の{title}が相互協力を提案しています。", {RegionArg(x), TitleArg(x)}), {&x},
        Tr("政治的協力を提案されました"), Answer(Tr("協力は必要ない"), Close, CF(&x, -1)),
        Answer(Tr("それがお互いのためだろう"), Order(For<SuggestPartnership>(&x)), CF(&x, 1), Close));
}

void Contest(Character& x, bool debate) {
    // `debate` chooses scholars' arguments, judged by intellect against a disliked scholar;
    // otherwise it is a political struggle, judged by command against anyone disliked.
    Character* y = TieDraw(x, [&](Character& c) { return Sign(&x, &c) < 0 && (!debate || c.RoleKind() == kRoleScholar); });
    if (!y) return;
    int t = -Sign(&x, y);
    t += x.HasTrait(kTraitHumble) ? -1 : x.HasTrait(kTraitArrogant) ? 2 : 0;
    t += x.HasTrait(kTraitTimid) ? -1 : x.HasTrait(kTraitReckless) ? 2 : 0;
    // With a sign of −2, arrogance adds 2 and recklessness adds 2, so t = 6 and the chance is 6 in
    // 100. Humble and timid each take 1 off.
    if (platform::Draw(99) >= t) return;
    const int rx = debate ? x.EffectiveIntellect() : x.EffectiveCommand();
    const int ry = debate ? y->EffectiveIntellect() : y->EffectiveCommand();
    // Equal ratings settle nothing.
    if (rx == ry) return;
    Character& winner = rx > ry ? x : *y;
    Character& loser = rx > ry ? *y : x;
    // Rating gap × 5 % × the loser's fame: a gap of 4 against fame 200 moves 40. Fame moves even
    // when the intelligence check below fails.
    const int m = static_cast<int>(std::trunc(std::abs(rx - ry) * 0.05 * loser.fame));
    winner.fame = commands::AddFloor1(winner.fame, m);
    loser.fame = commands::AddFloor1(loser.fame, -m);
    if (!IntelligenceCheck()) return;
    for (Character* c : {&x, y}) {
        c->AddKnowledge(2, debate ? 3 : 5);
        c->AddKnowledge(debate ? 5 : 3, debate ? 5 : 3);
    }
    if (x.IsKnown(0) && y->IsKnown(0)) {
        if (debate)
            Tell(Tr("学者達が議論をしているようです。"), {&x, y}, Tr("学者の論戦が報告されました"));
        else
            Tell(Tr("政治家達が政治闘争をしているようです。"), {&x, y}, Tr("政治闘争が報告されました"));
    }
}

void IdeologySpread(Character& x) {
    Character* y = TieDraw(x, [&](Character& c) { return Sign(&x, &c) > 0; });
    if (!y || y->ideology == x.ideology) return;
    const bool military = y->RoleKind() == kRoleMilitary;
    // A pacifist cannot move a soldier who is already moderate.
    if (x.ideology == kIdeologyPacifism && military && y->ideology == kIdeologyModerate) return;
    // The chance is the intellect lead in 100, so someone no wiser than the friend never succeeds.
    if (platform::Draw(99) >= x.EffectiveIntellect() - y->EffectiveIntellect()) return;
    // A soldier won over to pacifism stops at moderation.
    y->ideology = military && x.ideology == kIdeologyPacifism ? kIdeologyModerate : x.ideology;
    if (!IntelligenceCheck()) return;
    for (Character* c : {&x, y}) {
        c->AddKnowledge(5, 5);
        c->AddKnowledge(6, 5);
    }
    if (x.IsKnown(0) && y->IsKnown(0)) Tell(Tr("学者が友人の思想を変化させました。"), {&x, y}, Tr("学者が思想を広めています"));
}

void FairyDismissalDemand(Character& x) {
    // The demand puts two choices to the player: ignore it, or order a DismissAppointment and
    // refresh.
    Ask(Tr(kDemand),
        TrF("妖精王国から御使者です。{region}の{title}は、不必要な攻撃や略奪を繰り返しているそうで、"
            "即刻罷免すべしとのこと。どうされますか。",
            {RegionArg(x), TitleArg(x)}),
        {&x}, TrF("{title}の罷免を要求されました", {TitleArg(x)}), Answer(Tr("口出し無用"), CF(&x, 3), FF(-2), Close),
        Answer(Tr("軍律に照らして処罰する"), Order(For<DismissAppointment>(&x)), CF(&x, -3), CFT(&x, -1), CFNT(&x, 1),
               FF(2), Close, Refresh()));
}

void AreaCommandersExcesses(Character& a) {
    // The commander must be cruel and hold the extermination ideology, pass a 1 in 20 roll, and
    // the fairy disruption flag must be set.
    if (a.HasTrait(kTraitCruel) && a.ideology == kIdeologyExtermination && platform::Draw(19) == 0 &&
        Fairy(kFairyDisruption))
        FairyDismissalDemand(a);
}

void DemotionDemand(Character& a) {
    RegionOrgan* area = AreaOf(a.region);
    Character* f = area ? area->frontCommander : nullptr;
    // Only when the area commander dislikes the front commander of his area.
    if (!Active(f) || Sign(&a, f) >= 0) return;
    int s = Sign(&a, f);
    s += a.HasTrait(kTraitArrogant) ? -1 : a.HasTrait(kTraitHumble) ? 1 : 0;
    s += a.HasTrait(kTraitGenerous) ? 1 : a.HasTrait(kTraitNarrow) ? -1 : 0;
    s += f->HasTrait(kTraitArrogant) ? -1 : f->HasTrait(kTraitHumble) ? 1 : 0;
    const int command = f->EffectiveCommand();
    // A front commander's command adds −2 up to 3, 0 from 4 to 6, 1 from 7 to 9, and 2 above that.
    s += command <= 3 ? -2 : command <= 6 ? 0 : command <= 9 ? 1 : 2;
    // The chance is −s in 100. A sign of −3 with an arrogant, narrow-minded area commander against
    // a front commander of command 2 gives s = −7, so 7 in 100.
    if (platform::Draw(99) >= -s) return;
    auto discharge = std::make_unique<DischargeFrontGeneral>();
    discharge->setArea(area);
    ChoiceOption replace = Answer(Tr("ただちに人選を行う"), Order(std::move(discharge)), CF(&a, 2), CF(f, -3));
    // Actions for differing ideologies go in before the relation change and Close. A front
    // commander with fame 120 gets −(120 / 50) − 1 = −3.
    if (a.ideology != f->ideology) {
        replace.actions.push_back(CFT(&a, 1));
        replace.actions.push_back(CFT(f, -(f->fame / 50) - 1));
    }
    replace.actions.push_back(RelationBetween(&a, f, false));
    replace.actions.push_back(Close);
    replace.actions.push_back(Refresh());
    Ask(Tr(kDemand), TrF("{region}の方面司令官が、前線司令官の降格を求めております。", {RegionArg(a)}), {f, &a},
        Tr("前線司令官の降格を要求されました"), Answer(Tr("それはできない"), CF(&a, -1), CF(f, 2), Close), std::move(replace));
}

// harsher sets leadership +1 and the cruel trait; otherwise leadership −1 and the merciful trait.
// Both commands are queued only by the accepting answer.
void StyleProposal(Character& f, bool harsher) {
    auto leadership = std::make_unique<ChangeLeaderShip>();
    leadership->setCharacter(&f);
    leadership->setAmount(harsher ? 1 : -1);
    auto trait = std::make_unique<ChangeTraitEvent>();
    trait->setCharacter(&f);
    trait->setFlag(true);
    trait->setTrait(harsher ? kTraitCruel : kTraitMerciful);
    Ask(Tr(kSuggestion),
        harsher ? TrF("{region}の{title}は、もっと苛烈な攻撃を加えてよいならば戦果が上げられるのですがと提案しています。",
                      {RegionArg(f), TitleArg(f)})
                : TrF("{region}の{title}は、戦闘効率を落としてでも魔族を刺激しない方が得策であると提案しています。",
                      {RegionArg(f), TitleArg(f)}),
        {&f}, Tr("前線司令官が提案しました"), Answer(Tr("現状を維持しろ"), Close, CF(&f, -1)),
        Answer(harsher ? Tr("ではやってみろ") : Tr("それもよかろう"), Order(std::move(leadership)), Order(std::move(trait)),
               CF(&f, 1), Close));
}

void FrontCommandersEvents(Character& f) {
    RegionOrgan* area = AreaOf(f.region);
    // The branches are an else-if chain, each with its own roll, so a failed roll lets a later
    // branch be tried on the same day.
    if (!f.HasTrait(kTraitCruel) && f.ideology == kIdeologyExtermination && platform::Draw(19) == 0) {
        StyleProposal(f, true);
    } else if (!f.HasTrait(kTraitMerciful) && f.ideology == kIdeologyModerate && platform::Draw(19) == 0) {
        StyleProposal(f, false);
    } else if (f.HasTrait(kTraitCruel) && f.ideology == kIdeologyExtermination && platform::Draw(19) == 0 &&
               Fairy(kFairyBattleSupport)) {
        FairyDismissalDemand(f);
    } else if (f.HasTrait(kTraitCruel) && platform::Draw(19) == 0 && Fairy(kFairyDisruption)) {
        FairyDismissalDemand(f);
    } else if (area && area->territoryPercent > 60 && area->stance == kStanceAttack && platform::Draw(18) == 0 &&
               (Fairy(kFairyBattleSupport) || Fairy(kFairyDisruption) || Fairy(kFairyTreaty) || Fairy(kFairyTrade))) {
        auto halt = std::make_unique<DefendingTactics>();
        halt->setArea(area);
        Ask(Tr(kDemand),
            TrF("妖精王国から御使者です。{region}の攻勢は限界を迎えつつあるのではないかと指摘されております。"
                "どうやら･･･これ以上の積極的な進軍を慎めとのことのようですが。",
                {RegionArg(f)}),
            {&f}, Tr("進軍停止を要求されました"), Answer(Tr("魔族との戦いが我が宿命"), FF(-2), Close),
            Answer(Tr("深入りは慎もう"), Order(std::move(halt)), FF(1), Close));
    }
}

void OfficerTransferRequest(Character& x) {
    Regiment* r = x.AssignedRegiment();
    if (!r) return;
    std::vector<Character*> candidates;
    for (int id : r->officers) {
        Character* y = WorldState::Get().FindCharacter(id);
        // Candidates are fellow officers of the regiment who are in play, military, and not
        // neutral toward x.
        if (y && y != &x && Active(y) && y->RoleKind() == kRoleMilitary && Sign(&x, y) != 0) candidates.push_back(y);
    }
    if (candidates.empty()) return;
    Character* y = candidates[static_cast<size_t>(platform::Draw(static_cast<int>(candidates.size()) - 1))];
    const int c = Sign(&x, y);
    // The regiment's command control moves by 100 per step of the sign, held within 0..15000. A
    // sign of −2 takes 200.
    r->commandControl = commands::ClampedAdd(r->commandControl, 100 * c, 0, 15000);
    RegionOrgan* area = AreaOf(x.region);
    // A transfer request needs a friendly, known officer, a chance of −c in 100 (so only dislike
    // can pass), and at least two regiments in his area.
    if (x.friendlinessBase >= 66 && x.IsKnown(0) && platform::Draw(99) < -c && area && area->regiments.size() >= 2) {
        Ask(Tr(kSuggestion), Tr("士官が他の士官を別な連隊に異動させることを求めております。"), {&x, y},
            Tr("士官の異動を求められました"), Answer(Tr("我慢させる"), Close, CF(&x, -1)),
            Answer(Tr("希望を叶える"), Order(For<ForceReplaceOfficer>(y)), CF(&x, 2), CF(y, -3), Close, Refresh()));
    }
    if (IntelligenceCheck()) {
        x.AddKnowledge(2, std::abs(c));
        y->AddKnowledge(2, std::abs(c));
    }
}

int DevelopmentOf(int region, int add) {
    // Adds to the area's development, or to the centre's when the region has no area organ, and
    // returns the new value; adding 0 only reads it.
    if (RegionOrgan* area = AreaOf(region)) return area->development += add;
    return CentralOrgan::Get().development += add;
}

void MerchantsBusiness(Character& m) {
    // The chance of business is stamina in 100.
    if (platform::Draw(99) >= m.EffectiveStamina()) return;
    // 1 % of development: at 2500 that is 25, which adds 2 to assets and takes development to
    // 2525.
    const int c = static_cast<int>(std::trunc(DevelopmentOf(m.region, 0) * 0.01));
    m.assets = commands::AddFloor1(m.assets, c / 10);
    DevelopmentOf(m.region, c);
    if (!IntelligenceCheck()) return;
    m.AddKnowledge(6, 5);
    m.AddKnowledge(4, 5);
    if (m.IsKnown(0)) Tell(TrF("商人の事業によって、{region}の発展度が向上しました。", {RegionArg(m)}), {&m}, Tr("商人が活躍しています"));
}

void MerchantAndFairies(Character& m) {
    if (!Fairy(kFairyTrade)) return;
    const bool fair = m.HasTrait(kTraitFair), cruel = m.HasTrait(kTraitCruel);
    // A cruel merchant who is not fair profits by 1.5 % of development and worsens the fairies'
    // feeling by 2.
    if (!fair && cruel && platform::Draw(99) < m.EffectiveStamina()) {
        const int c = static_cast<int>(std::trunc(DevelopmentOf(m.region, 0) * 0.015));
        m.assets = commands::AddFloor1(m.assets, c / 10);
        DevelopmentOf(m.region, c);
        EventMng::Get().Add(FairyFriendly(-2));
        if (IntelligenceCheck())
            Tell(TrF("{region}の商人が商売に不慣れな妖精族を相手に、暴利をむさぼっているようです。", {RegionArg(m)}), {&m},
                 Tr("妖精族の感情が悪化しました"));
        return;
    }
    // Fair merchants reach this roll, and so do cruel ones whose first roll failed; success adds a
    // tenth to fame and improves the fairies' feeling by 2.
    if ((fair || cruel) && platform::Draw(99) < m.EffectiveStamina()) {
        m.ScaleFame(1.1);
        EventMng::Get().Add(FairyFriendly(2));
        if (IntelligenceCheck())
            Tell(TrF("{region}を訪れた妖精族の商人ですが、人間との大規模な取引には不慣れだったようです。"
                     "見かねた地元商人が手伝ったようでして、妖精族がいたく感謝しております。",
                     {RegionArg(m)}),
                 {&m}, Tr("外交関係が改善されました"));
    }
}

void ChallengeTheDemons(Character& t) {
    int v = t.EffectiveStamina();
    v += t.HasTrait(kTraitDecisive) ? 3 : t.HasTrait(kTraitLazy) ? -3 : 0;
    v += t.HasTrait(kTraitTimid) ? -3 : t.HasTrait(kTraitReckless) ? 3 : 0;
    // The chance is stamina with trait bonuses, in 100. Travellers in the capital never fight.
    if (platform::Draw(99) >= v || t.region == kRegionCapital) return;
    std::vector<Regiment*> front;
    for (const auto& r : DevilKingdomState::Get().Front(t.region))
        if (r->rear == kRegimentFront) front.push_back(r.get());
    if (front.empty()) return;
    Regiment& opponent = *front[static_cast<size_t>(platform::Draw(static_cast<int>(front.size()) - 1))];
    // The traveller's stamina is set against the demon regiment's deploymentRule.
    const int f = t.EffectiveStamina(), g = opponent.deploymentRule;
    const std::initializer_list<TrArg> where = {RegionArg(t), {"enemy", opponent.ShownName()}};
    if (f >= g) {
        // Stamina 7 against 5 adds (7 − 5 + 1) × 1000 = 3000 to the regiment's loss, capped at
        // 10000. Fame grows by 5² % = 25 %.
        opponent.loss = std::min(10000, opponent.loss + (f - g + 1) * 1000);
        t.ScaleFame(1 + g * g * 0.01);
        if (!IntelligenceCheck()) return;
        t.AddKnowledge(6, 5);
        t.AddKnowledge(4, 5);
        if (t.IsKnown(0))
            Tell(TrF("勇敢な旅人が{region}の{enemy}に戦いを挑み、これに対し大打撃を与えたようです。", where), {&t},
                 Tr("旅人が魔族に挑みました"));
    } else if (g - f <= 3) {
        t.SetTrait(kTraitGraveWound);
        if (!IntelligenceCheck()) return;
        t.AddKnowledge(6, 5);
        t.AddKnowledge(4, 5);
        if (t.IsKnown(0)) Tell(TrF("{region}の{enemy}に戦いを挑んだ旅人が怪我を負って帰還しました。", where), {&t},
                               Tr("旅人が魔族に負けました"));
    } else {
        t.RemoveFromPlay();
        t.SetTrait(kTraitDead);
        GameUi::Get().RefreshWindows();
        if (IntelligenceCheck() && t.IsKnown(0))
            Tell(TrF("{region}の{enemy}に戦いを挑んだ旅人が、力及ばず戦死しました。", where), {&t}, Tr("旅人が魔族に殺されました"));
    }
}

void TravellerAndFairies(Character& t) {
    if (!Fairy(kFairyBattleSupport)) return;
    const bool unjust = t.HasTrait(kTraitUnjust), cruel = t.HasTrait(kTraitCruel);
    const bool exterminator = t.ideology == kIdeologyExtermination;
    // Only an unjust, cruel exterminator can do this, with a chance of stamina in 100. Excusing
    // him costs fairy feeling and 12 points of marshal fame.
    if (unjust && cruel && exterminator && platform::Draw(99) < t.EffectiveStamina()) {
        auto changeFame = std::make_unique<ChangeMarshalFame>();
        changeFame->setAmount(-12);
        Ask(Tr(kSuggestion),
            TrF("{region}の{title}が友軍である妖精族を闇討ちしました。被害は軽微のようではありますが、"
                "このような仕業は信義に背きます。ただちに下手人を捕縛し裁判にかけるべきです。",
                {RegionArg(t), TitleArg(t)}),
            {&t}, Tr("旅人が妖精族を攻撃しました"),
            Answer(Tr("魔族と見間違えただけだろう"), Close, FF(-3), Order(std::move(changeFame))),
            Answer(Tr("無論だ。妖精王にはただちに謝罪を"), Order(For<DismissAppointment>(&t)), Close, Refresh()));
        return;
    }
    // Only a reckless or decisive traveller with none of those three marks can do this. It adds a
    // fifth to fame and improves fairy feeling by 3.
    if ((t.HasTrait(kTraitReckless) || t.HasTrait(kTraitDecisive)) && !unjust && !cruel && !exterminator &&
        platform::Draw(99) < t.EffectiveStamina()) {
        t.ScaleFame(1.2);
        EventMng::Get().Add(FairyFriendly(3));
        Tell(TrF("{region}の旅人が、通りがかった地域で魔族の小規模部隊に襲撃されていた妖精族を救援しました。"
                 "妖精王から公式の感謝状が贈られてきました。",
                 {RegionArg(t)}),
             {&t}, Tr("旅人が妖精を助けました"));
    }
}

void TravellersEvents(Character& t) {
    // Draw(2) chooses among three events. The move in case 1 goes to a region from 0 to 3, and the
    // windows refresh only when the region actually changes.
    switch (platform::Draw(2)) {
        case 0: ChallengeTheDemons(t); break;
        case 1: {
            const int region = platform::Draw(3);
            if (region != t.region) {
                t.region = region;
                GameUi::Get().RefreshWindows();
            }
            break;
        }
        default: TravellerAndFairies(t); break;
    }
}

void GovernorsEvents(Character& g) {
    switch (platform::Draw(3)) {
        case 0: {
            Character* p = CentralOrgan::Get().primeMinister;
            if (!Active(p) || Sign(&g, p) >= 0) return;
            // The chance is the minister's command minus PowerBalance(g, p) minus the governor's
            // command. Command 8, balance −2 and command 3 give 7 in 100.
            if (platform::Draw(99) >= p->EffectiveCommand() - PowerBalance(g, *p) - g.EffectiveCommand()) return;
            Worsen(g, *p);
            for (Character* c : {&g, p}) {
                c->AddKnowledge(3, 5);
                c->AddKnowledge(6, 5);
            }
            // The report goes out before ReplaceGovernor, while g still holds the post.
            Tell(Tr("宰相が、総督を解任するという強権を発動しました。"), {&g, p}, "");
            People().ReplaceGovernor(g);
            EventMng::Get().AddMessage(Tr("総督が解任されました"));
            break;
        }
        case 1:
            if (g.friendlinessBase >= 66) CooperationProposal(g);
            break;
        case 2: PoliticiansConduct(g); break;
        default: {
            Character* p = CentralOrgan::Get().primeMinister;
            // b counts the postless politicians of the governor's region, n counts those he
            // dislikes, and w adds up their weights.
            int b = 0, n = 0;
            std::int64_t w = 0;
            for (const auto& c : WorldState::Get().kingdom) {
                if (c->RoleKind() != kRolePolitician || c->PostOf() != kPostNone || c->region != g.region) continue;
                ++b;
                if (Sign(&g, c.get()) < 0) {
                    ++n;
                    w += c->Weight();
                }
            }
            // It needs at least three such politicians, a minister in play, and a strict majority
            // against the governor: with b = 5, n must be at least 3.
            if (b <= 2 || !Active(p) || n <= b / 2) return;
            // The minister's regard for the governor times his weight, truncated, must fall below
            // the weight of those against him. Even then only 1 in 10 succeeds.
            if (!(static_cast<double>(std::trunc(People().RelationFactor(p, &g) * static_cast<double>(g.Weight()))) <
                  static_cast<double>(w)))
                return;
            if (platform::Draw(9) != 0) return;
            g.AddKnowledge(3, 5);
            g.AddKnowledge(6, 5);
            Tell(TrF("{region}の政治家達の連署が宰相の元に届けられました。どうやら、総督に対する不信任の申し立てのようです。"
                     "宰相は即日これを受理し、総督を解任しました。",
                     {RegionArg(g)}),
                 {&g}, "");
            People().ReplaceGovernor(g);
            EventMng::Get().AddMessage(Tr("総督が解任されました"));
            break;
        }
    }
}

void PoliticiansEvents(Character& x) {
    switch (platform::Draw(2)) {
        case 0:
            if (x.friendlinessBase >= 66) CooperationProposal(x);
            break;
        case 1: Contest(x, false); break;
        default: PoliticiansConduct(x); break;
    }
}

void ByRoleAndPost(Character& x) {
    const int post = x.PostOf();
    switch (x.RoleKind()) {
        case kRoleKing:
            // A king without the king's post gets no event. Half of the draws go to the minister
            // quarrel and half to the king's conduct.
            if (post == kPostKing) platform::Draw(1) == 0 ? KingAndPrimeMinister(x) : KingsConduct(x);
            break;
        case kRolePolitician:
            if (post == kPostPrimeMinister)
                PoliticiansConduct(x);
            else if (post == kPostGovernor)
                GovernorsEvents(x);
            else if (post == kPostNone)
                PoliticiansEvents(x);
            break;
        case kRoleMilitary:
            if (post == kPostAreaCommander)
                platform::Draw(1) == 0 ? AreaCommandersExcesses(x) : DemotionDemand(x);
            else if (post == kPostFrontCommander)
                FrontCommandersEvents(x);
            else if (post == kPostNone && x.AssignedRegiment() && x.SubType() != kRankGeneral)
                OfficerTransferRequest(x);
            break;
        case kRoleScholar:
            if (post == kPostNone) platform::Draw(1) == 0 ? Contest(x, true) : IdeologySpread(x);
            break;
        case kRoleMerchant:
            if (post == kPostNone) platform::Draw(1) == 0 ? MerchantsBusiness(x) : MerchantAndFairies(x);
            break;
        case kRoleTraveller:
            if (post == kPostNone) TravellersEvents(x);
            break;
        default: break;
    }
}

void OnePick() {
    CharacterList& kingdom = WorldState::Get().kingdom;
    // Anyone in the list can be drawn. A pick of someone out of play is used up with no event.
    Character& x = *kingdom[static_cast<size_t>(platform::Draw(static_cast<int>(kingdom.size()) - 1))];
    if (!Active(&x)) return;
    // Once a branch's conditions and roll pass, the pick ends, even if that event then does
    // nothing.
    if (x.friendlinessBase >= 66 && platform::Draw(9) == 0 && x.IsKnown(0)) {
        FriendsTip(x);
        return;
    }
    if (platform::Draw(9) == 0 && LivingSpouse(x)) {
        Affair(x);
        return;
    }
    // The person's own feeling first: the ideology's average walks the kingdom.
    if (x.friendlinessBase <= 14 && People().AverageFriendlinessBase(x.ideology) <= 14 && platform::Draw(99) == 0) {
        Riot(x);
        return;
    }
    ByRoleAndPost(x);
}

}  // namespace

int AppointmentPickCount(int people) {
    if (people <= 0) return 0;
    int picks = people / 100;
    // 250 people give 2 picks and a 50 in 100 chance of a third. Under 100 people the result is
    // always 1.
    if (people % 100 > platform::Draw(99)) ++picks;
    return std::max(picks, 1);
}

void RunDailyAppointments() {
    const int picks = AppointmentPickCount(static_cast<int>(WorldState::Get().kingdom.size()));
    // The count is fixed from the starting size. The check for an empty list comes before each
    // pick because OnePick indexes into the list.
    for (int i = 0; i < picks && !WorldState::Get().kingdom.empty(); ++i) OnePick();
}
