/*
 * Implements the rows and lists of the state pages. Each row is a SeparateWindow that remembers
 * the visible band of its list and draws or reports hover only while it lies wholly inside that
 * band. ScrollWindowClass owns the rows and passes drawing and hover to them; a wheel turn moves
 * offset and calls LayOut, which stacks the rows from the offset down. The section helpers append
 * rows and read the list's rectangle, so the list must be placed before rows are added.
 * HaveScrollWindow owns one list, routes wheel events to it, and makes SceneMng forget the list
 * and its rows on destruction.
 */
#include "screens/ScrollList.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/Input.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "ui/HoverEffects.h"
#include "ui/CharacterText.h"
#include "ui/RefusalNotice.h"
#include "ui/TextFit.h"
#include "screens/MainScreen.h"
#include "screens/OpenEffects.h"
#include "screens/OrderMenus.h"
#include "ui/Widgets.h"
#include "ui/WidgetsRealm.h"
#include "world/Character.h"
#include "world/Regiment.h"

namespace {

// The names below the portraits of a section.
constexpr int kNameHeight = 14;

constexpr const char* kTakesNoOrders = TrNoop("この人物には命令を出せません（右クリックで人物情報）");

// A click that only tells the player why nothing else happens.
class ShowNoticeEffect : public Effect {
public:
    // Keeps the row and widget it was created for, so the notice is shown against that widget when
    // it is clicked.
    ShowNoticeEffect(Window* window, const Object* entry, std::string text)
        : window(window), entry(entry), text(std::move(text)) {}
    void Execute() override { ShowRefusalNotice(*window, *entry, text); }
    Window* window;
    const Object* entry;
    std::string text;
};

}  // namespace

// ---- rows ------------------------------------------------------------------------

SeparateWindow::SeparateWindow(double left, int top, double rowWidth, int height) {
    x = left;
    width = rowWidth;
    // Every row starts 50 pixels high; the helpers and RegimentListWindow overwrite this for
    // shorter or taller rows.
    this->height = kHeight;
    SetBand(top, height);
    y = top;
}

void SeparateWindow::SetBand(int top, int height) {
    bandTop = top;
    bandHeight = height;
}

void SeparateWindow::SetRowLabel(const std::string& label) {
    auto text = std::make_unique<ShowStringObj>();
    text->label = label;
    AddObject(std::move(text));
}

int SeparateWindow::SetY(int top) {
    y = top;
    // Returns the height so LayOut can advance to the next row's top.
    return static_cast<int>(height);
}

// The whole row must fit: with a band from 100 to 300, an 18-pixel row at y = 290 ends at 308 and
// stays hidden. A row at y = -1 lies above any band whose top is not negative.
bool SeparateWindow::InBand() const { return bandTop <= y && y + height <= bandTop + bandHeight; }

void SeparateWindow::DrawObjects() {
    if (InBand()) Window::DrawObjects();
}

void SeparateWindow::DrawHover() {
    if (InBand()) Window::DrawHover();
}

// Out of its band, a row offers nothing to hover, so its widgets cannot be clicked either.
Object* SeparateWindow::FindHovered() { return InBand() ? Window::FindHovered() : nullptr; }

// ---- the list -------------------------------------------------------------------

void ScrollWindowClass::DrawObjects() {
    for (const auto& row : rows) row->DrawObjects();
}

void ScrollWindowClass::DrawHover() {
    for (const auto& row : rows) row->DrawHover();
}

Object* ScrollWindowClass::FindHovered() {
    for (const auto& row : rows)
        if (Object* hovered = row->FindHovered()) return hovered;
    return nullptr;
}

void ScrollWindowClass::OnWheelUp() {
    // Scrolling up stops at the first row.
    offset = std::max(offset - 1, 0);
    LayOut();
}

void ScrollWindowClass::OnWheelDown() {
    // Scrolling down stops once the last row is in view.
    offset = std::min(offset + 1, MaxOffset());
    LayOut();
}

int ScrollWindowClass::MaxOffset() const {
    // Walk up from the last row while the rows still fit in the band.
    int used = 0;
    int first = static_cast<int>(rows.size());
    while (first > 0) {
        // Each row after the first also needs kRowGap. For example, with 18-pixel rows and a
        // 100-pixel band, the rows use 18, 41, 64 and 87 pixels; a fifth would need 110, so four
        // fit, and with ten rows the result is 6.
        const int next = used + static_cast<int>(rows[static_cast<size_t>(first - 1)]->height) + (used ? kRowGap : 0);
        if (next > height - headerHeight) break;
        used = next;
        --first;
    }
    // A row taller than the band can still be scrolled to.
    return std::min(first, std::max(static_cast<int>(rows.size()) - 1, 0));
}

void ScrollWindowClass::LayOut() {
    // The offset is clamped first because the row count may have changed since it was set.
    offset = std::clamp(offset, 0, MaxOffset());
    int next = static_cast<int>(y) + headerHeight;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<int>(i) < offset) {
            rows[i]->SetY(-1);
            continue;
        }
        // Rows past the band's bottom still get a position; InBand keeps them hidden.
        next += rows[i]->SetY(next) + kRowGap;
    }
}

void ScrollWindowClass::ClearRows() {
    SceneMng& scenes = SceneMng::Get();
    // SceneMng forgets each row before it is destroyed, so it keeps no pointer to a freed row. The
    // offset is left as it is.
    for (const auto& row : rows) scenes.ForgetWindow(row.get());
    rows.clear();
    unknownPeople = 0;
}

SeparateWindow& ScrollWindowClass::AddRow(bool indented) {
    // An indented row is kIndent pixels narrower, so it still ends at the list's right edge.
    const double left = x + (indented ? SeparateWindow::kIndent : 0);
    // The row copies the list's current band, so PlaceList has to run before rows are added.
    rows.push_back(std::make_unique<SeparateWindow>(left, static_cast<int>(y) + headerHeight, width - (left - x),
                                                    static_cast<int>(height) - headerHeight));
    return *rows.back();
}

bool Listed(const Character* c) {
    return c && c->knowledge[0] >= kKnowledgeKnown && !c->HasTrait(kTraitRetired) && !c->HasTrait(kTraitDead);
}

void ScrollWindowClass::AddPeopleSection(const std::string& label, const std::vector<Character*>& people,
                                         int perRow, Window* listWindow) {
    SeparateWindow* row = nullptr;
    // Starting at perRow makes the first listed person open a row; an empty or fully unlisted
    // section adds none.
    int inRow = perRow;
    for (Character* c : people) {
        if (!Listed(c)) {
            // Null, retired and dead people are not counted as unknown; only active people who are
            // not yet known are.
            if (c && !c->HasTrait(kTraitRetired) && !c->HasTrait(kTraitDead)) ++unknownPeople;
            continue;
        }
        if (inRow == perRow) {
            const bool first = row == nullptr;
            row = &AddRow();
            // The portrait band plus the name below it: 19 + 50 + 14 = 83 pixels.
            row->height = kPortraitTop + 50 + kNameHeight;
            // Only the section's first row carries the label.
            if (first) row->SetRowLabel(label);
            inRow = 0;
        }
        auto portrait = std::make_unique<HaveCharacterPointerCharacterGraphObj>();
        portrait->SetCharacter(c);
        // Portraits are 41 pixels apart, so with 10 to a row the last starts at x = 369.
        portrait->x = kPortraitStep * inRow;
        portrait->y = kPortraitTop;
        CharacterGraphObj* shown = row->Add(std::move(portrait));
        if (std::unique_ptr<OpenOrderWindowEffect> open = MakePersonOrderAction(c, listWindow)) {
            open->anchorWindow = row;
            open->Bind(shown);
            shown->AddLeftAction(std::move(open));
        } else {
            shown->AddLeftAction(std::make_unique<ShowNoticeEffect>(row, shown, Tr(kTakesNoOrders)));
        }
        auto name = std::make_unique<ShowStringObj>();
        name->font = Font12();
        // The name is cut to 39 pixels, two less than the portrait step, so that neighbouring
        // names do not touch.
        name->label = CutWithEllipsis(FullNameText(c), name->font, kPortraitStep - 2);
        name->x = shown->x;
        name->y = kPortraitTop + 50 + 1;
        row->AddObject(std::move(name));
        ++inRow;
    }
}

void ScrollWindowClass::AddUnknownPeopleRow() {
    if (unknownPeople <= 0) return;
    SeparateWindow& row = AddRow();
    row.height = 20;
    ShowStringObj* note = AddTextAt(row, TrN("ほかに知られていない人物が {n} 人", unknownPeople), 0, 0);
    note->color0 = Grey();
    GiveTooltip(*note, Tr("諜報予算を増やすと、王国の人々のことが少しずつ分かってきます。"), row.width);
}

void ScrollWindowClass::AddOfficeRow(Character* const* slot, int office, RegionOrgan* area, Window* listWindow) {
    SeparateWindow& row = AddRow();
    ShowExponentGraphObj* portrait = AddSmallOfficeBlock(row, slot, 0, 0);
    // The row keeps the default 50-pixel height; when the maker returns nothing, the block gets no
    // left-click action.
    if (std::unique_ptr<OpenOrderWindowEffect> open = MakeOfficeOrderAction(office, area, &row, listWindow)) {
        open->Bind(portrait);
        portrait->AddLeftAction(std::move(open));
    }
}

void ScrollWindowClass::AddRegimentSection(const std::string& label, const std::vector<Regiment*>& regiments,
                                           RegionOrgan* area, Window* listWindow) {
    // Three names a row, fewer when the longest would run into the next
    // (a long English name).
    constexpr int kMostPerRow = 3, kGap = 10;
    int widest = 0;
    for (const Regiment* r : regiments)
        widest = std::max(widest, platform::GetTextWidth(r->ShownName(), Font14()));
    // For example, 600 pixels of width and a 150-pixel longest name give 600 / 160 = 3 per row; a
    // 250-pixel name gives 2. The clamp still allows one per row when a name is wider than the
    // list.
    const int kPerRow = std::clamp(static_cast<int>(width) / (widest + kGap), 1, kMostPerRow);
    // Each name starts one equal share of the width after the last.
    const double step = width / kPerRow;
    SeparateWindow* row = nullptr;
    int inRow = kPerRow;
    for (Regiment* r : regiments) {
        if (inRow == kPerRow) {
            const bool first = row == nullptr;
            row = &AddRow();
            if (first) row->SetRowLabel(label);
            inRow = 0;
        }
        // Without an area, the names are plain text with no actions.
        if (area) {
            auto name = std::make_unique<ClickableStringObj>();
            name->label = r->ShownName();
            name->x = step * inRow;
            name->y = kPortraitTop;
            name->FitWidth();
            name->height = 14;
            name->AddRightAction(std::make_unique<OpenRegimentStateEffect>(r));
            name->AddHoverAction(std::make_unique<ChangeFontColorEffect>(name.get()));
            ClickableStringObj* shown = row->Add(std::move(name));
            std::unique_ptr<OpenOrderWindowEffect> open = MakeRegimentOrderAction(r, area, listWindow);
            open->anchorWindow = row;
            open->Bind(shown);
            shown->AddLeftAction(std::move(open));
        } else {
            auto name = std::make_unique<ShowStringObj>();
            name->label = r->ShownName();
            name->x = step * inRow;
            name->y = kPortraitTop;
            row->AddObject(std::move(name));
        }
        ++inRow;
    }
}

// ---- the page ------------------------------------------------------------------

HaveScrollWindow::HaveScrollWindow(std::unique_ptr<ScrollWindowClass> list) : list_(std::move(list)) {}

HaveScrollWindow::~HaveScrollWindow() {
    // The wheel may have made the list the input target.
    list_->ClearRows();
    SceneMng::Get().ForgetWindow(list_.get());
}

void HaveScrollWindow::DrawObjects() {
    Window::DrawObjects();
    // The list is drawn after the page's own widgets, on top of them.
    list_->DrawObjects();
}

void HaveScrollWindow::DrawHover() {
    Window::DrawHover();
    list_->DrawHover();
}

Object* HaveScrollWindow::FindHovered() {
    // The page's own widgets are checked before the list's.
    if (Object* own = Window::FindHovered()) return own;
    return list_->FindHovered();
}

Window* HaveScrollWindow::HitTest() {
    const int ev = Input().mouseEvent;
    if (ev == kMouseWheelForward || ev == kMouseWheelBackward) return list_->HitTest();
    return Window::HitTest();
}

// A figure that only explains itself does not hold the page open.
void HaveScrollWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

void HaveScrollWindow::PlaceList(double left, double top, double listWidth, double bottom) {
    // Converts the page-relative rectangle to screen coordinates; the list's height is bottom
    // minus top.
    list_->x = x + left;
    list_->y = y + top;
    list_->width = listWidth;
    list_->height = bottom - top;
}
