// A short notice beside an order entry whose click was refused, so the
// player sees why nothing happened: "発言力が足りません". It shows for a
// second and a half and never takes the mouse.
#pragma once

#include <string>

#include "ui/Object.h"

class Window;

class RefusalNoticeObj : public Object {
public:
    static constexpr int kFrames = 90;
    RefusalNoticeObj();
    // Counts its frames down and hides itself once they are over.
    void Update() override;
    // A framed line of text.
    void Draw(double wx, double wy, double ww, double wh) override;
    int framesLeft = kFrames;
};

// Shows `text` beside `entry` of `window`: left of the window on the entry's
// row when there is room (the entry's tooltip opens on the right), else
// below the window, else above it. A notice the window shows already is
// renewed instead of a second one.
RefusalNoticeObj* ShowRefusalNotice(Window& window, const Object& entry, const std::string& text);
