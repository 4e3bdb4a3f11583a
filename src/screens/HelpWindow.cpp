/*
 * Lays out the in-game help from a fixed table of pages and turns between them. HelpPages holds
 * every heading and paragraph as an untranslated catalogue key, and they are translated only when
 * a page is built, so the text follows the language in force at that moment. ShowPage clamps the
 * index, builds the frame and then adds the heading, each paragraph (items with a hanging mark),
 * two arrows and a page counter; the wheel handlers and TurnHelpPageEffect both go through it. A
 * HelpWindow raises WorldState's timeStop while it exists and lowers it when destroyed. ToggleHelp
 * and OpenHelpWindowEffect find an open help by its class name, so neither opens a second one.
 */
#include "screens/HelpWindow.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/HoverEffects.h"
#include "ui/Widgets.h"
#include "ui/WidgetsText.h"
#include "world/WorldState.h"

// A function-local static, built on the first call and shared by every caller after that; its
// strings are TrNoop keys, so whatever shows them must pass them through Tr first.
const std::vector<HelpPage>& HelpPages() {
    static const std::vector<HelpPage> pages = {
        {TrNoop("ゲームの目的"),
         {TrNoop("　元帥閣下、ようこそ。閣下は王国の元帥として、魔王国との戦争を指揮します。"),
          TrNoop("　軍事技術を高め、戦術を改良し、妖精王国との関係に気を配り、適材を適所に配して、何よりもまず国を守って"
          "ください。"),
          TrNoop("　戦争の行方は、東部・西部・南部の三地方の領有率に表れます。領有率は前線での戦いの勝ち負けで動き、"
          "三地方の平均が閣下の名声と王国の運命を左右します。"),
          TrNoop("　閣下が直接戦うことはありません。人物や連隊に命令を与え、報告や提案に答え、予算を配分することで国を"
          "動かします。"),
          TrNoop("　ゲームは八つの結末のどれかで終わります（「ゲームの終わり」のページ）。"),
          TrNoop("　このヘルプは F1 キーで開き、もう一度 F1 キーを押すか、Esc キーか右クリックで閉じます。ページは下の"
          "矢印かマウスホイールでめくります。")}},
        {TrNoop("時間の流れ"),
         {TrNoop("　スペースキーを押すと時間が進み、もう一度押すと止まります。新しいゲームを始めたときとロードした直後は、"
          "時間が止まっています。"),
          TrNoop("　右上の「情報」の日付は、時間が止まっている間は黄色で表示されます。"),
          TrNoop("　1日の長さはゲームスピード（最速・速い・ゆっくり・遅い）で決まります。ゲームスピードはシステム画面で"
          "いつでも変えられます。"),
          TrNoop("　報告が届くと時間を止める設定にもできます（報告時に時間を止めますか）。"),
          TrNoop("　提案や要求には答えるまで時間が止まります。システム画面や戦況の推移、このヘルプを開いている間も、時間は"
          "進みません。"),
          TrNoop("　1年は360日です。毎年4月1日にその年度の予算が決まり、研究予算と諜報予算が配分されます。")}},
        {TrNoop("発言力・名声・命令"),
         {TrNoop("　命令は、肖像や連隊の名前を左クリックして開く命令メニューから出します。項目にマウスを合わせると、"
          "命令の内容と必要な発言力が表示されます。"),
          TrNoop("　命令には発言力を使います。発言力が足りない項目は必要発言力が赤で表示され、選んでも実行されません。"
          "命令を受ける人物の友好度が高いほど、必要な発言力は少なくて済みます。"),
          TrNoop("　発言力は毎日少しずつ貯まり、名声が高いほど早く貯まります。"),
          TrNoop("　名声は、三地方の平均領有率が高いほど上がりやすくなり、40％を下回ると下がっていきます。国庫が赤字の"
          "ときも下がります。"),
          TrNoop("　命令はすぐに、あるいは何日かたってから実行されます。連隊の移動には30日かかり、その間の命令メニューには"
          "「現在、移動中です」と表示されます。"),
          TrNoop("　報告・提案・要求はポップアップで届きます。報告は右クリックか Esc キーで閉じ、提案や要求には下の"
          "選択肢から答えます。ポップアップはドラッグで動かせます。")}},
        {TrNoop("メイン画面"),
         {TrNoop("・イベント（左端）　起きた出来事の記録です。新しいものが上に並び、ホイールでさかのぼれます。領有率が"
          "30％を切った地方や、赤字の続く国庫もここで知らせます。"),
          TrNoop("・中央政府　国王・宰相・研究所長と首都の発展度。"),
          TrNoop("・東部地方・西部地方・南部地方　総督・方面司令官・前線司令官と、その地方の発展度。"),
          TrNoop("・魔王国（左下）と妖精王国（右下）　妖精王国との外交関係が表示されます。"),
          TrNoop("・情報（右上）　日付、閣下の年齢・発言力・名声、予算（国庫／年間予算）、軍事費率。"),
          TrNoop("・メニュー（左上）　予算配分（研究と諜報の予算、研究の状況）、研究中の戦術、連隊リスト、家族リスト、"
          "システム（設定の変更・セーブ・タイトル画面に戻る・戦況の推移・ヘルプ）。"),
          TrNoop("　肖像を左クリックすると命令メニュー、右クリックするとその人物のページが開きます。地方や中央政府の"
          "空いたところを右クリックすると、そのページが開きます。")}},
        {TrNoop("ページとリスト"),
         {TrNoop("・人物のページ　能力、特技、思想、友好度など。諜報が進むほど、分かることが増えます。いくつも開いた"
          "ときは、上の名前で切り替えます。"),
          TrNoop("・地方のページ　その地方の指揮官、将校、政治家や学者などの一覧と、前線・後方の連隊、向かい合う魔王軍の"
          "連隊。連隊の名前を左クリックすると命令メニュー、右クリックすると連隊のページが開きます。"),
          TrNoop("・中央政府のページ　王族や首都の人々の一覧。"),
          TrNoop("・連隊リスト　三地方すべての連隊の位置、戦略優位、指揮統制、損耗率、前回の戦果。"),
          TrNoop("・予算配分　研究と諜報に回す予算の割合を、矢印かスライダーで決めます。合計は100％までです。"),
          TrNoop("・家族リスト　閣下の伴侶と子供たち。"),
          TrNoop("・戦況の推移　各地方の領有率、名声と発言力、予算、連隊の数、戦闘の勝ち負けの移り変わりをグラフで"
          "見られます（F2 キーかシステム画面から）。"),
          TrNoop("　ページやウィンドウは、項目のないところを右クリックすると閉じます。長いリストはホイールで"
          "スクロールします。ページを開いている間は、メイン画面はクリックを受け付けません。")}},
        // ---- the figures, and meetings and courtship ----
        {TrNoop("数字の見方"),
         {TrNoop("　ページや連隊リスト、メイン画面の数字や見出しにマウスを合わせると、その意味が表示されます。"),
          TrNoop("・領有率　各地方の発展度の横に表示されます。40％を下回ると橙色、25％を下回ると赤になり、矢印（↑↓→）はこの1か月の動きです。"
          "どの前線が崩れているかは、まずここを見てください。"),
          TrNoop("・指揮統制　連隊の打撃に掛け合わされ、戦うたびに下がります。前線ではわずかしか戻らず、後方で休ませると"
          "早く回復します。指揮統制が0に近い連隊は、いくらいても戦えません。"),
          TrNoop("・戦略優位　前線での主導権です。日々の競り合いに勝つと上がり、負けると下がります。"),
          TrNoop("・損耗率　失われた兵の割合です。高いほど弱くなり、将校が戦死しやすくなります。後方で早く回復します。"),
          TrNoop("・研究　予算配分のページで、各技術の次のレベルまでの研究点と、今の予算のままでかかる時間の目安が"
          "分かります。研究中の戦術は、研究者が去ると中断されます（メニューの「研究戦術」からも開けます）。"),
          TrNoop("・赤い数字　国庫・発言力・名声がマイナスになると赤で表示されます。名声が罷免の線（−100）に"
          "近づくと、情報の欄に「罷免まであと」が表示されます。"),
          TrNoop("　人物のリストには、閣下が知っている人物だけが並びます。まだ知られていない人数はリストの下に"
          "表示され、諜報予算を増やすと分かってきます。")}},
        {TrNoop("会談と求愛"),
         {TrNoop("・会談　人物の肖像を左クリックして開く命令メニューの「会談する」で、その人物と会います（発言力10）。"
          "会うたびにその人物のことが一つ分かり、ときには友人の情報や、思想の仲間からの申し出が聞けます。"),
          TrNoop("・求愛の始まり　独身の閣下が女性と会談したとき、相手が閣下に好意を寄せていれば「親睦を深められては」と"
          "勧められることがあります。「そうしよう」と答えると求愛が始まります。閣下の名声が高く、年の差が小さく、"
          "閣下への友好度が高い相手ほど好意を寄せてくれます。"),
          TrNoop("・求愛の進み方　その後はおよそ月に一度、祝宴への招待や、お相手の地位や年齢についての進言が届きます。"
          "お相手の名前は進言の下に書かれています。答え方で仲が深まったり冷めたりし、最後に陛下のご判断を経て"
          "結婚に至ります。"),
          TrNoop("・家族　結婚すると家族リストに伴侶が、やがて子供たちが並びます。子供の育て方は、ときどき届く相談で"
          "決まります。")}},
        // ---- end of the figures, and meetings and courtship ----
        {TrNoop("ゲームの終わり"),
         {TrNoop("　毎年一度、次の条件が上から順に調べられ、最初に当てはまったものでゲームが終わります。"),
          TrNoop("・征服　三地方の平均領有率が90％を超える。"),
          TrNoop("・条約　平均領有率が70％を超え、妖精王国との経済交流・戦闘支援・魔王国攪乱がすべて成立している。"),
          TrNoop("・陥落　平均領有率が10％を下回る。"),
          TrNoop("・簒奪　国王の友好度がごく低く、宰相の友好度が高く、閣下の名声が国王の名声の2倍を超え、国王と宰相の"
          "仲が悪い。"),
          TrNoop("・弾劾　宰相と三地方の総督の友好度がそろって低く、それぞれと同じ思想の人々の友好度も低い。"),
          TrNoop("・罷免　閣下の名声が−100まで落ちる。"),
          TrNoop("・引退　元帥に就任してから45年が過ぎる。後任の元帥とスコアが発表されます。"),
          TrNoop("　このほか、求愛の中で駆け落ちを選ぶと「駆け落ち」の結末になります。"),
          TrNoop("　結末の画面は Esc キーでタイトル画面に戻ります。")}},
        {TrNoop("キー操作"),
         {TrNoop("・スペース　時間を進める／止める。"),
          TrNoop("・Esc　命令メニューを閉じる。開いているヘルプや戦況の推移を閉じる。報告をすべて閉じる（この順に"
          "一つずつ）。結末の画面からタイトル画面に戻る。"),
          TrNoop("・F1　ヘルプを開く／閉じる。"),
          TrNoop("・F2　戦況の推移を開く／閉じる。"),
          TrNoop("・左クリック　選ぶ。命令メニューを開く。命令メニューの外をクリックするとメニューを閉じる。"),
          TrNoop("・右クリック　人物や地方のページを開く。ページ、ウィンドウ、報告、命令メニューを閉じる。"),
          TrNoop("・ドラッグ　報告や提案のウィンドウを動かす。予算のスライダーを動かす。"),
          TrNoop("・ホイール　リストをスクロールする。ヘルプのページをめくる。")}},
    };
    return pages;
}

namespace {

// The page's horizontal layout in window coordinates: text starts at kLeft and wraps near kRight,
// an item's text starts kBulletIndent right of its mark, and kParagraphGap pixels separate
// paragraphs.
constexpr double kLeft = 20, kRight = 580, kBulletIndent = 14, kParagraphGap = 6;

}  // namespace

// One count per open help, taken back by the destructor, so timeStop returns to its earlier value
// however the window is closed.
HelpWindow::HelpWindow() { ++WorldState::Get().timeStop; }

HelpWindow::~HelpWindow() { --WorldState::Get().timeStop; }

// Builds at the page already held, which is 0 for a new window.
void HelpWindow::Init() { ShowPage(page); }

void HelpWindow::ShowPage(int index) {
    const std::vector<HelpPage>& pages = HelpPages();
    // Clamping keeps wheel and arrow steps past either end on the first or last page: with the
    // nine pages, index -1 gives 0 and index 9 gives 8.
    page = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    // Every page turn runs the whole build again, the frame first and then this page's widgets.
    BuildFrame(Tr("ヘルプ"), InterfaceImage(kImageStateWindow));
    const HelpPage& shown = pages[static_cast<size_t>(page)];

    auto heading = std::make_unique<ShowStringObj>();
    heading->label = Tr(shown.heading);
    heading->font = Font18();
    heading->x = kLeft;
    heading->y = 27;
    AddObject(std::move(heading));

    // A paragraph starting with "・" (in English "• ") is an item: the mark
    // hangs in the margin and the wrapped lines stay clear of it.
    struct ItemMark {
        std::string_view start, mark;
    };
    // The English start includes the space after the bullet, so erasing the start removes the
    // space as well and the text does not begin with a blank.
    static constexpr ItemMark kItemMarks[] = {{"・", "・"}, {"\u2022 ", "\u2022"}};  // not shown
    // y walks down the page from kTextTop, and each paragraph moves it down by its own height.
    double y = kTextTop;
    for (const std::string& text : shown.paragraphs) {
        std::string body = Tr(text);
        double x = kLeft;
        for (const ItemMark& item : kItemMarks) {
            // Only the first matching mark is used; a paragraph that starts with neither mark is
            // drawn at kLeft with no mark.
            if (!body.starts_with(item.start)) continue;
            auto mark = std::make_unique<ShowStringObj>();
            mark->label = item.mark;
            mark->x = kLeft;
            mark->y = y;
            AddObject(std::move(mark));
            // The mark is taken out of the text so it is not drawn twice, and the body moves right
            // by kBulletIndent so its wrapped lines line up under its first line.
            body.erase(0, item.start.size());
            x += kBulletIndent;
            break;
        }
        auto paragraph = std::make_unique<LongStringObj>();
        paragraph->x = x;
        paragraph->y = y;
        paragraph->SetText(body, Font14(), White(), kRight + 5);
        // Each wrapped line counts as 16 pixels: a paragraph that wraps to 3 lines moves y by 3 *
        // 16 + 6 = 54.
        y += 16.0 * paragraph->LineCount() + kParagraphGap;
        AddObject(std::move(paragraph));
    }

    // The arrows at the bottom, grey where there is no page to turn to.
    const int count = static_cast<int>(pages.size());
    // A negative step puts the arrow at kLeft; otherwise its right edge sits at kRight, using the
    // width FitWidth measured. A disabled arrow gets no actions and ignores clicks and hover, so
    // at either end nothing happens.
    auto addArrow = [&](const char* label, int step, bool enabled) {
        auto arrow = std::make_unique<ClickableStringObj>();
        arrow->label = label;
        arrow->FitWidth();
        arrow->height = 14;
        arrow->x = step < 0 ? kLeft : kRight - arrow->width;
        arrow->y = 470;
        if (enabled) {
            arrow->AddLeftAction(std::make_unique<TurnHelpPageEffect>(this, step));
            arrow->AddHoverAction(std::make_unique<ChangeFontColorEffect>(arrow.get()));
        } else {
            arrow->color0 = Grey();
            arrow->leftClickable = arrow->rightClickable = arrow->hoverable = false;
        }
        AddObject(std::move(arrow));
    };
    // On page 0 the back arrow is grey; on the last page (index 8 of 9) the forward arrow is grey,
    // because 8 + 1 < 9 is false.
    addArrow(Tr("← 前のページ"), -1, page > 0);
    addArrow(Tr("次のページ →"), +1, page + 1 < count);
    auto counter = std::make_unique<ShowStringObj>();
    // Shown counting from one: index 2 of nine pages reads "3 / 9".
    counter->label = std::to_string(page + 1) + " / " + std::to_string(count);
    // Centred on the window's width, measured in the counter's default font.
    counter->x = static_cast<int>(width) / 2 - platform::GetTextWidth(counter->label, counter->font) / 2;
    counter->y = 470;
    AddObject(std::move(counter));
}

// A right click on a clickable widget goes to that widget; anywhere else it closes the help.
void HelpWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

void OpenHelpWindowEffect::Execute() {
    SceneMng& scenes = SceneMng::Get();
    // Found by class name, so a second F1 press or the system window's entry neither stacks
    // another help nor adds another time stop.
    if (scenes.CountWindows("HelpWindow") > 0) return;
    // A 600 x 500 window at (100, 50); the arrows at y 470 and kRight 580 fall inside it.
    scenes.OpenWindow(std::make_unique<HelpWindow>(), 100, 50, 600, 500);
}

void TurnHelpPageEffect::Execute() {
    // Goes through ShowPage, so a step past either end is clamped there.
    if (window) window->ShowPage(window->page + step);
}

void ToggleHelp() {
    // CloseWindows reports whether it closed anything; only when it closed nothing does F1 open a
    // new help.
    if (!SceneMng::Get().CloseWindows("HelpWindow")) OpenHelpWindowEffect().Execute();
}
