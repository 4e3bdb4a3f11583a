#include "screens/RegimentListWindow.h"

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

template <class W>
W* AddAt(Window& row, double x) {
    auto shown = std::make_unique<W>();
    shown->x = x;
    return row.Add(std::move(shown));
}

}  // namespace

RegimentListWindow::RegimentListWindow() { ++SceneMng::Get().openSubWindows; }

RegimentListWindow::~RegimentListWindow() {
    ClearRows();
    --SceneMng::Get().openSubWindows;
}

void RegimentListWindow::Init() {
    const int keep = offset;
    ClearRows();
    backgroundImage = InterfaceImage(kImageStateWindow);
    headerHeight = 25;
    for (RegionOrgan* area : Areas()) {
        SeparateWindow& header = AddRow();
        header.height = kRowHeight;
        AddAt<ShowStringObj>(header, 5)->label = Tr(area->Name());
        const std::pair<const char*, double> columns[] = {
            {TrNoop("位置"), 141},
            {TrNoop("戦略優位"), 207},
            {TrNoop("指揮統制"), 301},
            {TrNoop("損耗率"), 395},
            {TrNoop("前回戦果"), 475}};
        for (const auto& [title, x] : columns) {
            ShowStringObj* column = AddAt<ShowStringObj>(header, x);
            column->label = Tr(title);
            ExplainFigure(*column, title, header.width);
        }

        for (const auto& owned : area->regiments) {
            Regiment* r = owned.get();
            SeparateWindow& row = AddRow();
            row.height = kRowHeight;
            auto name = std::make_unique<ClickableStringObj>();
            name->label = ShownRegimentName(*r);
            // Further left than x = 71: a name of six or more characters
            // would run into the position column there.
            name->x = 20;
            name->FitWidth();
            name->height = 14;
            name->AddRightAction(std::make_unique<OpenRegimentStateEffect>(r));
            name->AddHoverAction(std::make_unique<ChangeFontColorEffect>(name.get()));
            ClickableStringObj* shown = row.Add(std::move(name));
            std::unique_ptr<OpenOrderWindowEffect> open = MakeRegimentOrderAction(r, area, this);
            open->anchorWindow = &row;
            open->Bind(shown);
            shown->AddLeftAction(std::move(open));
            auto position = std::make_unique<ShowRegimentPositionObj>(r);
            position->x = 141;
            row.AddObject(std::move(position));
            AddAt<ShowIntPointerObj>(row, 207)->intPointer = &r->strategicAdvantage;
            auto command = std::make_unique<ShowRegimentCommandObj>(r);
            command->x = 301;
            row.AddObject(std::move(command));
            auto loss = std::make_unique<ShowRegimentLossObj>(r);
            loss->x = 395;
            row.AddObject(std::move(loss));
            AddAt<ShowIntPointerObj>(row, 475)->intPointer = &r->lastResult;
        }
    }
    offset = keep;
    LayOut();
}

void RegimentListWindow::DrawBack() {
    Window::DrawBack();
    const int font = Font14();
    const int left = static_cast<int>(x + width / 2) - platform::GetTextWidth(Tr(kTitle), font) / 2;
    platform::DrawString(left, static_cast<int>(y), Tr(kTitle), White(), font);
}

void RegimentListWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }
