/*
 * Carries out the orders about posts and ranks once they are answered. Setters record the area,
 * the people and any present holder as the order is built. Each fire method checks those people
 * against the world as it is now, changes posts, ranks and regiments only when they still match,
 * and always ends with PostOwnRemoval. The describe methods add one neutral line of text naming
 * what the order will do.
 */
#include "sim/PostCommands.h"

#include <algorithm>

#include "sim/CommandsCommon.h"
#include "platform/Random.h"
#include "world/CentralOrgan.h"
#include "world/Character.h"
#include "world/LatinNames.h"
#include "world/CharacterGen.h"
#include "world/CharacterMng.h"
#include "world/RegionOrgan.h"
#include "world/Regiment.h"
#include "world/WorldState.h"

using namespace commands;

namespace {

// The only kind of person ChangeNormalGeneral lets take a commander's post: in play, military, of
// general rank and holding no post.
bool IsPlainGeneral(const Character* c) {
    return InPlay(c) && c->RoleKind() == kRoleMilitary && c->SubType() == kRankGeneral && c->PostOf() == kPostNone;
}

// True when the person holds the post in the area right now.
bool HoldsAreaPost(const RegionOrgan& area, int post, const Character* c) {
    // Both sides must agree: the area's record of the post and the person's own post. A null
    // person always fails.
    return c && area.Holder(post) == c && c->PostOf() == post;
}

}  // namespace

// ---- the area's two commanders ---------------------------------------------------------------

void ChangeCaptainFront::setArea(RegionOrgan* value) {
    area = value;
    // A null area leaves both snapshots null, so fire changes nothing and only removes the
    // command.
    areaCommander = area ? area->areaCommander : nullptr;
    frontCommander = area ? area->frontCommander : nullptr;
}

void ChangeCaptainFront::fire() {
    if (area && HoldsAreaPost(*area, kPostAreaCommander, areaCommander) &&
        HoldsAreaPost(*area, kPostFrontCommander, frontCommander)) {
        // Both the people's posts and the area's pointers are swapped, so the two records keep
        // agreeing for the next HoldsAreaPost check.
        areaCommander->role->post = kPostFrontCommander;
        frontCommander->role->post = kPostAreaCommander;
        RefreshOnAppointment(*areaCommander);
        RefreshOnAppointment(*frontCommander);
        area->areaCommander = frontCommander;
        area->frontCommander = areaCommander;
    }
    // Runs whether or not the swap happened, as in every fire here.
    PostOwnRemoval();
}

void ChangeCaptainFront::describe(std::vector<DescribeLine>& lines) const {
    if (area)
        AddLine(lines, TrF("{region}の方面司令官と前線司令官を交代させます", {{"region", area->Name()}}),
                NeutralColor());
}

void DischargeFrontGeneral::setArea(RegionOrgan* value) {
    area = value;
    frontCommander = area ? area->frontCommander : nullptr;
}

void DischargeFrontGeneral::fire() {
    // Besides holding the post, the commander must still be stationed in this area's region.
    if (area && HoldsAreaPost(*area, kPostFrontCommander, frontCommander) && frontCommander->region == area->RegionId())
        CharacterMng::Get().DismissFrontCommander(*frontCommander);
    PostOwnRemoval();
}

void DischargeFrontGeneral::describe(std::vector<DescribeLine>& lines) const {
    if (frontCommander)
        AddLine(lines, TrF("{name}を降格します", {{"name", ShownFullName(*frontCommander)}}), NeutralColor());
}

// ---- generals without post -------------------------------------------------------------------------

void ChangeNormalGeneral::setArea(RegionOrgan* value) {
    area = value;
    // Both setters recapture the holder, so the holder matches the final area and slot whichever
    // setter is called last.
    CaptureHolder();
}

void ChangeNormalGeneral::setPostSlot(int post) {
    slot = post;
    CaptureHolder();
}

void ChangeNormalGeneral::CaptureHolder() { holder = area ? area->Holder(slot) : nullptr; }

void ChangeNormalGeneral::fire() {
    // Only slots 3 and 4 are commander posts; any other slot makes the order a no-op.
    const bool commanderSlot = slot == kPostAreaCommander || slot == kPostFrontCommander;
    if (area && commanderSlot && HoldsAreaPost(*area, slot, holder) && IsPlainGeneral(general)) {
        general->role->post = slot;
        holder->role->post = kPostNone;
        area->SetHolder(slot, general);
    }
    PostOwnRemoval();
}

void ChangeNormalGeneral::describe(std::vector<DescribeLine>& lines) const {
    if (!general) return;
    // With no captured holder the slot itself picks the sentence; a slot other than 3 or 4 adds no
    // line.
    const int post = holder ? holder->PostOf() : slot;
    if (post == kPostAreaCommander)
        AddLine(lines, TrF("{name}を方面司令官に任命します", {{"name", ShownFullName(*general)}}), NeutralColor());
    else if (post == kPostFrontCommander)
        AddLine(lines, TrF("{name}を前線司令官に任命します", {{"name", ShownFullName(*general)}}), NeutralColor());
}

void ChangeGeneralRegion::fire() {
    // A general who has taken a post since stays with it.
    if (destination && InPlay(general) && general->PostOf() == kPostNone) general->region = destination->RegionId();
    PostOwnRemoval();
}

void ChangeGeneralRegion::describe(std::vector<DescribeLine>& lines) const {
    if (general && destination)
        AddLine(lines,
                TrF("{name}を{region}に移動させます",
                    {{"name", ShownFullName(*general)}, {"region", destination->Name()}}),
                NeutralColor());
}

// ---- promotion -----------------------------------------------------------------------------------------

namespace {

// The kingdom's officers of the rank in the regiment, in list order.
std::vector<Character*> RankInRegiment(int rank, int regimentId) {
    std::vector<Character*> out;
    for (const auto& c : WorldState::Get().kingdom)
        if (c->RoleKind() == kRoleMilitary && c->SubType() == rank && c->RegimentId() == regimentId)
            out.push_back(c.get());
    return out;
}

// One of them moves a rank up; with nobody of that rank, nobody (and no draw).
void PromoteOneOf(int rank, int regimentId) {
    const std::vector<Character*> candidates = RankInRegiment(rank, regimentId);
    if (candidates.empty()) return;
    // The argument is the last valid index; for example, three captains give Draw(2). A lower rank
    // number is the higher rank, so subtracting 1 moves the person up one.
    Character* chosen = candidates[static_cast<size_t>(platform::Draw(static_cast<int>(candidates.size()) - 1))];
    chosen->role->subType = rank - 1;
    RefreshOnAppointment(*chosen);
}

}  // namespace

Regiment* PromotableColonelsRegiment(const Character* officer) {
    if (!InPlay(officer) || officer->RoleKind() != kRoleMilitary || officer->SubType() != kRankColonel ||
        officer->RegimentId() == 0)
        return nullptr;
    Regiment* regiment = FindRegiment(officer->RegimentId());
    return IsKingdomRegiment(regiment) ? regiment : nullptr;
}

void ChangeMilitary::fire() {
    // The regiment may have been disbanded since the order was given.
    if (Regiment* regiment = PromotableColonelsRegiment(officer)) {
        const int regimentId = regiment->id;
        // The colonel leaves the regiment before the officers are walked, so he is not counted
        // among them, and he loses the commander seat if he held it.
        officer->role->subType = kRankGeneral;
        officer->role->ClearRegiment();
        std::erase(regiment->officers, officer->id);
        if (regiment->commander == officer) regiment->commander = nullptr;
        RefreshOnAppointment(*officer);

        // Lieutenant colonels move up before the major and captain draws. Each draw then runs
        // after the rank above has already moved, so the person just promoted is not picked again.
        for (int officerId : regiment->officers) {
            Character* c = WorldState::Get().FindCharacter(officerId);
            if (!c || c->RegimentId() != regimentId || c->SubType() != kRankLieutenantColonel) continue;
            c->role->subType = kRankColonel;
            RefreshOnAppointment(*c);
        }
        // These two draws search the kingdom by regiment id, while the loop above walks only the
        // ids in the regiment's own officer list.
        PromoteOneOf(kRankMajor, regimentId);
        PromoteOneOf(kRankCaptain, regimentId);

        // The new captain fills the freed place: he takes the promoted officer's region and joins
        // the regiment before the commander is chosen again.
        Character* newcomer = OfficerForRank(kRankCaptain);
        newcomer->region = officer->region;
        newcomer->role->AssignRegiment(regimentId);
        GenerateAgeFameAssets(*newcomer);
        regiment->officers.push_back(newcomer->id);
        regiment->RefreshCommander();
    }
    PostOwnRemoval();
}

void ChangeMilitary::describe(std::vector<DescribeLine>& lines) const {
    if (!officer) return;
    const int rank = officer->SubType();
    // Only colonel through captain have a rank above them to name.
    if (rank < kRankColonel || rank > kRankCaptain) return;
    AddLine(lines,
            TrF("{name}を{rank}に昇進させます", {{"name", ShownFullName(*officer)}, {"rank", RankName(rank - 1)}}),
            NeutralColor());
}

void ChangeReplaceFlag::fire() {
    // Without a role there is no flag to set, so the order does nothing.
    if (officer && officer->role) officer->role->SetTransferAllowed(allowed);
    PostOwnRemoval();
}

void ChangeReplaceFlag::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, Tr(allowed ? TrNoop("所属連隊の異動を許可します") : TrNoop("所属連隊の異動を禁止します")),
            NeutralColor());
}

// ---- the research director ----------------------------------------------------------------------------

void ChangeDirector::setCharacter(Character* c) {
    researcher = c;
    // The director is recorded when the researcher is set, so fire can tell whether the
    // directorship changed hands while the order waited.
    director = CentralOrgan::Get().researchDirector;
}

void ChangeDirector::fire() {
    CentralOrgan& central = CentralOrgan::Get();
    // A null director passes only when there was none at build time and there is still none now.
    const bool directorUnchanged = central.researchDirector == director && (!director || director->PostOf() == kPostResearchDirector);
    const bool plainResearcher =
        InPlay(researcher) && researcher->RoleKind() == kRoleInvestigator && researcher->PostOf() == kPostNone;
    if (directorUnchanged && plainResearcher) {
        if (director) {
            director->role->post = kPostNone;
            director->role->SetResearchSubject(researcher->role->ResearchSubject());
        }
        central.researchDirector = researcher;
        researcher->role->post = kPostResearchDirector;
        researcher->role->SetResearchSubject(0);
        RefreshOnAppointment(*researcher);
        if (director) RefreshOnAppointment(*director);
    }
    PostOwnRemoval();
}

void ChangeDirector::describe(std::vector<DescribeLine>& lines) const {
    if (researcher)
        AddLine(lines, TrF("{name}を所長に昇進させます", {{"name", ShownFullName(*researcher)}}), NeutralColor());
}

void DismissMinister::fire() {
    Character* minister = CentralOrgan::Get().primeMinister;
    if (InPlay(minister)) {
        // The retired trait is set before the minister leaves play.
        minister->SetTrait(kTraitRetired);
        minister->RemoveFromPlay();
    }
    PostOwnRemoval();
}

void DismissMinister::describe(std::vector<DescribeLine>& lines) const {
    AddLine(lines, Tr("宰相を罷免します"), NeutralColor());
}
