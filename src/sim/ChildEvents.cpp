/*
 * Runs one upbringing step for a child of the player by age: up to 5, 6 to 11 and 12 to 14 each
 * may raise a question through Ask, whose answers roll traits and move the child's values; from 15
 * the child comes of age instead. RunChildUpbringing builds a Household once and hands it to the
 * event of the child's band, and every event goes through Upbringing so all share one title and
 * notice. Coming of age runs in a fixed order: ChooseCalling picks a career by ordered rules,
 * RowOf gives that career's row, TakeUpCareer applies growth, role, assets, fame and region, and
 * DrawAdultIdeology then draws the camp from the same row.
 */
#include "sim/ChildEvents.h"

#include <algorithm>
#include <memory>
#include <string>

#include "sim/GameUi.h"
#include "sim/HouseholdTally.h"
#include "sim/ChoiceBuilder.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/Portraits.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

using namespace court;

namespace {

// Upper bounds of the age bands, inclusive: 5 is still an infant, 11 still a child, 14 still an
// adolescent, and 15 or more comes of age in RunChildUpbringing.
constexpr int kLastInfantAge = 5;
constexpr int kLastChildAge = 11;
constexpr int kLastAdolescentAge = 14;

// The household of one upbringing event: the child, the mother (null when
// the player has no wife, or she has died) and the child's title.
struct Household {
    // The child the event is about; every value and trait roll of the answers falls on this
    // person.
    Character* k;
    // The mother, or null; events that speak of her test her through WifeHas, which is false when
    // she is absent.
    Character* w;
    std::string title;  // the catalogue's key: 子息 or 息女

    // False both when the child has no mother and when she lacks the trait, so every case gated on
    // it simply returns without a question.
    bool WifeHas(int trait) const { return w && w->HasTrait(trait); }
    bool WifeExterminationist() const { return w && w->ideology == kIdeologyExtermination; }
    // The child as the sentences about it name it: "ご{child}…".
    TrArg Child() const {
        // The two titles as the catalogue's tools find them for this lookup.
        [[maybe_unused]] static constexpr const char* kTitles[] = {TrNoopC("child", "子息"), TrNoopC("child", "息女")};
        // The stored key is translated under the "child" context and bound to the {child}
        // placeholder, so each sentence reads with the right title for a son or a daughter.
        return {"child", TrC("child", title.c_str())};
    }
};

// The spouse of the player stands as the mother of every child, whichever child is asked about.
Household HouseholdOf(Character& child) {
    Character* wife = MarshalState::Get().Spouse();
    // A dead wife counts as no mother, so no case that needs her traits or lowers her friendliness
    // can fire.
    if (wife && wife->HasTrait(kTraitDead)) wife = nullptr;
    // The title key follows the child's sex, as MarshalChild::TitleKey maps it.
    return {&child, wife, MarshalChild::TitleKey(child.sex)};
}

template <class... Answers>
void Upbringing(const Household& h, const std::string& body, Answers&&... answers) {
    // Every upbringing question is shown with the same heading and notice text, and with the child
    // as the one person the question concerns.
    Ask(Tr("提案"), body, {h.k}, Tr("子供イベントが発生しました"), std::forward<Answers>(answers)...);
}

// ---- infants (5 or less) ----------------------------------------------------------------

void InfantEvent(const Household& h) {
    Character* k = h.k;
    Character* w = h.w;
    // A first draw must come out 0 before any question is asked; any other result makes this call
    // quiet.
    if (platform::Draw(1) != 0) return;
    // The case is drawn before its condition is checked, so a case whose condition fails gives no
    // question at all; nothing is drawn again.
    switch (platform::Draw(9)) {
        case 0:
            Upbringing(h, TrF("ご{child}のお体の具合が悪いようです･･･。", {h.Child()}),
                       Answer(Tr("ただの風邪だろう"), TraitRoll(k, {{kTraitCruel, 5}, {kTraitReckless, 10}}), Stamina(k, 1),
                              Close),
                       Answer(Tr("白魔導師にみてもらう"), TraitRoll(k, {{kTraitMerciful, 10}, {kTraitTimid, 20}}), Close));
            break;
        case 1:
            Upbringing(h, TrF("ご{child}は食いしん坊のようですな。", {h.Child()}),
                       Answer(Tr("少し食事を減らそう"),
                              TraitRoll(k, {{kTraitHumble, 10}, {kTraitNarrow, 5}, {kTraitTimid, 5}}), Stamina(k, -1),
                              Close),
                       Answer(Tr("子供は太いくらいでいい"),
                              TraitRoll(k, {{kTraitArrogant, 5}, {kTraitGenerous, 5}, {kTraitDecisive, 5},
                                            {kTraitReckless, 5}}),
                              Stamina(k, 1), Close));
            break;
        case 2:
            Upbringing(h, TrF("ご{child}は少々危険な遊び方がお気に入りのようですが･･･。", {h.Child()}),
                       Answer(Tr("何かあっては大変だ"),
                              TraitRoll(k, {{kTraitHumble, 5}, {kTraitLazy, 5}, {kTraitMerciful, 5}, {kTraitTimid, 20}}),
                              Close),
                       Answer(Tr("怪我をして大きくなるものだ"),
                              TraitRoll(k, {{kTraitDecisive, 10}, {kTraitReckless, 20}}), Stamina(k, 1), Close));
            break;
        case 3:
            Upbringing(h, TrF("ご{child}は虫を見かけては追い回しているようですな。", {h.Child()}),
                       Answer(Tr("一寸の虫にもと教えよう"), TraitRoll(k, {{kTraitHumble, 5}, {kTraitMerciful, 20}}), Close),
                       Answer(Tr("害虫退治とは感心だ"),
                              TraitRoll(k, {{kTraitArrogant, 10}, {kTraitNarrow, 10}, {kTraitCruel, 20}}),
                              Stamina(k, 1), Close));
            break;
        case 4:
            Upbringing(h, TrF("ご{child}は閣下が近づかれると、いやいやをいたしますな･･･。", {h.Child()}),
                       Answer(Tr("親に対して無礼だ"),
                              TraitRoll(k, {{kTraitHumble, 10}, {kTraitArrogant, 5}, {kTraitNarrow, 20},
                                            {kTraitTimid, 10}}),
                              Close),
                       Answer(Tr("よしよし怖くないぞ"),
                              TraitRoll(k, {{kTraitHumble, 5}, {kTraitArrogant, 10}, {kTraitGenerous, 20},
                                            {kTraitMerciful, 10}, {kTraitReckless, 10}}),
                              Close));
            break;
        case 5:
            Upbringing(h, TrF("ご{child}は少々わがままなご様子ですが。", {h.Child()}),
                       Answer(Tr("しつけねばならんな"),
                              TraitRoll(k, {{kTraitHumble, 10}, {kTraitArrogant, 10}, {kTraitNarrow, 10},
                                            {kTraitCruel, 10}, {kTraitTimid, 10}}),
                              Close),
                       Answer(Tr("子供はそういうものだ"),
                              TraitRoll(k, {{kTraitArrogant, 25}, {kTraitGenerous, 10}, {kTraitReckless, 10}}),
                              Stamina(k, 1), Close));
            break;
        case 6:
            // Needs a mother who is arrogant or cruel; because this guard returns without one, w
            // is non-null where her friendliness is lowered below.
            if (!h.WifeHas(kTraitArrogant) && !h.WifeHas(kTraitCruel)) return;
            Upbringing(h, TrF("奥方様のしつけが厳しいご様子で、ご{child}はしょっちゅう泣いておいでですな･･･。", {h.Child()}),
                       Answer(Tr("躾は大事だ"),
                              TraitRoll(k, {{kTraitHumble, 20}, {kTraitNarrow, 10}, {kTraitCruel, 20},
                                            {kTraitTimid, 20}}),
                              Intellect(k, 1), Close),
                       Answer(Tr("子供に当たるのはやめさせる"),
                              TraitRoll(k, {{kTraitArrogant, 10}, {kTraitGenerous, 20}, {kTraitMerciful, 10},
                                            {kTraitReckless, 10}}),
                              Stamina(k, 1), Friendly(w, -1), Close));
            break;
        case 7:
            // Only a timid mother raises this one; the first answer then lowers her friendliness
            // by 1.
            if (!h.WifeHas(kTraitTimid)) return;
            Upbringing(h, TrF("奥方様がご{child}を甘やかしすぎではないかと注意されましたが･･･。", {h.Child()}),
                       Answer(Tr("厳しさも大事だ"), TraitRoll(k, {{kTraitHumble, 20}, {kTraitCruel, 5}, {kTraitTimid, 5}}),
                              Friendly(w, -1), Close),
                       Answer(Tr("気が弱いから仕方ない"),
                              TraitRoll(k, {{kTraitArrogant, 20}, {kTraitNarrow, 5}, {kTraitReckless, 10}}),
                              Stamina(k, 1), Close));
            break;
        case 8:
            // Needs a merciful mother; the first answer lowers the friendliness of both the child
            // and the mother by 3.
            if (!h.WifeHas(kTraitMerciful)) return;
            Upbringing(h, TrF("奥方様は子供が大好きのようで、ご{child}はいつも楽しそうですな。", {h.Child()}),
                       Answer(Tr("軍人の育て方ではない"),
                              TraitRoll(k, {{kTraitHumble, 20}, {kTraitArrogant, 10}, {kTraitNarrow, 10},
                                            {kTraitCruel, 10}, {kTraitTimid, 10}, {kTraitReckless, 10}}),
                              Friendly(k, -3), Friendly(w, -3), Stamina(k, 1), Intellect(k, 1), Close),
                       Answer(Tr("万事任せておけるな"),
                              TraitRoll(k, {{kTraitHumble, 20}, {kTraitGenerous, 10}, {kTraitMerciful, 10}}),
                              Stamina(k, 1), Close));
            break;
        default: break;  // 9: a quiet week
    }
}

// ---- children (6 to 11) -----------------------------------------------------------------

void GangLeader(const Household& h) {
    Character* k = h.k;
    // Offered only from ChildEvent's case 3, and so only to a timid child; it has three answers,
    // one each for intellect, stamina and leadership.
    Upbringing(h, TrF("ご{child}は共の者を従えて、ガキ大将になって悪戯を繰り広げております。", {h.Child()}),
               Answer(Tr("鞭を持ってこい"), TraitRoll(k, {{kTraitHumble, 20}, {kTraitCruel, 20}, {kTraitTimid, 20}}),
                      Intellect(k, 1), Close),
               Answer(Tr("体力が余ってると見える"),
                      TraitRoll(k, {{kTraitHumble, 10}, {kTraitDecisive, 10}, {kTraitReckless, 10},
                                    {kTraitInfantry, 10}}),
                      Stamina(k, 1), Close),
               Answer(Tr("指揮のとり方を指導しよう"),
                      TraitRoll(k, {{kTraitArrogant, 20}, {kTraitUnjust, 10}, {kTraitDecisive, 10},
                                    {kTraitReckless, 10}, {kTraitBattleCommand, 10}}),
                      Leadership(k, 1), Close));
}

void ChildEvent(const Household& h) {
    Character* k = h.k;
    Character* w = h.w;
    // The child's own timidity, read once: cases 1 and 3 go on only for a timid child, and it also
    // lets case 6 and case 8 through where the values alone would stop them.
    const bool timid = k->HasTrait(kTraitTimid);
    if (platform::Draw(1) != 0) return;
    // Cases run from 0 to 13, so this draw covers fourteen outcomes, most of them gated on the
    // child's values or the mother's traits.
    switch (platform::Draw(13)) {
        case 0:
            Upbringing(h, TrF("ご{child}が友人を叩いて泣かせたとの知らせが入りました。", {h.Child()}),
                       Answer(Tr("元帥の子だぞ？"),
                              TraitRoll(k, {{kTraitArrogant, 15}, {kTraitUnjust, 15}, {kTraitCruel, 10}}),
                              Stamina(k, 1), Close),
                       Answer(Tr("躾がなっとらん"), TraitRoll(k, {{kTraitHumble, 20}, {kTraitCruel, 10}, {kTraitTimid, 20}}),
                              Intellect(k, 1), Close),
                       Answer(Tr("謝りにいかせる"),
                              TraitRoll(k, {{kTraitHumble, 5}, {kTraitArrogant, 5}, {kTraitFair, 5},
                                            {kTraitGenerous, 5}}),
                              Close));
            break;
        case 1:
            if (!timid) return;
            Upbringing(h, TrF("ご{child}はやんちゃのようです。", {h.Child()}),
                       Answer(Tr("慎みを教えよう"),
                              TraitRoll(k, {{kTraitHumble, 20}, {kTraitNarrow, 5}, {kTraitLazy, 10}, {kTraitTimid, 10}}),
                              Intellect(k, 1), Close),
                       Answer(Tr("子供はそれでいいんだ"),
                              TraitRoll(k, {{kTraitArrogant, 15}, {kTraitGenerous, 5}, {kTraitDecisive, 15},
                                            {kTraitReckless, 10}}),
                              Stamina(k, 1), Close));
            break;
        case 2:
            Upbringing(h, TrF("ご{child}に淡い恋心が芽生えているご様子ですな。", {h.Child()}),
                       Answer(Tr("痴れ者が！"),
                              TraitRoll(k, {{kTraitHumble, 20}, {kTraitChaste, 20}, {kTraitNarrow, 15},
                                            {kTraitTimid, 20}}),
                              Intellect(k, 1), Close),
                       Answer(Tr("もうそんな年頃か"),
                              TraitRoll(k, {{kTraitLustful, 10}, {kTraitGenerous, 5}, {kTraitDecisive, 5},
                                            {kTraitReckless, 5}}),
                              Stamina(k, 1), Close));
            break;
        case 3:
            if (!timid) return;
            GangLeader(h);
            break;
        case 4:
            Upbringing(h, TrF("ご{child}は本を読むのがお好きなようですな。", {h.Child()}),
                       Answer(Tr("剣の稽古をさせる"), TraitRoll(k, {{kTraitHumble, 10}, {kTraitNarrow, 10}, {kTraitTimid, 10}}),
                              Stamina(k, 1), Intellect(k, -1), Close),
                       Answer(Tr("よい教師をつけてやろう"), TraitRoll(k, {{kTraitDecisive, 10}, {kTraitResearch, 20}}),
                              Intellect(k, 1), Close));
            break;
        case 5:
            // Only a child with intellect exactly 1 hears of the summoning wish; the first answer
            // raises intellect by 2.
            if (k->intellect != 1) return;
            Upbringing(h, TrF("ご{child}は召喚魔法がお気に召されたようです。「大きくなったらいっぱい食べたい」とのことで･･･。", {h.Child()}),
                       Answer(Tr("ば、馬鹿もん！"), TraitRoll(k, {{kTraitHumble, 20}, {kTraitNarrow, 20}, {kTraitTimid, 20}}),
                              Intellect(k, 2), Close),
                       Answer(Tr("詳しく教えてやろう･･･"), Stamina(k, 1), Intellect(k, 1), Close));
            break;
        case 6:
            // Skipped for a child of intellect 1 unless that child is timid, so intellect 1
            // reaches case 6 only when timid.
            if (k->intellect == 1 && !timid) return;
            Upbringing(h, TrF("ご{child}は召喚魔法がお好きなようで、興味津々で見入っておられます。", {h.Child()}),
                       Answer(Tr("召喚儀式の側は危険だ"), TraitRoll(k, {{kTraitMerciful, 10}, {kTraitTimid, 20}}), Close),
                       Answer(Tr("注意して見学させろ"), TraitRoll(k, {{kTraitReckless, 10}, {kTraitSummon, 20}}),
                              Intellect(k, 1), Close));
            break;
        case 7:
            if (!k->HasTrait(kTraitCruel)) return;
            Upbringing(h, TrF("ご{child}は騎兵連隊の馬が可哀想だと嘆いておられます。", {h.Child()}),
                       Answer(Tr("子供の考えることは分からん"),
                              TraitRoll(k, {{kTraitArrogant, 20}, {kTraitUnjust, 20}, {kTraitCruel, 20}}),
                              Leadership(k, 1), Close),
                       Answer(Tr("我らの心も痛いのだ"),
                              TraitRoll(k, {{kTraitHumble, 15}, {kTraitMerciful, 15}, {kTraitWhiteMage, 15}}),
                              Intellect(k, 1), Close),
                       Answer(Tr("馬に慣れさせよう"),
                              TraitRoll(k, {{kTraitMerciful, 5}, {kTraitCruel, 5}, {kTraitCavalry, 20}}),
                              Stamina(k, 1), Close));
            break;
        case 8:
            // Skipped for a sturdy, not very clever child who is not timid: stamina 3 or more
            // together with intellect 2 or less.
            if (k->stamina >= 3 && k->intellect <= 2 && !timid) return;
            Upbringing(h, TrF("ご{child}は法兵が嫌いなようです。もっと正々堂々と戦うべきだと。", {h.Child()}),
                       Answer(Tr("お前一人で死んでこい"),
                              TraitRoll(k, {{kTraitHumble, 10}, {kTraitUnjust, 10}, {kTraitCruel, 20},
                                            {kTraitTimid, 10}, {kTraitReckless, 10}}),
                              Stamina(k, 1), Close),
                       Answer(Tr("法兵というのはだな･･･"), TraitRoll(k, {{kTraitHumble, 5}, {kTraitMagicTroops, 10}}),
                              Leadership(k, 1), Close),
                       Answer(Tr("戦術の講義をする"), TraitRoll(k, {{kTraitHumble, 5}, {kTraitTactician, 20}}),
                              Intellect(k, 1), Close));
            break;
        case 9:
            // Skipped for a clever child, intellect 3 or more, unless that child is reckless.
            if (k->intellect >= 3 && !k->HasTrait(kTraitReckless)) return;
            Upbringing(h, TrF("ご{child}は法兵がお気に召したようです。敵から距離を置いて戦えるなら安全だと･･･。", {h.Child()}),
                       Answer(Tr("戦場に連れて行く"),
                              TraitRoll(k, {{kTraitHumble, 20}, {kTraitTimid, 20}, {kTraitMagicTroops, 10}}),
                              Stamina(k, 1), Intellect(k, 1), Close),
                       Answer(Tr("法兵士官の下で学ばせる"), TraitRoll(k, {{kTraitArrogant, 10}, {kTraitMagicTroops, 20}}),
                              Leadership(k, 1), Close));
            break;
        case 10:
            if (!h.WifeHas(kTraitDecisive)) return;
            Upbringing(h, TrF("奥方様が勤勉な方ですので、ご{child}も熱心に学習しておいでです。", {h.Child()}),
                       Answer(Tr("まったく足りておらん"),
                              TraitRoll(k, {{kTraitArrogant, 30}, {kTraitCruel, 30}, {kTraitInfantry, 10},
                                            {kTraitCavalry, 10}, {kTraitMagicTroops, 10}, {kTraitSummon, 10}}),
                              Intellect(k, 2), Close),
                       Answer(Tr("親の背中を見て育つものだな"),
                              TraitRoll(k, {{kTraitDecisive, 20}, {kTraitInfantry, 10}, {kTraitCavalry, 10},
                                            {kTraitMagicTroops, 10}, {kTraitSummon, 10}}),
                              Intellect(k, 1), Close));
            break;
        case 11:
            // Needs a mother who is arrogant, narrow or cruel; the second answer lowers her
            // friendliness by 3.
            if (!h.WifeHas(kTraitArrogant) && !h.WifeHas(kTraitNarrow) && !h.WifeHas(kTraitCruel)) return;
            Upbringing(h,
                       TrF("奥方様が嫌いな相手には辛く当たるのを覚えてしまったのか、ご{child}も仲の悪いお相手には陰湿な嫌がらせをしておられます･･･。",
                           {h.Child()}),
                       Answer(Tr("性根をたたき直そう"),
                              TraitRoll(k, {{kTraitHumble, 15}, {kTraitArrogant, 15}, {kTraitCruel, 10},
                                            {kTraitTimid, 20}}),
                              Stamina(k, 1), Close),
                       Answer(Tr("母親に教育が必要だな"), TraitRoll(k, {{kTraitFair, 10}, {kTraitGenerous, 10}}),
                              Intellect(k, 1), Friendly(w, -3), Close));
            break;
        case 12:
            // Needs a reckless mother; the first answer trades one intellect for one stamina.
            if (!h.WifeHas(kTraitReckless)) return;
            Upbringing(h,
                       TrF("奥方様は何でもかんでも気合いと根性でなんとかなると教えておられるようですが、ご{child}は少々困惑されております。",
                           {h.Child()}),
                       Answer(Tr("気合いが全てだ"),
                              TraitRoll(k, {{kTraitArrogant, 15}, {kTraitReckless, 30}, {kTraitRobust, 10}}),
                              Stamina(k, 1), Intellect(k, -1), Close),
                       Answer(Tr("気合いに頼るのは最後だ"), TraitRoll(k, {{kTraitHumble, 10}, {kTraitTimid, 10}}),
                              Leadership(k, 1), Close));
            break;
        case 13:
            // Needs a fair mother; the first answer trades one intellect for one leadership.
            if (!h.WifeHas(kTraitFair)) return;
            Upbringing(h,
                       TrF("奥方様の指導は公明正大で非難のしようもありません。ご{child}もそれを手本に非常に明晰な判断が出来るようになっております。",
                           {h.Child()}),
                       Answer(Tr("論理ではなく権威が必要だ"), TraitRoll(k, {{kTraitArrogant, 15}, {kTraitUnjust, 15}}),
                              Leadership(k, 1), Intellect(k, -1), Close),
                       Answer(Tr("正義に勝るものなし"), TraitRoll(k, {{kTraitHumble, 10}, {kTraitFair, 10}}),
                              Intellect(k, 1), Close));
            break;
        default: break;
    }
}

// ---- adolescents (12 to 14) -------------------------------------------------------------

// A mother teaches what she is good at; the better her effective command
// (or intellect), the surer the lesson: ten points of chance a step.
constexpr int kTeacherFactor = 10;

struct Lesson {
    const char* body;  // a sentence about ご{child}, looked up where shown
    int trait;         // the aptitude she teaches
};

// Indexed by the draw minus 5, so draws 5 to 8 map to infantry, cavalry, magic troops and
// summoning in that order.
constexpr Lesson kArmLessons[4] = {
    {TrNoop("ご{child}は奥方様から歩兵について学んでおられるようですな。"), kTraitInfantry},
    {TrNoop("ご{child}は奥方様から騎兵について学んでおられるようですな。"), kTraitCavalry},
    {TrNoop("ご{child}は奥方様から法兵について学んでおられるようですな。"), kTraitMagicTroops},
    {TrNoop("ご{child}は奥方様から召喚について学んでおられるようですな。"), kTraitSummon},
};

void AdolescentEvent(const Household& h) {
    Character* k = h.k;
    Character* w = h.w;
    // The lessons of a mother of the extermination camp; she also drills.
    const bool drillingMother = w && h.WifeExterminationist();
    // The weight of the taught trait in the "best teacher" answers: an effective command of 4
    // gives 40, and no mother gives 0.
    const int byCommand = w ? kTeacherFactor * w->EffectiveCommand() : 0;
    // The same weight from effective intellect, used for the tactics and white magic lessons.
    const int byIntellect = w ? kTeacherFactor * w->EffectiveIntellect() : 0;
    // Kept in a variable because cases 5 to 8 use it again to pick their lesson; cases run from 0
    // to 10.
    const int value = platform::Draw(10);
    switch (value) {
        case 0:
            // Only a child of intellect 3 or more asks to study further.
            if (k->intellect < 3) return;
            Upbringing(h, TrF("ご{child}はさらに学問を修めたいと希望しておりますな。", {h.Child()}),
                       Answer(Tr("お前は誰の子供だ？"), TraitRoll(k, {{kTraitArrogant, 20}, {kTraitNarrow, 20}}),
                              Leadership(k, 1), Close),
                       Answer(Tr("よい学者を捜してやる"),
                              TraitRoll(k, {{kTraitFair, 15}, {kTraitDecisive, 15}, {kTraitResearch, 20}}),
                              Intellect(k, 1), Close));
            break;
        case 1:
            // Only a child of stamina 3 or more is drilling at arms.
            if (k->stamina < 3) return;
            Upbringing(h, TrF("ご{child}は武芸の訓練にいそしんでおられますが。", {h.Child()}),
                       Answer(Tr("兵卒のすることだ"),
                              TraitRoll(k, {{kTraitArrogant, 20}, {kTraitNarrow, 20}, {kTraitLazy, 20}}),
                              Leadership(k, 1), Close),
                       Answer(Tr("よい旅人に師事させる"),
                              TraitRoll(k, {{kTraitFair, 15}, {kTraitDecisive, 15}, {kTraitRobust, 20}}),
                              Stamina(k, 1), Close));
            break;
        case 2:
            // The one adolescent case with no condition, so every draw of 2 raises a question.
            Upbringing(h, TrF("ご{child}にも、そろそろ将軍の心得を教える時期でございますな。", {h.Child()}),
                       Answer(Tr("こやつには才能がない"),
                              TraitRoll(k, {{kTraitArrogant, 20}, {kTraitCruel, 15}, {kTraitLazy, 15},
                                            {kTraitTimid, 15}}),
                              Stamina(k, 1), Close),
                       Answer(Tr("仕事場を見学させよう"), TraitRoll(k, {{kTraitDecisive, 20}}), Leadership(k, 1), Close));
            break;
        case 3:
            // The drilling needs, besides the camp, a mother of stamina 7 or more who is arrogant;
            // the second answer raises stamina by 2.
            if (!drillingMother || w->stamina < 7 || !w->HasTrait(kTraitArrogant)) return;
            Upbringing(h, TrF("ご{child}は奥方様にみっちりとしごかれておりますな･･･。毎日ぐったりされております。", {h.Child()}),
                       Answer(Tr("将軍の訓練をさせよう"), TraitRoll(k, {{kTraitArrogant, 10}}), Leadership(k, 1), Close),
                       Answer(Tr("体力は資本だ"), TraitRoll(k, {{kTraitDecisive, 20}, {kTraitRobust, 50}}), Stamina(k, 2),
                              Close));
            break;
        case 4:
            // Needs the camp and a tactician mother; her lesson rolls tactician with the intellect
            // weight.
            if (!drillingMother || !w->HasTrait(kTraitTactician)) return;
            Upbringing(h, TrF("ご{child}は奥方様から戦術の講義を受けていらっしゃるようですな。", {h.Child()}),
                       Answer(Tr("戦術の前に現場の指揮だ"),
                              TraitRoll(k, {{kTraitArrogant, 10}, {kTraitBattleCommand, 20}}), Leadership(k, 1),
                              Close),
                       Answer(Tr("最高の教師だろう"), TraitRoll(k, {{kTraitTactician, byIntellect}}), Intellect(k, 1),
                              Close));
            break;
        case 5:
        case 6:
        case 7:
        case 8: {
            // For a draw of 7 this picks kArmLessons[2], the magic troops lesson, and the mother
            // must have that same trait to teach it.
            const Lesson& lesson = kArmLessons[static_cast<size_t>(value - 5)];
            if (!drillingMother || !w->HasTrait(lesson.trait)) return;
            // The lesson's sentence was only marked for the catalogue; it is looked up here, when
            // shown, with the child's title bound in.
            Upbringing(h, TrF(lesson.body, {h.Child()}),
                       Answer(Tr("個々の兵科はまだ早い"), TraitRoll(k, {{kTraitArrogant, 10}}), Leadership(k, 1), Close),
                       Answer(Tr("最高の教師だろう"), TraitRoll(k, {{lesson.trait, byCommand}}), Close));
            break;
        }
        case 9:
            // Needs the camp and a mother with battle command; the first answer also lowers the
            // child's friendliness by 3.
            if (!drillingMother || !w->HasTrait(kTraitBattleCommand)) return;
            Upbringing(h, TrF("ご{child}は奥方様から戦場の心得を学んでおられるようですな。", {h.Child()}),
                       Answer(Tr("でしゃばりめ！"), TraitRoll(k, {{kTraitArrogant, 20}, {kTraitNarrow, 20}}), Stamina(k, 1),
                              Friendly(k, -3), Close),
                       Answer(Tr("最高の教師だろう"), TraitRoll(k, {{kTraitBattleCommand, byCommand}}), Close));
            break;
        case 10:
            // White magic is the one mother's lesson that does not need the extermination camp,
            // only a mother with the trait.
            if (!w || !w->HasTrait(kTraitWhiteMage)) return;
            Upbringing(h, TrF("ご{child}は奥方様から白魔術を学んでおられるようですな。", {h.Child()}),
                       Answer(Tr("余計なことを"),
                              TraitRoll(k, {{kTraitArrogant, 20}, {kTraitNarrow, 20}, {kTraitCruel, 20}}),
                              Leadership(k, 1), Friendly(k, -3), Close),
                       Answer(Tr("最高の教師だろう"), TraitRoll(k, {{kTraitWhiteMage, byIntellect}}), Close));
            break;
        default: break;
    }
}

// ---- coming of age (15 or more) --------------------------------------------------------

enum class Career { kPolitician, kGeneral, kResearcher, kScholar, kTraveller, kMerchant };

struct Calling {
    Career career;
    std::string body;
};

// A value of 7 or more picks a career by itself in ChooseCalling.
constexpr int kGiftedValue = 7;  // a gift that decides a career on its own
// A value of 4 or more picks a career only together with an aptitude or another trait.
constexpr int kAbleValue = 4;    // enough to build a career on with an aptitude

// An aptitude is any of five traits: infantry, cavalry, magic troops, summoning or white magic.
bool HasAptitude(const Character& k) {
    for (int trait : {kTraitInfantry, kTraitCavalry, kTraitMagicTroops, kTraitSummon, kTraitWhiteMage})
        if (k.HasTrait(trait)) return true;
    return false;
}

// The first rule that holds, on the base values before the career's + 1.
Calling ChooseCalling(const Character& k) {
    // The rules run in a fixed order and the first that holds wins: a child with battle command
    // becomes a general even with intellect 9, and a child with the research trait and intellect 8
    // becomes a researcher, never a scholar.
    const bool aptitude = HasAptitude(k);
    if (k.HasTrait(kTraitBattleCommand)) {
        // The general's + 1 counts towards the praise.
        const bool gifted = k.command + 1 > 3;
        return {Career::kGeneral, gifted ? Tr("ついに成人の日を迎えられましたな。優れた将軍の資質を秘めておられます。"
                                                    "戦場でのご活躍に期待いたしましょう。")
                                               : Tr("ついに成人の日を迎えられましたな。指図をするのには長けておられますので、"
                                                    "戦場では頼もしいかもしれません。")};
    }
    // Command 7 or more makes a general even without battle command, and ahead of the research
    // trait.
    if (k.command >= kGiftedValue)
        return {Career::kGeneral,
                Tr("ついに成人の日を迎えられましたな。非凡な統率力をお持ちですから、稀代の大将軍となられるかもしれませんな。")};
    if (k.HasTrait(kTraitResearch))
        return {Career::kResearcher,
                Tr("ついに成人の日を迎えられましたな。研究の情熱をお持ちのようですので、研究者になりたいとのことです。")};
    // A great stamina leads to travelling only with a robust or reckless temper; without either it
    // falls through to the later rules.
    if (k.stamina >= kGiftedValue && (k.HasTrait(kTraitRobust) || k.HasTrait(kTraitReckless)))
        return {Career::kTraveller,
                Tr("とうとう迎えた成人の日ですが･･･自分一人で魔族を倒せるとお考えのようで、旅人になるとおっしゃっております･･･。")};
    if (k.intellect >= kGiftedValue && aptitude)
        return {Career::kResearcher, Tr("今日で成人でございますな。自らの知力を研究に活かしたいと申されております。")};
    if (k.intellect >= kGiftedValue)
        return {Career::kScholar, Tr("今日で成人でございますな。自らの知力をもっと磨きたいとのことで、学者になられるそうです。")};
    if (k.command >= kAbleValue && aptitude)
        return {Career::kGeneral, Tr("今日で成人でございますな。閣下と同じく将軍の道を歩まれるそうです。")};
    // An able commander without aptitude becomes a politician only if neither arrogant nor
    // reckless; such a child goes on to the later rules.
    if (k.command >= kAbleValue && !k.HasTrait(kTraitArrogant) && !k.HasTrait(kTraitReckless))
        return {Career::kPolitician,
                Tr("今日で成人でございますな。将軍の道を歩みたかったものの、将才のなさ故に政治家になられるそうです。")};
    // A tactician of intellect 4 or more with an aptitude takes the general's rank, ahead of the
    // plain researcher rule below.
    if (k.intellect >= kAbleValue && k.HasTrait(kTraitTactician) && aptitude)
        return {Career::kGeneral,
                Tr("今日で成人でございますな。指揮は苦手ですが、新しい戦術立案の助けとなるべく、将軍位を受けるそうです。")};
    if (k.intellect >= kAbleValue && aptitude)
        return {Career::kResearcher, Tr("今日で成人でございますな。戦場よりも研究室で活躍したいとのことです。")};
    // Stamina 4 or more is the last value that leads to a career of its own.
    if (k.stamina >= kAbleValue)
        return {Career::kMerchant, Tr("今日で成人でございますな。体力くらいが取り柄だから、商人になるよと旅立たれました･･･。")};
    // The fallback when no rule holds, so a calling is always returned.
    return {Career::kPolitician, Tr("ついに成人ですな。特に得意なこともないので政治家になられるそうで･･･。")};
}

// What a career makes of a young adult: the value that grows by one, the
// effective value that assets and fame grow with, their draws, where the
// career settles, and the start weights of the camps (extermination, war,
// peace; the rest of a hundred is moderate).
enum class Settle { kAnywhere, kArea, kCapital };

struct CareerRow {
    // Member pointer to the base value that TakeUpCareer raises by one.
    int Character::*grows;
    // Member pointer to the effective getter, read after the growth so the extra point counts.
    int (Character::*scale)() const;
    int assetsSteps, assetsBase, fameSteps, fameBase;
    Settle settle;
    // Percent weights out of a draw from 0 to 99; what is left below one hundred goes to the
    // moderate camp.
    double extermination, war, peace;
};

// The politician row also stands for any career the switch does not name.
const CareerRow& RowOf(Career career) {
    static const CareerRow kPolitician{&Character::command, &Character::EffectiveCommand, 10, 20, 10, 20,
                                       Settle::kAnywhere, 10, 40, 10};
    static const CareerRow kGeneral{&Character::command, &Character::EffectiveCommand, 10, 20, 10, 20,
                                    Settle::kArea, 10, 60, 0};
    static const CareerRow kResearcher{&Character::intellect, &Character::EffectiveIntellect, 7, 10, 7, 10,
                                       Settle::kCapital, 5, 60, 5};
    // A scholar's fortune follows stamina, not intellect.
    static const CareerRow kScholar{&Character::intellect, &Character::EffectiveStamina, 5, 5, 20, 5,
                                    Settle::kAnywhere, 25, 25, 25};
    static const CareerRow kTraveller{&Character::stamina, &Character::EffectiveStamina, 5, 5, 20, 5,
                                      Settle::kAnywhere, 1, 30, 1};
    static const CareerRow kMerchant{&Character::stamina, &Character::EffectiveStamina, 20, 10, 10, 5,
                                     Settle::kAnywhere, 1, 19, 10};
    switch (career) {
        case Career::kGeneral: return kGeneral;
        case Career::kResearcher: return kResearcher;
        case Career::kScholar: return kScholar;
        case Career::kTraveller: return kTraveller;
        case Career::kMerchant: return kMerchant;
        case Career::kPolitician: break;
    }
    return kPolitician;
}

std::unique_ptr<CharacterClass> RoleFor(Career career) {
    switch (career) {
        case Career::kGeneral: return std::make_unique<Military>(kRankGeneral);
        // Drawn from 1 to 5, taking Draw(n) to span 0 to n as the five-entry table in DrawRegion
        // requires.
        case Career::kResearcher: return std::make_unique<Investigator>(platform::Draw(4) + 1);
        case Career::kScholar: return std::make_unique<Scholar>();
        case Career::kTraveller: return std::make_unique<Traveller>();
        case Career::kMerchant: return std::make_unique<Merchant>();
        case Career::kPolitician: break;
    }
    return std::make_unique<Politician>();
}

int DrawRegion(Settle settle) {
    // Anywhere: the capital twice as often as each area.
    static constexpr int kAnywhere[5] = {kRegionCapital, kRegionCapital, kRegionEast, kRegionWest, kRegionSouth};
    static constexpr int kAreas[3] = {kRegionEast, kRegionWest, kRegionSouth};
    switch (settle) {
        // Draw(2) spans indices 0 to 2, one of the three areas; the capital is never chosen here.
        case Settle::kArea: return kAreas[platform::Draw(2)];
        case Settle::kCapital: return kRegionCapital;
        case Settle::kAnywhere: break;
    }
    return kAnywhere[platform::Draw(4)];
}

void TakeUpCareer(Character& k, const CareerRow& row, Career career) {
    // The growth comes before the scale is read; for a politician whose effective command becomes
    // 5, assets are 5 × Draw(10) + 20, so from 20 to 70 in steps of 5.
    ++(k.*row.grows);
    k.SetRole(RoleFor(career));
    const int scale = (k.*row.scale)();
    k.assets = scale * platform::Draw(row.assetsSteps) + row.assetsBase;
    // The father's name lends a twentieth of his fame. A disgraced father's
    // name takes some away, but no fame falls below 1.
    k.fame = std::max(1, scale * platform::Draw(row.fameSteps) + MarshalState::Get().fame / 20 + row.fameBase);
    // Where the career settles: anywhere, one of the three areas, or always the capital.
    k.region = DrawRegion(row.settle);
}

// Starts from the career row's weights and scales them by the child's traits; the multipliers act
// in turn, so several traits can stack on one weight.
int DrawAdultIdeology(const Character& k, const CareerRow& row) {
    double a = row.extermination, b = row.war, c = row.peace;
    if (k.HasTrait(kTraitHumble)) {
        // Humble and arrogant push the same way on both warlike camps and the opposite way on
        // peace.
        a *= 0.85, b *= 0.85, c *= 1.15;
    } else if (k.HasTrait(kTraitArrogant)) {
        a *= 1.15, b *= 1.15, c *= 0.85;
    }
    if (k.HasTrait(kTraitGenerous)) {
        // A generous child can never draw the extermination camp, whatever other traits follow.
        a *= 0, c *= 1.15;
    } else if (k.HasTrait(kTraitNarrow)) {
        a *= 1.15;
    }
    if (k.HasTrait(kTraitMerciful)) {
        a *= 0, c *= 1.15;
    } else if (k.HasTrait(kTraitCruel)) {
        // A cruel child loses the peace camp and leans further towards extermination.
        a *= 1.15, c *= 0;
    }
    if (k.HasTrait(kTraitTimid))
        c *= 1.15;
    else if (k.HasTrait(kTraitReckless))
        a *= 1.15;
    // Battle command rules out peace last, after all the other factors.
    if (k.HasTrait(kTraitBattleCommand)) c *= 0;

    // An integer draw compared with fractional sums: a general who is humble has weights 8.5, 51
    // and 0, so r of 0 to 8 gives extermination, 9 to 59 warlike, and 60 to 99 moderate.
    const int r = platform::Draw(99);
    if (r < a) return kIdeologyExtermination;
    if (r < a + b) return kIdeologyWarlike;
    if (r < a + b + c) return kIdeologyPacifism;
    return kIdeologyModerate;
}

void ComeOfAge(Character& k) {
    // The portrait is picked before the move, while the child is still in the household.
    PickPortrait(k);
    WorldState& world = WorldState::Get();
    // Moving into the kingdom comes before the career is applied, so role, assets and region are
    // set on a member of the kingdom.
    world.MoveCharacter(&k, world.kingdom);
    const Calling calling = ChooseCalling(k);
    const CareerRow& row = RowOf(calling.career);
    TakeUpCareer(k, row, calling.career);
    // Counted in the household tally before the announcement is shown.
    ++CurrentHouseholdTally().comeOfAge;
    Tell(calling.body, {&k}, Tr("子供が成人しました"), Tr("提案"));
    // Drawn only after the career is taken, with the same row whose weights the calling chose.
    k.ideology = DrawAdultIdeology(k, row);
    // Refreshed last, so the windows show the move, the new role and the ideology together.
    GameUi::Get().RefreshWindows();
}

}  // namespace

// The household, and so the mother, is fixed before dispatch; a child of 15 or more takes the
// coming of age path instead of any question.
void RunChildUpbringing(Character& child) {
    const Household h = HouseholdOf(child);
    if (child.age <= kLastInfantAge)
        InfantEvent(h);
    else if (child.age <= kLastChildAge)
        ChildEvent(h);
    else if (child.age <= kLastAdolescentAge)
        AdolescentEvent(h);
    else
        ComeOfAge(child);
}
