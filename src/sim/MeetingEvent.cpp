// The meeting with a person (the order 会談する).
#include <string>
#include <vector>

#include "sim/CommandsCommon.h"
#include "sim/CourtshipEvents.h"
#include "sim/EventMng.h"
#include "sim/ChoiceBuilder.h"
#include "platform/Random.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"

using namespace court;

namespace {

constexpr int kFullGrant = 100;   // what a meeting teaches about one item
constexpr int kGlimpse = 5;       // what a conversation shows of a character
constexpr int kHostileCamp = 35;  // a camp this cold towards the player complains
constexpr int kWarmPerson = 65;   // a person this warm speaks for the camp
constexpr int kFriendTipDraws = 10;

// Each trait row of a conversation applies half the time to a person who
// has the trait; the draw is made only then.
bool Speaks(const Character& x, int trait) { return x.HasTrait(trait) && platform::Draw(1) == 0; }

// Step 1: one unknown item among skills, character, command, stamina,
// intellect and fame. Drawing only among the items still unknown keeps the
// draw from running forever on a person whose other counters lag.
void Learn(Character& x) {
    std::vector<int> unknown;
    for (int item = 1; item <= 6; ++item)
        if (!x.IsKnown(item)) unknown.push_back(item);
    if (unknown.empty()) return;
    x.AddKnowledge(unknown[static_cast<size_t>(platform::Draw(static_cast<int>(unknown.size()) - 1))], kFullGrant);
}

void SuggestCourtship(Character* x) {
    x->AddKnowledge(2, kGlimpse);
    Ask("提案",
        AboutHer("そういえば、閣下にはまだ奥方様がおられませんな。いかがでございましょう、"
                 "もしお気に召されたなら親睦を深められては。",
                 x),
        {x}, "", Answer("そういう目でみているわけではない", Close, Relation(x, 4), MarshalFame(1)),
        Answer("そうしよう", Close, Relation(x, 2), Friendly(x, 1)));
}

void FriendTip(Character& x) {
    CharacterMng& mng = CharacterMng::Get();
    const int last = static_cast<int>(x.ties.size()) - 1;
    Character* friendOf = nullptr;
    for (int draws = 0; draws < kFriendTipDraws; ++draws) {
        friendOf = mng.Find(x.ties[static_cast<size_t>(platform::Draw(last))].id);
        if (!friendOf || mng.RelationSign(&x, friendOf) > 0) break;
    }
    const int item = platform::Draw(5) + 1;
    if (!friendOf || friendOf->IsKnown(item)) return;
    friendOf->AddKnowledge(item, kFullGrant);
    Tell("会談中に、仲のよい人物についての情報を提供してくれました。", {friendOf});
}

void FriendlyTalk(Character* x) {
    const std::string camp = x->IdeologyName();
    x->AddKnowledge(2, kGlimpse);
    if (Speaks(*x, kTraitUnjust)) {
        Ask("提案",
            camp +
                "はきっと閣下のお力になれると存じます。私めも尽力いたしますので、"
                "助力をお願いしたいとのことですが･･･どうされますか。",
            {x}, "", Answer("図に乗るなよ", Close, Friendly(x, -3)),
            Answer("おぬしも悪よのう･･･", AssetsOf(x, 1.15), Close, Friendly(x, 3), FriendlyCamp(x, 1)));
    } else if (Speaks(*x, kTraitFair)) {
        Tell("お会いできて光栄です。" + camp +
                 "一同、王国のために働いております。これからも閣下のために力を尽くしましょう、と申しております。",
             {x});
        AtOnce(Friendly(x, 1), FriendlyCamp(x, 1), Influence(10));
    } else if (Speaks(*x, kTraitHumble)) {
        Tell(camp + "のことをよろしくお願いしますと申しております。", {x});
        AtOnce(FriendlyCamp(x, 1));
    } else if (Speaks(*x, kTraitArrogant)) {
        Ask("提案",
            "この国が必要としているのは、" + camp +
                "です。元帥閣下も我々の思想と共に歩みましょう！　と･･･熱弁をふるっておりますが･･･？。",
            {x}, "", Answer("特定の思想に肩入れすることは出来ない", Close, Friendly(x, -3)),
            Answer("よし、正式に支持を表明しよう", Close, FriendlyCamp(x, 3), FriendlyOpposed(x, -1),
                   FameOfCamp(x, 1.1)));
    } else if (Speaks(*x, kTraitGenerous)) {
        Ask("提案",
            camp +
                "は閣下のための協力を惜しみませんぞ。さりとて、他の思想を敵に回してよいというわけでもございません。"
                "調停をお望みならば力を貸しましょう、と申し出ております。",
            {x}, "", Answer("ありがたいが、手一杯なのだ", Close, Influence(10)),
            Answer("それは助かる", Close, FriendlyAll(1)));
    } else if (Speaks(*x, kTraitNarrow)) {
        Ask("報告",
            camp + "こそがこの国を愛しているのだから他の思想を非難すべきだと主張していますが･･･どうされますか。", {x},
            "", Answer("敵を増やす気はない", Close, Friendly(x, -3)),
            Answer("その通りだ", Close, FriendlyCamp(x, 3), FriendlyOpposed(x, -1)));
    } else {
        Tell(camp + "一同、元帥閣下に忠誠を誓うものです。よしなにお願いいたします。との事です。", {x});
        AtOnce(FriendlyCamp(x, 1));
    }
}

void HostileTalk(Character* x) {
    const std::string camp = x->IdeologyName();
    x->AddKnowledge(2, kGlimpse);
    if (Speaks(*x, kTraitUnjust)) {
        Ask("提案",
            "閣下は" + camp +
                "に敵意をお持ちなのでしょうか。もしそういうわけではないのでしたら、私めが同志達の不満をそらしてみます"
                "がいかがでしょうか。まぁその、いろいろと入り用なものもございますが・・・と、申しておりますが、"
                "いかがなさいますか。",
            {x}, "", Answer("裏取引に興味はない", Close, Friendly(x, -1)),
            Answer("仕方がないな･･･", AssetsOf(x, 1.1), Close, Friendly(x, 3), FriendlyCamp(x, 1)));
    } else if (Speaks(*x, kTraitFair)) {
        Ask("要求",
            "閣下の" + camp +
                "に対する扱いが不満のようです。悪意があるわけではないのなら、公式に謝罪と弁明をして欲しいと"
                "求めています。",
            {x}, "", Answer("元帥として当然のことをしているだけだ", Close, Friendly(x, -3)),
            Answer("他意はない。釈明しよう", Influence(-10), Close, Friendly(x, 3), FriendlyCamp(x, 3)));
    } else if (Speaks(*x, kTraitHumble)) {
        Tell("閣下の" + camp + "に対する態度には問題があるのではないかと指摘しています。", {x});
    } else if (Speaks(*x, kTraitArrogant)) {
        Tell("閣下の" + camp +
                 "に対する態度を腹に据えかねているようです。態度を改めないならば呼びつけないで欲しいとのことです。",
             {x});
        AtOnce(Friendly(x, -1));
    } else if (Speaks(*x, kTraitGenerous)) {
        Tell(
            "わざわざお呼びいただいてありがたきこととご挨拶いただきました。できれば、特定の思想を目の仇にするのは"
            "控えていただけるとありがたいとのことですが。",
            {x});
        AtOnce(Friendly(x, 3));
    } else if (Speaks(*x, kTraitNarrow)) {
        Tell(
            "王弟元帥閣下ともなると、誰でも好きなときに好きな場所へ呼びつけられるとはいいご身分ですなと･･･とても不満げ"
            "です。",
            {x});
        AtOnce(Friendly(x, -3));
    } else {
        Tell("元帥閣下とお話しできることは光栄ではありますが、何故" + camp +
                 "を敵視なさっておいでなのでしょうかと、申しております。",
             {x});
        AtOnce(Friendly(x, 1));
    }
}

void Converse(Character* x) {
    if (CharacterMng::Get().AverageFriendlinessBase(x->ideology) < kHostileCamp)
        HostileTalk(x);
    else if (x->friendlinessBase > kWarmPerson)
        FriendlyTalk(x);
}

}  // namespace

void MeetingEvent::fire() {
    PostOwnRemoval();
    // The person may have left the game since the order was given.
    if (!commands::InPlay(person)) return;
    Character* x = person;
    const MarshalState& marshal = MarshalState::Get();
    CharacterMng& mng = CharacterMng::Get();

    Learn(*x);
    if (mng.CourtshipAccepted(x) && !marshal.HasGoodRelation(x)) {
        SuggestCourtship(x);
    } else if (platform::Draw(3) == 0 && !x->ties.empty()) {
        FriendTip(*x);
    } else if (!marshal.HasGoodRelation(x) && platform::Draw(3) == 0 && x->RoleKind() != kRoleKing &&
               !marshal.IsSpouse(x)) {
        Converse(x);
    }
    EventMng::Get().AddMessage(x->Title() + "と会談しました");
}

void MeetingEvent::describe(std::vector<DescribeLine>& lines) const {
    if (person) commands::AddLine(lines, person->fullName + "と会談し、人物の情報を集めます", NeutralColor());
}
