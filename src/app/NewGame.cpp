/*
 * Sets up the world for a game. ResetWorldRecords puts every record and global back to its start
 * value, and BuildNewWorld fills a fresh world step by step in the order the steps need. A failed
 * load leaves a notice that the title takes once.
 */
#include "app/NewGame.h"

#include <utility>

#include "app/SaveGame.h"
#include "app/SceneMng.h"
#include "events/Choices.h"
#include "events/Endings.h"
#include "events/EventMng.h"
#include "platform/Platform.h"
#include "world/CentralOrgan.h"
#include "world/DataLists.h"
#include "world/DevilKingdomState.h"
#include "world/NewWorld.h"
#include "world/Portraits.h"
#include "world/RealmPostHolders.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

void FitPortraits() { PortraitStore::Get().Finish(); }

void ResetWorldRecords() {
    InstallRealmPostHolders();
    WorldState::Get().Reset();
    FinanceState::Get().Reset();
    MarshalState::Get().Reset();
    ResearchMng::Get().Reset();
    FacilityState::Get().Reset();
    CentralOrgan::Get().Reset();
    for (RegionOrgan* area : Areas()) area->Reset();
    DevilKingdomState::Get().Reset();
    FairyKingdomState::Get().Reset();
    SceneMng& scenes = SceneMng::Get();
    // The pop-up cascade and refresh request are cleared too, so neither carries over from a
    // previous game.
    scenes.popupCascade = 0;
    scenes.refreshRequest = false;
    EventMng::Get().Clear();
    Choices::Clear();
    Endings::Reset();
}

namespace {
// Start-up reads the lists once; a new game started without them (a test, a
// tool) reads them here, since no person can be made without names.
void EnsureDataLists() {
    // Each list is read only when it looks unread, so calling this after start-up reads nothing
    // again.
    if (NameLists::Get().Families().empty()) NameLists::Get().Load();
    if (RegimentSpecTable::Get().RowsRead() == 0) RegimentSpecTable::Get().Load();
}
}  // namespace

void BuildNewWorld() {
    EnsureDataLists();
    ResetWorldRecords();
    // People are made first. Ages and assets, families, relations and marriages come next and link
    // the people already made, then inheritance runs. Realm values are refreshed only after all of
    // that.
    newworld::CreateKing();
    newworld::CreatePrimeMinister();
    newworld::CreateResearchDirector();
    newworld::PopulateCapital();
    newworld::PopulateAreas();
    newworld::GiveAgesFameAssets();
    newworld::BuildFamilies();
    newworld::BuildRelations();
    newworld::BuildMarriages();
    newworld::Inherit();
    newworld::RefreshRealmValues();
    DevilKingdomState::Get().CreateNewWorld();
    newworld::CreateFairyKing();
    // The sentiment is computed only after the fairy king exists.
    RecomputeFairySentiment();
    EventMng::Get().CreateStandingEvents();
    WorldState& world = WorldState::Get();
    world.RebuildDateText();
    // A new world begins with time stopped.
    world.running = false;
}

namespace {

std::string g_titleNotice;

}  // namespace

bool LoadSavedGame() {
    std::string notice;
    if (LoadRequestedGame(notice)) return true;
    // The title comes back next and says why.
    g_titleNotice = notice;
    return false;
}

// An empty string is swapped in, so a second call returns empty.
std::string TakeTitleNotice() { return std::exchange(g_titleNotice, std::string()); }
