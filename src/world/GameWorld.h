// Every record of one game's world, owned together: the people and the
// clock, the player, the treasury, the Fairy Kingdom, the facilities,
// research, the central government, the three areas and the Demon King's
// realm. A new game or a load makes a fresh one, so nothing of the old game
// can be left behind. The simulation's game state owns it and makes it the
// current one; each record's Get() reaches the current world's.
#pragma once

#include "world/CentralOrgan.h"
#include "world/DevilKingdomState.h"
#include "world/PostHolders.h"
#include "world/RealmPostHolders.h"
#include "world/RegionOrgan.h"
#include "world/ResearchMng.h"
#include "world/WorldRecords.h"
#include "world/WorldNotices.h"
#include "world/WorldState.h"

class GameWorld {
public:
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // The world in play. Asking before any game state made one current is a
    // fault in the program: it stops with a message.
    static GameWorld& Current();
    static void MakeCurrent(GameWorld* world);

    WorldState state;
    MarshalState marshal;
    FinanceState finance;
    FairyKingdomState fairy;
    FacilityState facilities;
    ResearchMng research;
    CentralOrgan central;
    EastAreaOrgan east;
    WestAreaOrgan west;
    SouthAreaOrgan south;
    DevilKingdomState demons;
    // Who answers the people's questions about posts and regiments: the
    // realm of this world, unless a test puts the stand-in in its place.
    RealmPostHolders realm;
    PostHolders* posts = &realm;
    // Who hears of reports, messages and refreshes (not owned): the game
    // state that owns this world.
    WorldNotices* notices = nullptr;
};
