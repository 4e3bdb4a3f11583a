/*
 * Finds the explaining note for a figure's label and attaches it to the figure's object as a
 * tooltip. A label is first trimmed of padding, then matched against the Japanese keys, and then
 * against each key's translation. That lets a caller pass either a key or a label already in the
 * player's language, and the note is returned translated. When a label has no note, a line goes to
 * standard error and the object gets no tooltip.
 */
#include "screens/FigureNotes.h"

#include <iostream>
#include <string>
#include <utility>

#include "platform/Translate.h"
#include "ui/HoverEffects.h"
#include "ui/Object.h"

namespace {

// By label. A figure shown under more than one label (the budget shares'
// padded 諜報予算) is listed under each.
constexpr std::pair<std::string_view, const char*> kNotes[] = {
    // the regiments
    {TrNoop("位置"), TrNoop("前線で戦っているか、後方で休んでいるか。前線と後方の入れ替えには30日かかります。")},
    {TrNoop("戦略優位"), TrNoop("戦場での主導権で、100が互角です。前線での日々の競り合いに勝つと上がり負けると下がり、連隊の与える打撃と"
             "受ける打撃を左右します。連隊を動かすと100に戻ります。")},
    {TrNoop("指揮統制"), TrNoop("連隊が指揮どおりに動ける度合いで、100が平常です。戦闘での打撃に掛け合わされ、戦うたびに下がります。"
             "前線ではわずかしか戻らず、後方に下げるとその6倍の早さで回復します。")},
    {TrNoop("損耗率"), TrNoop("連隊の兵がどれだけ失われたか。損耗が大きいほど打撃が弱まり、将校が戦死しやすくなります。15日ごとに回復し、"
             "後方では前線の3倍早く戻ります。")},
    {TrNoop("前回戦果"), TrNoop("前回の戦闘でこの連隊が敵に与えた損害。前線の連隊が戦うたびに書き換えられます。")},
    {TrNoop("前回平均"), TrNoop("前回の戦闘での、1戦あたりの戦果。")},
    {TrNoop("総合戦果"), TrNoop("これまでにこの連隊が敵に与えた損害の合計。")},
    {TrNoop("平均戦果"), TrNoop("1戦あたりの戦果。")},
    {TrNoop("白兵攻撃力"), TrNoop("白兵戦での打撃の強さ。兵科の技術レベルと研究した戦術で決まります。")},
    {TrNoop("射撃攻撃力"), TrNoop("射撃戦での打撃の強さ。兵科の技術レベルと研究した戦術で決まります。")},
    {TrNoop("法撃攻撃力"), TrNoop("法撃戦での打撃の強さ。兵科の技術レベルと研究した戦術で決まります。")},
    {TrNoop("防御率"), TrNoop("敵の打撃をどれだけ防げるか。防御態勢では結界の効果が加わります。")},
    {TrNoop("機動力"), TrNoop("戦場での動きの速さ。地形に左右され、高いほど敵の打撃を受けにくくなります。")},
    // the areas and the capital
    {TrNoop("発展度"), TrNoop("その土地の豊かさ。四つの発展度の合計が毎日の収入になり、その一年分が次の年度の予算になります。")},
    {TrNoop("経済成長"), TrNoop("この一年で発展度がどれだけ伸びたか。毎年4月1日に前の年度と比べて測られます。")},
    {TrNoop("領有率"), TrNoop("この地方の前線をどれだけ押さえているか。前線での戦いの勝ち負けで動き、三地方の平均が閣下の名声と"
             "ゲームの結末を左右します。40％を下回ると橙色、25％を下回ると赤で表示され、矢印はこの1か月の動き（1ポイント以上）です。")},
    {TrNoop("地形"), TrNoop("前線の地形。連隊の機動力と戦いの激しさに影響します。")},
    {TrNoop("作戦状況"), TrNoop("攻撃態勢では大きな戦いが起こりやすく、防御態勢では結界が連隊を守ります。前線司令官に命じて変えられます。")},
    {TrNoop("採用戦術"), TrNoop("この地方の連隊が用いる戦術。研究を終えた戦術の中から、方面司令官に命じて採用させます。")},
    {TrNoop("絶滅主義"), TrNoop("魔王国を滅ぼすべきだと考える人々の割合。多いほど連隊の維持費は安くなりますが、魔王軍の抵抗も強まります。")},
    {TrNoop("主戦主義"), TrNoop("戦って勝つべきだと考える人々の割合。")},
    {TrNoop("穏健主義"), TrNoop("話し合いによる解決を望む人々の割合。多いほど魔王軍の抵抗が和らぎます。")},
    {TrNoop("非戦主義"), TrNoop("戦争そのものに反対する人々の割合。多いほど連隊の維持費がかさみます。")},
    {TrNoop("外交関係"), TrNoop("妖精王国が王国をどう思っているか。高いほど協力を得やすく、低いと要求や敵対を招きやすくなります。")},
    // a person
    {TrNoop("人物の年齢"), TrNoop("この人物の年齢。年を取ると病気や引退が近づきます。")},
    {TrNoop("人物の資産"), TrNoop("この人物の財産。")},
    {TrNoop("人物の名声"), TrNoop("この人物の評判。")},
    {TrNoop("人物の統率"), TrNoop("人を率いる力。指揮官や将校なら、連隊の戦いぶりと指揮統制の回復を左右します。")},
    {TrNoop("人物の体力"), TrNoop("心身の強さ。低いと病気や過労に倒れやすくなります。")},
    {TrNoop("人物の知力"), TrNoop("頭のよさ。研究や政務の出来を左右します。")},
    {TrNoop("人物の友好度"), TrNoop("閣下への好意。高いほど、この人物への命令に要る発言力が少なくて済みます。")},
    // the player and the treasury
    {TrNoop("年齢"), TrNoop("閣下の年齢。元帥に就任してから45年がたつと引退です。")},
    {TrNoop("発言力"), TrNoop("命令に使う力。毎日少しずつ貯まり、名声が高いほど早く貯まります。命令を受ける人物の友好度が高いほど、"
             "少なくて済みます。")},
    {TrNoop("名声"), TrNoop("閣下の評判。三地方の平均領有率が高いと上がり、40％を下回ったり国庫が赤字だと下がります。−100で罷免です。")},
    {TrNoop("予算"), TrNoop("国庫の残高と、この年度の予算。予算は毎年4月1日に一年の収入と軍事費率から決まり、研究・諜報・連隊の維持に"
             "使われます。国庫が赤字のあいだは名声が下がります。")},
    {TrNoop("軍事費率"), TrNoop("一年の収入のうち、次の年度の予算に回す割合。宰相に求めて変えられます。")},
    // the budget shares
    {TrNoop("戦術研究予算"), TrNoop("年間予算のうち、研究中の戦術に回す割合。研究する戦術がないときは使われません。")},
    {TrNoop("歩兵研究予算"), TrNoop("年間予算のうち、歩兵技術の研究に回す割合。技術が7LVに達すると使われません。")},
    {TrNoop("騎兵研究予算"), TrNoop("年間予算のうち、騎兵技術の研究に回す割合。技術が7LVに達すると使われません。")},
    {TrNoop("法兵研究予算"), TrNoop("年間予算のうち、法兵技術の研究に回す割合。技術が7LVに達すると使われません。")},
    {TrNoop("召喚研究予算"), TrNoop("年間予算のうち、召喚技術の研究に回す割合。技術が7LVに達すると使われません。")},
    {TrNoop("結界研究予算"), TrNoop("年間予算のうち、結界技術の研究に回す割合。技術が7LVに達すると使われません。")},
    {TrNoop("諜報予算"), TrNoop("年間予算のうち、諜報に回す割合。多いほど人物のことがよく分かり、報告も届きやすくなります。")},
    {TrNoop("配分合計"), TrNoop("七つの割合の合計。100％を超えては配分できません。")},
};

// The labels are padded in places: with ideographic spaces in Japanese
// ("　　諜報予算"), with plain ones in English.
std::string_view Trimmed(std::string_view label) {
    static constexpr std::string_view kPad = "　";  // not shown
    for (;;) {
        if (label.substr(0, kPad.size()) == kPad)
            label.remove_prefix(kPad.size());
        else if (!label.empty() && label.front() == ' ')
            label.remove_prefix(1);
        else
            return label;
    }
}

}  // namespace

const char* FigureNote(std::string_view label) {
    // A display may carry its label already in the player's language.
    const std::string_view key = Trimmed(label);
    // The Japanese keys are compared first. A label given as a key matches here without
    // translating anything.
    for (const auto& [name, note] : kNotes)
        if (name == key) return Tr(note);
    // Every key is translated again on each call, so this fallback costs one lookup per entry. In
    // Japanese it repeats the first loop.
    for (const auto& [name, note] : kNotes)
        if (Tr(std::string(name)) == key) return Tr(note);
    // Reached for a label that appears in neither form. ExplainFigure reports it.
    return nullptr;
}

void ExplainFigure(Object& shown, std::string_view label, double windowWidth) {
    const char* note = FigureNote(label);
    // The figure keeps no tooltip, and the label that had no note is written to standard error.
    if (!note) {
        std::cerr << "vantor-keep: no note for the figure " << label << "\n";
        return;
    }
    GiveTooltip(shown, note, windowWidth);
}

// Uses the label the object already shows, which may be translated.
void ExplainFigure(Object& shown, double windowWidth) { ExplainFigure(shown, shown.label, windowWidth); }
