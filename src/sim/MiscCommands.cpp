/*
 * Carries out the orders about research, plain messages and windows. Each fire applies its effect
 * only while its target is still valid and then posts its own removal. Each describe adds at most
 * one line to the order's list. WindowInit keeps its window as a key and a class name, and looks
 * the window up again through GameUi when it fires.
 */
#include "sim/MiscCommands.h"

#include "sim/CommandsCommon.h"
#include "sim/GameUi.h"
#include "world/Character.h"
#include "world/LatinNames.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"

using namespace commands;

// ---- research ------------------------------------------------------------------------------

void ChangeResearchCategory::fire() {
    // An order whose researcher has no role, or whose category lies outside the
    // infantry-to-barrier subjects, changes nothing but is still removed.
    if (researcher && researcher->role && category >= kSubjectInfantry && category <= kSubjectBarrier)
        researcher->role->SetResearchSubject(category);
    PostOwnRemoval();
}

void ChangeResearchCategory::describe(std::vector<DescribeLine>& lines) const {
    if (researcher)
        AddLine(lines,
                TrF("{name}に{subject}を研究させます",
                    {{"name", ShownFullName(*researcher)}, {"subject", ResearchMng::TechnologyName(category)}}),
                NeutralColor());
}

void SetResearchDoctrineEvent::fire() {
    // Doctrine 0 is left out as well as anything from kDoctrineCount up, and a researcher who has
    // left play starts nothing.
    if (doctrine > 0 && doctrine < kDoctrineCount && InPlay(researcher))
        ResearchMng::Get().StartDoctrineResearch(doctrine, researcher);
    PostOwnRemoval();
}

void SetResearchDoctrineEvent::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, TrF("{doctrine}の研究を開始します", {{"doctrine", ResearchMng::DoctrineName(doctrine)}}),
            NeutralColor());
}

// ---- messages ----------------------------------------------------------------------------------

void AnyMessageEvent::fire() { PostOwnRemoval(); }

void AnyMessageEvent::describe(std::vector<DescribeLine>& lines) const { AddLine(lines, message, NeutralColor()); }

// ---- windows -------------------------------------------------------------------------------------

void WindowInit::setWindow(Window* w) {
    // Only the pointer's value is kept and compared; LiveWindow never touches the window until
    // GameUi confirms that it is still open.
    key_ = w;
    // The class name tells a closed window from a new one that happens to
    // take its place in memory.
    className_ = w ? GameUi::Get().WindowKind(w) : "";
}

void WindowInit::setArea(RegionOrgan* area) { value = area ? area->RegionId() : 0; }

Window* WindowInit::LiveWindow() const { return key_ ? GameUi::Get().LiveWindow(key_, className_) : nullptr; }

void WindowInit::fire() {
    if (Window* w = LiveWindow()) {
        // A region id that no longer resolves to an area skips the rebuild entirely, rather than
        // falling back to the plain rebuild used for value 0.
        if (value != 0) {
            if (RegionOrgan* area = AreaOf(value)) GameUi::Get().RebuildWindow(*w, area);
        } else {
            GameUi::Get().RebuildWindow(*w, nullptr);
        }
    }
    PostOwnRemoval();
}

// Unlike WindowInit, this rebuilds every window and needs no key.
void WindowRefleshEvent::fire() {
    GameUi::Get().RefreshWindows();
    PostOwnRemoval();
}
