// Whole frames on the main screen over the first game year: input, the
// day's work, drawing every window and the end of the frame, headless, at
// the fastest game speed (12 frames a day) with the autoplayer giving
// orders, from the first in-game frame on. A frame at 60 per second has
// 16.7 ms; the worst one here should stay under 8 ms, so the game never
// stutters, whatever the day brings (a year's end, a battle, a new page).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/SceneMng.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"
#include "world/WorldState.h"

namespace {

void BM_MainScreenYearOfFrames(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        times = FrameTimes{};
        times.keepWholeFrames = true;
        GameExit::Get().Reset();
        WorldState::Get().Reset();
        GameSetting::Get().Reset();
        SceneMng::Get().Restart();
        SetRequestedAutoplayMode(AutoplayMode::kOrders);
        Options options;
        options.headless = true;
        options.newGame = true;
        options.run = true;
        options.autoplay = true;
        options.autoplayOrders = true;
        options.keepPlaying = true;
        options.seed = static_cast<std::uint64_t>(state.range(0));
        options.settings = {{"game_speed", "12"}};
        options.untilDay = 360;
        options.frames = 100000000;
        options.root = VK_BENCH_BINARY_DIR;
        options.frameTimes = &times;
        benchmark::DoNotOptimize(RunGame(options));
    }
    SetRequestedAutoplayMode(AutoplayMode::kPassive);

    std::vector<double> sorted = times.wholeFrameSeconds;
    if (sorted.empty()) {
        state.SkipWithError("no in-game frame was timed");
        return;
    }
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))]; };
    const auto worst = std::max_element(times.wholeFrameSeconds.begin(), times.wholeFrameSeconds.end());
    const auto worstIndex = static_cast<size_t>(worst - times.wholeFrameSeconds.begin());
    state.counters["frames"] = static_cast<double>(sorted.size());
    state.counters["median ms"] = at(0.5) * 1000.0;
    state.counters["p99 ms"] = at(0.99) * 1000.0;
    state.counters["worst ms"] = *worst * 1000.0;
    state.counters["worst frame"] = static_cast<double>(worstIndex);
    state.counters["worst day"] = static_cast<double>(times.wholeFrameDays[worstIndex]);
    // The ten slowest frames, for whoever chases them.
    std::vector<size_t> order(times.wholeFrameSeconds.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::partial_sort(order.begin(), order.begin() + std::min<size_t>(10, order.size()), order.end(),
                      [&](size_t a, size_t b) { return times.wholeFrameSeconds[a] > times.wholeFrameSeconds[b]; });
    for (size_t k = 0; k < std::min<size_t>(10, order.size()); ++k)
        std::fprintf(stderr, "slow frame %zu (day %u, sub-frame %zu): %.2f ms\n", order[k],
                     times.wholeFrameDays[order[k]], order[k] % 12, times.wholeFrameSeconds[order[k]] * 1000.0);
}

}  // namespace

// The argument is the seed.
BENCHMARK(BM_MainScreenYearOfFrames)->Arg(1)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1);
