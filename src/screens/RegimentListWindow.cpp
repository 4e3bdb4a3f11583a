/*
 * Builds the regiment list as a scroll list of its own. Init clears the rows, measures every
 * regiment name and column heading to place five columns, then adds, for each area, a header row
 * and one row per regiment whose widgets read the regiment's fields. The scroll offset survives
 * each rebuild, and LayOut places the new rows. The constructor and destructor keep SceneMng's
 * openSubWindows count balanced, and DrawBack writes the title into the header space above the
 * rows.
 */
#include "screens/RegimentListWindow.h"

#include <algorithm>
#include <memory>

#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/HoverEffects.h"
#include "screens/FigureNotes.h"
#include "screens/MainScreen.h"
#include "screens/OpenEffects.h"
#include "screens/OrderMenus.h"
#include "ui/Widgets.h"
#include "ui/WidgetsRealm.h"
#include "ui/WidgetsText.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"

namespace {

constexpr const char* kTitle = TrNoop("連隊リスト");

// Creates a widget of type W at horizontal position x in the row and hands it to the row,
// returning the row's pointer to it because the unique_ptr is moved away.
template <class W>
W* AddAt(Window& row, double x) {
    auto shown = std::make_unique<W>();
    shown->x = x;
    return row.Add(std::move(shown));
}

}  // namespace

RegimentListWindow::RegimentListWindow() { ++SceneMng::Get().openSubWindows; }

RegimentListWindow::~RegimentListWindow() {
    // The rows are cleared first so SceneMng forgets each row window before the rows are
    // destroyed.
    ClearRows();
    --SceneMng::Get().openSubWindows;
}

void RegimentListWindow::Init() {
    // Init is also the Reflesh path, so the scroll position is saved here and restored after the
    // rows are rebuilt; LayOut then clamps it to the new row count.
    const int keep = offset;
    ClearRows();
    backgroundImage = InterfaceImage(kImageStateWindow);
    // These 25 pixels above the rows hold the title drawn by DrawBack; AddRow starts every row's
    // band below them.
    headerHeight = 25;
    // The columns: their figures' keys, their headings (short ones where a
    // language needs them) and where they stand.
    struct Column {
        const char* figure;
        const char* heading;
        double x;
    };
    Column columns[] = {{TrNoop("位置"), TrC("column", "位置"), 141},
                        {TrNoop("戦略優位"), TrC("column", "戦略優位"), 207},
                        {TrNoop("指揮統制"), TrC("column", "指揮統制"), 301},
                        {TrNoop("損耗率"), TrC("column", "損耗率"), 395},
                        {TrNoop("前回戦果"), TrC("column", "前回戦果"), 475}};
    // Each column starts where it always did, or further right when the
    // names or the heading before it need the room (English).
    constexpr double kNameX = 20, kGap = 12;
    const int font = Font14();
    double before = 0;
    // The widest name across all areas, so every area's rows share the same columns.
    for (RegionOrgan* area : Areas())
        for (const auto& r : area->regiments)
            before = std::max<double>(before, platform::GetTextWidth(r->ShownName(), font));
    double end = kNameX + before;
    for (Column& column : columns) {
        // For example, names up to 150 pixels give end = 170, and the position column moves from
        // 141 to 182; names up to 100 pixels give 132, and it stays at 141.
        column.x = std::max(column.x, end + kGap);
        double widest = platform::GetTextWidth(column.heading, font);
        // The position's values are words; the others' numbers stay
        // narrower than their headings.
        if (&column == &columns[0])
            for (int rear : {kRegimentFront, kRegimentRear})
                widest = std::max<double>(widest, platform::GetTextWidth(Tr(PositionShortName(rear)), font));
        // The next column then starts at least kGap past this column's widest text.
        end = column.x + widest;
    }
    for (RegionOrgan* area : Areas()) {
        // One header row per area: the area's name at x = 5, then each heading with the
        // explanation of its figure.
        SeparateWindow& header = AddRow();
        header.height = kRowHeight;
        AddAt<ShowStringObj>(header, 5)->label = Tr(area->Name());
        for (const Column& column : columns) {
            ShowStringObj* shown = AddAt<ShowStringObj>(header, column.x);
            shown->label = column.heading;
            ExplainFigure(*shown, column.figure, header.width);
        }

        for (const auto& owned : area->regiments) {
            Regiment* r = owned.get();
            SeparateWindow& row = AddRow();
            row.height = kRowHeight;
            auto name = std::make_unique<ClickableStringObj>();
            name->label = r->ShownName();
            // Further left than x = 71: a name of six or more characters
            // would run into the position column there.
            name->x = kNameX;
            name->FitWidth();
            name->height = 14;
            name->AddRightAction(std::make_unique<OpenRegimentStateEffect>(r));
            name->AddHoverAction(std::make_unique<ChangeFontColorEffect>(name.get()));
            ClickableStringObj* shown = row.Add(std::move(name));
            // The order menu is anchored to this row and given this window as the list to rebuild
            // after an order.
            std::unique_ptr<OpenOrderWindowEffect> open = MakeRegimentOrderAction(r, area, this);
            open->anchorWindow = &row;
            open->Bind(shown);
            shown->AddLeftAction(std::move(open));
            auto position = std::make_unique<ShowRegimentPositionObj>(r);
            position->x = columns[0].x;
            row.AddObject(std::move(position));
            // The widget holds a pointer into the regiment, so it shows the field's current value;
            // Init rebuilds the rows and their pointers.
            AddAt<ShowIntPointerObj>(row, columns[1].x)->intPointer = &r->strategicAdvantage;
            auto command = std::make_unique<ShowRegimentCommandObj>(r);
            command->x = columns[2].x;
            row.AddObject(std::move(command));
            auto loss = std::make_unique<ShowRegimentLossObj>(r);
            loss->x = columns[3].x;
            row.AddObject(std::move(loss));
            AddAt<ShowIntPointerObj>(row, columns[4].x)->intPointer = &r->lastResult;
        }
    }
    offset = keep;
    // Stacks the rows below the header, starting at the restored offset.
    LayOut();
}

void RegimentListWindow::DrawBack() {
    Window::DrawBack();
    const int font = Font14();
    // Centres the title: the window's horizontal middle minus half the title's width; it is drawn
    // at the window's top, inside the header.
    const int left = static_cast<int>(x + width / 2) - platform::GetTextWidth(Tr(kTitle), font) / 2;
    platform::DrawString(left, static_cast<int>(y), Tr(kTitle), White(), font);
}

void RegimentListWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }
