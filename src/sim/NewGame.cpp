/*
 * Builds a fresh world step by step, or loads a saved one, and keeps the reason for a failed load
 * until the title screen asks for it. A new game first makes sure the name and regiment lists are
 * read. It then replaces the game state and tells the screen, and fills the world with people,
 * families, relations and marriages. After that it creates the standing events, stops the clock
 * and begins the history.
 */
#include "sim/NewGame.h"

#include <utility>

#include "sim/Choices.h"
#include "sim/Endings.h"
#include "sim/EventMng.h"
#include "sim/GameState.h"
#include "sim/GameUi.h"
#include "sim/History.h"
#include "sim/SaveGame.h"
#include "platform/Platform.h"
#include "world/CentralOrgan.h"
#include "world/DataLists.h"
#include "world/DevilKingdomState.h"
#include "world/NewWorld.h"
#include "world/Portraits.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

void FitPortraits() { PortraitStore::Get().Finish(); }

GameState& StartFreshGame() {
    GameState& game = GameState::StartFresh();
    GameUi::Get().GameReplaced();
    return game;
}

namespace {
// Start-up reads the lists once; a new game started without them (a test, a
// tool) reads them here, since no person can be made without names.
void EnsureDataLists() {
    // Each list is loaded only when it reads as empty, so calling this after start-up has already
    // read them does nothing.
    if (NameLists::Get().Families().empty()) NameLists::Get().Load();
    if (RegimentSpecTable::Get().RowsRead() == 0) RegimentSpecTable::Get().Load();
}
}  // namespace

void BuildNewWorld() {
    EnsureDataLists();
    // The game state is replaced before any person is made, so the people below go into the fresh
    // records rather than into the old game's.
    StartFreshGame();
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
    // The devil kingdom is built after the people and realm values and before the fairy king.
    // Fairy sentiment is recomputed right after the fairy king is created.
    DevilKingdomState::Get().CreateNewWorld();
    newworld::CreateFairyKing();
    RecomputeFairySentiment();
    // The standing events are made only once the world is full. The clock is then left stopped
    // (running false), so nothing fires until it is started.
    EventMng::Get().CreateStandingEvents();
    WorldState& world = WorldState::Get();
    world.RebuildDateText();
    world.running = false;
    History::Get().Begin();
}

namespace {

// The reason for the last failed load. It stays here until TakeTitleNotice empties it.
std::string g_titleNotice;

}  // namespace

bool LoadSavedGame() {
    std::string notice;
    // A successful load leaves any earlier notice untouched.
    if (LoadRequestedGame(notice)) return true;
    // The title comes back next and says why.
    g_titleNotice = notice;
    return false;
}

// std::exchange hands the text back and leaves an empty string, so a notice is shown only once.
std::string TakeTitleNotice() { return std::exchange(g_titleNotice, std::string()); }
