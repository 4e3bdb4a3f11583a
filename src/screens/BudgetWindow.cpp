/*
 * Builds the budget and research window and the live progress bars it shows. The texts for
 * doctrines, technology levels and budget shares are kept as Japanese keys marked with TrNoop, and
 * they are only translated when Init builds a label or a tooltip. Init lays out three sections:
 * the doctrine grid, one bar and row of level labels per technology, and one rate display with
 * step buttons and a slider per budget share. Each column moves further right when a translated
 * name needs the room. A ResearchProgressObj asks ResearchMng through Progress at every Draw, so
 * its bar and time estimate follow the research while the window is open. The level and doctrine
 * labels are coloured once, in Init.
 */
#include "screens/BudgetWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "screens/FigureNotes.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "ui/HoverEffects.h"
#include "ui/Widgets.h"
#include "ui/WidgetsBudget.h"
#include "ui/WidgetsText.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "world/CharacterClass.h"
#include "world/CharacterMng.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"

namespace {

// The fields hold keys, and DoctrineTooltip translates them. The prerequisites are one key, so a
// catalogue translates the joined names as a single text.
struct DoctrineText {
    const char* description;
    std::vector<const char*> research;  // 研究効果, one line each
    std::vector<const char*> chosen;    // 選択効果, one line each
    const char* prerequisites;          // joined by ideographic spaces; "" for none
};

// By doctrine number, 1..15 (0 is no doctrine).
const std::array<DoctrineText, kDoctrineCount>& DoctrineTexts() {
    // The table is built on the first call. Entry 0 is blank so that an index equals a doctrine
    // number. TrNoop returns its key unchanged, so every entry stays Japanese here.
    static const std::array<DoctrineText, kDoctrineCount> texts{{
        {"", {}, {}, ""},
        {TrNoop("歩兵に密集隊列を組ませ、火力を集中させる。"), {TrNoop("歩兵の白兵・射撃攻撃力1.1倍")}, {TrNoop("歩兵の白兵・射撃攻撃力1.5倍")}, ""},
        {TrNoop("歩兵を散開・潜伏させ露出率を低下させる。"), {TrNoop("歩兵の露出率0.75倍")}, {TrNoop("歩兵の露出率0.25倍")}, TrNoop("戦列戦闘")},
        {TrNoop("敵布陣の奥に入り込み、指揮系統を遮断し孤立させて殲滅する。"),
         {TrNoop("なし")},
         {TrNoop("歩兵の攻撃力2倍"), TrNoop("散兵戦闘と同等"), TrNoop("歩兵は防御率と結界のボーナスを受けない")},
         TrNoop("散兵戦闘")},
        {TrNoop("騎兵による突撃戦術。"), {TrNoop("騎兵の白兵攻撃力1.1倍")}, {TrNoop("騎兵の白兵攻撃力1.5倍")}, ""},
        {TrNoop("騎兵に簡易射撃魔法を使用させる。"),
         {TrNoop("騎兵の射撃攻撃力=白兵攻撃力*0.1"), TrNoop("騎兵の露出率*0.9倍")},
         {TrNoop("騎兵の射撃攻撃力=白兵攻撃力*0.3"), TrNoop("騎兵の白兵攻撃力*0.8倍"), TrNoop("騎兵の露出率*0.8倍")},
         TrNoop("騎兵突撃")},
        {TrNoop("戦列歩兵が敵の隊列を崩し、騎兵が突撃して蹂躙する。"),
         {TrNoop("歩兵と騎兵の攻撃力1.1倍")},
         {TrNoop("歩兵と騎兵の攻撃力1.5倍")},
         TrNoop("戦列戦闘　騎兵突撃")},
        {TrNoop("法兵による制圧射撃。"), {TrNoop("法兵の法撃攻撃力1.1倍")}, {TrNoop("法兵の法撃攻撃力1.5倍")}, ""},
        {TrNoop("法兵部隊を召喚に搭載して機動力と防御力を高める。"),
         {TrNoop("法兵の機動力+2"), TrNoop("法兵の防御率+10%")},
         {TrNoop("法兵の機動力+10"), TrNoop("法兵の防御率+10%")},
         TrNoop("火力優勢")},
        {TrNoop("歩兵、騎兵、法兵の三兵科による協調戦闘戦術。"),
         {TrNoop("歩兵と騎兵と法兵の攻撃力1.1倍")},
         {TrNoop("歩兵と騎兵と法兵の攻撃力1.5倍")},
         TrNoop("歩騎合同　火力優勢")},
        {TrNoop("歩兵の支援部隊として召喚連隊を運用する。"),
         {TrNoop("召喚の射撃の攻撃力1.1倍")},
         {TrNoop("召喚連隊一個につき、歩兵の防御率+10%")},
         ""},
        {TrNoop("歩兵部隊を召喚に搭載して機動力と防御力を高める。"),
         {TrNoop("歩兵の機動力+2"), TrNoop("歩兵の防御率+10%")},
         {TrNoop("歩兵の機動力+10"), TrNoop("歩兵の防御率+10%")},
         TrNoop("支援戦闘")},
        {TrNoop("機動力を最大限に活用し、戦略的優位を確立する。"),
         {TrNoop("歩兵と法兵の機動力+2"), TrNoop("歩兵と法兵の防御率+10%")},
         {TrNoop("歩兵と法兵の機動力+10"), TrNoop("歩兵と法兵の防御率+10%"), TrNoop("戦略優位の最大値を300にする"),
          TrNoop("戦闘勝利時の領有率変化2倍")},
         TrNoop("機動歩兵　機動法兵")},
        {TrNoop("3兵科を組み合わせて、利点を活かし欠点を補う。"),
         {TrNoop("散兵戦闘・火力優勢・支援戦闘と同等")},
         {TrNoop("散兵戦闘・機動歩兵・火力優勢・機動法兵・支援戦闘と同等")},
         TrNoop("散兵戦闘　機動歩兵　火力優勢　機動法兵　支援戦闘")},
        {TrNoop("簡易結界の運用法を改良し、攻勢時にも使用できるようにする。"),
         {TrNoop("結界技術1LVあたりの防御率+5%")},
         {TrNoop("攻勢時にも結界の防御効果が有効になる")},
         ""},
        {TrNoop("大規模結界によって敵の進軍を食い止める。"), {TrNoop("結界技術1LVあたりの防御率+5%")}, {TrNoop("結界の防御効果2倍")}, TrNoop("前線守護")},
    }};
    return texts;
}

// The grid's order, three to a row.
constexpr std::array<int, 15> kDoctrineGrid{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 13};

// A nullptr in names ends the list, so the cavalry, magic troop and barrier rows use fewer than
// three slots. values[level - 1] holds the figures for that level in the same order as names. The
// figures are shown untranslated.
struct LevelValues {
    const char* names[3];
    const char* values[kTopTechnologyLevel][3];
};

// By storage: 歩兵, 騎兵, 法兵, 召喚, 結界.
constexpr std::array<LevelValues, kTechnologyCount> kLevelValues{{
    {{TrNoop("白兵攻撃力"), TrNoop("射撃攻撃力"), TrNoop("機動力")},
     {{"2", "4", "10"}, {"2", "5", "10"}, {"3", "7", "10"}, {"4", "9", "10"}, {"5", "11", "11"}, {"6", "15", "11"},
      {"8", "19", "11"}}},
    {{TrNoop("白兵攻撃力"), TrNoop("機動力"), nullptr},
     {{"8", "20"}, {"10", "20"}, {"13", "21"}, {"16", "21"}, {"20", "22"}, {"25", "22"}, {"30", "23"}}},
    {{TrNoop("砲撃攻撃力"), TrNoop("機動力"), nullptr},
     {{"5", "7"}, {"6", "7"}, {"8", "7"}, {"11", "6"}, {"14", "6"}, {"18", "6"}, {"24", "5"}}},
    {{TrNoop("射撃攻撃力"), TrNoop("防御率"), TrNoop("機動力")},
     {{"2", "10%", "16"}, {"5", "20%", "20"}, {"10", "40%", "24"}, {"15", "60%", "28"}, {"20", "80%", "32"},
      {"27", "90%", "36"}, {"35", "100%", "40"}}},
    {{TrNoop("結界防御効果"), nullptr, nullptr},
     {{"10%"}, {"20%"}, {"30%"}, {"40%"}, {"50%"}, {"60%"}, {"70%"}}},
}};

// Same storage order as kLevelValues and kSubjectOfStorage. Init's rows and the bars' subjects
// depend on the three agreeing.
constexpr std::array<const char*, kTechnologyCount> kTechnologyRows{TrNoop("歩兵"), TrNoop("騎兵"), TrNoop("法兵"),
                                                                    TrNoop("召喚"), TrNoop("結界")};

// Index i labels finance.shares[i]. The two ideographic spaces give 諜報予算 the same six-character
// length as the other labels. FigureNote trims them off again.
constexpr std::array<const char*, FinanceState::kShareCount> kShareLabels{
    TrNoop("戦術研究予算"), TrNoop("歩兵研究予算"), TrNoop("騎兵研究予算"), TrNoop("法兵研究予算"),
    TrNoop("召喚研究予算"), TrNoop("結界研究予算"), TrNoop("　　諜報予算")};

// A grey or white label whose tooltip tells what it stands for.
void AddExplained(Window& window, const std::string& text, bool done, std::vector<std::string> lines, double x,
                  double y) {
    // The label is sized to its text, with a fixed height of 14. The tooltip lines are moved into
    // the hover action.
    auto label = std::make_unique<ShowSelectStringObj>();
    label->label = text;
    label->x = x;
    label->y = y;
    label->color0 = done ? White() : Grey();
    label->FitWidth();
    label->height = 14;
    label->AddHoverAction(std::make_unique<ShowPopUPWindowSelectString>(Font12(), White(), std::move(lines)));
    window.AddObject(std::move(label));
}

// The subjects (as the research days name them) by storage.
constexpr std::array<int, kTechnologyCount> kSubjectOfStorage{kSubjectInfantry, kSubjectCavalry, kSubjectMagicTroops,
                                                              kSubjectSummon, kSubjectBarrier};

// Every ResearchProgressObj is this size. Draw centres the points text within it.
constexpr double kBarWidth = 94, kBarHeight = 14;
// The least room between a label and what stands right of it.
constexpr double kColumnGap = 10;

}  // namespace

// remaining is checked first, so a finished research shows 完了 even with no budget. The !(perDay >
// 0) test also catches NaN. Example: 1000 points at 300 a day give ceil(3.33) = 4 days. 719 days
// give lround(23.97) = 24 months. 720 days give 2 years. Anything over 359640 days is capped at
// the 999-year text.
std::string TimeLeftText(double remaining, double perDay) {
    if (remaining <= 0) return Tr("完了");
    if (!(perDay > 0)) return Tr("予算なし");
    const double days = std::ceil(remaining / perDay);
    if (days < 60) return TrN("あと約{n}日", static_cast<long long>(days));
    if (days < 720) return TrN("あと約{n}か月", std::lround(days / 30));
    if (days > 360.0 * 999) return Tr("あと999年以上");
    return TrN("あと約{n}年", std::lround(days / 360));
}

// Every bar gets the same fixed size, font and white text colour. estimateX and estimateY stay 0
// until Init places the estimate.
ResearchProgressObj::ResearchProgressObj(int storage) : storage(storage) {
    visible = true;
    font = Font12();
    color0 = White();
    width = kBarWidth;
    height = kBarHeight;
}

// The outputs are zeroed first, so every early return reports needed 0, meaning nothing to do.
// Draw, PointsText and EstimateText each rely on that.
void ResearchProgressObj::Progress(double& done, double& needed, double& perDay) const {
    const ResearchMng& research = ResearchMng::Get();
    done = needed = perDay = 0;
    if (storage == kDoctrineBar) {
        const int d = research.doctrine;
        if (d <= 0 || d >= kDoctrineCount) return;
        // Clamping keeps the bar and its text from going past a finished doctrine.
        done = std::min(research.progress[static_cast<size_t>(d)], kDoctrineDone);
        needed = kDoctrineDone;
        perDay = research.DoctrineAmount();
        return;
    }
    if (storage < 0 || storage >= kTechnologyCount) return;
    // A technology at its top level has nothing left to research, so all three outputs stay 0.
    if (research.LevelOfStorage(storage) >= kTopTechnologyLevel) return;
    // Points pile up across levels, and fmod keeps only the part toward the next level. For
    // example, 45000 points at 20000 per level give 5000 done. Negative points are raised to 0
    // first, because fmod of a negative value is negative.
    done = std::fmod(std::max(0.0, research.points[static_cast<size_t>(storage)]), kPointsPerLevel);
    needed = kPointsPerLevel;
    // The daily rate depends on the investigators as they are right now. That is why the estimate
    // changes when one of them leaves.
    perDay = research.TechnologyDayEstimate(kSubjectOfStorage[static_cast<size_t>(storage)],
                                            CharacterMng::Get().CollectByRoleKind(kRoleInvestigator));
}

std::string ResearchProgressObj::PointsText() const {
    double done, needed, perDay;
    Progress(done, needed, perDay);
    // needed 0 shows 研究なし for the doctrine bar. For any technology it shows 最高LV, and that
    // includes a storage outside 0..4.
    if (needed <= 0) return storage == kDoctrineBar ? Tr("研究なし") : Tr("最高LV");
    return std::to_string(static_cast<long long>(done)) + "/" + std::to_string(static_cast<long long>(needed));
}

// An empty result tells Draw to skip the estimate line.
std::string ResearchProgressObj::EstimateText() const {
    double done, needed, perDay;
    Progress(done, needed, perDay);
    return needed <= 0 ? std::string() : TimeLeftText(needed - done, perDay);
}

// Progress runs again here, and once more inside each of the two text helpers, so every frame
// reads the current research.
void ResearchProgressObj::Draw(double wx, double wy, double, double) {
    double done, needed, perDay;
    Progress(done, needed, perDay);
    const int left = static_cast<int>(wx + x), top = static_cast<int>(wy + y);
    const int right = left + static_cast<int>(width), bottom = top + static_cast<int>(height);
    platform::DrawBox(left, top, right, bottom, platform::MakeColor(20, 20, 30), true);
    if (needed > 0 && done > 0) {
        // The fill covers the inner width, which is the bar width less the border, in proportion
        // to done/needed, capped at full. For example, width 94 at half done fills 46 pixels.
        const int filled = static_cast<int>((width - 2) * std::min(1.0, done / needed));
        platform::DrawBox(left + 1, top + 1, left + 1 + filled, bottom - 1, platform::MakeColor(60, 120, 170), true);
    }
    // The outline is drawn after the fill so that it frames it.
    platform::DrawBox(left, top, right, bottom, Grey(), false);
    const std::string points = PointsText();
    const int textTop = top + (static_cast<int>(height) - platform::GetFontHeight(font)) / 2;
    platform::DrawString(left + (static_cast<int>(width) - platform::GetTextWidth(points, font)) / 2, textTop, points,
                         needed > 0 ? color0 : Grey(), font);
    const std::string estimate = EstimateText();
    // The estimate sits at estimateX and estimateY relative to the bar. It turns grey when no
    // points come in, which is the 予算なし case.
    if (!estimate.empty())
        platform::DrawString(static_cast<int>(wx + x + estimateX), static_cast<int>(wy + y + estimateY), estimate,
                             perDay > 0 ? color0 : Grey(), font);
}

// The lines come out in this order: the description, then one line per research effect, then one
// per choice effect, then the prerequisites.
std::vector<std::string> DoctrineTooltip(int d) {
    if (d < 1 || d >= kDoctrineCount) return {};
    const DoctrineText& t = DoctrineTexts()[static_cast<size_t>(d)];
    std::vector<std::string> lines{Tr(t.description)};
    for (const char* item : t.research) lines.push_back(TrF("研究効果：{effect}", {{"effect", Tr(item)}}));
    for (const char* item : t.chosen) lines.push_back(TrF("選択効果：{effect}", {{"effect", Tr(item)}}));
    // An empty prerequisites key means the doctrine needs none, so no line is added.
    if (*t.prerequisites) lines.push_back(TrF("前提戦術：{doctrines}", {{"doctrines", Tr(t.prerequisites)}}));
    return lines;
}

// The loop stops at the first null name, so cavalry gives two lines and barrier gives one. The
// values are inserted as written.
std::vector<std::string> TechnologyLevelTooltip(int storage, int level) {
    if (storage < 0 || storage >= kTechnologyCount || level < 1 || level > kTopTechnologyLevel) return {};
    const LevelValues& v = kLevelValues[static_cast<size_t>(storage)];
    std::vector<std::string> lines;
    for (size_t i = 0; i < 3 && v.names[i]; ++i)
        lines.push_back(TrF("{name}：{value}",
                            {{"name", Tr(v.names[i])}, {"value", v.values[static_cast<size_t>(level - 1)][i]}}));
    return lines;
}

void DistributeBudgetWindow::Init() {
    BuildFrame(Tr("予算・研究"), InterfaceImage(kImageStateWindow));
    const ResearchMng& research = ResearchMng::Get();

    AddTextAt(*this, Tr("戦術研究状況"), 6, 25);
    // Columns 100 apart, wider when a name needs it (English).
    int widestDoctrine = 0;
    // The column step is the widest translated doctrine name in Font14 plus the gap, and at least
    // 100. For example, a widest name of 130 gives a step of 140, with columns at 106, 246 and
    // 386.
    for (const int d : kDoctrineGrid)
        widestDoctrine = std::max(widestDoctrine, platform::GetTextWidth(Tr(ResearchMng::DoctrineName(d)), Font14()));
    const double doctrineStep = std::max(100.0, widestDoctrine + kColumnGap);
    for (size_t i = 0; i < kDoctrineGrid.size(); ++i) {
        const int d = kDoctrineGrid[i];
        // Grid index i goes to column i % 3 and row i / 3, so the 15 entries fill five rows, with
        // the last at y 125.
        AddExplained(*this, Tr(ResearchMng::DoctrineName(d)), research.IsResearched(d), DoctrineTooltip(d),
                     106 + doctrineStep * static_cast<double>(i % 3), 45 + 20.0 * static_cast<double>(i / 3));
    }

    // The doctrine under research, in the column left of the grid: its
    // bar and the time it still needs.
    auto researching = std::make_unique<ResearchProgressObj>(ResearchProgressObj::kDoctrineBar);
    // The bar sits at x 6, left of the grid, which starts at 106. The estimate goes 18 below the
    // bar, just under its 14-pixel height.
    researching->x = 6;
    researching->y = 47;
    researching->estimateY = 18;
    GiveTooltip(*researching,
                Tr("研究中の戦術の研究点（20000で完成）と、今の予算と研究者のままで完成までにかかる時間の目安。"
                   "研究者が去ると研究は中断されます。"),
                width);
    AddObject(std::move(researching));

    AddTextAt(*this, Tr("技術研究状況"), 6, 145);
    // The levels start at 156, further right when a technology's name needs
    // the room (English).
    int widestTechnology = 0;
    for (const char* row : kTechnologyRows)
        widestTechnology = std::max(widestTechnology, platform::GetTextWidth(Tr(row), Font14()));
    // The levels start at 156, or further right when the widest technology name needs it. For
    // example, a name 60 wide gives 106 + 60 + 10 = 176. The seven labels are 50 apart.
    const double levelsX = std::max(156.0, 106 + widestTechnology + kColumnGap);
    for (int storage = 0; storage < kTechnologyCount; ++storage) {
        const double y = 165 + 20.0 * storage;
        // The way to the next level: the bar left of the name, the time
        // right of 7LV.
        auto bar = std::make_unique<ResearchProgressObj>(storage);
        bar->x = 6;
        bar->y = y;
        // The estimate goes 38 past the 7LV label, and never left of x 494. The bar's x is
        // subtracted because estimateX is measured from the bar. With levelsX at 156 both limits
        // give 494, so estimateX is 488.
        bar->estimateX = std::max(494.0, levelsX + 338) - bar->x;
        bar->estimateY = 1;
        GiveTooltip(*bar,
                    Tr("次のレベルまでの研究点（20000ごとに1LV上がります）と、今の予算と研究者のままでかかる時間の目安。"),
                    width);
        AddObject(std::move(bar));
        AddTextAt(*this, Tr(kTechnologyRows[static_cast<size_t>(storage)]), 106, y);
        // The level is read only here, so the level labels keep their colours until the window is
        // built again.
        const int level = research.LevelOfStorage(storage);
        for (int n = 1; n <= kTopTechnologyLevel; ++n)
            AddExplained(*this, std::to_string(n) + "LV", level >= n, TechnologyLevelTooltip(storage, n),
                         levelsX + 50.0 * (n - 1), y);
    }

    AddTextAt(*this, Tr("予算配分"), 6, 265);
    FinanceState& finance = FinanceState::Get();
    // The buttons and sliders start at 256, further right when a share's
    // label with a full 100 needs the room (English).
    int widestShare = 0;
    // The width is measured on the label with 100 and a percent sign, the widest the rate display
    // can become.
    for (const char* label : kShareLabels)
        widestShare = std::max(widestShare, platform::GetTextWidth(LabelInt(Tr(label), 100) + PercentSign(), Font14()));
    const double controlsX = std::max(256.0, 106 + widestShare + kColumnGap);
    for (size_t i = 0; i < finance.shares.size(); ++i) {
        // The rate display, both step buttons and the slider all get this same element of
        // finance.shares, so they change and show one value.
        int* share = &finance.shares[i];
        const double y = 285 + 20.0 * static_cast<double>(i);
        auto rate = std::make_unique<ShowBudgetRateObj>();
        rate->label = Tr(kShareLabels[i]);
        rate->sharePointer = share;
        rate->x = 106;
        rate->y = y;
        // The padded Japanese key is passed in, and FigureNote trims it before looking it up.
        ExplainFigure(*rate, kShareLabels[i], width);
        AddObject(std::move(rate));
        auto lower = std::make_unique<LeftTriangleButtonObj>(share);
        // Relative to controlsX, the lower button is at 0, the slider runs from 20 to 121, and the
        // raise button is at 128.
        lower->x = controlsX;
        lower->y = y;
        lower->width = lower->height = 13;
        AddObject(std::move(lower));
        auto slider = std::make_unique<ShowSliderObj>(share);
        slider->x = controlsX + 20;
        slider->y = y;
        slider->width = 101;
        slider->height = 13;
        AddObject(std::move(slider));
        auto raise = std::make_unique<RightTriangleButtonObj>(share);
        raise->x = controlsX + 128;
        raise->y = y;
        raise->width = raise->height = 13;
        AddObject(std::move(raise));
    }
    auto total = std::make_unique<ShowTotalBudgetRateObj>();
    total->label = Tr("　　配分合計");
    total->x = 106;
    total->y = 445;
    // The note is looked up by the unpadded key, while the label on screen stays padded.
    ExplainFigure(*total, TrNoop("配分合計"), width);
    AddObject(std::move(total));
}

void DistributeBudgetWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

void DistributeBudgetWindow::OnDrag() {
    // Only a draggable object under the mouse receives the drag. It gets the window's position and
    // size to place itself within.
    Object* hovered = SceneMng::Get().hoveredObject;
    if (hovered && hovered->draggable) hovered->OnDrag(x, y, width, height);
}

// A drop is handled as a final drag, so the release position is applied as well.
void DistributeBudgetWindow::OnDrop() { OnDrag(); }
