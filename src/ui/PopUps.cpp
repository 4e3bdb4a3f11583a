/*
 * Sizes, places and builds the pop-up windows and the order menu. The free placement functions
 * work only on numbers: a cascade slot from SceneMng's popupCascade, a shift clear of other
 * windows' title bands, a shift out from under the cursor, and clamps for dragging and for a menu
 * beside a widget. PopUpWindow's Init builds the body, portraits, answers and title, then measures
 * its height from them and places itself, so content must be added before Init. A choice holds
 * WorldState's timeStop until it is answered or destroyed, and the order menu is one modal window
 * that closes on clicks outside it or when it becomes unusable.
 */
#include "ui/PopUps.h"

#include <algorithm>

#include "ui/Input.h"
#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "sim/Choices.h"
#include "sim/Reports.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "ui/CommandOrderObj.h"
#include "ui/HoverEffects.h"
#include "ui/Widgets.h"
#include "ui/WidgetsText.h"
#include "world/Character.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

// ---- placement rules -------------------------------------------------------

int PopUpWidthOfType(int type) {
    // Type 0 gives 150 pixels, type 2 gives 350, and any other type 250.
    switch (type) {
        case 0: return 150;
        case 2: return 350;
        default: return 250;
    }
}

int PopUpHeight(int width, int portraits, int answers, int bodyLines) {
    int rows = width > 0 ? (41 * portraits + 10) / width : 0;
    if (portraits > 0) ++rows;
    return rows * (19 * answers + 55) + 16 * bodyLines + 40;
}

PopUpPlace CascadePlace(int n, int width, int height) {
    PopUpPlace p;
    // Ten slots run down and right by 50 pixels; each group of ten starts 450 pixels further left.
    // n = 12 gives (170, 120).
    p.x = 50 * n - 450 * (n / 10) + 20;
    p.y = 50 * (n % 10) + 20;
    // Past the right edge, with a 10-pixel margin, the slot wraps left: width 350 and n = 9 give
    // 470 > 440, so x = 350 + 470 - 740 = 80; a second overflow falls back to 75.
    if (p.x > 790 - width) {
        p.x = width + p.x - 740;
        if (p.x > 790 - width) p.x = 75;
    }
    // The bottom works the same way: height 200 and n = 9 give y = 200 + 470 - 540 = 130.
    if (p.y > 590 - height) {
        p.y = height + p.y - 540;
        if (p.y > 590 - height) p.y = 75;
    }
    return p;
}

// Slots 0 to 30, then back to 0.
int NextCascade(int n) { return n + 1 > 30 ? 0 : n + 1; }

PopUpPlace ClearOfTitles(PopUpPlace p, int width, int height, const std::vector<TitleBand>& titles) {
    // A y clashes when the pop-up overlaps a band across and a band-high strip at y overlaps that
    // band's strip.
    auto clashes = [&](int y) {
        for (const TitleBand& t : titles)
            if (p.x < t.right && p.x + width > t.left && y < t.top + kTitleBandHeight && y + kTitleBandHeight > t.top)
                return true;
        return false;
    };
    // Tries p.y first, then steps down one band at a time, then up, staying 5 pixels inside the
    // screen; the first clear y wins and x never changes. When no y is clear, or p.y already lies
    // outside the screen, p comes back unchanged.
    for (int step : {kTitleBandHeight, -kTitleBandHeight})
        for (int y = p.y; y >= 5 && y + height <= platform::kScreenHeight - 5; y += step)
            if (!clashes(y)) return {p.x, y};
    return p;
}

PopUpPlace AwayFromCursor(PopUpPlace p, int width, int height, int mouseX, int mouseY) {
    const int m = kCursorMargin;
    // The cursor counts as under the pop-up anywhere within kCursorMargin of its rectangle, edges
    // included.
    const bool under = mouseX >= p.x - m && mouseX <= p.x + width + m && mouseY >= p.y - m && mouseY <= p.y + height + m;
    if (!under) return p;
    auto fitsX = [&](int x) { return x >= 5 && x + width <= platform::kScreenWidth - 5; };
    auto fitsY = [&](int y) { return y >= 5 && y + height <= platform::kScreenHeight - 5; };
    // Preference runs just below the cursor, just above it, then right and left of it, each
    // keeping the other coordinate; a spot must stay 5 pixels inside the screen, and when none
    // does the place is kept.
    if (fitsY(mouseY + m + 1)) return {p.x, mouseY + m + 1};
    if (fitsY(mouseY - m - 1 - height)) return {p.x, mouseY - m - 1 - height};
    if (fitsX(mouseX + m + 1)) return {mouseX + m + 1, p.y};
    if (fitsX(mouseX - m - 1 - width)) return {mouseX - m - 1 - width, p.y};
    return p;
}

PopUpPlace DragPlace(int mouseX, int mouseY, int width, int height) {
    // Centred on the cursor, then clamped 5 pixels inside the 800 x 600 screen: mouse (10, 300)
    // with width 250 gives x = -115, raised to 5.
    PopUpPlace p{mouseX - width / 2, mouseY - height / 2};
    if (p.x <= 4)
        p.x = 5;
    else if (p.x > 795 - width)
        p.x = 795 - width;
    if (p.y < 5)
        p.y = 5;
    else if (p.y > 595 - height)
        p.y = 595 - height;
    return p;
}

PopUpPlace OrderMenuPlace(double anchorX, double anchorY, double anchorWidth, int width, int height) {
    // Right of the anchor with a 5-pixel gap, or left of it when that runs off the screen: anchor
    // x 700, anchor width 80 and menu width 120 give 785, too far, so 575. The top sits 5 above
    // the anchor unless the menu would pass the bottom, when it is aligned to the screen's bottom.
    double x = anchorX + anchorWidth + 5;
    if (x + width > platform::kScreenWidth) x = anchorX - width - 5;
    double y = anchorY - 5;
    if (anchorY + height + 5 > platform::kScreenHeight) y = platform::kScreenHeight - height;
    return PopUpPlace{static_cast<int>(x), static_cast<int>(y)};
}

// ---- report and choice -----------------------------------------------------

void PopUpWindow::DrawBack() {
    const int x1 = static_cast<int>(x), y1 = static_cast<int>(y);
    const int x2 = static_cast<int>(x + width), y2 = static_cast<int>(y + height);
    const int black = platform::MakeColor(0, 0, 0);
    platform::DrawBox(x1, y1, x2, y2, black, true);
    // A black fill, then three outlines inset 1 to 3 pixels in colours A, B, A.
    const int colors[3] = {frameColorA, frameColorB, frameColorA};
    for (int i = 0; i < 3; ++i) platform::DrawBox(x1 + i + 1, y1 + i + 1, x2 - i - 1, y2 - i - 1, colors[i], false);
    // A black notch 50 pixels wide and 5 high, cut into the top centre: width 250 gives d = 100.
    const int d = (static_cast<int>(width) - 50) / 2;
    platform::DrawBox(x1 + d, y1, x2 - d, y1 + 5, black, true);
}

void PopUpWindow::OnDrag() {
    const InputState& in = Input();
    // Dragging keeps the pop-up centred on the cursor.
    const PopUpPlace p = DragPlace(in.mouseX, in.mouseY, static_cast<int>(width), static_cast<int>(height));
    x = p.x;
    y = p.y;
}

void PopUpWindow::MakeBody() {
    auto text = std::make_unique<LongStringObj>();
    text->x = 6;
    text->y = 25;
    // The body wraps to the pop-up's width; bodyText_ is kept so that BodyLineCount can ask it for
    // its lines.
    text->SetText(body, Font12(), White(), width);
    bodyText_ = Add(std::move(text));
}

void PopUpWindow::SetWidthType(int type) { width = PopUpWidthOfType(type); }

void PopUpWindow::PlaceCascaded() {
    SceneMng& scenes = SceneMng::Get();
    const InputState& in = Input();
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // The windows beneath keep their titles readable; the full-screen main
    // screen has its titles on its own fixed grid, clear of the cascade.
    std::vector<TitleBand> titles;
    // Every other window narrower than the screen gives its title band.
    for (const auto& other : scenes.windows)
        if (other.get() != this && other->width < platform::kScreenWidth)
            titles.push_back(
                {static_cast<int>(other->x), static_cast<int>(other->y), static_cast<int>(other->x + other->width)});
    // Out from under the mouse comes first: a title clear of the others
    // only where that keeps it so.
    const PopUpPlace away =
        AwayFromCursor(ClearOfTitles(CascadePlace(scenes.popupCascade, w, h), w, h, titles), w, h, in.mouseX, in.mouseY);
    // A second title pass runs after the move away from the cursor; if it puts the pop-up back
    // under the cursor, the cursor-free place wins, even over a title.
    PopUpPlace p = ClearOfTitles(away, w, h, titles);
    const PopUpPlace check = AwayFromCursor(p, w, h, in.mouseX, in.mouseY);
    if (check.x != p.x || check.y != p.y) p = away;
    x = p.x;
    y = p.y;
    // The slot advances on every placement, so the next pop-up takes the next slot.
    scenes.popupCascade = NextCascade(scenes.popupCascade);
}

void PopUpWindow::PlacePortraits() {
    // Portraits go in one row under the body: 25 for the body's top, 16 per line and a 10-pixel
    // gap, so 4 lines put them at y 99 and x 5, 46, 87 and so on.
    const int top = 16 * BodyLineCount() + 25 + 10;
    int i = 0;
    for (const auto& o : objects)
        if (dynamic_cast<CharacterGraphObj*>(o.get())) {
            o->x = 5 + 41 * i++;
            o->y = top;
        }
}

void PopUpWindow::AddPortrait(Character* c) {
    auto portrait = std::make_unique<CharacterGraphObj>();
    portrait->SetCharacter(c);
    // The Fairy King has no page in the kingdom's records: his picture is
    // only a picture.
    if (c && c->RoleKind() == kRoleFairy)
        portrait->leftClickable = portrait->rightClickable = portrait->hoverable = false;
    AddObject(std::move(portrait));
}

void PopUpWindow::AddPortraitImage(int image) {
    auto portrait = std::make_unique<CharacterGraphObj>();
    portrait->image = image;
    portrait->width = 36;
    portrait->height = 50;
    portrait->rightClickable = false;
    AddObject(std::move(portrait));
}

// Counts by dynamic type over all widgets, so the count is right only after the portraits are
// added.
int PopUpWindow::PortraitCount() const {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& o) {
        return dynamic_cast<const CharacterGraphObj*>(o.get()) != nullptr;
    }));
}

int PopUpWindow::AnswerCount() const {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& o) {
        return dynamic_cast<const CommandOrderObj*>(o.get()) != nullptr;
    }));
}

// Zero until MakeBody has run.
int PopUpWindow::BodyLineCount() const { return bodyText_ ? bodyText_->LineCount() : 0; }

void PopUpWindow::PlaceTitle() {
    // A request may name its kind by the Japanese word (報告, 提案...): the
    // title shows it in the player's language.
    auto text = std::make_unique<ShowStringObj>();
    text->label = Tr(title);
    text->font = Font12();
    text->color0 = White();
    // Centred across the pop-up's width, at its top edge.
    text->x = static_cast<int>(width) / 2 - platform::GetTextWidth(text->label, text->font) / 2;
    text->y = 0;
    AddObject(std::move(text));
}

void PopUpWindow::ComputeHeight() {
    // Reads the counts of the widgets already added, so it must follow the body, portraits and
    // answers.
    height = PopUpHeight(static_cast<int>(width), PortraitCount(), AnswerCount(), BodyLineCount());
}

ReportPopUpWindow::ReportPopUpWindow() {
    frameColorA = platform::MakeColor(205, 127, 10);
    frameColorB = platform::MakeColor(186, 205, 10);
    // With stop-on-report set, every report pauses the world.
    if (GameSetting::Get().stopOnReport) WorldState::Get().running = false;
}

void ReportPopUpWindow::Init() {
    // The body comes first, since portraits sit below its lines; the height comes before
    // placement, since the cascade needs it.
    MakeBody();
    PlacePortraits();
    PlaceTitle();
    ComputeHeight();
    PlaceCascaded();
}

void ReportPopUpWindow::OnRightClick() { RightClickOrCloseWhenNothingHovered(*this); }

SelectOrderPopUpWindow::SelectOrderPopUpWindow() {
    frameColorA = platform::MakeColor(47, 122, 202);
    frameColorB = platform::MakeColor(47, 200, 202);
    // Each choice holds time; Answered or the destructor gives the hold back once, guarded by
    // holdingTime_.
    ++WorldState::Get().timeStop;
}

SelectOrderPopUpWindow::~SelectOrderPopUpWindow() {
    // Closed without an answer (a scene change): the hold on time goes too.
    if (holdingTime_) {
        int& stop = WorldState::Get().timeStop;
        // Clamped at zero, so a counter already emptied elsewhere never goes negative.
        stop = std::max(stop - 1, 0);
    }
}

void SelectOrderPopUpWindow::Init() {
    MakeBody();
    PlacePortraits();
    ComputeHeight();
    // Answers come after the height because they are placed upward from the bottom edge.
    PlaceAnswers();
    PlaceTitle();
    PlaceCascaded();
}

CommandOrderObj* SelectOrderPopUpWindow::AddAnswer(const std::string& label) {
    auto entry = std::make_unique<CommandOrderObj>();
    entry->label = label;
    entry->FitWidth();
    return Add(std::move(entry));
}

void SelectOrderPopUpWindow::PlaceAnswers() {
    int i = 0;
    for (const auto& o : objects)
        if (dynamic_cast<CommandOrderObj*>(o.get())) {
            // The first answer sits 24 above the bottom and each next one 19 higher: height 197
            // gives 173, then 154. Each row then widens to the pop-up's width less its left margin
            // on both sides.
            o->y = height - 24 - 19 * i++;
            // The whole row answers the mouse, not only the label's text.
            o->width = std::max(o->width, width - 2 * o->x);
        }
}

void SelectOrderPopUpWindow::Answered() {
    if (holdingTime_) {
        // Cleared first, so the destructor that may follow the close does not give the hold back a
        // second time.
        holdingTime_ = false;
        int& stop = WorldState::Get().timeStop;
        stop = std::max(stop - 1, 0);
    }
    SceneMng::Get().CloseWindow(this);
}

ReportPopUpWindow* RaiseReport(int widthType, const std::string& title, const std::string& body,
                               const std::vector<Character*>& portraits) {
    auto* w = static_cast<ReportPopUpWindow*>(SceneMng::Get().AppendWindow(std::make_unique<ReportPopUpWindow>()));
    w->SetWidthType(widthType);
    w->body = body;
    w->title = title;
    // Null portraits are skipped.
    for (Character* c : portraits)
        if (c) w->AddPortrait(c);
    // Init comes after the body, title and portraits are set, since it measures them.
    w->Init();
    return w;
}

SelectOrderPopUpWindow* NewChoice() {
    return static_cast<SelectOrderPopUpWindow*>(
        SceneMng::Get().AppendWindow(std::make_unique<SelectOrderPopUpWindow>()));
}

SelectOrderPopUpWindow* RaiseChoice(std::unique_ptr<ChoiceRequest> request) {
    // A null request opens no window.
    if (!request) return nullptr;
    SelectOrderPopUpWindow* w = NewChoice();
    w->SetWidthType(request->widthType);
    w->body = request->body;
    for (Character* c : request->portraits)
        if (c) w->AddPortrait(c);
    for (ChoiceOption& option : request->options) {
        CommandOrderObj* entry = w->AddAnswer(option.label);
        bool orders = false;
        for (ChoiceAction& action : option.actions) {
            // An option's actions run in list order on a left click: kClose closes the choice, an
            // action with a command registers it, and any other is dropped.
            if (action.kind == ChoiceAction::kClose) {
                entry->AddLeftAction(std::make_unique<CloseSelectOrderWindowEffect>(w));
            } else if (action.command) {
                entry->AddLeftAction(std::make_unique<RegistPreparedCommand>(std::move(action.command)))->Prepare(entry);
                orders = true;
            }
        }
        // One UseFloorPoint per option, after all its commands, and only when it registered at
        // least one.
        if (orders) entry->AddLeftAction(std::make_unique<UseFloorPoint>())->Bind(entry);
    }
    // The title is set before Init, which builds the title widget from it.
    w->title = request->title;
    w->Init();
    return w;
}

// ---- closing actions -------------------------------------------------------

void CloseSelectOrderWindowEffect::Execute() {
    if (popUp) popUp->Answered();
}

// Only raises the request; Close clears it again.
void CloseOrderWindowEffect::Execute() { SceneMng::Get().RequestCloseMenu(); }

// ---- the order menu --------------------------------------------------------

SelectOrderWindow& SelectOrderWindow::Get() {
    // Built on first use and shared by every caller.
    static SelectOrderWindow menu;
    return menu;
}

SelectOrderWindow::SelectOrderWindow() {
    // The scene manager is made first, so it outlives the menu.
    SceneMng::Get();
}

// The menu is open exactly while it holds SceneMng's modal slot.
bool SelectOrderWindow::IsOpen() const { return SceneMng::Get().modalWindow == this; }

namespace {

// The menu belongs to the game scene, and a choice holding time refuses its
// clicks; a scene change must not leave it taking every click on the next
// screen.
bool MenuUnusable() {
    // Unusable while any hold on time is active, or in any scene but the game.
    return WorldState::Get().timeStop > 0 || SceneMng::Get().currentSceneId != kSceneInGame;
}

}  // namespace

void SelectOrderWindow::UpdateObjects() {
    if (IsOpen() && MenuUnusable()) {
        // The modal slot is let go at the end of the frame, as every close
        // is; emptied now, the menu draws and takes nothing meanwhile.
        ClearObjects();
        SceneMng::Get().RequestCloseMenu();
        return;
    }
    // Usable or closed, the widgets get the usual update.
    Window::UpdateObjects();
}

void SelectOrderWindow::DrawBack() {
    // No frame while unusable; the emptied menu then shows nothing.
    if (MenuUnusable()) return;
    DrawStandardFrame(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width),
                      static_cast<int>(y + height), platform::MakeColor(0, 0, 0));
}

void SelectOrderWindow::Layout(double anchorX, double anchorY, double anchorWidth) {
    const int font = Font14();
    int widest = 0;
    // The width comes from the widest label in Font14() plus 10, the height from 19 per entry plus
    // 5, so three entries give 62.
    for (const auto& o : objects) widest = std::max(widest, platform::GetTextWidth(o->label, font));
    width = widest + 10;
    height = 19.0 * static_cast<double>(objects.size()) + 5;
    const PopUpPlace p =
        OrderMenuPlace(anchorX, anchorY, anchorWidth, static_cast<int>(width), static_cast<int>(height));
    x = p.x;
    y = p.y;
    // Entries stack from 5 pixels down, 19 apart, in the order they were added.
    double next = 5;
    for (const auto& o : objects) {
        o->y = next;
        next += 19;
        // An entry takes the mouse along its whole row, not only its text.
        if (o->hoverable) o->width = width - 2 * o->x;
    }
}

void SelectOrderWindow::OnLeftClick() {
    // Keeps the entries alive when the click closes or rebuilds the menu.
    ClickScope scope;
    Object* hovered = SceneMng::Get().hoveredObject;
    // A click away from the menu puts it away, and goes no further.
    if (!Window::HitTest() && !(hovered && Owns(hovered))) {
        Close();
        return;
    }
    // Only a left-clickable entry of this menu acts, and not while a choice holds time.
    if (hovered && Owns(hovered) && hovered->leftClickable && WorldState::Get().timeStop <= 0)
        hovered->OnLeftClick();
}

void SelectOrderWindow::OnRightClick() {
    // A right click anywhere puts the menu away.
    ClickScope scope;
    Close();
}

CommandOrderObj* SelectOrderWindow::AddEntry(const std::string& label) {
    auto entry = std::make_unique<CommandOrderObj>();
    entry->label = label;
    entry->FitWidth();
    return Add(std::move(entry));
}

void SelectOrderWindow::Open(double anchorX, double anchorY, double anchorWidth) {
    // Entries must be added before Open: the layout measures them, and the menu takes the modal
    // slot already sized and placed.
    Layout(anchorX, anchorY, anchorWidth);
    SceneMng::Get().SetModal(this);
}

void SelectOrderWindow::OpenBeside(const Window& window, const Object& widget) {
    // The anchor in screen terms: the window's corner plus the widget's offset.
    Open(window.x + widget.x, window.y + widget.y, widget.width);
}

void SelectOrderWindow::Close() {
    ClearObjects();
    SceneMng& scenes = SceneMng::Get();
    // Lets go of the modal slot only when this menu holds it.
    if (scenes.modalWindow == this) scenes.modalWindow = nullptr;
    // A pending close request is dropped, since the menu is closed now.
    scenes.closeMenuRequest = false;
}
