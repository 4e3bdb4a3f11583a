#include "app/Autoplay.h"

#include <cstring>
#include <memory>
#include <vector>

#include "ui/SceneMng.h"
#include "screens/OrderMenus.h"
#include "platform/Platform.h"
#include "ui/CommandOrderObj.h"
#include "screens/MainScreen.h"
#include "screens/MainWindows.h"
#include "ui/Object.h"
#include "ui/PopUps.h"
#include "screens/StatePages.h"
#include "ui/Widgets.h"
#include "ui/Window.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"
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
        if (above && x >= other->x && x <= other->x + other->width && y >= other->y && y <= other->y + other->height)
            return true;
    }
    return false;
}

AutoplayMode& RequestedMode() {
    static AutoplayMode mode = AutoplayMode::kPassive;
    return mode;
}

// The eleven order menus, in the order of their opening actions: the six
// offices of the main screen, then those opened from the lists.
enum MenuPick : int {
    kPickKing,
    kPickMinister,
    kPickDirector,
    kPickGovernor,
    kPickAreaCommander,
    kPickFrontCommander,
    kPickRegiment,
    kPickGeneral,
    kPickOfficer,
    kPickResearcher,
    kPickScholar,
    kPickCount,
};

bool ListedAs(const Character& c, int pick) {
    if (!Listed(&c)) return false;
    switch (pick) {
        case kPickGeneral:
            return c.RoleKind() == kRoleMilitary && c.SubType() == kRankGeneral && c.PostOf() == kPostNone;
        case kPickOfficer:
            return c.RoleKind() == kRoleMilitary && c.SubType() >= kRankColonel && c.SubType() <= kRankCaptain;
        case kPickResearcher: return c.RoleKind() == kRoleInvestigator && c.PostOf() != kPostResearchDirector;
        case kPickScholar: return c.RoleKind() == kRoleScholar;
        default: return false;
    }
}

const OnGameMainWindow* MainScreen() {
    for (const auto& w : SceneMng::Get().windows)
        if (IsA(*w, "OnGameMainWindow")) return dynamic_cast<const OnGameMainWindow*>(w.get());
    return nullptr;
}

}  // namespace

AutoplayMode RequestedAutoplayMode() { return RequestedMode(); }
void SetRequestedAutoplayMode(AutoplayMode mode) { RequestedMode() = mode; }

Autoplayer::Autoplayer(std::uint64_t seed, AutoplayMode mode) : random_(seed ^ 0x5EEDA7707A11ULL), mode_(mode) {}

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
    // The answers are the priced entries; those the player can pay first.
    std::vector<const Object*> answers;
    for (const auto& o : choice.objects)
        if (const auto* entry = dynamic_cast<const CommandOrderObj*>(o.get()); entry && entry->Affordable())
            answers.push_back(o.get());
    if (answers.empty())
        for (const auto& o : choice.objects)
            if (dynamic_cast<const CommandOrderObj*>(o.get())) answers.push_back(o.get());
    if (answers.empty()) return false;
    const Object* pick = answers[static_cast<size_t>(random_.Draw(static_cast<int>(answers.size()) - 1))];
    const int x = static_cast<int>(choice.x + pick->x + 2);
    const int y = static_cast<int>(choice.y + pick->y + pick->height / 2);
    if (Covered(choice, x, y)) return false;
    return PressAt(x, y, 1);
}

void Autoplayer::ChooseOrder(const Window& menu) {
    const int rightX = static_cast<int>(menu.x + 2), rightY = static_cast<int>(menu.y + 2);
    // A choice that opened meanwhile holds the menu shut to clicks.
    if (WorldState::Get().timeStop > 0) {
        PressAt(rightX, rightY, 2);
        return;
    }
    std::vector<const CommandOrderObj*> affordable;
    for (const auto& o : menu.objects)
        if (const auto* entry = dynamic_cast<const CommandOrderObj*>(o.get()); entry && entry->Affordable())
            affordable.push_back(entry);
    if (affordable.empty()) {
        PressAt(rightX, rightY, 2);
        return;
    }
    const CommandOrderObj* pick =
        affordable[static_cast<size_t>(random_.Draw(static_cast<int>(affordable.size()) - 1))];
    if (PressAt(static_cast<int>(menu.x + pick->x + 2), static_cast<int>(menu.y + pick->y + pick->height / 2), 1))
        ++ordered_;
}

bool Autoplayer::ClickOffice(int office) {
    const OnGameMainWindow* screen = MainScreen();
    if (!screen) return false;
    CentralOrgan& center = CentralOrgan::Get();
    RegionOrgan& area = *Areas()[static_cast<size_t>(random_.Draw(2))];
    Character* const* slot = nullptr;
    switch (office) {
        case kPickKing: slot = &center.king; break;
        case kPickMinister: slot = &center.primeMinister; break;
        case kPickDirector: slot = &center.researchDirector; break;
        case kPickGovernor: slot = &area.governor; break;
        case kPickAreaCommander: slot = &area.areaCommander; break;
        case kPickFrontCommander: slot = &area.frontCommander; break;
        default: return false;
    }
    if (!*slot) return false;
    for (const auto& child : screen->children)
        for (const auto& o : child->objects) {
            if (o->officeSlot != slot || o->leftActions.empty()) continue;
            const int x = static_cast<int>(child->x + o->x + o->width / 2);
            const int y = static_cast<int>(child->y + o->y + o->height / 2);
            return !Covered(*screen, x, y) && PressAt(x, y, 1);
        }
    return false;
}

bool Autoplayer::OpenStatePage(int pick) {
    const OnGameMainWindow* screen = MainScreen();
    if (!screen) return false;
    // Researchers and scholars live in the capital; the army in the areas.
    const char* const areaWindows[] = {"EastAreaWindow", "WestAreaWindow", "SouthAreaWindow"};
    const char* wanted = pick == kPickResearcher || pick == kPickScholar
                             ? "CenterAreaWindow"
                             : areaWindows[static_cast<size_t>(random_.Draw(2))];
    for (const auto& child : screen->children) {
        if (!IsA(*child, wanted)) continue;
        // A right click between the window's widgets opens its page.
        const int x = static_cast<int>(child->x + child->width) - 4;
        for (int y = static_cast<int>(child->y) + 30; y < child->y + child->height - 4; y += 10) {
            if (OnWidget(*child, x, y) || Covered(*screen, x, y)) continue;
            if (!PressAt(x, y, 2)) return false;
            pagePick_ = pick;
            ++pages_;
            return true;
        }
    }
    return false;
}

HaveScrollWindow* Autoplayer::OpenPage() const {
    for (const auto& w : SceneMng::Get().windows)
        if (IsA(*w, "SomeRegionStateWindow") || IsA(*w, "CenterStateWindow"))
            return dynamic_cast<HaveScrollWindow*>(w.get());
    return nullptr;
}

bool Autoplayer::WorkOnPage(HaveScrollWindow& page) {
    ScrollWindowClass& list = page.List();
    if (pagePick_ >= 0 && !pageTarget_) {
        // Everyone (or every regiment) of the picked kind that has a menu.
        std::vector<const Object*> candidates;
        for (const auto& row : list.rows)
            for (const auto& o : row->objects) {
                if (o->leftActions.empty()) continue;
                const bool fits = pagePick_ == kPickRegiment
                                      ? dynamic_cast<const ClickableStringObj*>(o.get()) != nullptr
                                      : o->characterPointer && ListedAs(*o->characterPointer, pagePick_);
                if (fits) candidates.push_back(o.get());
            }
        pagePick_ = -1;
        if (!candidates.empty())
            pageTarget_ = candidates[static_cast<size_t>(random_.Draw(static_cast<int>(candidates.size()) - 1))];
    }
    if (pageTarget_) {
        // The page may have been rebuilt since: find the widget again.
        for (const auto& row : list.rows)
            for (const auto& o : row->objects) {
                if (o.get() != pageTarget_) continue;
                if (!row->InBand()) {
                    // Scroll it into view with the wheel over the list.
                    state_.x = static_cast<int>(list.x + 2);
                    state_.y = static_cast<int>(list.y + 2);
                    state_.wheel = row->y < list.y ? 1 : -1;
                    return true;
                }
                pageTarget_ = nullptr;
                const int x = static_cast<int>(row->x + o->x + 2);
                const int y = static_cast<int>(row->y + o->y + 5);
                return !Covered(page, x, y) && PressAt(x, y, 1);
            }
        pageTarget_ = nullptr;
    }
    // Done with the page: a right click away from its widgets closes it.
    return CloseReport(page);
}

bool Autoplayer::OpenRandomMenu() {
    const int pick = random_.Draw(kPickCount - 1);
    return pick < kPickRegiment ? ClickOffice(pick) : OpenStatePage(pick);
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
    if (scenes.currentSceneId != kSceneInGame) return state_;
    if (scenes.modalWindow) {
        // Counted when it shows, whoever opened it.
        if (!menuShown_) ++opened_;
        menuShown_ = true;
        if (mode_ == AutoplayMode::kOrders) ChooseOrder(*scenes.modalWindow);
        return state_;
    }
    menuShown_ = false;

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

    if (mode_ == AutoplayMode::kOrders)
        if (HaveScrollWindow* page = OpenPage()) {
            if (WorkOnPage(*page)) return state_;
        }

    const WorldState& world = WorldState::Get();
    if (mode_ == AutoplayMode::kOrders && world.day >= nextMenuDay_ && world.timeStop <= 0 &&
        scenes.openSubWindows == 0) {
        nextMenuDay_ = world.day + 1 + static_cast<std::uint32_t>(random_.Draw(4));
        if (OpenRandomMenu()) return state_;
    }

    if (!world.running && world.timeStop <= 0 && world.pauseKeyEnabled) {
        state_.keys[platform::kKeySpace] = 0x80;
        spaceDown_ = true;
    }
    return state_;
}
