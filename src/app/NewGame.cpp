#include "app/NewGame.h"

#include "events/EventMng.h"
#include "world/Portraits.h"
#include "world/WorldRecords.h"
#include "world/WorldState.h"

void FitPortraits() { PortraitStore::Get().Finish(); }

void ResetWorldRecords() {
    WorldState::Get().Reset();
    MarshalState::Get().Reset();
    FinanceState::Get().Reset();
    FairyKingdomState::Get().Reset();
    FacilityState::Get().Reset();
    EventMng::Get().Clear();
}

void BuildNewWorld() {
    ResetWorldRecords();
    EventMng::Get().CreateStandingEvents();
}

bool LoadSavedGame() { return false; }
