/*
 * Builds the person page and the family page, plus the controller that keeps open person pages
 * behind portrait tabs. OpenPage creates the controller on first use and reaches it afterwards
 * through g_controller. It either switches to the page already open for that person or appends a
 * new page and tab, up to kMaxPages. The controller updates every page but draws, hovers and
 * scrolls only the current one. Pages are queued for closing and removed at the next
 * UpdateObjects, and the controller closes itself once no page is left. Person values appear only
 * when the matching knowledge entry exceeds 99. SpreadColumns then moves them so translated labels
 * fit.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "ui/Input.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/CharacterText.h"
#include "ui/HoverEffects.h"
#include "screens/FigureNotes.h"
#include "screens/OpenEffects.h"
#include "screens/StatePages.h"
#include "ui/TextFit.h"
#include "ui/Widgets.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsText.h"
#include "world/Character.h"
#include "world/CharacterClass.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// The controller frame and every page share this origin and size, so a page lies exactly over the
// controller.
constexpr double kPageX = 57, kPageY = 50, kPageWidth = 643, kPageHeight = 500;

// The constructor sets this pointer. The destructor clears it only if it still points at that
// instance, and Find and OpenPage read it.
CharacterStateWindowControler* g_controller = nullptr;

// The returned text belongs to the window; callers use the pointer only to adjust it.
ShowStringObj* AddText(Window& window, const std::string& text, double x, double y, int color = White()) {
    ShowStringObj* shown = AddTextAt(window, text, x, y);
    shown->color0 = color;
    return shown;
}

// A portrait that opens its person's page and shows the tooltip.
void AddPortrait(Window& window, Character* c, double x, double y, double w, double h) {
    auto portrait = std::make_unique<CharacterGraphObj>();
    portrait->SetCharacter(c);
    portrait->x = x;
    portrait->y = y;
    portrait->width = w;
    portrait->height = h;
    window.AddObject(std::move(portrait));
}

// A person's value that says what it means under the mouse; the label is
// the figure's key, shown in the player's language.
void AddPersonValue(Window& window, const char* label, int value, double x, double y) {
    // The explanation is looked up under the untranslated key with the "人物の" prefix, while the
    // window shows Tr(label).
    const std::string note = std::string("人物の") + label;  // not shown
    ExplainFigure(*AddParameterAt(window, Tr(label), value, x, y), note, window.width);
}

// Age, assets and fame in one column, command, stamina and intellect in
// the next, and the full name below them (the family page).
void AddFamilyValues(Window& window, const Character& c, double x, double y) {
    // The name is cut with an ellipsis at 240 pixels in Font14, so it spans the two value columns
    // at x and x+120.
    AddText(window, CutWithEllipsis(FullNameText(&c), Font14(), 240), x, y + 60);
    AddPersonValue(window, TrNoop("年齢"), c.age, x, y);
    AddPersonValue(window, TrNoop("資産"), c.assets, x, y + 20);
    AddPersonValue(window, TrNoop("名声"), c.fame, x, y + 40);
    AddPersonValue(window, TrNoop("統率"), c.command, x + 120, y);
    // Stamina and intellect show their effective values, as the person page does, not the raw
    // fields.
    AddPersonValue(window, TrNoop("体力"), c.EffectiveStamina(), x + 120, y + 20);
    AddPersonValue(window, TrNoop("知力"), c.EffectiveIntellect(), x + 120, y + 40);
}

// label is translated only when drawn, trait is tested with HasTrait, and x,y give the Japanese
// placement that SpreadColumns later corrects.
struct TraitCell {
    const char* label;
    int trait;
    int x, y;
};

// The page's labels; the wound's is 負傷 here.
constexpr std::array<TraitCell, kTraitCount> kTraitGrid{{
    {TrNoop("謙虚"), kTraitHumble, 48, 160},         {TrNoop("傲慢"), kTraitArrogant, 48, 180},
    {TrNoop("公正"), kTraitFair, 98, 160},           {TrNoop("不正"), kTraitUnjust, 98, 180},
    {TrNoop("貞節"), kTraitChaste, 148, 160},        {TrNoop("好色"), kTraitLustful, 148, 180},
    {TrNoop("寛大"), kTraitGenerous, 198, 160},      {TrNoop("狭量"), kTraitNarrow, 198, 180},
    {TrNoop("果断"), kTraitDecisive, 248, 160},      {TrNoop("怠惰"), kTraitLazy, 248, 180},
    {TrNoop("慈悲"), kTraitMerciful, 298, 160},      {TrNoop("冷酷"), kTraitCruel, 298, 180},
    {TrNoop("臆病"), kTraitTimid, 348, 160},         {TrNoop("無謀"), kTraitReckless, 348, 180},
    {TrNoop("歩兵適正"), kTraitInfantry, 48, 205},   {TrNoop("騎兵適正"), kTraitCavalry, 148, 205},
    {TrNoop("法兵適正"), kTraitMagicTroops, 248, 205}, {TrNoop("召喚適正"), kTraitSummon, 348, 205},
    {TrNoop("白魔導師"), kTraitWhiteMage, 448, 205}, {TrNoop("戦場指揮"), kTraitBattleCommand, 48, 230},
    {TrNoop("戦術家"), kTraitTactician, 148, 230},   {TrNoop("研究開発"), kTraitResearch, 248, 230},
    {TrNoop("頑健"), kTraitRobust, 348, 230},        {TrNoop("負傷"), kTraitGraveWound, 48, 255},
    {TrNoop("過労"), kTraitOverwork, 148, 255},      {TrNoop("病気"), kTraitIllness, 248, 255},
    {TrNoop("引退"), kTraitRetired, 348, 255},       {TrNoop("死亡"), kTraitDead, 448, 255},
}};

// Moves the texts of the window from objects[from] on that `inGroup`
// picks, placed in columns `step` apart from `left`, so that every column
// is as wide as its widest text and a gap: as placed in Japanese, wider
// where a text needs it (English).
void SpreadColumns(Window& window, size_t from, double left, double step,
                   const std::function<bool(const Object&)>& inGroup) {
    // Smallest space left between a column's widest text and the start of the next column.
    constexpr double kGap = 12;
    // A column index is the rounded offset from left in steps, clamped at 0. With left 48 and step
    // 100, x 348 gives column 3 and x 30 gives round(-0.18), which is column 0.
    auto column = [&](const Object& o) { return static_cast<size_t>(std::max(0L, std::lround((o.x - left) / step))); };
    std::vector<double> widest;
    for (size_t i = from; i < window.objects.size(); ++i) {
        const Object& o = *window.objects[i];
        if (!inGroup(o)) continue;
        const auto* text = dynamic_cast<const ShowStringObj*>(&o);
        const size_t k = column(o);
        // A column reached only by non-text objects still gets a slot with width 0, so the columns
        // after it keep their indices.
        if (widest.size() <= k) widest.resize(k + 1, 0);
        // Only ShowStringObj objects add width, measured as shown at the window's width.
        if (text)
            widest[k] = std::max<double>(widest[k], platform::GetTextWidth(text->Shown(window.width), text->font));
    }
    // Each column starts at the previous start plus the larger of leastStep and the previous
    // widest text plus gap. With step 100 and gap 12, a first column 60 wide puts column 1 at 148;
    // one 120 wide puts it at 180.
    auto place = [&](double leastStep, double gap) {
        std::vector<double> start(widest.size(), left);
        for (size_t k = 1; k < widest.size(); ++k) start[k] = start[k - 1] + std::max(leastStep, widest[k - 1] + gap);
        return start;
    };
    std::vector<double> start = place(step, kGap);
    // A row that would leave the window packs its columns tighter.
    if (!widest.empty() && start.back() + widest.back() > window.width - 5) start = place(0, kGap / 2);
    for (size_t i = from; i < window.objects.size(); ++i)
        if (Object& o = *window.objects[i]; inGroup(o)) o.x = start[column(o)];
}

// What the person does: the regiment an officer serves, the field of a
// researcher; "" for anyone else.
std::string Assignment(const Character& c) {
    // The researcher case is tested first, so a researcher shows their field even if
    // AssignedRegiment would return a regiment.
    if (c.RoleKind() == kRoleInvestigator)
        return TrF("{subject}研究者", {{"subject", Tr(ResearchMng::TechnologyName(c.role->ResearchSubject()))}});
    if (const Regiment* r = c.AssignedRegiment()) return r->ShownName();
    return {};
}

// Ids that FindCharacter does not resolve are dropped, so a missing father or spouse yields an
// empty list for that section.
std::vector<Character*> People(const std::vector<int>& ids) {
    std::vector<Character*> people;
    for (int id : ids)
        if (Character* c = WorldState::Get().FindCharacter(id)) people.push_back(c);
    return people;
}

}  // namespace

// ---- the person page ---------------------------------------------------------------

void CharacterStateScrollWindow::Build(const Character& c) {
    // Each Build starts from no rows, so calling it again for another person leaves nothing
    // behind.
    ClearRows();
    const int wide = kWidePortraitsPerRow;
    AddPeopleSection(Tr("父親"), People({c.FatherId()}), wide, nullptr);
    AddPeopleSection(Tr("母親"), People({c.MotherId()}), wide, nullptr);
    AddPeopleSection(Tr("配偶者"), People({c.SpouseId()}), wide, nullptr);
    std::vector<int> children;
    for (const Tie& t : c.ties)
        if (t.kind == kTieChild) children.push_back(t.id);
    AddPeopleSection(Tr("子供"), People(children), wide, nullptr);
    // Personal ties appear in this level order, and a level not in the list, such as 3, gets no
    // section.
    for (int level : {2, 1, 0, 4, 5, 6}) {
        std::vector<int> related;
        for (const Tie& t : c.ties)
            if (t.kind == kTiePersonal && t.level == level) related.push_back(t.id);
        AddPeopleSection(Tr(RelationLevelName(level)), People(related), wide, nullptr);
    }
    LayOut();
}

// The list given here is the object that SetCharacter later casts List() back to.
CharacterStateWindow::CharacterStateWindow() : HaveScrollWindow(std::make_unique<CharacterStateScrollWindow>()) {}

void CharacterStateWindow::SetCharacter(Character* c) {
    character = c;
    width = kPageWidth;
    height = kPageHeight;
    // The controller draws the page's background.
    BuildFrame(Tr("人物情報"), platform::kInvalidHandle);
    // Without a person the page is only its frame: no values, and the list is not built.
    if (!c) return;

    auto portrait = std::make_unique<CharacterGraphObj>();
    portrait->image = PortraitImage(c);
    portrait->x = 48;
    portrait->y = 25;
    portrait->width = 54;
    portrait->height = 75;
    // Unlike AddPortrait's portraits, this one reacts to neither clicks nor hover.
    portrait->leftClickable = portrait->rightClickable = portrait->hoverable = false;
    AddObject(std::move(portrait));
    AddText(*this, RankText(c), 110, 40);
    AddText(*this, FullNameText(c), 110, 65);

    // Records where the value objects begin, so SpreadColumns moves only them and leaves the
    // portrait, rank and name in place.
    const size_t firstValue = objects.size();
    AddText(*this, IdeologyText(c), 48, 110);
    // When a gated value is hidden its column stays empty. SpreadColumns still counts that column
    // at the full step of 100, so the later columns stay in place.
    if (c->knowledge[3] > 99) AddPersonValue(*this, TrNoop("統率"), c->command, 148, 110);
    if (c->knowledge[4] > 99) AddPersonValue(*this, TrNoop("体力"), c->EffectiveStamina(), 248, 110);
    if (c->knowledge[5] > 99) AddPersonValue(*this, TrNoop("知力"), c->EffectiveIntellect(), 348, 110);
    if (const std::string assignment = Assignment(*c); !assignment.empty()) AddText(*this, assignment, 448, 110);

    AddText(*this, Tr(c->RegionName()), 48, 135);
    AddPersonValue(*this, TrNoop("年齢"), c->age, 148, 135);
    // Region, age and friendliness show without any knowledge check.
    AddPersonValue(*this, TrNoop("友好度"), c->Friendliness(), 248, 135);
    if (c->knowledge[7] > 99) AddPersonValue(*this, TrNoop("資産"), c->assets, 348, 135);
    if (c->knowledge[6] > 99) AddPersonValue(*this, TrNoop("名声"), c->fame, 448, 135);

    // The last column may run on to the page's edge.
    SpreadColumns(*this, firstValue, 48, 100, [](const Object&) { return true; });

    // Every trait is listed once knowledge[2] exceeds 99: the ones the person has are white, the
    // rest grey.
    if (c->knowledge[2] > 99) {
        const size_t firstTrait = objects.size();
        for (const TraitCell& cell : kTraitGrid)
            AddText(*this, Tr(cell.label), cell.x, cell.y, c->HasTrait(cell.trait) ? White() : Grey());
        // The character's two rows, 50 apart, and the three rows of the
        // skills and the body below them, 100 apart.
        SpreadColumns(*this, firstTrait, 48, 50, [](const Object& o) { return o.y < 200; });
        SpreadColumns(*this, firstTrait, 48, 100, [](const Object& o) { return o.y >= 200; });
    }

    // The list always starts at y 285, below the trait rows, even when the traits are hidden.
    PlaceList(48, 285, kPageWidth - 48 - 5, kPageHeight - 5);
    // The cast holds because the constructor gave HaveScrollWindow a CharacterStateScrollWindow.
    static_cast<CharacterStateScrollWindow&>(List()).Build(*c);
}

// ---- the family page ---------------------------------------------------------------

void FamilyListWindow::Build() {
    ClearRows();
    const MarshalState& marshal = MarshalState::Get();
    bool first = true;
    for (const Tie& t : marshal.relations) {
        if (t.kind != kTieMarshalChild) continue;
        Character* child = WorldState::Get().FindCharacter(t.id);
        // Children that FindCharacter cannot resolve, or that Listed rejects, get no row.
        if (!Listed(child)) continue;
        SeparateWindow& row = AddRow();
        row.height = kRowHeight;
        if (first) row.SetRowLabel(Tr("子供"));
        // The label goes only on the first row actually added; skipped children do not consume it.
        first = false;
        AddPortrait(row, child, 0, kPortraitTop, 54, 75);
        AddFamilyValues(row, *child, 64, kPortraitTop);
    }
    LayOut();
}

FamilyStateWindow::FamilyStateWindow() : HaveScrollWindow(std::make_unique<FamilyListWindow>()) {}

void FamilyStateWindow::Init() {
    BuildFrame(Tr("家族リスト"), InterfaceImage(kImageStateWindow));
    Character* spouse = MarshalState::Get().Spouse();
    if (spouse) {
        AddText(*this, Tr("配偶者"), 6, 25);
        AddPortrait(*this, spouse, 6, 44, 54, 75);
        AddFamilyValues(*this, *spouse, 70, 44);
    }
    // The list starts at y 145, below the spouse portrait (44 + 75), and is laid out even when
    // there is no spouse.
    PlaceList(6, 145, width - 12, height - 5);
    static_cast<FamilyListWindow&>(List()).Build();
    // An empty page would look broken rather than empty.
    if (!spouse && List().rows.empty()) AddText(*this, Tr(kNoFamilyText), 6, 25);
}

// ---- the character-state controller ------------------------------------------

CharacterStateWindowControler::CharacterStateWindowControler() { g_controller = this; }

// The pointer is cleared only if it still names this controller, so a newer controller stays
// reachable.
CharacterStateWindowControler::~CharacterStateWindowControler() {
    if (g_controller == this) g_controller = nullptr;
    // The tabs point at the pages: drop them first.
    ClearObjects();
    pages.clear();
}

// Returns null while no controller exists.
CharacterStateWindowControler* CharacterStateWindowControler::Find() { return g_controller; }

void CharacterStateWindowControler::OpenPage(Character* c) {
    // Null is ignored. If the person's page is already open it only becomes current, and nothing
    // is built again.
    if (!c) return;
    CharacterStateWindowControler* controller = g_controller;
    if (controller) {
        for (const Page& p : controller->pages)
            if (p.window->character == c) {
                controller->current = p.window.get();
                return;
            }
        // When kMaxPages pages are open, the request is dropped without a message.
        if (static_cast<int>(controller->pages.size()) >= kMaxPages) return;
    } else {
        controller = static_cast<CharacterStateWindowControler*>(
            SceneMng::Get().AppendWindow(std::make_unique<CharacterStateWindowControler>()));
        // A new controller has no pages, so the page limit does not apply to it.
        controller->BuildFrame();
    }

    Page page;
    page.window = std::make_unique<CharacterStateWindow>();
    page.window->x = kPageX;
    page.window->y = kPageY;
    page.window->SetCharacter(c);

    auto tab = std::make_unique<HaveCharacterPointerCharacterGraphObj>();
    tab->image = PortraitImage(c);
    tab->characterPointer = c;
    tab->x = 6;
    tab->width = 36;
    tab->height = 50;
    // A right click on the tab makes this page the current one.
    tab->AddRightAction(std::make_unique<SetCurrentCharacterState>(page.window.get()));
    tab->AddHoverAction(std::make_unique<DrawSelectCharacterBox>(tab.get()));
    tab->AddHoverAction(std::make_unique<ShowPopUPWindowSelectCharacter>(c, Font12(), White()));
    // The tab pointer is kept so that RemoveClosedPages can take the tab off when the page closes.
    page.tab = controller->AddObject(std::move(tab));

    controller->current = page.window.get();
    controller->pages.push_back(std::move(page));
    // The close button and tabs are stacked again, from y 6 with 5 pixels between them: the
    // 36-high button puts the first tab at 47 and the second at 102.
    controller->LayOutColumn();
}

void CharacterStateWindowControler::BuildFrame() {
    // Every object is cleared, tabs included, so this must run before any tab is added. OpenPage
    // calls it right after creating the controller.
    ClearObjects();
    x = kPageX;
    y = kPageY;
    width = kPageWidth;
    height = kPageHeight;
    backgroundImage = InterfaceImage(kImageCharacterStateWindow);
    auto close = std::make_unique<CharacterGraphObj>();
    close->image = InterfaceImage(kImageCloseButton);
    close->x = 6;
    close->width = 36;
    close->height = 36;
    close->AddLeftAction(std::make_unique<CloseCharacterStateWindowControler>(this));
    close->AddHoverAction(std::make_unique<DrawSelectCharacterBox>(close.get()));
    AddObject(std::move(close));
    LayOutColumn();
}

void CharacterStateWindowControler::LayOutColumn() {
    // Only y changes; x was fixed at 6 when each button or tab was made.
    double next = 6;
    for (const auto& o : objects) {
        o->y = next;
        next += o->height + 5;
    }
}

void CharacterStateWindowControler::SetCurrentWindow(Window* page) {
    // A window that is not one of the pages leaves current unchanged.
    for (const Page& p : pages)
        if (p.window.get() == page) current = p.window.get();
}

bool CharacterStateWindowControler::AdoptClosedPage(Window* page) {
    for (const Page& p : pages)
        if (p.window.get() == page) {
            // A page queued twice is stored once. Removal waits for the next UpdateObjects.
            if (std::find(closing_.begin(), closing_.end(), page) == closing_.end()) closing_.push_back(page);
            return true;
        }
    return false;
}

void CharacterStateWindowControler::RemoveClosedPages() {
    if (closing_.empty()) return;
    for (Window* doomed : closing_) {
        auto it = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.window.get() == doomed; });
        // A queued window that is no longer among the pages is skipped.
        if (it == pages.end()) continue;
        RemoveObject(it->tab);
        pages.erase(it);
    }
    closing_.clear();
    // Whatever was current before, the last page remaining becomes current.
    current = pages.empty() ? nullptr : pages.back().window.get();
    LayOutColumn();
    // When the last page goes, the controller asks SceneMng to close it.
    if (pages.empty()) SceneMng::Get().CloseWindow(this);
}

void CharacterStateWindowControler::UpdateObjects() {
    // Queued pages are removed before anything is updated, so a closed page is never updated
    // again.
    RemoveClosedPages();
    Window::UpdateObjects();
    // Hidden pages are updated too, not just the current one.
    for (const Page& p : pages) p.window->UpdateObjects();
}

void CharacterStateWindowControler::DrawObjects() {
    Window::DrawObjects();
    // Only the current page is drawn, on top of the controller's button and tabs.
    if (current) current->DrawObjects();
}

void CharacterStateWindowControler::DrawHover() {
    Window::DrawHover();
    if (current) current->DrawHover();
}

Object* CharacterStateWindowControler::FindHovered() {
    // The controller's own button and tabs take hover before the current page's content.
    if (Object* own = Window::FindHovered()) return own;
    return current ? current->FindHovered() : nullptr;
}

Window* CharacterStateWindowControler::HitTest() {
    const int ev = Input().mouseEvent;
    // Wheel events go to the current page wherever the mouse is, so its list scrolls; every other
    // event uses the normal hit test.
    if (current && (ev == kMouseWheelForward || ev == kMouseWheelBackward)) return current->HitTest();
    return Window::HitTest();
}

void CharacterStateWindowControler::OnRightClick() {
    // A right click acts on the hovered object only if that object handles right clicks. Otherwise
    // it closes: the whole controller when one page or none is open, else just the current page.
    SceneMng& scenes = SceneMng::Get();
    // A figure that only explains itself does not hold the page open.
    if (scenes.hoveredObject && scenes.hoveredObject->rightClickable) {
        Window::OnRightClick();
    } else if (pages.size() <= 1) {
        scenes.windowToClose = this;
    } else {
        AdoptClosedPage(current);
    }
}
