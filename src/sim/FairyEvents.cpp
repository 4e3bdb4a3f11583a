/*
 * Drives the Fairy Kingdom's diplomacy from tables. Each Cooperation holds one arrangement's flag,
 * withdrawal threshold, penalties and texts, and each Hostility holds the flag and reports of one
 * hostile course. FairyKingdomRequestEvent::fire rolls whether anything happens, walks a fixed
 * list of sentiment rules, and hands the first that wins its roll to Offer, Withdraw, TakeUp or
 * End. These either change FairyKingdomState directly and raise a report, or raise a two-option
 * choice. The options of such a choice carry commands built by Fairy, FairyAction and ForPerson,
 * so the change happens only when the player answers and the command fires.
 */
#include "sim/FairyEvents.h"

#include <memory>
#include <string>

#include "sim/Choices.h"
#include "sim/CommandEvents.h"
#include "sim/EventMng.h"
#include "sim/Reports.h"
#include "platform/Random.h"
#include "platform/Translate.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/WorldRecords.h"

namespace {

// One cooperation the Fairy Kingdom offers and may withdraw, with all its
// texts: keys, looked up as the pop-ups are raised.
struct Cooperation {
    // The FairyKingdomState flag index for this cooperation; Offer and Withdraw both pass it to
    // FairyAction, and Withdraw clears it directly below the threshold.
    int action;
    int lowerThreshold;  // below it a withdrawal comes as a plain notice
    // Turned away by an exterminationist court.
    const char* refusal;
    // Penalties are stored positive, and every caller negates them before handing them to Fairy,
    // so each one lowers friendliness.
    int refusalPenalty;
    const char* refusalMessage;
    // The offer.
    bool kingInOffer;
    const char* offer;
    const char* decline;
    int declinePenalty;
    const char* accept;
    const char* offerMessage;
    // The withdrawal.
    const char* notice;
    const char* endedMessage;
    const char* dismissal;
    const char* dismissalRefuse;
    int dismissalPenalty;
    const char* expulsion;
    const char* pacifism;
    const char* pacifismRefuse;
    int pacifismPenalty;
    const char* pacifismAccept;
    const char* pacifismMessage;
};

// With a threshold of 35 and withdrawal rolled only below sentiment 50, a withdrawal at 34 or less
// is a plain notice, while one at 35 to 49 brings a demand the player can answer.
const Cooperation kTrade{
    kFairyTrade, 35,
    TrNoop("妖精王から経済交流の提案があったようなのですが、即座に拒否の回答をなされたようです。"), 2, TrNoop("経済交流を拒絶しました"),
    true,
    TrNoop("妖精王国から御使者です。妖精王は人間との共存を望み、両者のさらなる発展のための第一歩として経済交流を提案しています。"
    "陛下がこれについての意見を求めております。"),
    TrNoop("妖精達は何かとうるさいものです"), 1, TrNoop("願ってもない申し出です"), TrNoop("経済交流が提案されました"),
    TrNoop("妖精王国から緊急の通告です･･･以後の経済交流は打ち切りとするとのことです。"), TrNoop("経済交流が解消されました"),
    TrNoop("妖精王国から急使でございます。妖精王は人間に対して不信を深めておられるご様子。宰相を罷免しないのなら経済交流を打ち切る"
    "とのことです。陛下は判断を迷われております。"),
    TrNoop("国政には口出しさせない"), 1,
    TrNoop("妖精王国から使者が参ったそうです。絶滅主義に偏った状況を改善しないならば経済交流は打ち切ると。陛下と宰相はただちに使者"
    "を追い払い、妖精王国との経済交流の解消を宣言されました。"),
    TrNoop("妖精王国から急使でございます。人間達は争いを好みすぎると。人民の好戦性を低下させないならば、これ以上の経済交流は出来"
    "かねる、とのことです。陛下は閣下に助言を求めています。"),
    TrNoop("非戦主義をのさばらせるのは･･･"), 1, TrNoop("妖精王国との関係は重要です"), TrNoop("非戦主義の保護を要求されました")};

const Cooperation kBattleSupport{
    kFairyBattleSupport, 50,
    TrNoop("妖精王国から戦闘の支援が提案されたのですが、陛下と宰相が共に異種族嫌いなために追い返してしまったようです･･･。"), 3,
    TrNoop("戦闘支援を拒絶しました"),
    false,
    TrNoop("妖精王国から魅力的な申し出がありました。我が国の軍事行動の支援をしてもよいとのことです。補給や偵察などの分野で協力"
    "していただければ、前線部隊は非常に助かりましょう。"),
    TrNoop("異種族に依存すべきではない"), 1, TrNoop("それは助かる"), TrNoop("戦闘支援が提案されました"),
    TrNoop("妖精王国から緊急の通告です･･･これ以上貴国の軍事行動を助けることは出来ない･･･とのことです。"), TrNoop("戦闘支援が解消されました"),
    TrNoop("妖精王国からの要請です。これ以上の軍事的協力を望むならば、危険な宰相を罷免すべしとのことです。"),
    TrNoop("国政には口出しさせない"), 3,
    TrNoop("陛下と宰相が妖精王国の使者を追い返しました。絶滅主義を危惧した妖精王からの政治的要請に腹を立てたようです。もはや妖精"
    "王国の軍事支援には期待出来ません。"),
    TrNoop("妖精王国から急使です。人間部隊の好戦性は目に余る、もう少し戦場での作法を弁えさせろとのことです。さもなくば、これ以上"
    "軍事協力は出来ないそうで･･･。"),
    TrNoop("戦場に作法も何もない"), 1, TrNoop("ただちに教育しよう"), TrNoop("好戦性低下を要求されました")};

const Cooperation kDisruption{
    kFairyDisruption, 65,
    TrNoop("妖精王国から魔王国内部での攪乱活動が申し出られましたが、陛下と宰相が共に異種族嫌いなために追い返してしまったようです･･･。"),
    3, TrNoop("魔王国攪乱を拒絶しました"),
    false,
    TrNoop("妖精王は非常に友好的です。人間と共に本格的に魔族を弱体化させてもよいと仰せです。魔王国内部の反魔王勢力の活動を支援し、"
    "内部の攪乱を申し出ております。しかし、こちらも十分な後方支援をしなければなりません。陛下にはなんと進言いたしましょうや。"),
    TrNoop("妖精族は信用できません"), 3, TrNoop("魔王国の統一は危険です"), TrNoop("魔王国攪乱が提案されました"),
    TrNoop("妖精王国は魔王国内部での攪乱活動を中止したようです。"), TrNoop("魔王国攪乱が解消されました"),
    TrNoop("妖精王国は宰相が危険人物であると指摘しています。そのような人物が重職に就いている状態では、これ以上の作戦協力は出来ないと"
    "のことです。陛下は判断を迷っておられますが。"),
    TrNoop("任命権は陛下にあります"), 3,
    TrNoop("陛下と宰相が妖精王国からの要求を拒み、魔王国内部での攪乱活動は中止されました。"),
    TrNoop("妖精王から新たな要求です。今後も友好関係を継続するに当たって、もう少し好戦的意識を改善してもらいたい、とのことです。"
    "陛下が意見をお求めですが。"),
    TrNoop("非戦主義など不要です"), 3, TrNoop("受け入れる他はないでしょう"), TrNoop("好戦性低下を要求されました")};

// A hostile course the Fairy Kingdom can take up or drop: the flag it sets and the report for each
// change.
struct Hostility {
    int flag;
    const char* takenUp;
    const char* ended;
};

const Hostility kObstruction{
    kFairyObstruction,
    TrNoop("諜報部がつかみました情報によると、妖精王国が魔王国の軍事活動に協力を始めたそうです。これは由々しき事態ですぞ。"),
    TrNoop("諜報部からの報告によれば、妖精王国が魔族の軍事支援を打ち切ったとのことです。")};

const Hostility kUnification{
    kFairyUnification,
    TrNoop("諜報部がつかみました情報によると、妖精王国が魔王国の統一に協力しているようです。そこまで妖精王国との関係がこじれていますとは･･･。"),
    TrNoop("諜報部からの報告によれば、妖精王は魔王国の統一支援から手を引いたようです。")};

// ---- the commands the answers carry ----------------------------------------------

std::unique_ptr<Event> Fairy(int amount) {
    // Builds a friendliness change of the given amount; negative amounts lower it.
    std::unique_ptr<Event> command = MakeEvent(ChangeFairyFriendly::kTypeId);
    command->setAmount(amount);
    return command;
}

// Accepted offers pass true, and every path that ends a cooperation passes false; both go through
// the same command type.
std::unique_ptr<Event> FairyAction(int action, bool promise) {
    std::unique_ptr<Event> command = MakeEvent(ChangeFairyAction::kTypeId);
    command->setFairyAction(action);
    command->setFlag(promise);
    return command;
}

// The factor defaults to 1.0; only the fame change in the pacifism demand passes 1.1.
std::unique_ptr<Event> ForPerson(int typeId, Character* who, int amount, double factor = 1.0) {
    std::unique_ptr<Event> command = MakeEvent(typeId);
    command->setCharacter(who);
    command->setAmount(amount);
    command->setFactor(factor);
    return command;
}

// Pairs a command with kRegister so that the option owns it until picked; Close carries no
// command.
ChoiceAction Register(std::unique_ptr<Event> command) { return {ChoiceAction::kRegister, std::move(command)}; }
ChoiceAction Close() { return {ChoiceAction::kClose, nullptr}; }

ChoiceOption Option(const char* label) {
    ChoiceOption option;
    option.label = Tr(label);
    return option;
}

// ---- the pop-ups ----------------------------------------------------------------

struct Court {
    Character* king;
    Character* minister;
    Character* fairyKing;
    // Both posts must be filled and both exterminationist; a missing king or minister makes the
    // court count as not exterminationist.
    bool Exterminationist() const {
        return king && minister && king->ideology == kIdeologyExtermination &&
               minister->ideology == kIdeologyExtermination;
    }
};

Court TheCourt() {
    const CentralOrgan& center = CentralOrgan::Get();
    return {center.king, center.primeMinister, FairyKingdomState::Get().king};
}

// Raises the report pop-up first and then adds the short message.
void Report(const char* body, std::vector<Character*> portraits, const char* message) {
    ReportRequest request;
    request.title = Tr("報告");
    request.body = Tr(body);
    request.widthType = 1;
    request.portraits = std::move(portraits);
    Reports::Raise(request);
    EventMng::Get().AddMessage(Tr(message));
}

// Always exactly two options, in the given order; every caller in this file passes the refusing
// option first.
void Choose(const char* title, const char* body, std::vector<Character*> portraits, ChoiceOption first,
            ChoiceOption second, const char* message) {
    auto request = std::make_unique<ChoiceRequest>();
    request->title = Tr(title);
    request->body = Tr(body);
    request->widthType = 1;
    request->portraits = std::move(portraits);
    request->options.push_back(std::move(first));
    request->options.push_back(std::move(second));
    Choices::Raise(std::move(request));
    EventMng::Get().AddMessage(Tr(message));
}

// True if any listed flag is set; an empty list gives false.
bool AnyFlag(std::initializer_list<int> flags) {
    const FairyKingdomState& fairy = FairyKingdomState::Get();
    for (int f : flags)
        if (fairy.flags[static_cast<size_t>(f)]) return true;
    return false;
}

void Offer(const Cooperation& c) {
    // No offer is made while the Fairy Kingdom obstructs, aids unification or is hostile.
    if (AnyFlag({kFairyObstruction, kFairyUnification, kFairyHostile})) return;
    const Court court = TheCourt();
    // An exterminationist court turns the offer away without asking the player, and the refusal
    // penalty is queued at once rather than offered as a choice.
    if (court.Exterminationist()) {
        Report(c.refusal, {court.fairyKing, court.king, court.minister}, c.refusalMessage);
        EventMng::Get().Add(Fairy(-c.refusalPenalty));
        return;
    }
    ChoiceOption decline = Option(c.decline);
    decline.actions.push_back(Register(Fairy(-c.declinePenalty)));
    decline.actions.push_back(Close());
    ChoiceOption accept = Option(c.accept);
    accept.actions.push_back(Register(FairyAction(c.action, true)));
    // Trade brings the realms closer at once.
    if (c.action == kFairyTrade) accept.actions.push_back(Register(Fairy(1)));
    accept.actions.push_back(Close());
    std::vector<Character*> portraits = c.kingInOffer ? std::vector<Character*>{court.king, court.fairyKing}
                                                      : std::vector<Character*>{court.fairyKing};
    Choose(TrNoop("提案"), c.offer, std::move(portraits), std::move(decline), std::move(accept), c.offerMessage);
}

void Withdraw(const Cooperation& c, int sentiment) {
    FairyKingdomState& fairy = FairyKingdomState::Get();
    const Court court = TheCourt();
    // Below the threshold the flag is cleared here, with no command and no choice. Example: battle
    // support, threshold 50, withdrawn at sentiment 42 ends at once, while at 58 it goes on to the
    // demands below.
    if (sentiment < c.lowerThreshold) {
        fairy.flags[static_cast<size_t>(c.action)] = false;
        Report(c.notice, {court.fairyKing}, c.endedMessage);
        return;
    }
    const bool kingExterminationist = court.king && court.king->ideology == kIdeologyExtermination;
    const bool ministerExterminationist = court.minister && court.minister->ideology == kIdeologyExtermination;
    // An exterminationist minister under a king who is not one brings a demand for dismissal.
    // Refusing ends the cooperation and costs dismissalPenalty; dismissing removes the
    // appointment, changes the minister's friendliness by -3 and raises fairy friendliness by 3.
    if (!kingExterminationist && ministerExterminationist) {
        ChoiceOption refuse = Option(c.dismissalRefuse);
        refuse.actions.push_back(Register(FairyAction(c.action, false)));
        refuse.actions.push_back(Register(Fairy(-c.dismissalPenalty)));
        refuse.actions.push_back(Close());
        ChoiceOption dismiss = Option(TrNoop("宰相には申し訳ないが･･･"));
        dismiss.actions.push_back(Register(ForPerson(DismissAppointment::kTypeId, court.minister, 0)));
        dismiss.actions.push_back(Register(ForPerson(ChangeFriendly::kTypeId, court.minister, -3)));
        dismiss.actions.push_back(Register(Fairy(3)));
        dismiss.actions.push_back(Close());
        dismiss.actions.push_back(Register(MakeEvent(WindowRefleshEvent::kTypeId)));
        Choose(TrNoop("要求"), c.dismissal, {court.minister, court.fairyKing}, std::move(refuse), std::move(dismiss),
               TrNoop("宰相罷免を要求されました"));
        return;
    }
    // When both are exterminationist the envoy is expelled: the end of the cooperation and a flat
    // -3 friendliness are queued directly, with no choice.
    if (court.Exterminationist()) {
        Report(c.expulsion, {court.fairyKing, court.king, court.minister}, c.endedMessage);
        EventMng::Get().Add(FairyAction(c.action, false));
        EventMng::Get().Add(Fairy(-3));
        return;
    }
    // Every other court reaches this point, including an exterminationist king with a minister who
    // is not one, or a missing minister. Accepting registers three changes on the fairy king (+1,
    // a factor of 1.1 on fame, and -1) and +3 friendliness.
    ChoiceOption refuse = Option(c.pacifismRefuse);
    refuse.actions.push_back(Register(FairyAction(c.action, false)));
    refuse.actions.push_back(Register(Fairy(-c.pacifismPenalty)));
    refuse.actions.push_back(Close());
    ChoiceOption accept = Option(c.pacifismAccept);
    accept.actions.push_back(Register(ForPerson(ChangeFriendlyThinking::kTypeId, court.fairyKing, 1)));
    accept.actions.push_back(Register(ForPerson(ChangeFameThinking::kTypeId, court.fairyKing, 0, 1.1)));
    accept.actions.push_back(Register(ForPerson(ChangeFriendlyNotThinking::kTypeId, court.fairyKing, -1)));
    accept.actions.push_back(Register(Fairy(3)));
    accept.actions.push_back(Close());
    Choose(TrNoop("要求"), c.pacifism, {court.king, court.fairyKing}, std::move(refuse), std::move(accept), c.pacifismMessage);
}

void TakeUp(const Hostility& h) {
    // Any active cooperation or the treaty keeps the Fairy Kingdom from turning hostile.
    if (AnyFlag({kFairyTrade, kFairyBattleSupport, kFairyDisruption, kFairyTreaty})) return;
    // The flag is set directly, not through a command, so the hostility takes effect at once.
    FairyKingdomState::Get().flags[static_cast<size_t>(h.flag)] = true;
    Report(h.takenUp, {}, TrNoop("妖精王国が敵対しました"));
}

void End(const Hostility& h) {
    // Ends unconditionally; the sentiment test is made only by the caller.
    FairyKingdomState::Get().flags[static_cast<size_t>(h.flag)] = false;
    Report(h.ended, {}, TrNoop("妖精王が魔族支援を打ち切りました"));
}

}  // namespace

void FairyKingdomRequestEvent::fire() {
    // Since Draw(7) == 0 is a 1-in-8 chance, this lets the event go on only one time in 90.
    if (platform::Draw(89) != 0) return;
    FairyKingdomState& fairy = FairyKingdomState::Get();
    // Sentiment is truncated to an int, so a rule that needs s > 50 needs at least 51 whole
    // points.
    const int s = static_cast<int>(fairy.sentiment);
    const auto set = [&](int flag) { return fairy.flags[static_cast<size_t>(flag)]; };
    // Each rule whose conditions hold gets its own 1-in-8 chance, in order.
    const auto chance = [] { return platform::Draw(7) == 0; };

    // Rules are tried in this order, and the first that passes both its test and its roll ends the
    // call. At exactly 50 neither the trade withdrawal nor the trade offer applies. Example: at 70
    // with no trade, the trade offer rolls first, and battle support's offer rolls only if that
    // roll fails.
    if (s < 50 && set(kFairyTrade) && chance()) return Withdraw(kTrade, s);
    if (s > 50 && !set(kFairyTrade) && chance()) return Offer(kTrade);
    if (s > 65 && !set(kFairyBattleSupport) && chance()) return Offer(kBattleSupport);
    if (s < 65 && set(kFairyBattleSupport) && chance()) return Withdraw(kBattleSupport, s);
    if (s < 35 && !set(kFairyObstruction) && chance()) return TakeUp(kObstruction);
    if (s > 35 && set(kFairyObstruction) && chance()) return End(kObstruction);
    if (s > 85 && !set(kFairyDisruption) && chance()) return Offer(kDisruption);
    if (s < 85 && set(kFairyDisruption) && chance()) return Withdraw(kDisruption, s);
    if (s < 15 && !set(kFairyUnification) && chance()) return TakeUp(kUnification);
    if (s > 15 && set(kFairyUnification) && chance()) return End(kUnification);
    // Reached when no rule fired, whether its test or its roll failed; one more 1-in-8 roll moves
    // the offset one step against the side of 50 that sentiment is on, and at exactly 50 nothing
    // changes.
    if (chance()) {
        if (s > 50) fairy.sentimentOffset -= 1;
        if (s < 50) fairy.sentimentOffset += 1;
    }
}
