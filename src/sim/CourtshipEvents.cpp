/*
 * Runs the player's courtship. When the love event fires, it picks one person the player has a
 * personal relation with, and the level of that relation chooses the question the court asks: a
 * party, her standing and age, or the verdict. Each answer adjusts friendliness and relation
 * levels, and some call Marry or Elope. When MarryEvent fires, it checks the bride and the player
 * again before turning the personal relation into a spouse tie. StandingThreshold is the bar a
 * bride's Weight must reach, taken from the kingdom's high offices.
 */
#include "sim/CourtshipEvents.h"

#include "sim/EventMng.h"
#include "sim/GameUi.h"
#include "sim/HouseholdTally.h"
#include "sim/ChoiceBuilder.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/LatinNames.h"
#include "world/RegionOrgan.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

using namespace court;

namespace {

constexpr int kTrust = 0;       // 信頼: the court weighs a marriage
constexpr int kFriendship = 1;  // 友好: the court weighs her standing and age
constexpr int kFavour = 2;      // 好意: a party to invite her to
constexpr int kDislike = 4;     // 嫌悪: the courtship is over
// Only ages above 30 count as too old, so a woman of exactly 30 still passes the age test.
constexpr int kMarriageableAge = 30;

// Computed afresh on each call, so the bar follows whoever holds the offices at that moment.
bool LowStanding(const Character& x) { return x.Weight() < StandingThreshold(); }

int SignTowardsKing(const Character& x, const Character* king) {
    // With no king the sign is 0, so the verdict takes its refusal branch.
    return king ? CharacterMng::Get().RelationSign(&x, king) : 0;
}

void Party(Character* x) {
    // Accepting moves her to the friendship level, which makes the next question the standing
    // check.
    Ask(Tr("提案"), AboutHer(Tr("近々祝宴が開かれます。親しい女性を招待してみてはいかがでしょうか。"), x), {x}, "",
        Answer(Tr("今は祝宴どころではない"), Close, Influence(10)),
        Answer(Tr("気に入ってもらえるといいが"), Close, Relation(x, kFriendship), Friendly(x, 2)));
}

void StandingCheck(Character* x, Character* king) {
    // Standing is tested before age, so a low-standing woman gets this question whatever her age.
    if (LowStanding(*x)) {
        // Here the first answer raises her to trust, which leads to the verdict next time. The
        // second answer drops her back to favour, which leads to parties again.
        Ask(Tr("提案"), AboutHer(Tr("どうやらお気に入りの女性がおられるようですが･･･なにぶん、お相手の社会的地位が不足しております。"
            "国王陛下も、国民も納得しないかもしれませんが･･･。"), x), {x}, "", Answer(Tr("障害がある方が燃えるだろう？"), Close, Friendly(x, 3), Relation(x, kTrust)),
            Answer(Tr("元帥としての立場があるな･･･"), Close, Relation(x, kFavour), Friendly(x, -2)));
    } else if (x->age > kMarriageableAge) {
        Ask(Tr("提案"), AboutHer(Tr("親しい女性ができたようではありますが、陛下は後継者の心配をしておられます。"
            "もう少し若い娘を探してはどうなのかと･･･。"), x), {x}, "", Answer(Tr("元帥を世襲する必要はない"), Close, Friendly(x, 3), Friendly(king, -3), Relation(x, kTrust)),
            Answer(Tr("王家の血筋は多い方がよいな"), Close, Relation(x, kFavour), Friendly(x, -3)));
    } else {
        Ask(Tr("提案"), AboutHer(Tr("おやおや、閣下も隅に置けませんな。今宵もあの女性と語らっておいででしたか？"), x), {x}, "",
            Answer(Tr("いや、彼女はただの友人だ"), Close, Friendly(x, -1), Relation(x, kFavour)),
            Answer(Tr("いや、なんだ、その･･･"), Close, Relation(x, kTrust), Friendly(x, 3)));
    }
}

void Verdict(Character* x, Character* king) {
    if (LowStanding(*x)) {
        // A politician, a general or the research director is refused outright. Marrying anyway
        // costs 100 fame and 9 of the king's friendliness.
        if (x->RoleKind() == kRolePolitician || x->SubType() == kRankGeneral || x->PostOf() == kPostResearchDirector) {
            Ask(Tr("提案"), AboutHer(Tr("陛下は結婚には反対しておられます。閣下にはもっと地位の高い婦人が相応しかろうと。"
                "どうしてもとなれば陛下はたいそうご立腹されると思われますが･･･。"), x), {x}, "",
                Answer(Tr("王といえども口出しすべきではない"), Close, Friendly(x, 9), Friendly(king, -9), MarshalFame(-100),
                       Marry(x)),
                Answer(Tr("やむをえんな･･･"), Close, Relation(x, kDislike), Friendly(x, -25), Friendly(king, 3)));
        } else if (SignTowardsKing(*x, king) > 0) {
            Ask(Tr("提案"), AboutHer(Tr("陛下はお相手を気に入っておられるご様子ですが、国民は納得しないものと思われます。"
                "どうしても結婚なさるとなれば名声に傷がつくことになりますが･･･。"), x), {x}, "", Answer(Tr("だからどうした"), Close, Friendly(x, 3), MarshalFame(-100), Marry(x)),
                Answer(Tr("王家に生まれたのが悔やまれる"), Close, Relation(x, kDislike), Friendly(x, -25)));
        } else {
            // This is the only branch that offers elopement. Refusing it ends the courtship at the
            // dislike level.
            Ask(Tr("提案"), AboutHer(Tr("閣下･･･残念ですが陛下はこのご結婚は認めぬと仰せです。国民の視線も冷ややかでございます。"
                "あきらめなさいませ･･･。"), x), {x}, "", Answer(Tr("愛を捨てるより国を捨てよう"), Close, Elope(x)),
                Answer(Tr("･･･分かった･･･あきらめよう"), Close, Relation(x, kDislike), Friendly(x, -25),
                       Friendly(king, 3)));
        }
    } else if (x->age > kMarriageableAge) {
        // This question is reached only by women who have enough standing but are over 30.
        Ask(Tr("提案"), AboutHer(Tr("閣下が見初められましたお相手ですが、陛下は年齢を気にしておられます。"
            "閣下の後継者には恵まれるのだろうかと。結婚には否定的のようでございますが･･･。"), x), {x}, "", Answer(Tr("兄上がたくさん作ればいい"), Close, Friendly(x, 3), Friendly(king, -3), Marry(x)),
            Answer(Tr("それも王族の務めか･･･"), Close, Relation(x, kDislike), Friendly(x, -3), Friendly(king, 3)));
    } else {
        // For a woman with enough standing aged 30 or less, marrying also earns 12 fame.
        Ask(Tr("提案"), AboutHer(Tr("閣下もそろそろご結婚をなさる用意が出来たのではないでしょうか。国王陛下も期待しております。"
            "なにとぞ前向きにご検討を･･･。"), x), {x}, "", Answer(Tr("今は妻を迎えている場合ではない"), Close, Friendly(x, -3), Relation(x, kDislike)),
            Answer(Tr("祝宴の準備を頼む"), Close, Friendly(x, 3), MarshalFame(12), Marry(x)));
    }
}

// A single spouse tie among the player's relations is enough.
bool Married() {
    for (const Tie& t : MarshalState::Get().relations)
        if (t.kind == kTieMarshalSpouse) return true;
    return false;
}

}  // namespace

// Empty posts add nothing but still count among the eleven. With all eleven posts at weight 330,
// the sum is 3630, dividing by 11 gives 330, and dividing by 3 gives 110.
std::int64_t StandingThreshold() {
    const CentralOrgan& center = CentralOrgan::Get();
    std::int64_t sum = 0;
    auto add = [&sum](const Character* c) {
        if (c) sum += c->Weight();
    };
    add(center.primeMinister);
    add(center.researchDirector);
    for (const RegionOrgan* area : Areas())
        for (int post : {kPostGovernor, kPostAreaCommander, kPostFrontCommander}) add(area->Holder(post));
    return sum / 11 / 3;
}

void MarshalLoveEvent::fire() {
    // A married player gets no courtship events and no relation drift.
    if (Married()) return;
    // The event goes on only one time in twelve.
    if (platform::Draw(11) != 0) return;

    MarshalState& marshal = MarshalState::Get();
    std::vector<int> ids;
    for (const Tie& t : marshal.relations)
        if (t.kind == kTiePersonal) ids.push_back(t.id);
    std::vector<Character*> loves;
    // Ids whose person can no longer be found are dropped.
    for (int id : ids)
        if (Character* c = CharacterMng::Get().Find(id)) loves.push_back(c);

    for (Character* c : loves)
        if (platform::Draw(99) <= 4) marshal.DriftRelation(c);
    if (loves.empty()) return;

    // Draw(n) spans 0..n, so size − 1 gives a valid index. For three people, the index is drawn
    // from 0..2.
    Character* x = loves[static_cast<size_t>(platform::Draw(static_cast<int>(loves.size()) - 1))];
    if (!x->IsKnown(0)) return;
    // She may have died, retired or married someone else since the courtship
    // began: the court has nothing to say about her any more.
    if (!CharacterMng::Get().Courtable(x)) return;
    Character* king = CentralOrgan::Get().king;
    // Any other level, such as dislike, asks nothing and posts no message.
    switch (marshal.RelationLevel(x)) {
        case kFavour: Party(x); break;
        case kFriendship: StandingCheck(x, king); break;
        case kTrust: Verdict(x, king); break;
        default: return;
    }
    EventMng::Get().AddMessage(Tr("恋愛イベントが起きました"));
}

void MarryEvent::fire() {
    // Removal is posted before any early return, so the event goes away whether or not the
    // marriage happens.
    PostOwnRemoval();
    MarshalState& marshal = MarshalState::Get();
    CharacterMng& mng = CharacterMng::Get();
    // A second verdict may already have married the player, or the bride may have left play since
    // the answer was given.
    if (!mng.Courtable(bride) || Married()) return;

    marshal.RemovePersonalRelation(bride);
    // The personal relation is replaced, not kept beside the spouse tie.
    marshal.relations.push_back(Tie{bride->id, kTieMarshalSpouse, kLevelNormal});

    if (bride->RoleKind() == kRoleMilitary && bride->SubType() != kRankGeneral) {
        // Her place goes to an officer of her rank from outside the
        // regiment: a marriage promotes nobody who serves in it.
        mng.HandOverRegiment(*bride);
        bride->role->subType = kRankGeneral;
        GameUi::Get().RefreshWindows();
    }
    // Counted only for marriages that actually happen.
    ++CurrentHouseholdTally().marriages;
    EventMng::Get().AddMessage(Tr("結婚しました"));
}

void MarryEvent::describe(std::vector<DescribeLine>& lines) const {
    // Without a bride the description has no line.
    if (bride) lines.push_back({TrF("{name}と結婚します", {{"name", ShownFullName(*bride)}}), NeutralColor()});
}
