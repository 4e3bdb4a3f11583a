/*
 * Builds the game's secondary windows and the controller that gathers person pages into one tabbed
 * window. Each SubWindow raises the manager's openSubWindows count for its lifetime, and
 * SystemWindow likewise raises the world's timeStop. OpenPage makes the controller on first use
 * and adds a page with a portrait tab in its left column; the controller draws and hit-tests only
 * its current page. Closing a page is deferred: the adopt hook set on the scene manager routes a
 * page into closing_, and RemoveClosedPages, run at the start of each draw, drops its tab and
 * page, closing the controller when none is left.
 */
#include "ui/SubWindows.h"

#include <algorithm>

#include "app/Resources.h"
#include "app/SceneMng.h"
#include "platform/Platform.h"
#include "ui/CharacterText.h"
#include "ui/HoverEffects.h"
#include "ui/OpenEffects.h"
#include "ui/Widgets.h"
#include "world/WorldState.h"

namespace {

// Default size that BuildFrame gives a sub-window whose width or height is still zero.
constexpr double kSubWindowWidth = 600, kSubWindowHeight = 500;
// Pages and the controller share this frame: x 57, y 50, 643 wide.
constexpr double kPageX = 57, kPageY = 50, kPageWidth = 643;

// The one live controller, set by its constructor and cleared by its destructor only while it
// still points at that controller.
CharacterStateWindowControler* g_controller = nullptr;

// True only when a controller exists and the window is one of its pages; the page is then queued
// for removal instead of destroyed.
bool AdoptIntoController(Window* window) { return g_controller && g_controller->AdoptClosedPage(window); }

}  // namespace

// The scene manager uses this count to drop the hovered widget when the mouse is over no window
// while a page is open.
SubWindow::SubWindow() { ++SceneMng::Get().openSubWindows; }

SubWindow::~SubWindow() { --SceneMng::Get().openSubWindows; }

void SubWindow::BuildFrame(const char* title, int image) {
    ClearObjects();
    if (width == 0) width = kSubWindowWidth;
    if (height == 0) height = kSubWindowHeight;
    backgroundImage = image;
    auto text = std::make_unique<ShowStringObj>();
    text->label = title;
    // Centres the title: for a 600-wide window and a 120-pixel title, x = 300 - 60 = 240.
    text->x = static_cast<int>(width) / 2 - platform::GetTextWidth(text->label, text->font) / 2;
    AddObject(std::move(text));
}

void CharacterStateWindow::SetCharacter(Character* c) {
    character = c;
    width = kPageWidth;
    height = kSubWindowHeight;
    // The controller draws the page's background.
    BuildFrame("人物情報", platform::kInvalidHandle);
    auto name = std::make_unique<ShowStringObj>();
    name->label = FullNameText(c);
    name->x = 48;
    name->y = 65;
    AddObject(std::move(name));
}

void CharacterStateWindow::OnRightClick() { RightClickOrCloseWhenNothingHovered(*this); }

void RegimentStateWindow::SetRegiment(Regiment* r) {
    regiment = r;
    BuildFrame("連隊情報", InterfaceImage(kImageStateWindow));
}

void RegimentStateWindow::OnRightClick() { RightClickOrCloseWhenNothingHovered(*this); }

void FamilyStateWindow::Init() { BuildFrame("家族リスト", InterfaceImage(kImageStateWindow)); }

void FamilyStateWindow::OnRightClick() { RightClickOrCloseWhenNothingHovered(*this); }

void DistributeBudgetWindow::Init() { BuildFrame("予算・研究", InterfaceImage(kImageStateWindow)); }

void DistributeBudgetWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

// Time stays stopped while any system window exists, since construction and destruction pair up
// the count.
SystemWindow::SystemWindow() { ++WorldState::Get().timeStop; }

SystemWindow::~SystemWindow() { --WorldState::Get().timeStop; }

void SystemWindow::Init() { BuildFrame("システム", InterfaceImage(kImageStateWindow)); }

void SystemWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

void RegimentListWindow::Init() { BuildFrame("連隊リスト", InterfaceImage(kImageStateWindow)); }

void RegimentListWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

// ---- the character-state controller ------------------------------------------

CharacterStateWindowControler::CharacterStateWindowControler() {
    g_controller = this;
    SceneMng::Get().adoptClosedWindow = &AdoptIntoController;
}

CharacterStateWindowControler::~CharacterStateWindowControler() {
    if (g_controller == this) {
        g_controller = nullptr;
        SceneMng::Get().adoptClosedWindow = nullptr;
    }
    // The tabs point at the pages: drop them first.
    ClearObjects();
    pages.clear();
}

CharacterStateWindowControler* CharacterStateWindowControler::Find() { return g_controller; }

void CharacterStateWindowControler::OpenPage(Character* c) {
    if (!c) return;
    CharacterStateWindowControler* controller = g_controller;
    if (controller) {
        // A person who already has a page only becomes the current page; no second tab is made.
        for (const Page& p : controller->pages)
            if (p.window->character == c) {
                controller->current = p.window.get();
                return;
            }
        // With kMaxPages pages open, a new person is ignored.
        if (static_cast<int>(controller->pages.size()) >= kMaxPages) return;
    } else {
        // The first page makes the controller, appended as the topmost window without OpenWindow,
        // because BuildFrame places and sizes it.
        controller = static_cast<CharacterStateWindowControler*>(
            SceneMng::Get().AppendWindow(std::make_unique<CharacterStateWindowControler>()));
        controller->BuildFrame();
    }

    Page page;
    page.window = std::make_unique<CharacterStateWindow>();
    page.window->x = kPageX;
    page.window->y = kPageY;
    page.window->SetCharacter(c);

    auto tab = std::make_unique<CharacterGraphObj>();
    tab->image = PortraitImage(c);
    tab->characterPointer = c;
    tab->x = 6;
    tab->width = 36;
    tab->height = 50;
    // Right-clicking the tab makes its page current; hovering draws a box and the person's pop-up.
    tab->AddRightAction(std::make_unique<SetCurrentCharacterState>(page.window.get()));
    tab->AddHoverAction(std::make_unique<DrawSelectCharacterBox>(tab.get()));
    tab->AddHoverAction(std::make_unique<ShowPopUPWindowSelectCharacter>(c, Font12(), White()));
    // The tab pointer is kept with the page so RemoveClosedPages can take the tab out of the
    // column.
    page.tab = controller->AddObject(std::move(tab));

    // The new page is shown at once, and its tab goes at the bottom of the column.
    controller->current = page.window.get();
    controller->pages.push_back(std::move(page));
    controller->LayOutColumn();
}

void CharacterStateWindowControler::BuildFrame() {
    ClearObjects();
    x = kPageX;
    y = kPageY;
    width = kPageWidth;
    height = kSubWindowHeight;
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
    // Stacks the widgets from y = 6 with 5-pixel gaps: the 36-high close button at 6, then 50-high
    // tabs at 47, 102, 157 and so on.
    double next = 6;
    for (const auto& o : objects) {
        o->y = next;
        next += o->height + 5;
    }
}

void CharacterStateWindowControler::SetCurrentWindow(Window* page) {
    for (const Page& p : pages)
        if (p.window.get() == page) current = p.window.get();
}

bool CharacterStateWindowControler::AdoptClosedPage(Window* page) {
    for (const Page& p : pages)
        if (p.window.get() == page) {
            // Listed once even when closed twice; the page stays alive until RemoveClosedPages.
            if (std::find(closing_.begin(), closing_.end(), page) == closing_.end()) closing_.push_back(page);
            return true;
        }
    return false;
}

void CharacterStateWindowControler::RemoveClosedPages() {
    if (closing_.empty()) return;
    for (Window* doomed : closing_) {
        auto it = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.window.get() == doomed; });
        if (it == pages.end()) continue;
        RemoveObject(it->tab);
        pages.erase(it);
    }
    closing_.clear();
    // After removals, the last opened page still left becomes current.
    current = pages.empty() ? nullptr : pages.back().window.get();
    LayOutColumn();
    // With no page left, the controller itself goes on the manager's close list and is destroyed
    // at the end of the frame.
    if (pages.empty()) SceneMng::Get().CloseWindow(this);
}

void CharacterStateWindowControler::DrawObjects() {
    // Pending closes are carried out before anything is drawn, so a removed page's tab is never
    // drawn again.
    RemoveClosedPages();
    Window::DrawObjects();
    // Only the current page is drawn, over the controller's frame and tabs.
    if (current) current->DrawObjects();
}

void CharacterStateWindowControler::DrawHover() {
    Window::DrawHover();
    if (current) current->DrawHover();
}

Object* CharacterStateWindowControler::FindHovered() {
    // The controller's own column takes the mouse before the page beneath it.
    if (Object* own = Window::FindHovered()) return own;
    return current ? current->FindHovered() : nullptr;
}

void CharacterStateWindowControler::OnRightClick() {
    SceneMng& scenes = SceneMng::Get();
    if (scenes.hoveredObject) {
        Window::OnRightClick();
    } else if (pages.size() <= 1) {
        scenes.windowToClose = this;
    } else {
        AdoptClosedPage(current);
    }
}
