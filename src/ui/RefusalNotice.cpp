#include "ui/RefusalNotice.h"

#include "ui/Resources.h"
#include "platform/Platform.h"
#include "ui/Window.h"

namespace {

constexpr int kPadding = 6;
constexpr int kHeight = 20;

}  // namespace

RefusalNoticeObj::RefusalNoticeObj() {
    visible = true;
    font = Font12();
    color0 = Colors().red;
}

void RefusalNoticeObj::Update() {
    if (framesLeft <= 0)
        visible = false;
    else
        --framesLeft;
}

void RefusalNoticeObj::Draw(double wx, double wy, double, double) {
    const int left = static_cast<int>(wx + x), top = static_cast<int>(wy + y);
    DrawStandardFrame(left, top, left + static_cast<int>(width), top + kHeight, platform::MakeColor(0, 0, 0));
    platform::DrawString(left + kPadding, top + (kHeight - platform::GetFontHeight(font)) / 2, label, color0, font);
}

RefusalNoticeObj* ShowRefusalNotice(Window& window, const Object& entry, const std::string& text) {
    RefusalNoticeObj* notice = nullptr;
    for (const auto& o : window.objects)
        if (auto* found = dynamic_cast<RefusalNoticeObj*>(o.get())) notice = found;
    if (!notice) notice = window.Add(std::make_unique<RefusalNoticeObj>());
    notice->label = text;
    notice->width = platform::GetTextWidth(text, notice->font) + 2 * kPadding + 2;
    notice->height = kHeight;
    notice->framesLeft = RefusalNoticeObj::kFrames;
    notice->visible = true;

    if (window.x - notice->width - 5 >= 0) {
        notice->x = -notice->width - 5;
        notice->y = entry.y + entry.height / 2 - kHeight / 2.0;
    } else {
        notice->x = entry.x;
        notice->y = window.y + window.height + 5 + kHeight <= platform::kScreenHeight ? window.height + 5
                                                                                       : -kHeight - 5;
    }
    return notice;
}
