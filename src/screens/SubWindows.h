// The windows opened over the main screen: they count themselves as open
// sub-windows (the main screen ignores the mouse meanwhile) and close on a
// right click by their rule. The state pages (StatePages.h) and the budget
// window (BudgetWindow.h) build on SubWindow.
#pragma once

#include "ui/Window.h"

// Adds itself to SceneMng::openSubWindows for as long as it exists.
class SubWindow : public Window {
public:
    SubWindow();
    ~SubWindow() override;

protected:
    // Empties the window and gives it its background and centred title.
    void BuildFrame(const char* title, int image);
};

// The settings, the save slot, saving and the way back to the title. Holds
// game time while open.
class SystemWindow : public SubWindow {
public:
    SystemWindow();
    ~SystemWindow() override;
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "SystemWindow"; }
};

