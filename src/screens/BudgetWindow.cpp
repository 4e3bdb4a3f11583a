#include "screens/BudgetWindow.h"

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
#include "world/CharacterClass.h"
#include "world/CharacterMng.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"

namespace {

struct DoctrineText {
    const char* description;
    std::vector<const char*> research;  // 研究効果, one line each
    std::vector<const char*> chosen;    // 選択効果, one line each
    const char* prerequisites;          // joined by ideographic spaces; "" for none
};

// By doctrine number, 1..15 (0 is no doctrine).
const std::array<DoctrineText, kDoctrineCount>& DoctrineTexts() {
    static const std::array<DoctrineText, kDoctrineCount> texts{{
        {"", {}, {}, ""},
        {"歩兵に密集隊列を組ませ、火力を集中させる。", {"歩兵の白兵・射撃攻撃力1.1倍"}, {"歩兵の白兵・射撃攻撃力1.5倍"}, ""},
        {"歩兵を散開・潜伏させ露出率を低下させる。", {"歩兵の露出率0.75倍"}, {"歩兵の露出率0.25倍"}, "戦列戦闘"},
        {"敵布陣の奥に入り込み、指揮系統を遮断し孤立させて殲滅する。",
         {"なし"},
         {"歩兵の攻撃力2倍", "散兵戦闘と同等", "歩兵は防御率と結界のボーナスを受けない"},
         "散兵戦闘"},
        {"騎兵による突撃戦術。", {"騎兵の白兵攻撃力1.1倍"}, {"騎兵の白兵攻撃力1.5倍"}, ""},
        {"騎兵に簡易射撃魔法を使用させる。",
         {"騎兵の射撃攻撃力=白兵攻撃力*0.1", "騎兵の露出率*0.9倍"},
         {"騎兵の射撃攻撃力=白兵攻撃力*0.3", "騎兵の白兵攻撃力*0.8倍", "騎兵の露出率*0.8倍"},
         "騎兵突撃"},
        {"戦列歩兵が敵の隊列を崩し、騎兵が突撃して蹂躙する。",
         {"歩兵と騎兵の攻撃力1.1倍"},
         {"歩兵と騎兵の攻撃力1.5倍"},
         "戦列戦闘　騎兵突撃"},
        {"法兵による制圧射撃。", {"法兵の法撃攻撃力1.1倍"}, {"法兵の法撃攻撃力1.5倍"}, ""},
        {"法兵部隊を召喚に搭載して機動力と防御力を高める。",
         {"法兵の機動力+2", "法兵の防御率+10%"},
         {"法兵の機動力+10", "法兵の防御率+10%"},
         "火力優勢"},
        {"歩兵、騎兵、法兵の三兵科による協調戦闘戦術。",
         {"歩兵と騎兵と法兵の攻撃力1.1倍"},
         {"歩兵と騎兵と法兵の攻撃力1.5倍"},
         "歩騎合同　火力優勢"},
        {"歩兵の支援部隊として召喚連隊を運用する。",
         {"召喚の射撃の攻撃力1.1倍"},
         {"召喚連隊一個につき、歩兵の防御率+10%"},
         ""},
        {"歩兵部隊を召喚に搭載して機動力と防御力を高める。",
         {"歩兵の機動力+2", "歩兵の防御率+10%"},
         {"歩兵の機動力+10", "歩兵の防御率+10%"},
         "支援戦闘"},
        {"機動力を最大限に活用し、戦略的優位を確立する。",
         {"歩兵と法兵の機動力+2", "歩兵と法兵の防御率+10%"},
         {"歩兵と法兵の機動力+10", "歩兵と法兵の防御率+10%", "戦略優位の最大値を300にする",
          "戦闘勝利時の領有率変化2倍"},
         "機動歩兵　機動法兵"},
        {"3兵科を組み合わせて、利点を活かし欠点を補う。",
         {"散兵戦闘・火力優勢・支援戦闘と同等"},
         {"散兵戦闘・機動歩兵・火力優勢・機動法兵・支援戦闘と同等"},
         "散兵戦闘　機動歩兵　火力優勢　機動法兵　支援戦闘"},
        {"簡易結界の運用法を改良し、攻勢時にも使用できるようにする。",
         {"結界技術1LVあたりの防御率+5%"},
         {"攻勢時にも結界の防御効果が有効になる"},
         ""},
        {"大規模結界によって敵の進軍を食い止める。", {"結界技術1LVあたりの防御率+5%"}, {"結界の防御効果2倍"}, "前線守護"},
    }};
    return texts;
}

// The grid's order, three to a row.
constexpr std::array<int, 15> kDoctrineGrid{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 13};

struct LevelValues {
    const char* names[3];
    const char* values[kTopTechnologyLevel][3];
};

// By storage: 歩兵, 騎兵, 法兵, 召喚, 結界.
constexpr std::array<LevelValues, kTechnologyCount> kLevelValues{{
    {{"白兵攻撃力", "射撃攻撃力", "機動力"},
     {{"2", "4", "10"}, {"2", "5", "10"}, {"3", "7", "10"}, {"4", "9", "10"}, {"5", "11", "11"}, {"6", "15", "11"},
      {"8", "19", "11"}}},
    {{"白兵攻撃力", "機動力", nullptr},
     {{"8", "20"}, {"10", "20"}, {"13", "21"}, {"16", "21"}, {"20", "22"}, {"25", "22"}, {"30", "23"}}},
    {{"砲撃攻撃力", "機動力", nullptr},
     {{"5", "7"}, {"6", "7"}, {"8", "7"}, {"11", "6"}, {"14", "6"}, {"18", "6"}, {"24", "5"}}},
    {{"射撃攻撃力", "防御率", "機動力"},
     {{"2", "10%", "16"}, {"5", "20%", "20"}, {"10", "40%", "24"}, {"15", "60%", "28"}, {"20", "80%", "32"},
      {"27", "90%", "36"}, {"35", "100%", "40"}}},
    {{"結界防御効果", nullptr, nullptr},
     {{"10%"}, {"20%"}, {"30%"}, {"40%"}, {"50%"}, {"60%"}, {"70%"}}},
}};

constexpr std::array<const char*, kTechnologyCount> kTechnologyRows{"歩兵", "騎兵", "法兵", "召喚", "結界"};

constexpr std::array<const char*, FinanceState::kShareCount> kShareLabels{
    "戦術研究予算", "歩兵研究予算", "騎兵研究予算", "法兵研究予算", "召喚研究予算", "結界研究予算", "　　諜報予算"};

// A grey or white label whose tooltip tells what it stands for.
void AddExplained(Window& window, const std::string& text, bool done, std::vector<std::string> lines, double x,
                  double y) {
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

constexpr double kBarWidth = 94, kBarHeight = 14;

}  // namespace

std::string TimeLeftText(double remaining, double perDay) {
    if (remaining <= 0) return "完了";
    if (!(perDay > 0)) return "予算なし";
    const double days = std::ceil(remaining / perDay);
    if (days < 60) return "あと約" + std::to_string(static_cast<long long>(days)) + "日";
    if (days < 720) return "あと約" + std::to_string(std::lround(days / 30)) + "か月";
    if (days > 360.0 * 999) return "あと999年以上";
    return "あと約" + std::to_string(std::lround(days / 360)) + "年";
}

ResearchProgressObj::ResearchProgressObj(int storage) : storage(storage) {
    visible = true;
    font = Font12();
    color0 = White();
    width = kBarWidth;
    height = kBarHeight;
}

void ResearchProgressObj::Progress(double& done, double& needed, double& perDay) const {
    const ResearchMng& research = ResearchMng::Get();
    done = needed = perDay = 0;
    if (storage == kDoctrineBar) {
        const int d = research.doctrine;
        if (d <= 0 || d >= kDoctrineCount) return;
        done = std::min(research.progress[static_cast<size_t>(d)], kDoctrineDone);
        needed = kDoctrineDone;
        perDay = research.DoctrineAmount();
        return;
    }
    if (storage < 0 || storage >= kTechnologyCount) return;
    if (research.LevelOfStorage(storage) >= kTopTechnologyLevel) return;
    done = std::fmod(std::max(0.0, research.points[static_cast<size_t>(storage)]), kPointsPerLevel);
    needed = kPointsPerLevel;
    perDay = research.TechnologyDayEstimate(kSubjectOfStorage[static_cast<size_t>(storage)],
                                            CharacterMng::Get().CollectByRoleKind(kRoleInvestigator));
}

std::string ResearchProgressObj::PointsText() const {
    double done, needed, perDay;
    Progress(done, needed, perDay);
    if (needed <= 0) return storage == kDoctrineBar ? "研究なし" : "最高LV";
    return std::to_string(static_cast<long long>(done)) + "/" + std::to_string(static_cast<long long>(needed));
}

std::string ResearchProgressObj::EstimateText() const {
    double done, needed, perDay;
    Progress(done, needed, perDay);
    return needed <= 0 ? std::string() : TimeLeftText(needed - done, perDay);
}

void ResearchProgressObj::Draw(double wx, double wy, double, double) {
    double done, needed, perDay;
    Progress(done, needed, perDay);
    const int left = static_cast<int>(wx + x), top = static_cast<int>(wy + y);
    const int right = left + static_cast<int>(width), bottom = top + static_cast<int>(height);
    platform::DrawBox(left, top, right, bottom, platform::MakeColor(20, 20, 30), true);
    if (needed > 0 && done > 0) {
        const int filled = static_cast<int>((width - 2) * std::min(1.0, done / needed));
        platform::DrawBox(left + 1, top + 1, left + 1 + filled, bottom - 1, platform::MakeColor(60, 120, 170), true);
    }
    platform::DrawBox(left, top, right, bottom, Grey(), false);
    const std::string points = PointsText();
    const int textTop = top + (static_cast<int>(height) - platform::GetFontHeight(font)) / 2;
    platform::DrawString(left + (static_cast<int>(width) - platform::GetTextWidth(points, font)) / 2, textTop, points,
                         needed > 0 ? color0 : Grey(), font);
    const std::string estimate = EstimateText();
    if (!estimate.empty())
        platform::DrawString(static_cast<int>(wx + x + estimateX), static_cast<int>(wy + y + estimateY), estimate,
                             perDay > 0 ? color0 : Grey(), font);
}

std::vector<std::string> DoctrineTooltip(int d) {
    if (d < 1 || d >= kDoctrineCount) return {};
    const DoctrineText& t = DoctrineTexts()[static_cast<size_t>(d)];
    std::vector<std::string> lines{t.description};
    for (const char* item : t.research) lines.push_back(std::string("研究効果：") + item);
    for (const char* item : t.chosen) lines.push_back(std::string("選択効果：") + item);
    if (*t.prerequisites) lines.push_back(std::string("前提戦術：") + t.prerequisites);
    return lines;
}

std::vector<std::string> TechnologyLevelTooltip(int storage, int level) {
    if (storage < 0 || storage >= kTechnologyCount || level < 1 || level > kTopTechnologyLevel) return {};
    const LevelValues& v = kLevelValues[static_cast<size_t>(storage)];
    std::vector<std::string> lines;
    for (size_t i = 0; i < 3 && v.names[i]; ++i)
        lines.push_back(std::string(v.names[i]) + "：" + v.values[static_cast<size_t>(level - 1)][i]);
    return lines;
}

void DistributeBudgetWindow::Init() {
    BuildFrame("予算・研究", InterfaceImage(kImageStateWindow));
    const ResearchMng& research = ResearchMng::Get();

    AddTextAt(*this, "戦術研究状況", 6, 25);
    for (size_t i = 0; i < kDoctrineGrid.size(); ++i) {
        const int d = kDoctrineGrid[i];
        AddExplained(*this, ResearchMng::DoctrineName(d), research.IsResearched(d), DoctrineTooltip(d),
                     106 + 100.0 * static_cast<double>(i % 3), 45 + 20.0 * static_cast<double>(i / 3));
    }

    // The doctrine under research, in the column left of the grid: its
    // bar and the time it still needs.
    auto researching = std::make_unique<ResearchProgressObj>(ResearchProgressObj::kDoctrineBar);
    researching->x = 6;
    researching->y = 47;
    researching->estimateY = 18;
    GiveTooltip(*researching,
                "研究中の戦術の研究点（20000で完成）と、今の予算と研究者のままで完成までにかかる時間の目安。"
                "研究者が去ると研究は中断されます。",
                width);
    AddObject(std::move(researching));

    AddTextAt(*this, "技術研究状況", 6, 145);
    for (int storage = 0; storage < kTechnologyCount; ++storage) {
        const double y = 165 + 20.0 * storage;
        // The way to the next level: the bar left of the name, the time
        // right of 7LV.
        auto bar = std::make_unique<ResearchProgressObj>(storage);
        bar->x = 6;
        bar->y = y;
        bar->estimateX = 494 - bar->x;
        bar->estimateY = 1;
        GiveTooltip(*bar,
                    "次のレベルまでの研究点（20000ごとに1LV上がります）と、今の予算と研究者のままでかかる時間の目安。",
                    width);
        AddObject(std::move(bar));
        AddTextAt(*this, kTechnologyRows[static_cast<size_t>(storage)], 106, y);
        const int level = research.LevelOfStorage(storage);
        for (int n = 1; n <= kTopTechnologyLevel; ++n)
            AddExplained(*this, std::to_string(n) + "LV", level >= n, TechnologyLevelTooltip(storage, n),
                         156 + 50.0 * (n - 1), y);
    }

    AddTextAt(*this, "予算配分", 6, 265);
    FinanceState& finance = FinanceState::Get();
    for (size_t i = 0; i < finance.shares.size(); ++i) {
        int* share = &finance.shares[i];
        const double y = 285 + 20.0 * static_cast<double>(i);
        auto rate = std::make_unique<ShowBudgetRateObj>();
        rate->label = kShareLabels[i];
        rate->sharePointer = share;
        rate->x = 106;
        rate->y = y;
        ExplainFigure(*rate, width);
        AddObject(std::move(rate));
        auto lower = std::make_unique<LeftTriangleButtonObj>(share);
        lower->x = 256;
        lower->y = y;
        lower->width = lower->height = 13;
        AddObject(std::move(lower));
        auto slider = std::make_unique<ShowSliderObj>(share);
        slider->x = 276;
        slider->y = y;
        slider->width = 101;
        slider->height = 13;
        AddObject(std::move(slider));
        auto raise = std::make_unique<RightTriangleButtonObj>(share);
        raise->x = 384;
        raise->y = y;
        raise->width = raise->height = 13;
        AddObject(std::move(raise));
    }
    auto total = std::make_unique<ShowTotalBudgetRateObj>();
    total->label = "　　配分合計";
    total->x = 106;
    total->y = 445;
    ExplainFigure(*total, width);
    AddObject(std::move(total));
}

void DistributeBudgetWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

void DistributeBudgetWindow::OnDrag() {
    Object* hovered = SceneMng::Get().hoveredObject;
    if (hovered && hovered->draggable) hovered->OnDrag(x, y, width, height);
}

void DistributeBudgetWindow::OnDrop() { OnDrag(); }
