#include "app/Autoplay.h"

#include <cstring>
#include <vector>

#include "app/SceneMng.h"
#include "platform/Platform.h"
#include "ui/Object.h"
#include "ui/Window.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

bool IsA(const Window& w, const char* className) { return std::strcmp(w.ClassName(), className) == 0; }

// True when (x, y) lies on a hoverable widget of the window.
bool OnWidget(const Window& w, int x, int y) {
    for (const auto& o : w.objects) {
        if (!o->hoverable || o->width == 0 || o->height == 0) continue;
        const double left = w.x + o->x, top = w.y + o->y;
        if (x >= left && x <= left + o->width && y >= top && y <= top + o->height) return true;
    }
    return false;
}

// True when a window above `w` in the list covers (x, y).
bool Covered(const Window& w, int x, int y) {
    const auto& windows = SceneMng::Get().windows;
    bool above = false;
    for (const auto& other : windows) {
        if (other.get() == &w) {
            above = true;
            continue;
        }
        if (above && x >= other->x && x <= other->x + other->width && y >= other->y &&
            y <= other->y + other->height)
            return true;
    }
    return false;
}

}  // namespace

Autoplayer::Autoplayer(std::uint64_t seed) : random_(seed ^ 0x5EEDA7707A11ULL) {}

bool Autoplayer::PressAt(int x, int y, int button) {
    if (x < 0 || y < 0 || x >= platform::kScreenWidth || y >= platform::kScreenHeight) return false;
    state_.x = x;
    state_.y = y;
    state_.buttons = button;
    releasePending_ = true;
    return true;
}

bool Autoplayer::CloseReport(const Window& report) {
    // A right click on the report away from its widgets closes it.
    const int margin = 4;
    const int xs[] = {static_cast<int>(report.x) + margin, static_cast<int>(report.x + report.width) - margin,
                      static_cast<int>(report.x + report.width / 2)};
    const int ys[] = {static_cast<int>(report.y) + margin, static_cast<int>(report.y + report.height) - margin,
                      static_cast<int>(report.y + report.height / 2)};
    for (int y : ys)
        for (int x : xs)
            if (!OnWidget(report, x, y) && !Covered(report, x, y)) return PressAt(x, y, 2);
    return false;
}

bool Autoplayer::AnswerChoice(const Window& choice) {
    // The answers are the priced entries: widgets that report a cost.
    const double influence = MarshalState::Get().influence;
    std::vector<const Object*> answers;
    for (const auto& o : choice.objects)
        if (o->visible && o->leftClickable && o->hoverable && o->GetValue() >= 0 && o->GetValue() <= influence)
            answers.push_back(o.get());
    if (answers.empty())
        for (const auto& o : choice.objects)
            if (o->visible && o->leftClickable && o->hoverable && o->GetValue() >= 0) answers.push_back(o.get());
    if (answers.empty()) return false;
    const Object* pick = answers[static_cast<size_t>(random_.Draw(static_cast<int>(answers.size()) - 1))];
    const int x = static_cast<int>(choice.x + pick->x + 2);
    const int y = static_cast<int>(choice.y + pick->y + pick->height / 2);
    if (Covered(choice, x, y)) return false;
    return PressAt(x, y, 1);
}

RawInput Autoplayer::NextFrame() {
    state_.wheel = 0;
    if (releasePending_) {
        state_.buttons = 0;
        releasePending_ = false;
        return state_;
    }
    if (spaceDown_) {
        state_.keys[platform::kKeySpace] = 0;
        spaceDown_ = false;
        return state_;
    }
    SceneMng& scenes = SceneMng::Get();
    if (scenes.currentSceneId != kSceneInGame || scenes.modalWindow) return state_;

    // Newest first: the topmost pop-up is the one a person would see.
    const auto& windows = scenes.windows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const Window& w = **it;
        if (IsA(w, "SelectOrderPopUpWindow") && AnswerChoice(w)) {
            ++answered_;
            return state_;
        }
        if (IsA(w, "ReportPopUpWindow") && CloseReport(w)) {
            ++closed_;
            return state_;
        }
    }

    const WorldState& world = WorldState::Get();
    if (!world.running && world.timeStop <= 0 && world.pauseKeyEnabled) {
        state_.keys[platform::kKeySpace] = 0x80;
        spaceDown_ = true;
    }
    return state_;
}
