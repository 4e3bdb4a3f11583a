// The regiment list (連隊リスト): every regiment of the three areas with its
// position, strategic advantage, command, losses and last result; a name
// opens the regiment's order menu (left click) or its page (right click).
#pragma once

#include "screens/ScrollList.h"

class RegimentListWindow : public ScrollWindowClass {
public:
    static constexpr int kRowHeight = 18;

    // Counts itself among the open sub-windows, like the pages.
    RegimentListWindow();
    ~RegimentListWindow() override;

    void Init() override;
    // Its background and title; the rows are its only widgets.
    void DrawBack() override;
    void OnRightClick() override;
    void Reflesh() override { Init(); }
    const char* ClassName() const override { return "RegimentListWindow"; }
};
