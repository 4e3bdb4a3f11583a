/*
 * Command events that act on regiments. They move an area's idle regiments between rear and front,
 * march one regiment to another area, form a regiment with its ten officers, disband one, and set
 * an area's doctrine. Each fire acts only when its target can still be found, then calls
 * PostOwnRemoval. MoveRegiment and CreateNewRegiment raise advanceScheduled and newRegimentPending
 * in registered(); the proposal checks read these to avoid repeats, and fire lowers them again.
 * moreFields hands the persisted fields to a FieldVisitor, with ranges for class and doctrine.
 */
#include "sim/RegimentCommands.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "world/Fields.h"

#include "sim/CommandsCommon.h"
#include "sim/EventMng.h"
#include "sim/FrontUpkeepEvents.h"
#include "sim/GameUi.h"
#include "sim/Reports.h"
#include "world/BinaryFile.h"
#include "world/Character.h"
#include "world/CharacterGen.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/ResearchMng.h"
#include "world/WorldState.h"

using namespace commands;

namespace {

// Takes the regiment out of a list; null when the list does not hold it.
std::unique_ptr<Regiment> TakeOut(RegimentList& list, const Regiment* regiment) {
    // Matching is by address; ownership passes to the caller and the list shrinks by one.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == regiment; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Regiment> taken = std::move(*it);
    list.erase(it);
    return taken;
}

// The officers whose roles still name the regiment, in its list order.
std::vector<Character*> MembersOf(const Regiment& regiment) {
    std::vector<Character*> members;
    // Officers that cannot be found, or whose role now names another regiment, are skipped.
    for (int officerId : regiment.officers) {
        Character* c = WorldState::Get().FindCharacter(officerId);
        if (c && c->RegimentId() == regiment.id) members.push_back(c);
    }
    return members;
}

}  // namespace

// ---- all regiments of an area ------------------------------------------------------------

void AllRegimentMoveCommand::fire() {
    if (area) {
        for (const auto& r : area->regiments) {
            // Skips regiments already marked, so a second order does not queue a second move.
            if (r->rear != fromRear_ || r->advanceScheduled) continue;
            Event* move = EventMng::Get().Add<ReplaceRegiment>();
            move->setRegiment(r.get());
            // Each queued ReplaceRegiment sends the regiment to the side opposite fromRear_.
            move->setToRear(fromRear_ == kRegimentRear ? kRegimentFront : kRegimentRear);
            // Marking at once keeps Idle from counting the regiment before its move fires.
            r->advanceScheduled = true;
        }
    }
    PostOwnRemoval();
}

AllRegimentAdvance::AllRegimentAdvance() : AllRegimentMoveCommand(kRegimentRear) { Setup(kTypeId, 0, 6); }

void AllRegimentAdvance::describe(std::vector<DescribeLine>& lines) const {
    if (area) AddLine(lines, TrF("{region}の後方連隊を全て前線配備します", {{"region", area->Name()}}), NeutralColor());
}

AllRegimentDefence::AllRegimentDefence() : AllRegimentMoveCommand(kRegimentFront) { Setup(kTypeId, 0, 6); }

void AllRegimentDefence::describe(std::vector<DescribeLine>& lines) const {
    if (area) AddLine(lines, TrF("{region}の前線連隊を全て後方に下げます", {{"region", area->Name()}}), NeutralColor());
}

// ---- moving between areas -------------------------------------------------------------------

void MoveRegiment::registered() {
    if (regiment) regiment->advanceScheduled = true;
}

void MoveRegiment::fire() {
    // A regiment disbanded while it marched arrives nowhere.
    RegionOrgan* from = OwningArea(regiment);
    if (from && destination) {
        // The regiment leaves the old area's list and is owned by the destination; its officers'
        // region follows it.
        Regiment* r = destination->AddRegiment(TakeOut(from->regiments, regiment));
        for (Character* officer : MembersOf(*r)) officer->region = destination->RegionId();
        r->advanceScheduled = false;
        // Arrival resets strategicAdvantage to 100, after clearing the flag raised at
        // registration.
        r->strategicAdvantage = 100;
        GameUi::Get().RefreshWindows();
        Reports::Raise(1, TrF("{regiment}が{region}に到着しました。",
                              {{"regiment", r->ShownName()}, {"region", destination->Name()}}));
        EventMng::Get().AddMessage(TrF("{region}に連隊が到着しました", {{"region", destination->Name()}}));
    }
    PostOwnRemoval();
}

void MoveRegiment::describe(std::vector<DescribeLine>& lines) const {
    if (regiment && destination)
        AddLine(lines,
                TrF("{regiment}を{region}に移動させます",
                    {{"regiment", regiment->ShownName()}, {"region", destination->Name()}}),
                NeutralColor());
}

void MoveRegiment::moreFields(FieldVisitor& v) {
    RegimentField(v, "regiment", regiment);
    AreaField(v, "destination", destination);
}

// ---- forming a regiment -------------------------------------------------------------------------

void CreateNewRegiment::registered() {
    if (area) area->newRegimentPending = true;
}

void CreateNewRegiment::fire() {
    // Only classes from infantry through magic troops are formed; any other value takes the else
    // branch.
    if (area && regimentClass >= kClassInfantry && regimentClass <= kClassMagicTroops) {
        Regiment* r = area->AddRegiment(std::make_unique<Regiment>());
        r->SetClass(regimentClass);
        r->ApplyKingdomSpec();
        area->newRegimentPending = false;
        GameUi::Get().RefreshWindows();

        // Ten officers are made: one colonel, one lieutenant colonel, two majors and six captains,
        // each placed in the area and assigned to the regiment.
        static constexpr int kRanks[] = {kRankColonel, kRankLieutenantColonel, kRankMajor, kRankMajor,
                                         kRankCaptain, kRankCaptain,           kRankCaptain, kRankCaptain,
                                         kRankCaptain, kRankCaptain};
        for (int rank : kRanks) {
            Character* officer = OfficerForRank(rank);
            officer->region = area->RegionId();
            officer->role->AssignRegiment(r->id);
            GenerateAgeFameAssets(*officer);
            r->officers.push_back(officer->id);
        }
        // The commander is refreshed only after every officer is listed.
        r->RefreshCommander();

        const std::string className = RegimentClassName(regimentClass);
        Reports::Raise(1,
                       TrF("{region}で新しい{class}が編成されました。", {{"region", area->Name()}, {"class", className}}));
        EventMng::Get().AddMessage(TrF("{region}で連隊が編成されました", {{"region", area->Name()}}));
    } else if (area) {
        // Nothing can be formed of an unknown class, but the area may order again.
        area->newRegimentPending = false;
    }
    PostOwnRemoval();
}

void CreateNewRegiment::describe(std::vector<DescribeLine>& lines) const {
    if (area)
        AddLine(lines,
                TrF("{region}で新しい{class}を編成します",
                    {{"region", area->Name()}, {"class", RegimentClassName(regimentClass)}}),
                NeutralColor());
}

void CreateNewRegiment::moreFields(FieldVisitor& v) {
    AreaField(v, "area", area);
    v("regiment_class", regimentClass, Range{kClassInfantry, kClassMagicTroops});
}

// ---- breaking up -------------------------------------------------------------------------------------

void BreakRegiment::fire() {
    // The area that holds it now; nothing when it is gone already.
    if (RegionOrgan* holder = OwningArea(regiment)) {
        // Officers are freed and the commander cleared before the regiment moves to the area's
        // disbanded list, which keeps the object alive.
        for (Character* officer : MembersOf(*regiment)) officer->role->ClearRegiment();
        regiment->commander = nullptr;
        holder->disbanded.push_back(TakeOut(holder->regiments, regiment));
    }
    PostOwnRemoval();
}

void BreakRegiment::describe(std::vector<DescribeLine>& lines) const {
    if (regiment) AddLine(lines, TrF("{regiment}を解散します", {{"regiment", regiment->ShownName()}}), NeutralColor());
}

// ---- doctrine ------------------------------------------------------------------------------------------

void ChangeOrganDoctrine::fire() {
    // An out-of-range doctrine is ignored, but the event still removes itself.
    if (area && doctrine >= 0 && doctrine < kDoctrineCount) area->doctrine = doctrine;
    PostOwnRemoval();
}

void ChangeOrganDoctrine::describe(std::vector<DescribeLine>& lines) const {
    if (area)
        AddLine(lines,
                TrF("{region}の戦術を{doctrine}に変更します",
                    {{"region", area->Name()}, {"doctrine", ResearchMng::DoctrineName(doctrine)}}),
                NeutralColor());
}

void ChangeOrganDoctrine::moreFields(FieldVisitor& v) {
    AreaField(v, "area", area);
    v("doctrine", doctrine, Range{0, kDoctrineCount - 1});
}
