// Time to build a new world: with the data lists and portraits read again
// each time (what a player waits for on a new game), and the world alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Game.h"
#include "sim/NewGame.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "world/DataLists.h"
#include "world/GameExit.h"
#include "world/Portraits.h"
#include "world/WorldState.h"

namespace {

// The headless kit and the build folder's data, for the whole run.
bool EnterDataFolder(benchmark::State& state) {
    static bool ready = [] {
        std::string error;
        if (!platform::Init(platform::InitOptions{platform::Backend::Headless, "bench"}, error)) return false;
        std::error_code ec;
        std::filesystem::current_path(VK_BENCH_BINARY_DIR, ec);
        ConnectGame(Options{});
        return !ec && std::filesystem::is_directory("data/list");
    }();
    if (!ready) state.SkipWithError("no headless kit or no data folder in the build tree");
    return ready;
}

void ReadData() {
    NameLists::Get().Load();
    RegimentSpecTable::Get().Load();
    PortraitStore::Get().Load();
    PortraitStore::Get().Finish();
}

void BM_NewWorldWithData(benchmark::State& state) {
    if (!EnterDataFolder(state)) return;
    for (auto _ : state) {
        GameExit::Get().Reset();
        platform::GameRandom().Seed(7);
        ReadData();
        BuildNewWorld();
        benchmark::DoNotOptimize(WorldState::Get().kingdom.size());
    }
    if (GameExit::Get().quit) state.SkipWithError(GameExit::Get().reason.c_str());
}

void BM_NewWorldOnly(benchmark::State& state) {
    if (!EnterDataFolder(state)) return;
    ReadData();
    for (auto _ : state) {
        GameExit::Get().Reset();
        platform::GameRandom().Seed(7);
        BuildNewWorld();
        benchmark::DoNotOptimize(WorldState::Get().kingdom.size());
    }
    if (GameExit::Get().quit) state.SkipWithError(GameExit::Get().reason.c_str());
}

}  // namespace

BENCHMARK(BM_NewWorldWithData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewWorldOnly)->Unit(benchmark::kMillisecond);
