// How fast the balance simulator plays: game seconds per wall-clock second for chapter-1 runs on
// one core (one run alone, and runs in turn), and how `simulate` scales from one process to one
// per core.
//
//   build/release/bench/bench_simulate
//
// "speed" is simulated game seconds (loading and menus included) per second of wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "app/flankfist/RunPool.h"
#include "app/flankfist/GameSession.h"
#include "engine/core/Log.h"

namespace {

using flankfist::app::RunSetup;

std::vector<RunSetup> ChapterOneRuns(int count) {
    std::vector<RunSetup> setups;
    for (int run = 0; run < count; ++run) {
        RunSetup setup;
        setup.chapter = 1;
        setup.run = run;
        setup.seed = flankfist::app::RunSeed(1, 1, run);
        setup.bundleDir = FLANKFIST_BUNDLE_DIR;
        setups.push_back(setup);
    }
    return setups;
}

// Plays the runs and reports the game seconds they covered and the wall time taken.
void Play(benchmark::State& state, int runs, int jobs) {
    const std::vector<RunSetup> setups = ChapterOneRuns(runs);
    double played = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto records = flankfist::app::PlayRuns(setups, jobs, nullptr);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        for (const auto& record : records) {
            if (!record.problem.empty()) state.SkipWithError(record.problem.c_str());
            played += record.playedSeconds;
        }
    }
    state.counters["game_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
    state.counters["speed"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

// One run in a process of its own: its start and its exit are in the figure.
void BM_ChapterOneOnOneCore(benchmark::State& state) { Play(state, 1, 1); }
BENCHMARK(BM_ChapterOneOnOneCore)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Runs played one after another by one process, as `simulate --jobs 1` plays them: what one core
// keeps up.
void BM_ChapterOneRunsInTurnOnOneCore(benchmark::State& state) { Play(state, 16, 1); }
BENCHMARK(BM_ChapterOneRunsInTurnOnOneCore)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same 48 runs spread over 1, 2, 4 … processes, up to one per core.
void BM_SimulateScaling(benchmark::State& state) { Play(state, 48, static_cast<int>(state.range(0))); }
BENCHMARK(BM_SimulateScaling)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply([](benchmark::internal::Benchmark* b) {
        const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        for (int jobs = 1; jobs < cores; jobs *= 2) b->Arg(jobs);
        b->Arg(cores);
    });

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetConsoleEnabled(false);
    // As `flankfist simulate` does: bundles, prefabs and tables are made ready once and shared
    // with every run.
    flankfist::app::SessionOptions sources;
    sources.bundleDir = FLANKFIST_BUNDLE_DIR;
    flankfist::app::PrepareForkedRuns(sources);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
