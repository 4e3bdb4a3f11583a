#include "sim/MiscCommands.h"

#include "ui/SceneMng.h"
#include "sim/CommandsCommon.h"
#include "ui/Window.h"
#include "world/Character.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"

using namespace commands;

// ---- research ------------------------------------------------------------------------------

void ChangeResearchCategory::fire() {
    if (researcher && researcher->role && category >= kSubjectInfantry && category <= kSubjectBarrier)
        researcher->role->SetResearchSubject(category);
    PostOwnRemoval();
}

void ChangeResearchCategory::describe(std::vector<DescribeLine>& lines) const {
    if (researcher)
        AddLine(lines, researcher->fullName + "に" + ResearchMng::TechnologyName(category) + "を研究させます",
                NeutralColor());
}

void SetResearchDoctrineEvent::fire() {
    if (doctrine > 0 && doctrine < kDoctrineCount && InPlay(researcher))
        ResearchMng::Get().StartDoctrineResearch(doctrine, researcher);
    PostOwnRemoval();
}

void SetResearchDoctrineEvent::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, ResearchMng::DoctrineName(doctrine) + "の研究を開始します", NeutralColor());
}

// ---- messages ----------------------------------------------------------------------------------

void AnyMessageEvent::fire() { PostOwnRemoval(); }

void AnyMessageEvent::describe(std::vector<DescribeLine>& lines) const { AddLine(lines, message, NeutralColor()); }

// ---- windows -------------------------------------------------------------------------------------

void WindowInit::setWindow(Window* w) {
    key_ = w;
    // The class name tells a closed window from a new one that happens to
    // take its place in memory.
    className_ = w ? w->ClassName() : "";
}

void WindowInit::setArea(RegionOrgan* area) { value = area ? area->RegionId() : 0; }

Window* WindowInit::LiveWindow() const {
    if (!key_) return nullptr;
    for (const auto& w : SceneMng::Get().windows)
        if (w.get() == key_) return className_ == w->ClassName() ? w.get() : nullptr;
    return nullptr;
}

void WindowInit::fire() {
    if (Window* w = LiveWindow()) {
        if (value != 0) {
            if (RegionOrgan* area = AreaOf(value)) w->SetRegion(area);
        } else {
            w->Init();
        }
    }
    PostOwnRemoval();
}

void WindowRefleshEvent::fire() {
    SceneMng::Get().RequestRefresh();
    PostOwnRemoval();
}
