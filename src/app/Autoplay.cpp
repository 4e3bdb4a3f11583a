#include "app/Autoplay.h"

#include "app/ScreenLook.h"
#include "app/SensiblePlayer.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "ui/SceneMng.h"
#include "sim/CourtshipEvents.h"
#include "sim/KingdomCommands.h"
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
#include "world/CharacterMng.h"
#include "world/RegionOrgan.h"
#include "world/Ties.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

namespace {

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
    kPickLady = kPickCount,  // the lady the suitor visits (never drawn)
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

// The autoplayer courts as a player looking for a wife would: while young
// and unmarried, it mostly looks up the ladies it may court, meets them when
// it can and keeps its influence for them rather than giving other orders;
// and it mostly answers the court as its heart says.
bool Unmarried() {
    for (const Tie& t : MarshalState::Get().relations)
        if (t.kind == kTieMarshalSpouse) return false;
    return true;
}

// Past this age the player gives up looking and plays on as before.
constexpr int kSuitorAge = 35;
bool Suitor() { return Unmarried() && MarshalState::Get().age < kSuitorAge; }

bool MayCourt(const Character& c) {
    return Unmarried() && c.sex == kSexFemale && MarshalState::Get().IsFreeToCourt(&c) &&
           CharacterMng::Get().Courtable(&c);
}

// The person an entry's meeting is with; null for any other entry.
const Character* MeetingWith(const CommandOrderObj& entry) {
    for (const Event* command : entry.Commands())
        if (const auto* meeting = dynamic_cast<const MeetingEvent*>(command)) return meeting->person;
    return nullptr;
}

// How far an answer takes a courtship: a marriage first (-1), then the
// warmest relation it leaves with the lady; none for an answer that says
// nothing of courtship.
std::optional<int> CourtingRank(const CommandOrderObj& answer) {
    std::optional<int> rank;
    for (const Event* command : answer.Commands()) {
        if (dynamic_cast<const MarryEvent*>(command)) return -1;
        if (const auto* relation = dynamic_cast<const SetMarshalRelation*>(command)) rank = relation->level;
    }
    return rank;
}

}  // namespace

Autoplayer::Autoplayer(std::uint64_t seed, AutoplayMode mode) : random_(seed ^ 0x5EEDA7707A11ULL), mode_(mode) {
    if (mode == AutoplayMode::kSensible) sensible_ = std::make_unique<SensiblePlayer>(hands_, seed);
}

Autoplayer::~Autoplayer() = default;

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
    if (sensible_) return ClickAnswer(choice, sensible_->Answer(choice, answers));
    const Object* pick = answers[static_cast<size_t>(random_.Draw(static_cast<int>(answers.size()) - 1))];
    // A suitor mostly answers the court as his heart says.
    const Object* courting = nullptr;
    std::optional<int> best;
    for (const Object* answer : answers) {
        const std::optional<int> rank = CourtingRank(static_cast<const CommandOrderObj&>(*answer));
        if (rank && (!best || *rank < *best)) best = rank, courting = answer;
    }
    if (courting && random_.Draw(3) != 0) pick = courting;
    return ClickAnswer(choice, pick);
}

bool Autoplayer::ClickAnswer(const Window& choice, const Object* pick) {
    if (!pick) return false;
    const int x = static_cast<int>(choice.x + pick->x + 2);
    const int y = static_cast<int>(choice.y + pick->y + pick->height / 2);
    if (Covered(choice, x, y)) return false;
    return hands_.PressAt(x, y, 1);
}

void Autoplayer::ChooseOrder(const Window& menu) {
    const int rightX = static_cast<int>(menu.x + 2), rightY = static_cast<int>(menu.y + 2);
    // A choice that opened meanwhile holds the menu shut to clicks.
    if (WorldState::Get().timeStop > 0) {
        hands_.PressAt(rightX, rightY, 2);
        return;
    }
    std::vector<const CommandOrderObj*> affordable;
    for (const auto& o : menu.objects)
        if (const auto* entry = dynamic_cast<const CommandOrderObj*>(o.get()); entry && entry->Affordable())
            affordable.push_back(entry);
    if (affordable.empty()) {
        hands_.PressAt(rightX, rightY, 2);
        return;
    }
    const CommandOrderObj* pick =
        affordable[static_cast<size_t>(random_.Draw(static_cast<int>(affordable.size()) - 1))];
    for (const CommandOrderObj* entry : affordable) {
        const Character* person = MeetingWith(*entry);
        if (person && MayCourt(*person) && random_.Draw(3) != 0) pick = entry;
    }
    // Short of influence, a suitor keeps enough for a lady's meeting at any
    // price (twice the list price for a cold one).
    const Character* met = MeetingWith(*pick);
    const bool scarce = MarshalState::Get().influence - pick->GetValue() < 2 * MeetingEvent::kPrice;
    if (Suitor() && scarce && !(met && MayCourt(*met)) && random_.Draw(3) != 0) {
        hands_.PressAt(rightX, rightY, 2);
        return;
    }
    if (hands_.PressAt(static_cast<int>(menu.x + pick->x + 2), static_cast<int>(menu.y + pick->y + pick->height / 2),
                       1))
        ++ordered_;
}

bool Autoplayer::ClickOffice(int office) {
    CentralOrgan& center = CentralOrgan::Get();
    RegionOrgan& area = *Areas()[static_cast<size_t>(random_.Draw(2))];
    switch (office) {
        case kPickKing: return hands_.ClickSlot(&center.king);
        case kPickMinister: return hands_.ClickSlot(&center.primeMinister);
        case kPickDirector: return hands_.ClickSlot(&center.researchDirector);
        case kPickGovernor: return hands_.ClickSlot(&area.governor);
        case kPickAreaCommander: return hands_.ClickSlot(&area.areaCommander);
        case kPickFrontCommander: return hands_.ClickSlot(&area.frontCommander);
        default: return false;
    }
}

bool Autoplayer::VisitLady() {
    const int age = MarshalState::Get().age;
    std::vector<Character*> ladies, nearInAge;
    for (const auto& c : WorldState::Get().kingdom)
        if (Listed(c.get()) && MayCourt(*c) && MakePersonOrderAction(c.get())) {
            ladies.push_back(c.get());
            if (std::abs(c->age - age) <= 10) nearInAge.push_back(c.get());
        }
    if (!nearInAge.empty()) ladies = nearInAge;
    if (ladies.empty()) return false;
    Character* lady = ladies[static_cast<size_t>(random_.Draw(static_cast<int>(ladies.size()) - 1))];
    if (Character* const* office = OfficeShowing(lady)) return hands_.ClickSlot(office);
    ladyId_ = lady->id;
    return OpenStatePage(kPickLady, lady->region);
}

bool Autoplayer::OpenStatePage(int pick, int region) {
    // Researchers and scholars live in the capital; the army in the areas
    // (drawn east, west, south).
    int wanted = pick == kPickResearcher || pick == kPickScholar ? 0 : 3 - random_.Draw(2);
    if (region >= 0 && region <= 3) wanted = region;
    if (!hands_.OpenRegionPage(wanted)) return false;
    pagePick_ = pick;
    return true;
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
                bool fits = o->characterPointer && ListedAs(*o->characterPointer, pagePick_);
                if (pagePick_ == kPickRegiment) fits = dynamic_cast<const ClickableStringObj*>(o.get()) != nullptr;
                if (pagePick_ == kPickLady) fits = o->characterPointer && o->characterPointer->id == ladyId_;
                if (fits) candidates.push_back(o.get());
            }
        pagePick_ = -1;
        if (!candidates.empty()) {
            const Object* pick = candidates[static_cast<size_t>(random_.Draw(static_cast<int>(candidates.size()) - 1))];
            pageTarget_ = PageTarget{pick->characterPointer ? pick->characterPointer->id : -1, pick->label};
        }
    }
    if (pageTarget_) {
        // The page may have been rebuilt since: find the widget again.
        const PageTarget target = *pageTarget_;
        const Hands::RowClick click = hands_.ClickInList(page, list, [&](const SeparateWindow& row) -> const Object* {
            for (const auto& o : row.objects) {
                const int characterId = o->characterPointer ? o->characterPointer->id : -1;
                if (!o->leftActions.empty() && characterId == target.characterId && o->label == target.label)
                    return o.get();
            }
            return nullptr;
        });
        if (click == Hands::RowClick::kScrolled) return true;
        pageTarget_.reset();
        if (click != Hands::RowClick::kNoRow) return click == Hands::RowClick::kPressed;
    }
    // Done with the page: a right click away from its widgets closes it.
    return hands_.CloseReport(page);
}

bool Autoplayer::OpenRandomMenu() {
    if (Suitor() && random_.Draw(3) != 0 && VisitLady()) return true;
    const int pick = random_.Draw(kPickCount - 1);
    return pick < kPickRegiment ? ClickOffice(pick) : OpenStatePage(pick);
}

RawInput Autoplayer::NextFrame() {
    if (hands_.LetGo()) return hands_.Input();
    SceneMng& scenes = SceneMng::Get();
    if (scenes.currentSceneId != kSceneInGame) return hands_.Input();
    if (scenes.modalWindow) {
        // Counted when it shows, whoever opened it.
        if (!menuShown_) ++opened_;
        menuShown_ = true;
        if (mode_ == AutoplayMode::kOrders) ChooseOrder(*scenes.modalWindow);
        if (sensible_) sensible_->OnMenu(*scenes.modalWindow);
        return hands_.Input();
    }
    menuShown_ = false;

    // Newest first: the topmost pop-up is the one a person would see.
    const auto& windows = scenes.windows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const Window& w = **it;
        if (IsA(w, "SelectOrderPopUpWindow") && AnswerChoice(w)) {
            ++answered_;
            return hands_.Input();
        }
        if (IsA(w, "ReportPopUpWindow") && hands_.CloseReport(w)) {
            ++closed_;
            return hands_.Input();
        }
    }

    if (sensible_ && sensible_->Act()) return hands_.Input();

    if (mode_ == AutoplayMode::kOrders)
        if (HaveScrollWindow* page = OpenPage()) {
            if (WorkOnPage(*page)) return hands_.Input();
        }

    const WorldState& world = WorldState::Get();
    if (mode_ == AutoplayMode::kOrders && world.day >= nextMenuDay_ && world.timeStop <= 0 &&
        scenes.openSubWindows == 0) {
        nextMenuDay_ = world.day + 1 + static_cast<std::uint32_t>(random_.Draw(4));
        if (OpenRandomMenu()) return hands_.Input();
    }

    if (!world.running && world.timeStop <= 0 && world.pauseKeyEnabled) hands_.TapSpace();
    return hands_.Input();
}
