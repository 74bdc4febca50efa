// The slowest frames of a whole chapter: chapter 1 played through by the autopilot (perfect
// profile, so the hero lives to the last stage) in this process, from the loading scene to the
// result, as a window would play it (nothing parsed beforehand). Every frame's logic is timed by
// the processor time it took (a busy machine's pre-emptions are not counted);
// reports the worst battle frame and the five worst, the median battle frame, and the worst frame
// outside the battle (loading, menus).
//
//   build/release/bench/bench_chapter_frames
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/flankfist/SimulatedRun.h"
#include "engine/core/Log.h"

namespace {

void BM_ChapterOneFrames(benchmark::State& state) {
    std::vector<double> battle;
    double worstElsewhere = 0;
    for (auto _ : state) {
        flankfist::app::RunSetup setup;
        setup.chapter = 1;
        setup.seed = 4;
        setup.profile = flankfist::AutopilotProfile::Perfect();
        setup.bundleDir = FLANKFIST_BUNDLE_DIR;
        setup.onFrame = [&](std::chrono::nanoseconds logic, bool inBattle) {
            const double micros = std::chrono::duration<double, std::micro>(logic).count();
            if (inBattle) {
                battle.push_back(micros);
            } else {
                worstElsewhere = std::max(worstElsewhere, micros);
            }
        };
        const flankfist::RunRecord record = flankfist::app::PlaySimulatedRun(setup);
        if (!record.problem.empty()) state.SkipWithError(record.problem.c_str());
        if (!record.won) state.SkipWithError("the chapter was not won, so not every stage was timed");
    }
    if (battle.size() < 5) {
        state.SkipWithError("fewer than five battle frames");
        return;
    }
    std::sort(battle.begin(), battle.end(), std::greater<>());
    state.counters["battle_frames"] = static_cast<double>(battle.size());
    for (int i = 0; i < 5; ++i) state.counters["worst" + std::to_string(i + 1) + "_us"] = battle[i];
    state.counters["median_us"] = battle[battle.size() / 2];
    state.counters["worst_outside_battle_us"] = worstElsewhere;
}
// One chapter per process: the game's state is the process's.
BENCHMARK(BM_ChapterOneFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
