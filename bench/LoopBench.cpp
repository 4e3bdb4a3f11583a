// Frames per second of the headless game loop, with and without drawing.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "ui/SceneMng.h"
#include "world/GameExit.h"

namespace {

// Each iteration starts a fresh game: it resets the exit state, connects a new game and restarts
// the scenes, then runs `frames` frames of a new game with time running. The seed is fixed at 1,
// so the drawing and non-drawing runs play the same game.
void RunFrames(benchmark::State& state, bool draw) {
    const long frames = state.range(0);
    for (auto _ : state) {
        GameExit::Get().Reset();
        ConnectGame(Options{});
        SceneMng::Get().Restart();
        Options options;
        options.headless = true;
        options.noDraw = !draw;
        options.newGame = true;
        options.run = true;
        options.seed = 1;
        options.frames = frames;
        options.root = VK_BENCH_BINARY_DIR;
        benchmark::DoNotOptimize(RunGame(options));
    }
    // The count is frames times iterations, marked kIsRate, so the library divides it by the
    // measured time. For example, 3600 frames × 5 iterations in 2 s reports 9000 frames/s.
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_HeadlessLoopNoDraw(benchmark::State& state) { RunFrames(state, false); }
void BM_HeadlessLoopDraw(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

// The argument is the number of frames per iteration: 3600 without drawing and 600 with it.
BENCHMARK(BM_HeadlessLoopNoDraw)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessLoopDraw)->Arg(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
