/*
 * Decides and builds the game's endings. EndingDue tests the conditions in a fixed order and
 * returns the first that holds. BuildEnding turns a kind into numbered text and portrait items.
 * Endings::Show records the request in the current game state before handing it to the UI, and
 * that record is what Reached reports, so the checks can tell that a game has already ended.
 * Retirement also chooses a successor and scores the term of office.
 */
#include "sim/Endings.h"

#include <cmath>

#include "platform/Translate.h"
#include "sim/GameState.h"
#include "sim/GameUi.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterMng.h"
#include "world/DevilKingdomState.h"
#include "world/GameSetting.h"
#include "world/LatinNames.h"
#include "world/RegionOrgan.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// 45 years of 360 days, less one day.
constexpr std::uint32_t kLastDayInOffice = 16198;

// reveal is the item's place in the sequence. Retirement gives the successor's portrait and line
// the same number, 4.
EndingItem Text(int reveal, std::string text) { return EndingItem{std::move(text), {}, reveal}; }
EndingItem Portraits(int reveal, std::vector<Character*> people) {
    // Vacant posts are dropped, so a missing leader leaves fewer portraits, possibly none.
    std::erase(people, nullptr);
    return EndingItem{{}, std::move(people), reveal};
}

// Both her own base and the average of her ideology must be below 35. An empty post gives false,
// so any vacancy blocks impeachment.
bool AllUnder35(const Character* c) {
    return c && c->friendlinessBase < 35 && CharacterMng::Get().AverageFriendlinessBase(c->ideology) < 35;
}

// Command plus 1 for each branch trait, 2 for battle command and 1 for tactician. Command 7 with
// cavalry and battle command gives 7 + 1 + 2 = 10.
int Merit(const Character& c) {
    int merit = c.EffectiveCommand();
    for (int trait : {kTraitInfantry, kTraitCavalry, kTraitMagicTroops, kTraitSummon})
        if (c.HasTrait(trait)) merit += 1;
    if (c.HasTrait(kTraitBattleCommand)) merit += 2;
    if (c.HasTrait(kTraitTactician)) merit += 1;
    return merit;
}

// The first of the best: a later candidate must be strictly better.
Character* Best(const std::vector<Character*>& candidates) {
    Character* best = nullptr;
    // On a tie the earlier candidate stays. Null entries are skipped, and a list of only nulls
    // gives null.
    for (Character* c : candidates)
        if (c && (!best || Merit(*c) > Merit(*best))) best = c;
    return best;
}

// The thresholds are strict. A share of exactly 80 gets the second text, and 20 or less falls
// through to the last.
std::string RetirementVerdict(double t) {
    if (t > 80)
        return Tr("　もはや魔王国は風前の灯火。後任の元帥が魔王国の息の根を止めるのも時間の問題でしょう。征服の暁には、"
               "旧魔王国領は公爵領として閣下に与えられることになっております。閣下の築かれた勝利の礎は揺るぎません。");
    if (t > 70)
        return Tr("　閣下の尽力により、我らが王国は領土の拡大に成功いたしました。魔王国に対する優位は明らかで、王国の未来は"
               "明るいものとなるでしょう。");
    if (t > 60)
        return Tr("　閣下の確かな采配により、王国は勢力を拡大し、魔王国に有効な圧力をかけることが出来ました。後任の元帥が"
               "この優位を保つことが出来れば、王国の安泰は約束されたも同然です。");
    if (t > 50)
        return Tr("　長い戦いの末、国土は守られました。領土を大きく広げることはかないませんでしたが、魔王軍の侵攻を食い止め、"
               "民の暮らしを守り抜いたのは閣下の功績です。戦いはなお続きますが、王国は揺るぎません。");
    if (t > 40)
        return Tr("　閣下の采配をしてなお、王国は劣勢にあります。国境の各地で魔王軍に押され、失われた領土を取り戻す見込みは"
               "立っておりません。後任の元帥の苦労が偲ばれます。");
    if (t > 30)
        return Tr("　閣下の尽力もむなしく、王国は多大な犠牲を払い、国境線のほとんどを蹂躙されております。魔王軍の攻勢はなお"
               "止まず、各地方の民は王都へと逃れてきております。王国の命運は、後任の元帥の双肩にかかっております。");
    if (t > 20)
        return Tr("　とはいえ、王国はもはや風前の灯火。国土の大半は魔王軍の手に落ち、王都に迫る敵を押し返す力も残っており"
               "ません。後任の元帥が奇跡を起こすことを祈るばかりです。");
    return Tr("　もっとも･･･閣下と陛下が、王族でなくなるのも時間の問題ではありますが。王国の滅亡は目前に迫っております。"
           "せめて最後の日まで、王族としての誇りを失わずにいたいものです。");
}

std::vector<EndingItem> Conquest() {
    return {
        Text(1, Tr("　元帥閣下！　魔王軍が海を渡って逃走いたしました！")),
        Text(2, Tr("　我が軍勢の侵入するところ奥深く、魔王城をも包囲する勢いでありました。魔王は側近の将軍と精鋭のみを"
                "連れて逃げ去った模様です。")),
        Text(3, Tr("　ただちに旧魔王国領は公爵領として指定され、閣下が初代公王に指名されました。閣下には新領地へ移り、"
                "その統治を固めていただかねばなりません。")),
        Text(4, Tr("　王国に敵対する魔族は多いものの、魔王の庇護なき今、我々の総力を挙げるならば必ずや絶滅させることが"
                "可能でしょう。妖精王国のことは、陛下がその後に考えるとの仰せです。")),
        Text(5, Tr("　歴史上為しえなかった大陸の統一までの道筋が見えました。閣下の御名は、王国の歴史とともに永遠に語り"
                "継がれることでしょう。")),
    };
}

std::vector<EndingItem> Treaty() {
    return {
        Text(1, Tr("　閣下、お聞きになりましたか？")),
        Portraits(2, {DevilKingdomState::Get().leaders[kLeaderDemonKing], FairyKingdomState::Get().king}),
        Text(3, Tr("　妖精王の仲介によって、我が国と魔王国、妖精王国の間で条約がかわされました。")),
        Text(4, Tr("　まず第一に、今後の三国の外交関係の変化は常に宣言を伴うべき事。第二に、宣言なき攻撃を行った国に"
                "対しては、残る二国が共同してこれに当たる事。第三に、三国の境界における捕虜と難民は、妖精王国が責任を"
                "もって保護し送還する事。以上が最初の条約の内容です。")),
        Text(5, Tr("　人間側の領有域の認定は、妖精王の立ち会いの下で領土割譲の条約として改めて決定するそうです。今後は、"
                "軍が占領した土地がそのまま占領した国のものになるわけではないということです。")),
        Text(6, Tr("　閣下は新しく、三種族間交渉役の代表者に任命されました。妖精王国は今後も我が国を支援してくださる"
                "そうですが、交渉の矢面に立つのは閣下です。剣ではなく言葉で王国を守る、新しい戦いの始まりでございます。")),
        Text(7, Tr("　このことが吉と出るか凶と出るかは分かりませんが、一つ確かなことは、この大きな戦争は新しい歴史の出発点"
                "にたどり着いたと言うことです。")),
    };
}

std::vector<EndingItem> Fall() {
    return {
        Text(1, Tr("　閣下･･･。")),
        Portraits(2, {CentralOrgan::Get().king, DevilKingdomState::Get().leaders[kLeaderDemonKing]}),
        Text(3, Tr("　陛下の城が陥落し凄惨な殺戮劇の末、城内の人間は全て殺されました。")),
        Text(4, Tr("　ここももはや包囲網の中です。逃げ道はありません･･･逃げる先もございませんが。")),
        Text(5, Tr("　残念ながら王国は滅亡です。多くの民はすでに国を捨てて落ち延びました。我々の戦いも、ここで終わりと"
                "なりましょう。最後までお供いたします。")),
    };
}

std::vector<EndingItem> Usurpation() {
    const CentralOrgan& center = CentralOrgan::Get();
    return {
        Text(1, Tr("　陛下。これからが大変でございますぞ。")),
        Portraits(2, {center.primeMinister, center.king}),
        Text(3, Tr("　手はず通り、宰相が先王を幽閉しました。今や王国の君主はあなた様でございます。")),
        Text(4, Tr("　国民の信任を失った王ではこの混乱を切り抜けることはかないませぬ。国を失うくらいならば、簒奪者の汚名"
                "など安いものです。")),
        Text(5, Tr("　国民は新しい国王を歓迎しております。全権を手にした今、たとえ魔王といえども恐れるには足りませぬ。")),
    };
}

std::vector<EndingItem> Impeachment() {
    return {
        Text(1, Tr("　元帥閣下、大変残念なお知らせがあります。")),
        Portraits(2, {CentralOrgan::Get().primeMinister, EastArea().governor, WestArea().governor,
                      SouthArea().governor}),
        Text(3, Tr("　王国の宰相、並びに各地方の総督達が閣下を弾劾いたしました。罪状は戦争指導の失敗と国政の私物化とのこと。"
                "各地から閣下の解任を求める請願書が山のように届き、陛下ももはやこれを拒むことはお出来にならなかったの"
                "です。")),
        Text(4, Tr("　無念ではありましょうが、閣下は元帥の地位を解任されました。今後は王族の一員として、静かにお過ごし"
                "ください。")),
        Text(5, Tr("　もっとも、魔王が王国を征服するまでの間ですが。")),
    };
}

std::vector<EndingItem> Dismissal() {
    return {
        Text(1, Tr("　元帥閣下。兄王陛下より通告が参りました。")),
        Portraits(2, {CentralOrgan::Get().king}),
        Text(3, Tr("　閣下には、王国の未来を担う重役は重すぎたようです。閣下のあまりの無能ぶりに陛下は呆れ果て、元帥の"
                "職を解くとの仰せです。")),
        Text(4, Tr("　この先王国が衰退することがあれば閣下は恨まれ、王国が繁栄することがあっても人々の感謝が閣下に向かう"
                "ことはありえないことでしょう。一日も早く忘れ去られることをお祈りください。")),
    };
}

std::vector<EndingItem> Retirement() {
    // The share is read once, so the verdict, the successor and the score all agree.
    const double t = AverageTerritoryPercent();
    std::vector<EndingItem> items{
        Text(1, Tr("　永きにわたる元帥の職務まっとう、お祝い申し上げます。")),
        Text(2, Tr("　閣下が元帥の地位に就かれてから、45年が過ぎました。閣下は元帥の職を後任に譲り、これからは陛下の"
                "お側で相談役として王国を支えていただくことになります。")),
        Text(3, RetirementVerdict(t)),
    };
    // With no successor, neither the portrait nor the successor line appears.
    if (Character* s = ChooseSuccessor(t)) {
        items.push_back(Portraits(4, {s}));
        const int kind = MarshalState::Get().FamilyKind(s);
        // The wording follows the successor's family tie to the player: a child, a spouse, or
        // neither, in which case the area commander's region is named.
        if (kind == kTieMarshalChild)
            items.push_back(
                Text(4, TrF("なお、後任の元帥には{name}様が任命されました。", {{"name", ShownGivenName(*s)}})));
        else if (kind == kTieMarshalSpouse)
            items.push_back(Text(4, Tr("　なお後任の元帥には奥方様が任命されました。")));
        else
            items.push_back(
                Text(4, TrF("なお、後任の元帥には{region}の方面司令官が任命されました。", {{"region", s->RegionName()}})));
    }
    // A long long total of the capital's and every area's development.
    long long development = CentralOrgan::Get().development;
    for (const RegionOrgan* area : Areas()) development += area->development;
    const int friendliness = CharacterMng::Get().AverageFriendlinessBase();
    // The share is truncated for display, so 67.9 shows as 67.
    items.push_back(Text(5, TrF("平均領有率　{percent}％", {{"percent", static_cast<long long>(std::trunc(t))}})));
    items.push_back(Text(6, TrF("総合発展度　{value}", {{"value", development}})));
    items.push_back(Text(7, TrF("平均友好度　{value}", {{"value", friendliness}})));
    items.push_back(Text(8, TrF("スコア　{value}", {{"value", RetirementScore(t, friendliness, development,
                                                                              GameSetting::Get().difficulty)}})));
    return items;
}

std::vector<EndingItem> Elopement(Character* partner) {
    return {
        Text(1, Tr("　元帥閣下･･･本当によろしかったのですか。")),
        Portraits(2, {partner}),
        Text(3, Tr("　まさか閣下がここまでなさるとは誰も予想しておりませんでした。王国は今や滅亡の危機に瀕しております。")),
        Text(4, Tr("　再び閣下が必要とされることもございましょう。その時は、どうか陛下の許へお戻りください。")),
        Text(5, Tr("　それまではどうかお幸せに･･･。")),
    };
}

}  // namespace

void Endings::Show(const EndingRequest& request) {
    EndingRecord& record = GameState::Current().ending;
    // The record is written before the UI is called, so Reached already reports the kind while the
    // ending is on screen.
    record.reached = request.kind;
    record.last = request;
    GameUi::Get().ShowEnding(request);
}

int Endings::Reached() { return GameState::Current().ending.reached; }
const EndingRequest& Endings::Last() { return GameState::Current().ending.last; }

void Endings::Reset() { GameState::Current().ending = EndingRecord{}; }

int EndingDue() {
    const double t = AverageTerritoryPercent();
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    const CentralOrgan& center = CentralOrgan::Get();
    const Character* king = center.king;
    const Character* minister = center.primeMinister;
    const MarshalState& marshal = MarshalState::Get();

    // Conquest is tested first, so a share of 95 with all three fairy flags still gives conquest,
    // not treaty.
    if (t > 90) return kEndingConquest;
    if (t > 70 && fairy.flags[kFairyTrade] && fairy.flags[kFairyBattleSupport] && fairy.flags[kFairyDisruption])
        return kEndingTreaty;
    if (t < 10) return kEndingFall;
    // Both king and minister must exist. The king's fame doubled must be below the marshal's: with
    // king fame 40, the marshal needs more than 80.
    if (king && minister && king->friendlinessBase < 35 && minister->friendlinessBase > 65 &&
        king->fame * 2 < marshal.fame && CharacterMng::Get().RelationSign(king, minister) < 0)
        return kEndingUsurpation;
    // The prime minister and all three governors must be present and below 35.
    if (AllUnder35(minister) && AllUnder35(EastArea().governor) && AllUnder35(WestArea().governor) &&
        AllUnder35(SouthArea().governor))
        return kEndingImpeachment;
    // Fame of −100 or lower.
    if (marshal.fame < -99) return kEndingDismissal;
    // From day 16199 on.
    if (WorldState::Get().day > kLastDayInOffice) return kEndingRetirement;
    return -1;
}

EndingRequest BuildEnding(int kind, Character* partner) {
    EndingRequest request;
    request.kind = kind;
    switch (kind) {
        case kEndingConquest: request.items = Conquest(); break;
        case kEndingTreaty: request.items = Treaty(); break;
        case kEndingFall: request.items = Fall(); break;
        case kEndingUsurpation: request.items = Usurpation(); break;
        case kEndingImpeachment: request.items = Impeachment(); break;
        case kEndingDismissal: request.items = Dismissal(); break;
        case kEndingRetirement: request.items = Retirement(); break;
        case kEndingElopement: request.items = Elopement(partner); break;
        // An unknown kind comes back as −1 with no items.
        default: request.kind = -1; break;
    }
    return request;
}

Character* ChooseSuccessor(double territory) {
    std::vector<Character*> children;
    for (const Tie& t : MarshalState::Get().relations) {
        if (t.kind != kTieMarshalChild) continue;
        Character* c = WorldState::Get().FindCharacter(t.id);
        // Only military children still in play are candidates.
        if (c && !c->HasLeft() && c->RoleKind() == kRoleMilitary)
            children.push_back(c);
    }
    // The best child is chosen only if the share is above 40 and merit × 6 ≥ 100 − share. At a
    // share of 55, merit 8 passes (48 ≥ 45) and merit 7 fails (42). Otherwise the best area
    // commander is taken, or null if all three posts are empty.
    if (Character* child = Best(children); child && Merit(*child) * 6 >= 100 - territory && territory > 40)
        return child;
    return Best({EastArea().areaCommander, WestArea().areaCommander, SouthArea().areaCommander});
}

long long RetirementScore(double territory, double friendliness, long long development, int difficulty) {
    // Share 60, friendliness 50 and development 3000 give 9,000,000 / 18900 × 100 = 47619.05,
    // truncated to 47619.
    const double raw = std::trunc(territory * friendliness * static_cast<double>(development) / 18900.0 * 100.0);
    // × 0.01 and the like, as divisions: 0.001 has no exact binary form and
    // 7000 × 0.001 must still give 7.
    double divisor = 100;
    // With that raw value of 47619, difficulty 0 scores 476, 1 scores 47, 2 scores 4761, 3 scores
    // 4 and 4 scores 47619.
    switch (difficulty) {
        case 1: divisor = 1000; break;
        case 2: divisor = 10; break;
        case 3: divisor = 10000; break;
        case 4: divisor = 1; break;
        default: break;
    }
    return static_cast<long long>(std::trunc(raw / divisor));
}
