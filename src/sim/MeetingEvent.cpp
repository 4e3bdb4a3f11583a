// The meeting with a person (the order 会談する).
#include <string>
#include <vector>

#include "sim/CommandsCommon.h"
#include "sim/CourtshipEvents.h"
#include "sim/EventMng.h"
#include "sim/ChoiceBuilder.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/LatinNames.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

using namespace court;

namespace {

constexpr int kFullGrant = 100;   // what a meeting teaches about one item
constexpr int kGlimpse = 5;       // what a conversation shows of a character
constexpr int kHostileCamp = 35;  // a camp this cold towards the player complains
constexpr int kWarmPerson = 65;   // a person this warm speaks for the camp
// How many ties FriendTip draws while looking for one with a positive relation sign to the person.
constexpr int kFriendTipDraws = 10;

// Each trait row of a conversation applies half the time to a person who
// has the trait; the draw is made only then.
bool Speaks(const Character& x, int trait) { return x.HasTrait(trait) && platform::Draw(1) == 0; }

// Step 1: one unknown item among skills, character, command, stamina,
// intellect and fame. Drawing only among the items still unknown keeps the
// draw from running forever on a person whose other counters lag.
void Learn(Character& x) {
    // Only items 1..6 that are not yet known are collected, so the draw below always lands on a
    // new item.
    std::vector<int> unknown;
    for (int item = 1; item <= 6; ++item)
        if (!x.IsKnown(item)) unknown.push_back(item);
    if (unknown.empty()) return;
    // Draw(n) gives 0..n here. For example, with unknown = {2, 5}, Draw(1) returns 0 or 1 and item
    // 2 or 5 is fully granted.
    x.AddKnowledge(unknown[static_cast<size_t>(platform::Draw(static_cast<int>(unknown.size()) - 1))], kFullGrant);
}

void SuggestCourtship(Character* x) {
    // The glimpse is given before the question, whichever answer is chosen. Declining carries
    // Relation(x, 4) and MarshalFame(1), while accepting carries Relation(x, 2) and Friendly(x,
    // 1).
    x->AddKnowledge(2, kGlimpse);
    Ask(Tr("提案"),
        AboutHer(Tr("そういえば、閣下にはまだ奥方様がおられませんな。いかがでございましょう、"
                 "もしお気に召されたなら親睦を深められては。"),
                 x),
        {x}, "", Answer(Tr("そういう目でみているわけではない"), Close, Relation(x, 4), MarshalFame(1)),
        Answer(Tr("そうしよう"), Close, Relation(x, 2), Friendly(x, 1)));
}

void FriendTip(Character& x) {
    CharacterMng& mng = CharacterMng::Get();
    // The caller makes sure ties is not empty, so last is at least 0.
    const int last = static_cast<int>(x.ties.size()) - 1;
    Character* friendOf = nullptr;
    for (int draws = 0; draws < kFriendTipDraws; ++draws) {
        // The loop stops at a tie whose id Find cannot resolve, or at one with a positive relation
        // sign. After ten draws without either, the last tie drawn is kept whatever its sign.
        friendOf = mng.Find(x.ties[static_cast<size_t>(platform::Draw(last))].id);
        if (!friendOf || mng.RelationSign(&x, friendOf) > 0) break;
    }
    // Draw(5) + 1 gives an item from 1 to 6, the same items Learn chooses among.
    const int item = platform::Draw(5) + 1;
    // Nothing is said when the tie is gone or the friend already knows that item.
    if (!friendOf || friendOf->IsKnown(item)) return;
    friendOf->AddKnowledge(item, kFullGrant);
    Tell(Tr("会談中に、仲のよい人物についての情報を提供してくれました。"), {friendOf});
}

void FriendlyTalk(Character* x) {
    // The camp argument is the plural form of the person's ideology name, shared by every branch
    // that names the camp.
    const TrArg camp{"camp", TrC("plural", x->IdeologyName().c_str())};
    x->AddKnowledge(2, kGlimpse);
    // The traits are tried in a fixed order: unjust, fair, humble, arrogant, generous, narrow.
    // Speaks draws only for a trait the person holds, so someone with two traits who loses the
    // first coin can still speak by the second. The last branch, with FriendlyCamp(x, 1), is
    // reached when no coin falls.
    if (Speaks(*x, kTraitUnjust)) {
        Ask(Tr("提案"),
            TrF("{camp}はきっと閣下のお力になれると存じます。私めも尽力いたしますので、"
                "助力をお願いしたいとのことですが･･･どうされますか。", {camp}),
            {x}, "", Answer(Tr("図に乗るなよ"), Close, Friendly(x, -3)),
            Answer(Tr("おぬしも悪よのう･･･"), AssetsOf(x, 1.15), Close, Friendly(x, 3), FriendlyCamp(x, 1)));
    } else if (Speaks(*x, kTraitFair)) {
        Tell(TrF("お会いできて光栄です。{camp}一同、王国のために働いております。これからも閣下のために力を尽くしましょう、と申しております。", {camp}),
             {x});
        // Branches built with Tell pass their effects through AtOnce instead of offering answers.
        AtOnce(Friendly(x, 1), FriendlyCamp(x, 1), Influence(10));
    } else if (Speaks(*x, kTraitHumble)) {
        Tell(TrF("{camp}のことをよろしくお願いしますと申しております。", {camp}), {x});
        AtOnce(FriendlyCamp(x, 1));
    } else if (Speaks(*x, kTraitArrogant)) {
        Ask(Tr("提案"),
            TrF("この国が必要としているのは、{camp}です。元帥閣下も我々の思想と共に歩みましょう！　と･･･熱弁をふるっておりますが･･･？。", {camp}),
            {x}, "", Answer(Tr("特定の思想に肩入れすることは出来ない"), Close, Friendly(x, -3)),
            Answer(Tr("よし、正式に支持を表明しよう"), Close, FriendlyCamp(x, 3), FriendlyOpposed(x, -1),
                   FameOfCamp(x, 1.1)));
    } else if (Speaks(*x, kTraitGenerous)) {
        Ask(Tr("提案"),
            TrF("{camp}は閣下のための協力を惜しみませんぞ。さりとて、他の思想を敵に回してよいというわけでもございません。"
                "調停をお望みならば力を貸しましょう、と申し出ております。", {camp}),
            {x}, "", Answer(Tr("ありがたいが、手一杯なのだ"), Close, Influence(10)),
            Answer(Tr("それは助かる"), Close, FriendlyAll(1)));
    } else if (Speaks(*x, kTraitNarrow)) {
        Ask(Tr("報告"),
            TrF("{camp}こそがこの国を愛しているのだから他の思想を非難すべきだと主張していますが･･･どうされますか。", {camp}), {x},
            "", Answer(Tr("敵を増やす気はない"), Close, Friendly(x, -3)),
            Answer(Tr("その通りだ"), Close, FriendlyCamp(x, 3), FriendlyOpposed(x, -1)));
    } else {
        Tell(TrF("{camp}一同、元帥閣下に忠誠を誓うものです。よしなにお願いいたします。との事です。", {camp}), {x});
        AtOnce(FriendlyCamp(x, 1));
    }
}

void HostileTalk(Character* x) {
    const TrArg camp{"camp", TrC("plural", x->IdeologyName().c_str())};
    x->AddKnowledge(2, kGlimpse);
    // Same trait order as FriendlyTalk. The humble branch below only shows a message, with no
    // effect at all.
    if (Speaks(*x, kTraitUnjust)) {
        Ask(Tr("提案"),
            TrF("閣下は{camp}に敵意をお持ちなのでしょうか。もしそういうわけではないのでしたら、私めが同志達の不満をそらしてみます"
                "がいかがでしょうか。まぁその、いろいろと入り用なものもございますが・・・と、申しておりますが、"
                "いかがなさいますか。", {camp}),
            {x}, "", Answer(Tr("裏取引に興味はない"), Close, Friendly(x, -1)),
            Answer(Tr("仕方がないな･･･"), AssetsOf(x, 1.1), Close, Friendly(x, 3), FriendlyCamp(x, 1)));
    } else if (Speaks(*x, kTraitFair)) {
        Ask(Tr("要求"),
            TrF("閣下の{camp}に対する扱いが不満のようです。悪意があるわけではないのなら、公式に謝罪と弁明をして欲しいと"
                "求めています。", {camp}),
            {x}, "", Answer(Tr("元帥として当然のことをしているだけだ"), Close, Friendly(x, -3)),
            Answer(Tr("他意はない。釈明しよう"), Influence(-10), Close, Friendly(x, 3), FriendlyCamp(x, 3)));
    } else if (Speaks(*x, kTraitHumble)) {
        Tell(TrF("閣下の{camp}に対する態度には問題があるのではないかと指摘しています。", {camp}), {x});
    } else if (Speaks(*x, kTraitArrogant)) {
        Tell(TrF("閣下の{camp}に対する態度を腹に据えかねているようです。態度を改めないならば呼びつけないで欲しいとのことです。", {camp}),
             {x});
        AtOnce(Friendly(x, -1));
    } else if (Speaks(*x, kTraitGenerous)) {
        Tell(
            Tr("わざわざお呼びいただいてありがたきこととご挨拶いただきました。できれば、特定の思想を目の仇にするのは"
            "控えていただけるとありがたいとのことですが。"),
            {x});
        AtOnce(Friendly(x, 3));
    } else if (Speaks(*x, kTraitNarrow)) {
        Tell(
            Tr("王弟元帥閣下ともなると、誰でも好きなときに好きな場所へ呼びつけられるとはいいご身分ですなと･･･とても不満げ"
            "です。"),
            {x});
        AtOnce(Friendly(x, -3));
    } else {
        Tell(TrF("元帥閣下とお話しできることは光栄ではありますが、何故{camp}を敵視なさっておいでなのでしょうかと、申しております。", {camp}),
             {x});
        AtOnce(Friendly(x, 1));
    }
}

void Converse(Character* x) {
    // A camp averaging below 35 gets the hostile talk even from a warm person. Otherwise only a
    // person above 65 speaks; for example, camp 40 with person 70 leads to FriendlyTalk, and camp
    // 40 with person 60 says nothing.
    if (CharacterMng::Get().AverageFriendlinessBase(x->ideology) < kHostileCamp)
        HostileTalk(x);
    else if (x->friendlinessBase > kWarmPerson)
        FriendlyTalk(x);
}

}  // namespace

void MeetingEvent::fire() {
    // Removal is posted first, so the event goes away even when the person is no longer in play.
    PostOwnRemoval();
    // The person may have left the game since the order was given.
    if (!commands::InPlay(person)) return;
    Character* x = person;
    const MarshalState& marshal = MarshalState::Get();
    CharacterMng& mng = CharacterMng::Get();

    // Something is learned at every meeting, before any of the branches below.
    Learn(*x);
    // At most one branch runs. Courtship comes first, and each later test is reached only when the
    // earlier ones fail.
    if (mng.CourtshipAccepted(x) && !marshal.HasGoodRelation(x)) {
        SuggestCourtship(x);
    } else if (platform::Draw(3) == 0 && !x->ties.empty()) {
        FriendTip(*x);
    } else if (!marshal.HasGoodRelation(x) && platform::Draw(3) == 0 && x->RoleKind() != kRoleKing &&
               !marshal.IsSpouse(x)) {
        Converse(x);
    }
    // The closing message is added whichever branch ran, including none.
    EventMng::Get().AddMessage(TrF("{title}と会談しました", {{"title", Tr(x->Title())}}));
}

void MeetingEvent::describe(std::vector<DescribeLine>& lines) const {
    // A null person gives no line.
    if (person) commands::AddLine(lines, TrF("{name}と会談し、人物の情報を集めます", {{"name", ShownFullName(*person)}}),
                                  NeutralColor());
}
