// The windows of the in-game main screen's grid: the central government,
// the three areas, the Demon King's realm, the Fairy Kingdom, the
// information window and the menu. Everything they show is read live
// through pointer cells, so they are built once and never rebuilt.
#pragma once

#include <memory>

#include "ui/Effect.h"
#include "ui/Window.h"

class Character;
class RegionOrgan;
class Regiment;
class ShowExponentGraphObj;

// The offices whose portraits open an order menu.
enum OfficeKind : int {
    kOfficeKing = 0,
    kOfficePrimeMinister = 1,
    kOfficeResearchDirector = 2,
    kOfficeGovernor = 3,
    kOfficeAreaCommander = 4,
    kOfficeFrontCommander = 5,
};

// Office blocks: the holder's portrait at (x, y) with the rank at
// (x + 59, y + 15) and the name at (x + 59, y + 40). The portrait opens the
// holder's page on a right click and is framed in red while hovered; the
// caller appends the order-menu action (screens/OrderMenus.h) to its
// left-click actions. A vacant office shows nothing.
ShowExponentGraphObj* AddOfficeBlock(Window& window, Character* const* slot, double x, double y);
// The same three widgets without actions (the Demon King, the Fairy King).
ShowExponentGraphObj* AddPlainOfficeBlock(Window& window, Character* const* slot, double x, double y);
// A 36 x 50 portrait with its texts at (x + 41, y + 8) and (x + 41, y + 28),
// with the actions of AddOfficeBlock (the scroll lists of the state pages).
ShowExponentGraphObj* AddSmallOfficeBlock(Window& window, Character* const* slot, double x, double y);

// A window title centred on the top edge.
void AddWindowTitle(Window& window, const char* title);

// The grid's windows refuse the mouse while a state, list, budget or system
// window is open. Background type 0..4 is the interface image of that index.
class MainWindow : public Window {
public:
    Window* HitTest() override;
    void SetBackgroundType(int type);
    const char* ClassName() const override { return "MainWindow"; }
};

// 中央政府: the king, the prime minister and the research director.
class CenterAreaWindow : public MainWindow {
public:
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "CenterAreaWindow"; }
};

// An area: its governor, area commander and front commander, on the frame
// of its terrain.
class AreaWindow : public MainWindow {
public:
    explicit AreaWindow(RegionOrgan& area) : area(area) {}
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "AreaWindow"; }
    RegionOrgan& area;
};

class EastAreaWindow : public AreaWindow {
public:
    EastAreaWindow();
    const char* ClassName() const override { return "EastAreaWindow"; }
};

class WestAreaWindow : public AreaWindow {
public:
    WestAreaWindow();
    const char* ClassName() const override { return "WestAreaWindow"; }
};

class SouthAreaWindow : public AreaWindow {
public:
    SouthAreaWindow();
    const char* ClassName() const override { return "SouthAreaWindow"; }
};

// 魔王国: the Demon King.
class DevilKingdomWindow : public MainWindow {
public:
    void Init() override;
    const char* ClassName() const override { return "DevilKingdomWindow"; }
};

// 妖精王国: the Fairy King and the Fairy Kingdom's sentiment.
class FairyKingdomWindow : public MainWindow {
public:
    void Init() override;
    const char* ClassName() const override { return "FairyKingdomWindow"; }
};

// 情報: the date and the player's values.
class InformationWindow : public MainWindow {
public:
    void Init() override;
    const char* ClassName() const override { return "InformationWindow"; }
};

// The menu: budget, doctrine under research, regiment list, family, system.
class SubMainWindow : public MainWindow {
public:
    void Init() override;
    const char* ClassName() const override { return "SubMainWindow"; }
};
