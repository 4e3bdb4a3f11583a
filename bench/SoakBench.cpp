// Game days per second of a whole 40-year game played by the passive
// autoplayer, headless and without drawing, and the worst frame's update
// time (the work of a day is spread over its frames, so no frame should
// come near the 16.7 ms of a frame at 60 per second).
#include <benchmark/benchmark.h>

#include "app/Automation.h"
#include "app/Game.h"
#include "ui/SceneMng.h"
#include "world/GameExit.h"
#include "world/WorldState.h"

namespace {

void BM_FortyYearsAutoplay(benchmark::State& state) {
    constexpr long kDays = 14400;
    FrameTimes times;
    for (auto _ : state) {
        GameExit::Get().Reset();
        ConnectGame(Options{});  // a fresh game: the last run's day would end this one at once
        SceneMng::Get().Restart();
        Options options;
        options.headless = true;
        options.noDraw = true;
        options.newGame = true;
        options.run = true;
        options.autoplay = true;
        options.autoplayMode = state.range(0) ? AutoplayMode::kOrders : AutoplayMode::kPassive;
        options.keepPlaying = true;  // an ending would stop the game years early
        options.seed = 1;
        options.untilDay = kDays;
        options.frames = 100000000;
        options.root = VK_BENCH_BINARY_DIR;
        options.frameTimes = &times;
        benchmark::DoNotOptimize(RunGame(options));
        if (WorldState::Get().day < kDays) {
            state.SkipWithError("the game stopped before its 40 years");
            break;
        }
    }
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(kDays) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
    state.counters["worst update ms"] = times.worstUpdateSeconds * 1000.0;
}

}  // namespace

// 0: the passive player; 1: the player who gives orders.
BENCHMARK(BM_FortyYearsAutoplay)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
