// Whole frames on the main screen over the first game year: input, the
// day's work, drawing every window and the end of the frame, headless, at
// the fastest game speed (12 frames a day) with the autoplayer giving
// orders, from the first in-game frame on. A frame at 60 per second has
// 16.7 ms; the worst one here should stay under 8 ms, so the game never
// stutters, whatever the day brings (a year's end, a battle, a new page).
//
// Wall time and processor time are both reported: on a machine shared with
// other work the wall time of a frame also holds the moments the system
// gave the processor to someone else, which no change of the game removes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Automation.h"
#include "app/Game.h"
#include "ui/SceneMng.h"
#include "world/GameExit.h"
#include "world/GameSetting.h"

namespace {

void Report(benchmark::State& state, const std::string& name, const std::vector<double>& seconds,
            const std::vector<std::uint32_t>& days) {
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) { return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))]; };
    state.counters[name + " median ms"] = at(0.5) * 1000.0;
    state.counters[name + " p99 ms"] = at(0.99) * 1000.0;
    state.counters[name + " worst ms"] = sorted.back() * 1000.0;
    // The five slowest frames, for whoever chases them.
    std::vector<size_t> order(seconds.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const size_t shown = std::min<size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                      [&](size_t a, size_t b) { return seconds[a] > seconds[b]; });
    for (size_t k = 0; k < shown; ++k)
        std::fprintf(stderr, "slow frame (%s) %zu, day %u: %.2f ms\n", name.c_str(), order[k], days[order[k]],
                     seconds[order[k]] * 1000.0);
}

void BM_MainScreenYearOfFrames(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        times = FrameTimes{};
        times.keepWholeFrames = true;
        GameExit::Get().Reset();
        GameSetting::Get().Reset();
        ConnectGame(Options{});  // a fresh game: the world records need one before anything reads them
        SceneMng::Get().Restart();
        Options options;
        options.headless = true;
        options.newGame = true;
        options.run = true;
        options.autoplay = true;
        options.autoplayMode = AutoplayMode::kOrders;
        options.keepPlaying = true;
        options.seed = static_cast<std::uint64_t>(state.range(0));
        options.settings = {{"game_speed", "12"}};
        options.untilDay = 360;
        options.frames = 100000000;
        options.root = VK_BENCH_BINARY_DIR;
        options.frameTimes = &times;
        benchmark::DoNotOptimize(RunGame(options));
    }
    if (times.wholeFrameSeconds.empty()) {
        state.SkipWithError("no in-game frame was timed");
        return;
    }
    state.counters["frames"] = static_cast<double>(times.wholeFrameSeconds.size());
    Report(state, "wall", times.wholeFrameSeconds, times.wholeFrameDays);
    Report(state, "cpu", times.wholeFrameCpuSeconds, times.wholeFrameDays);
}

}  // namespace

// The argument is the seed.
BENCHMARK(BM_MainScreenYearOfFrames)->Arg(1)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1);
