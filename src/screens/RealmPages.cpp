/*
 * Builds the regiment page, the central government page and the region page. Each page stacks
 * explained figures in one left column at kValueX, then places a scroll list to the side or below
 * and fills it with office rows, people sections and regiment sections. The people are collected
 * by scanning WorldState's kingdom in list order. The center and region lists save their scroll
 * offset before rebuilding and restore it afterwards, so Reflesh keeps the position.
 */
#include <memory>

#include "platform/Translate.h"
#include "ui/Resources.h"
#include "screens/FigureNotes.h"
#include "screens/MainScreen.h"
#include "screens/StatePages.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsText.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/WorldState.h"

namespace {

// The pages' values stand in one column at the left edge.
constexpr double kValueX = 6;

// Creates a W in the value column and returns the pointer window.Add gives back; the window owns
// the widget.
template <class W>
W* AddAt(Window& window, const std::string& label, double y) {
    auto shown = std::make_unique<W>();
    shown->label = label;
    shown->x = kValueX;
    shown->y = y;
    return window.Add(std::move(shown));
}

// Every figure of the pages says what it means under the mouse.
// The label is the figure's key, shown in the player's language.
void AddValue(Window& window, const char* label, int value, double y) {
    // The explanation is found under the untranslated label, with no prefix; only the displayed
    // text goes through Tr.
    ExplainFigure(*AddParameterAt(window, Tr(label), value, kValueX, y), label, window.width);
}

void AddRate(Window& window, const char* label, double value, double y) {
    ShowParameterRateObj* shown = AddAt<ShowParameterRateObj>(window, Tr(label), y);
    shown->doubleValue = value;
    ExplainFigure(*shown, label, window.width);
}

// A display whose label is not its figure's name (the terrain carries its
// value in the label).
ShowStringObj* AddExplainedText(Window& window, const std::string& text, const char* figure, double y) {
    ShowStringObj* shown = AddAt<ShowStringObj>(window, text, y);
    ExplainFigure(*shown, figure, window.width);
    return shown;
}

void AddGrowthRate(Window& window, const double* growth, double y) {
    // The label is empty and the value is read through the pointer, so the display follows later
    // growth changes. The pointed-to value must live as long as the page.
    ShowGrowthRateObj* shown = AddAt<ShowGrowthRateObj>(window, "", y);
    shown->doublePointer = growth;
    ExplainFigure(*shown, TrNoop("経済成長"), window.width);
}

// 絶滅主義, 主戦主義, 穏健主義 and 非戦主義, 20 pixels apart from `top`.
void AddIdeologyShares(Window& window, const IdeologyShares& shares, double top) {
    // Shares appear in this fixed order whatever the numeric values of the ideology constants, and
    // each is read by its constant's index.
    const std::pair<const char*, int> order[] = {
        {TrNoop("絶滅主義"), kIdeologyExtermination},
        {TrNoop("主戦主義"), kIdeologyWarlike},
        {TrNoop("穏健主義"), kIdeologyModerate},
        {TrNoop("非戦主義"), kIdeologyPacifism}};
    for (const auto& [label, ideology] : order) {
        AddRate(window, label, shares[static_cast<size_t>(ideology)], top);
        top += 20;
    }
}

// The kingdom people of the region with the role (and, when asked, without
// post), in list order.
std::vector<Character*> PeopleOf(int region, int roleKind, bool plainPostOnly) {
    // The center page passes true and so leaves out anyone holding a post; the region page passes
    // false.
    std::vector<Character*> people;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->region == region && c->RoleKind() == roleKind && (!plainPostOnly || c->PostOf() == kPostNone))
            people.push_back(c.get());
    return people;
}

// Only military people are taken, and only those whose SubType equals the rank asked for.
std::vector<Character*> OfficersOf(int region, int rank) {
    std::vector<Character*> people;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->region == region && c->RoleKind() == kRoleMilitary && c->SubType() == rank) people.push_back(c.get());
    return people;
}

// A negative rear takes every regiment; the demon army's front list is read this way.
std::vector<Regiment*> RegimentsAt(const RegimentList& list, int rear) {
    std::vector<Regiment*> regiments;
    for (const auto& r : list)
        if (rear < 0 || r->rear == rear) regiments.push_back(r.get());
    return regiments;
}

}  // namespace

// ---- the regiment page ---------------------------------------------------------------

void RegimentStateScrollWindow::Build(const Regiment& r) {
    ClearRows();
    const std::pair<const char*, int> ranks[] = {
        {TrC("plural", "大佐"), kRankColonel},
        {TrC("plural", "中佐"), kRankLieutenantColonel},
        {TrC("plural", "少佐"), kRankMajor},
        {TrC("plural", "大尉"), kRankCaptain}};
    for (const auto& [label, rank] : ranks) {
        std::vector<Character*> officers;
        for (int id : r.officers)
            if (Character* c = WorldState::Get().FindCharacter(id); c && c->SubType() == rank) officers.push_back(c);
        AddPeopleSection(label, officers, kPortraitsPerRow, nullptr);
    }
    LayOut();
}

RegimentStateWindow::RegimentStateWindow() : HaveScrollWindow(std::make_unique<RegimentStateScrollWindow>()) {}

void RegimentStateWindow::SetRegiment(Regiment* r) {
    regiment = r;
    BuildFrame(Tr("連隊情報"), InterfaceImage(kImageStateWindow));
    // Without a regiment the page is only its frame, and the list is not built.
    if (!r) return;
    AddAt<ShowStringObj>(*this, r->ShownName(), 25);
    AddValue(*this, TrNoop("戦略優位"), r->strategicAdvantage, 65);
    // These figures are stored a hundredfold and shown truncated: 1299 shows as 12.
    AddValue(*this, TrNoop("指揮統制"), r->commandControl / 100, 85);
    // Divides by 100.0, so the loss becomes a fraction for the rate display.
    AddRate(*this, TrNoop("損耗率"), r->loss / 100.0, 105);
    AddValue(*this, TrNoop("白兵攻撃力"), r->melee / 100, 125);
    AddValue(*this, TrNoop("射撃攻撃力"), r->shooting / 100, 145);
    AddValue(*this, TrNoop("法撃攻撃力"), r->magic / 100, 165);
    AddValue(*this, TrNoop("防御率"), r->defenceRate, 185);
    AddValue(*this, TrNoop("機動力"), r->mobility, 205);
    AddAt<ShowStringObj>(*this, Tr(RegimentClassName(r->regimentClass)), 225);
    AddValue(*this, TrNoop("総合戦果"), r->totalResult, 245);
    // With no battles there is nothing to divide by, so a plain "0" text is shown under the same
    // explanation.
    if (r->battles > 0)
        AddValue(*this, TrNoop("平均戦果"), r->totalResult / r->battles, 265);
    else
        AddExplainedText(*this, Tr("平均戦果 0"), TrNoop("平均戦果"), 265);
    AddValue(*this, TrNoop("前回戦果"), r->lastResult, 285);
    AddValue(*this, TrNoop("前回平均"), r->lastAverage, 305);

    // The list sits right of the value column, at x 190 with width 405, from y 25 to the bottom.
    PlaceList(190, 25, 405, height - 5);
    static_cast<RegimentStateScrollWindow&>(List()).Build(*r);
}

// ---- the central government page ------------------------------------------------------

void CenterStateScrollWindow::Build(Window* page) {
    // The offset is saved before ClearRows and restored before LayOut, so a rebuild keeps the
    // scroll position.
    const int keep = offset;
    ClearRows();
    CentralOrgan& center = CentralOrgan::Get();
    // The office rows receive the addresses of CentralOrgan's pointer fields, not the people those
    // fields hold.
    AddOfficeRow(&center.king, kOfficeKing, nullptr, page);
    AddOfficeRow(&center.primeMinister, kOfficePrimeMinister, nullptr, page);
    AddOfficeRow(&center.researchDirector, kOfficeResearchDirector, nullptr, page);
    const std::pair<const char*, int> roles[] = {{Tr("政治家"), kRolePolitician},
                                                 {Tr("研究者"), kRoleInvestigator},
                                                 {Tr("学者"), kRoleScholar},
                                                 {Tr("商人"), kRoleMerchant},
                                                 {Tr("旅人"), kRoleTraveller}};
    for (const auto& [label, role] : roles)
        AddPeopleSection(label, PeopleOf(kRegionCapital, role, true), kPortraitsPerRow, page);
    AddUnknownPeopleRow();
    offset = keep;
    LayOut();
}

CenterStateWindow::CenterStateWindow() : HaveScrollWindow(std::make_unique<CenterStateScrollWindow>()) {}

void CenterStateWindow::Init() {
    BuildFrame(Tr("中央政府"), InterfaceImage(kImageStateWindow));
    const CentralOrgan& center = CentralOrgan::Get();
    AddValue(*this, TrNoop("発展度"), center.development, 25);
    AddGrowthRate(*this, &center.growth, 45);
    AddIdeologyShares(*this, center.ideologyShares, 65);
    // The four shares end at y 145 (65 + 3 × 20 is the last row), so the list begins just below,
    // at 150.
    PlaceList(kValueX, 150, width - 2 * kValueX, height - 5);
    static_cast<CenterStateScrollWindow&>(List()).Build(this);
}

// Only the list is rebuilt. Development keeps the value it had at Init, while the growth rate
// reads through its pointer.
void CenterStateWindow::Reflesh() { static_cast<CenterStateScrollWindow&>(List()).Build(this); }

// ---- the area page ----------------------------------------------------------------------

void RegionStateScrollWindow::Build(Window* page) {
    const int keep = offset;
    ClearRows();
    // Without a region the list stays empty, but the offset is still restored and laid out.
    if (RegionOrgan* area = area_) {
        const int region = area->RegionId();
        AddOfficeRow(&area->governor, kOfficeGovernor, area, page);
        AddOfficeRow(&area->areaCommander, kOfficeAreaCommander, area, page);
        AddOfficeRow(&area->frontCommander, kOfficeFrontCommander, area, page);
        const std::pair<const char*, int> ranks[] = {{TrC("plural", "将軍"), kRankGeneral},
                                                     {TrC("plural", "大佐"), kRankColonel},
                                                     {TrC("plural", "中佐"), kRankLieutenantColonel},
                                                     {TrC("plural", "少佐"), kRankMajor},
                                                     {TrC("plural", "大尉"), kRankCaptain}};
        for (const auto& [label, rank] : ranks)
            AddPeopleSection(label, OfficersOf(region, rank), kPortraitsPerRow, page);
        const std::pair<const char*, int> roles[] = {
            {Tr("政治家"), kRolePolitician},
            {Tr("学者"), kRoleScholar},
            {Tr("商人"), kRoleMerchant},
            {Tr("旅人"), kRoleTraveller}};
        for (const auto& [label, role] : roles)
            AddPeopleSection(label, PeopleOf(region, role, false), kPortraitsPerRow, page);
        AddUnknownPeopleRow();
        AddRegimentSection(Tr("前線連隊"), RegimentsAt(area->regiments, kRegimentFront), area, page);
        AddRegimentSection(Tr("後方連隊"), RegimentsAt(area->regiments, kRegimentRear), area, page);
        // The demon army's front regiments for this region are all listed (rear -1), with no area
        // and no page passed.
        AddRegimentSection(Tr("魔王軍前線連隊"), RegimentsAt(DevilKingdomState::Get().Front(region), -1), nullptr,
                           nullptr);
    }
    offset = keep;
    LayOut();
}

SomeRegionStateWindow::SomeRegionStateWindow() : HaveScrollWindow(std::make_unique<RegionStateScrollWindow>()) {}

void SomeRegionStateWindow::SetRegion(RegionOrgan* shown) {
    area = shown;
    // Without a region the title is empty, and the list is told it has none.
    BuildFrame(shown ? Tr(shown->Name()).c_str() : "", InterfaceImage(kImageStateWindow));
    // The list learns its region before Build below runs.
    List().SetListRegion(shown);
    if (shown) {
        AddExplainedText(*this, TrF("地形 {terrain}", {{"terrain", Tr(TerrainName(shown->terrain))}}),
                         TrNoop("地形"), 25);
        AddValue(*this, TrNoop("発展度"), shown->development, 45);
        AddGrowthRate(*this, &shown->growth, 65);
        AddIdeologyShares(*this, shown->ideologyShares, 85);
        // The ideology shares fill y 85 to 145, so this figure follows at 165.
        AddRate(*this, TrNoop("領有率"), shown->territoryPercent, 165);
        // The live ones get their pointers before the note measures them.
        auto* advantage = AddAt<ShowParameterPointerObj>(*this, Tr("戦略優位"), 185);
        advantage->intPointer = &shown->strategicAdvantage;
        ExplainFigure(*advantage, TrNoop("戦略優位"), width);
        auto* stance = AddAt<ShowTacticsCourseObj>(*this, Tr("作戦状況"), 205);
        stance->area = shown;
        ExplainFigure(*stance, TrNoop("作戦状況"), width);
        auto* doctrine = AddAt<ShowDoctrineObj>(*this, Tr("採用戦術"), 225);
        doctrine->area = shown;
        ExplainFigure(*doctrine, TrNoop("採用戦術"), width);
    }
    // The list is placed and built even without a region, and then stays empty.
    PlaceList(190, 25, 405, height - 5);
    static_cast<RegionStateScrollWindow&>(List()).Build(this);
}

void SomeRegionStateWindow::Reflesh() { static_cast<RegionStateScrollWindow&>(List()).Build(this); }
