/*
 * Keeps the one game in play in a function-local holder and swaps it for a fresh or kept game,
 * pointing the current world at the incoming game's world before each swap so that world lookups
 * follow it. World notices are passed on to the reports, the event log and the screen.
 */
#include "sim/GameState.h"

#include <utility>

#include "platform/Platform.h"
#include "sim/GameUi.h"
#include "sim/Reports.h"
#include "sim/ResearchEvents.h"
#include "world/Character.h"

namespace {

// A function-local static is built on its first call, so the holder exists whenever Current,
// StartFresh or PutBack reach it, whatever order the statics are set up in.
std::unique_ptr<GameState>& InPlay() {
    static std::unique_ptr<GameState> game;
    return game;
}

// The world's reports, messages and refreshes go where the simulation's go.
class SimulationNotices : public WorldNotices {
public:
    void Report(const std::string& text, const std::vector<Character*>& people) override {
        ReportRequest request;
        request.widthType = 1;
        request.body = text;
        request.portraits = people;
        Reports::Raise(request);
    }
    void Message(const std::string& text) override { EventMng::Get().AddMessage(text); }
    void RefreshWindows() override { GameUi::Get().RefreshWindows(); }
    bool InGameScene() const override { return GameUi::Get().InGameScene(); }
    void CancelDoctrineResearch() override { EventMng::Get().Add<::CancelDoctrineResearch>(); }
};

// Every GameState's world is pointed at this one object by the constructor.
SimulationNotices g_notices;
// The serial of the last game made.
std::uint64_t g_lastSerial = 0;

}  // namespace

// Pre-increment: the first game gets serial 1, the next 2, so 0 never names a game.
GameState::GameState() : serial(++g_lastSerial) { world.notices = &g_notices; }
GameState::~GameState() = default;

GameState& GameState::Current() {
    if (!InPlay()) platform::Abort("the game state was used before the first game was started");
    return *InPlay();
}

HouseholdTally& CurrentHouseholdTally() { return GameState::Current().household; }

GameState& GameState::StartFresh() {
    // The old game goes only once the new one is in play: nothing can reach
    // its records while they are being destroyed.
    StartFreshKeepingOld().reset();
    return *InPlay();
}

std::unique_ptr<GameState> GameState::StartFreshKeepingOld() {
    std::unique_ptr<GameState>& inPlay = InPlay();
    auto fresh = std::make_unique<GameState>();
    // For example, if the old game's next id is 57, the fresh game hands out 57 next.
    if (inPlay) fresh->events.ContinueIds(inPlay->events.NextId());
    // The world lookups switch before the holder does, so from here on they reach the fresh world.
    GameWorld::MakeCurrent(&fresh->world);
    // The caller now owns the old game; it is null when none was in play.
    std::unique_ptr<GameState> old = std::move(inPlay);
    inPlay = std::move(fresh);
    return old;
}

void GameState::PutBack(std::unique_ptr<GameState> old) {
    if (!old) {
        StartFresh();
        return;
    }
    std::unique_ptr<GameState>& inPlay = InPlay();
    // As in StartFreshKeepingOld, the world is switched first and the swap follows.
    GameWorld::MakeCurrent(&old->world);
    std::unique_ptr<GameState> replaced = std::exchange(inPlay, std::move(old));
    // The displaced game is destroyed only once `old` is in play.
    replaced.reset();
}
