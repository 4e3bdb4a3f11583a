/*
 * Gives the windows opened over the main screen their shared frame and bookkeeping. Each SubWindow
 * raises SceneMng's open sub-window count for as long as it exists, and SystemWindow also raises
 * WorldState's time-stop count, so both counts drop back when the window is destroyed. BuildFrame
 * empties the window and lays down the background and title before SystemWindow's Init adds its
 * settings and entries.
 */
#include "screens/SubWindows.h"

#include "ui/Resources.h"
#include "ui/SceneMng.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "screens/MainWindows.h"
#include "ui/Widgets.h"
#include "world/WorldState.h"

namespace {

constexpr double kSubWindowWidth = 600, kSubWindowHeight = 500;

}  // namespace

SubWindow::SubWindow() { ++SceneMng::Get().openSubWindows; }

SubWindow::~SubWindow() { --SceneMng::Get().openSubWindows; }

void SubWindow::BuildFrame(const char* title, int image) {
    ClearObjects();
    // A size set before this call is kept; only a zero side falls back to 600 by 500.
    if (width == 0) width = kSubWindowWidth;
    if (height == 0) height = kSubWindowHeight;
    backgroundImage = image;
    auto text = std::make_unique<ShowStringObj>();
    text->label = title;
    // Centres the title: with width 600 and a 120-pixel label, x = 300 - 60 = 240.
    text->x = static_cast<int>(width) / 2 - platform::GetTextWidth(text->label, text->font) / 2;
    AddObject(std::move(text));
}

SystemWindow::SystemWindow() { ++WorldState::Get().timeStop; }

SystemWindow::~SystemWindow() { --WorldState::Get().timeStop; }

void SystemWindow::Init() {
    BuildFrame(Tr("システム"), InterfaceImage(kImageStateWindow));
    AddSettingGroups(*this);
    AddSystemEntries(*this);
}

void SystemWindow::OnRightClick() { RightClickOrCloseUnlessClickable(*this); }

