#include "sim/NewGame.h"

#include "sim/SaveGame.h"
#include "ui/SceneMng.h"
#include "sim/Choices.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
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
    if (NameLists::Get().Families().empty()) NameLists::Get().Load();
    if (RegimentSpecTable::Get().RowsRead() == 0) RegimentSpecTable::Get().Load();
}
}  // namespace

void BuildNewWorld() {
    EnsureDataLists();
    ResetWorldRecords();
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
    RecomputeFairySentiment();
    EventMng::Get().CreateStandingEvents();
    WorldState& world = WorldState::Get();
    world.RebuildDateText();
    world.running = false;
}

bool LoadSavedGame() {
    std::string problem;
    if (LoadGame(problem)) return true;
    // A missing slot just leads back to the title; a damaged one says why.
    if (!problem.empty()) platform::ShowMessageBox("セーブデータを読み込めませんでした。\n" + problem);
    return false;
}
