/*
 * Builds the grid windows of the main screen, and the office blocks that other pages reuse. Each
 * Init clears the window and adds widgets that hold pointers into the world state (office slots,
 * development, territory, fame, budget) and read them each time they are drawn, so the shown
 * values change without a rebuild. AddBlock makes office blocks in two sizes; the central and area
 * windows then attach order-menu actions from MakeOfficeOrderAction, and figures get their hover
 * notes from ExplainFigure. A MainWindow reports no hit while any sub-window is open. The central
 * and area windows pass a right click to a widget that takes right clicks and otherwise open their
 * state page.
 */
#include "screens/MainScreen.h"

#include <algorithm>

#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/HoverEffects.h"
#include "screens/FigureNotes.h"
#include "screens/OpenEffects.h"
#include "screens/OrderMenus.h"
#include "ui/Widgets.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsText.h"
#include "world/CentralOrgan.h"
#include "world/DevilKingdomState.h"
#include "world/RegionOrgan.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

// Offsets inside a block, measured from its top-left corner: the portrait's size, the x where the
// rank and name start, and the y of each.
struct BlockGeometry {
    double portraitWidth, portraitHeight, textX, rankY, nameY;
};
// kBlock puts a 54 x 75 portrait beside the rank at (x + 59, y + 15) and the name at (x + 59, y +
// 40); kSmallBlock is a smaller version of the same layout for scroll lists.
constexpr BlockGeometry kBlock{54, 75, 59, 15, 40};
constexpr BlockGeometry kSmallBlock{36, 50, 41, 8, 28};

// The name and rank are added before the portrait, and only the portrait is returned, so callers
// can add left-click actions to it.
ShowExponentGraphObj* AddBlock(Window& window, Character* const* slot, double x, double y, const BlockGeometry& g,
                               bool withActions) {
    auto name = std::make_unique<ShowExponentNameObj>();
    // All three widgets hold the address of the office's holder pointer rather than the holder, so
    // a new holder shows up without rebuilding the block.
    name->officeSlot = slot;
    name->x = x + g.textX;
    name->y = y + g.nameY;
    window.AddObject(std::move(name));

    auto rank = std::make_unique<ExponentShowTitleObj>();
    rank->officeSlot = slot;
    rank->x = x + g.textX;
    rank->y = y + g.rankY;
    window.AddObject(std::move(rank));

    auto portrait = std::make_unique<ShowExponentGraphObj>();
    portrait->officeSlot = slot;
    portrait->x = x;
    portrait->y = y;
    portrait->width = g.portraitWidth;
    portrait->height = g.portraitHeight;
    if (withActions) {
        auto open = std::make_unique<OpenCharacterStateEffect>();
        open->officeSlot = slot;
        portrait->AddRightAction(std::move(open));
        portrait->AddHoverAction(std::make_unique<DrawSelectCharacterBox>(portrait.get()));
    } else {
        // With no actions the portrait ignores clicks and hover, so no box is drawn and no page
        // opens.
        portrait->leftClickable = portrait->rightClickable = portrait->hoverable = false;
    }
    return window.Add(std::move(portrait));
}

// The office's order-menu action, for the offices that take orders.
void AddOrderAction(ShowExponentGraphObj* portrait, int office, RegionOrgan* area, Window* window) {
    // An office with no order menu gets a null action, and its portrait keeps only its right-click
    // and hover actions.
    if (std::unique_ptr<Effect> action = MakeOfficeOrderAction(office, area, window)) {
        action->Bind(portrait);
        portrait->AddLeftAction(std::move(action));
    }
}

// The shared y of an area's bottom line, where development and territory sit side by side.
constexpr double kBottomLineY = 275;
// Where an area's territory stands on its bottom line, right of 発展度.
constexpr double kTerritoryX = 100;

// "発展度" (shown as `shownLabel`) and the development below the offices,
// the label ending at `labelEnd`; both say what the figure means.
void AddDevelopment(Window& window, const int* development, double labelEnd, const char* shownLabel) {
    auto label = std::make_unique<ShowStringObj>();
    label->label = shownLabel;
    // The label is right-aligned so that it ends at labelEnd, and the value starts 6 pixels after
    // that.
    label->x = labelEnd - platform::GetTextWidth(label->label, label->font);
    label->y = kBottomLineY;
    // The label and the value carry the same note, so hovering either one explains the figure.
    ExplainFigure(*label, TrNoop("発展度"), window.width);
    window.AddObject(std::move(label));

    auto value = std::make_unique<ShowIntPointerObj>();
    value->intPointer = development;
    value->x = labelEnd + 6;
    value->y = kBottomLineY;
    ExplainFigure(*value, TrNoop("発展度"), window.width);
    window.AddObject(std::move(value));
}

// A live text drawn in its highlight colour while the mouse is on it.
class HighlightShownEffect : public Effect {
public:
    explicit HighlightShownEffect(ShowStringObj* target) : target(target) {}
    // Draws the target's shown text again, at the window's offset, in the target's color1.
    void HoverDraw(double wx, double wy, double ww, double) override {
        DrawWidgetText(*target, wx, wy, target->Shown(ww), target->color1);
    }
    ShowStringObj* target;
};

// Both left and right clicks run a fresh W, so either button opens the same window.
template <class W>
void AddMenuEntry(Window& window, const char* text, double y) {
    auto entry = std::make_unique<ClickableStringObj>();
    entry->label = text;
    entry->x = 6;
    entry->y = y;
    entry->FitWidth();
    entry->height = 14;
    entry->AddLeftAction(std::make_unique<W>());
    entry->AddRightAction(std::make_unique<W>());
    entry->AddHoverAction(std::make_unique<ChangeFontColorEffect>(entry.get()));
    window.AddObject(std::move(entry));
}

}  // namespace

ShowExponentGraphObj* AddOfficeBlock(Window& window, Character* const* slot, double x, double y) {
    return AddBlock(window, slot, x, y, kBlock, true);
}

ShowExponentGraphObj* AddPlainOfficeBlock(Window& window, Character* const* slot, double x, double y) {
    return AddBlock(window, slot, x, y, kBlock, false);
}

ShowExponentGraphObj* AddSmallOfficeBlock(Window& window, Character* const* slot, double x, double y) {
    return AddBlock(window, slot, x, y, kSmallBlock, true);
}

void AddWindowTitle(Window& window, const char* title) {
    auto text = std::make_unique<ShowStringObj>();
    text->label = title;
    text->x = static_cast<int>(window.width) / 2 - platform::GetTextWidth(text->label, text->font) / 2;
    text->y = 0;
    window.AddObject(std::move(text));
}

Window* MainWindow::HitTest() {
    // While any sub-window is open, every grid window returns no hit, so the mouse reaches only
    // the open window.
    if (SceneMng::Get().openSubWindows > 0) return nullptr;
    return Window::HitTest();
}

void MainWindow::SetBackgroundType(int type) {
    // Types 0 to 4 select kImageBaseWindow0 to kImageBaseWindow0 + 4; any other value, negative
    // ones included, sets the invalid handle, so no background is drawn.
    backgroundImage = type >= 0 && type <= 4 ? InterfaceImage(kImageBaseWindow0 + type) : platform::kInvalidHandle;
}

// ---- central government and areas -------------------------------------------

void CenterAreaWindow::Init() {
    // Clearing first lets Init run again without adding the widgets twice.
    ClearObjects();
    CentralOrgan& center = CentralOrgan::Get();
    AddWindowTitle(*this, Tr("中央政府"));
    // The three offices are stacked 80 pixels apart at y 25, 105 and 185, which leaves 5 pixels
    // under each 75-pixel portrait.
    AddOrderAction(AddOfficeBlock(*this, &center.king, 6, 25), kOfficeKing, nullptr, this);
    AddOrderAction(AddOfficeBlock(*this, &center.primeMinister, 6, 105), kOfficePrimeMinister, nullptr, this);
    AddOrderAction(AddOfficeBlock(*this, &center.researchDirector, 6, 185), kOfficeResearchDirector, nullptr, this);
    // The centre has no territory on its bottom line, so the label simply ends at a fixed 100.
    AddDevelopment(*this, &center.development, 100, Tr("発展度"));
}

// A figure under the mouse only explains itself: a right click on it opens
// the page like one on an empty spot.
static bool RightClickTakenByWidget() {
    const Object* hovered = SceneMng::Get().hoveredObject;
    return hovered && hovered->rightClickable;
}

void CenterAreaWindow::OnRightClick() {
    // A hovered widget that takes right clicks gets the click through the base handler; an empty
    // spot, or a figure that only shows a note, opens the page.
    if (RightClickTakenByWidget())
        Window::OnRightClick();
    else
        OpenAreaStatePage(nullptr);
}

void AreaWindow::Init() {
    ClearObjects();
    // The area's terrain picks the background through SetBackgroundType; a terrain outside 0 to 4
    // leaves no background.
    SetBackgroundType(area.terrain);
    AddWindowTitle(*this, Tr(area.Name()).c_str());
    AddOrderAction(AddOfficeBlock(*this, &area.governor, 6, 25), kOfficeGovernor, &area, this);
    AddOrderAction(AddOfficeBlock(*this, &area.areaCommander, 6, 105), kOfficeAreaCommander, &area, this);
    AddOrderAction(AddOfficeBlock(*this, &area.frontCommander, 6, 185), kOfficeFrontCommander, &area, this);
    // The war shows beside the wealth: the territory, coloured as it falls.
    // The line is narrow: a language whose words are long takes its short
    // label for the development (English "Dev.").
    const char* developmentLabel = TrC("short", "発展度");
    // The label starts at x = 8, so it ends at 8 plus its width.
    const double labelEnd = 8 + platform::GetTextWidth(developmentLabel, Font14());
    AddDevelopment(*this, &area.development, labelEnd, developmentLabel);
    auto territory = std::make_unique<ShowTerritoryObj>();
    territory->area = &area;
    territory->x = kTerritoryX;
    territory->y = kBottomLineY;
    // A territory text longer than the room right of kTerritoryX (English)
    // moves left, up to the development's value.
    const double territoryWidth =
        platform::GetTextWidth(TrF("領有率 {percent}％", {{"percent", 50}}) + TrendArrow(0), territory->font);
    if (kTerritoryX + territoryWidth > width - 4) {
        const double valueEnd = labelEnd + 6 + platform::GetTextWidth(FormatInt(area.development), Font14());
        // Example with the 200-pixel window: a 110-pixel text fails 100 + 110 <= 196, so x =
        // max(valueEnd + 8, 196 - 110 = 86); with valueEnd at 67 that gives 86. The max keeps the
        // territory from overlapping the development value.
        territory->x = std::max(valueEnd + 8, width - 4 - territoryWidth);
    }
    ExplainFigure(*territory, TrNoop("領有率"), width);
    AddObject(std::move(territory));
}

void AreaWindow::OnRightClick() {
    if (RightClickTakenByWidget())
        Window::OnRightClick();
    else
        OpenAreaStatePage(&area);
}

// Each subclass binds the base class's area reference to one area object for its whole life.
EastAreaWindow::EastAreaWindow() : AreaWindow(EastArea()) {}
WestAreaWindow::WestAreaWindow() : AreaWindow(WestArea()) {}
SouthAreaWindow::SouthAreaWindow() : AreaWindow(SouthArea()) {}

// ---- the realms --------------------------------------------------------------

void DevilKingdomWindow::Init() {
    ClearObjects();
    // The Demon King's block has no actions, so clicks on it do nothing.
    AddPlainOfficeBlock(*this, &DevilKingdomState::Get().leaders[kLeaderDemonKing], 6, 25);
    AddWindowTitle(*this, Tr("魔王国"));
}

void FairyKingdomWindow::Init() {
    ClearObjects();
    FairyKingdomState& fairy = FairyKingdomState::Get();
    AddPlainOfficeBlock(*this, &fairy.king, 6, 25);
    AddWindowTitle(*this, Tr("妖精王国"));
    // The sentiment is read live through its pointer, and its note comes from the 外交関係 label.
    auto sentiment = std::make_unique<ShowParameterPointerRate0Obj>();
    sentiment->label = Tr("外交関係");
    sentiment->doublePointer = &fairy.sentiment;
    sentiment->x = 42;
    sentiment->y = 125;
    ExplainFigure(*sentiment, TrNoop("外交関係"), width);
    AddObject(std::move(sentiment));
}

// ---- information and menu ------------------------------------------------------

void InformationWindow::Init() {
    ClearObjects();
    AddWindowTitle(*this, Tr("情報"));

    auto date = std::make_unique<ShowDateObj>();
    date->stringPointer = &WorldState::Get().dateText;
    date->x = 6;
    date->y = 25;
    AddObject(std::move(date));

    MarshalState& marshal = MarshalState::Get();
    FinanceState& finance = FinanceState::Get();
    // Sets the translated label and x = 5; the rows sit 19 pixels apart at 44, 63, 82, 101 and
    // 120.
    auto place = [](Object& o, const char* label, double y) {
        o.label = Tr(label);
        o.x = 5;
        o.y = y;
    };
    // Influence, fame and the treasury below zero are drawn in red; each
    // figure says what it means under the mouse, found by its label as
    // written here.
    auto age = std::make_unique<ShowParameterPointerObj>();
    place(*age, TrNoop("年齢"), 44);
    age->intPointer = &marshal.age;
    ExplainFigure(*age, TrNoop("年齢"), width);
    AddObject(std::move(age));

    auto influence = std::make_unique<ShowDoubleParameterPointerObj>();
    place(*influence, TrNoop("発言力"), 63);
    influence->doublePointer = &marshal.influence;
    influence->redBelowZero = true;
    ExplainFigure(*influence, TrNoop("発言力"), width);
    AddObject(std::move(influence));

    auto fame = std::make_unique<ShowParameterPointerObj>();
    place(*fame, TrNoop("名声"), 82);
    fame->intPointer = &marshal.fame;
    fame->redBelowZero = true;
    ExplainFigure(*fame, TrNoop("名声"), width);
    AddObject(std::move(fame));

    // Beside the fame, once it nears the line where the player is dismissed.
    auto warning = std::make_unique<ShowDismissalWarningObj>();
    warning->intPointer = &marshal.fame;
    warning->font = Font12();
    warning->x = 96;
    warning->y = 83;
    AddObject(std::move(warning));

    auto budget = std::make_unique<ShowBudgetObj>();
    place(*budget, TrNoop("予算"), 101);
    budget->doublePointer = &finance.treasury;
    // The budget row reads two cells, the treasury and the annual budget.
    budget->doublePointer2 = &finance.annualBudget;
    ExplainFigure(*budget, TrNoop("予算"), width);
    AddObject(std::move(budget));

    auto military = std::make_unique<ShowParameterPointerRateObj>();
    place(*military, TrNoop("軍事費率"), 120);
    military->doublePointer = &finance.militaryRate;
    ExplainFigure(*military, TrNoop("軍事費率"), width);
    AddObject(std::move(military));
}

void SubMainWindow::Init() {
    ClearObjects();
    AddMenuEntry<OpenDistributeBudgetWindowEffect>(*this, Tr("予算配分"), 6);
    // The doctrine under research opens the research page, like 予算配分.
    auto doctrine = std::make_unique<ShowResearchingDoctrineObj>();
    doctrine->x = 6;
    doctrine->y = 25;
    doctrine->width = width - 12;  // the doctrine's name changes
    doctrine->height = 14;
    // All three flags are set here so the doctrine line reacts to the mouse like the menu entries
    // around it.
    doctrine->leftClickable = doctrine->rightClickable = doctrine->hoverable = true;
    doctrine->AddLeftAction(std::make_unique<OpenDistributeBudgetWindowEffect>());
    doctrine->AddRightAction(std::make_unique<OpenDistributeBudgetWindowEffect>());
    // Hovering redraws the doctrine's text in its highlight colour through HighlightShownEffect.
    doctrine->AddHoverAction(std::make_unique<HighlightShownEffect>(doctrine.get()));
    AddObject(std::move(doctrine));
    AddMenuEntry<OpenRegimentListWindowEffect>(*this, Tr("連隊リスト"), 44);
    AddMenuEntry<OpenFamilyListWindowEffect>(*this, Tr("家族リスト"), 63);
    AddMenuEntry<OpenSystemWindowEffect>(*this, Tr("システム"), 120);
}
