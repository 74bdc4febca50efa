// A played chapter, drawn as a window without a GPU draws it: the game's own chapter 1 from its
// first foe on, fought by the perfect autopilot, waves walking in from both sides, foes falling
// and leaving and new ones coming. Each frame's heap allocations (the
// allocator is replaced by a counting one), the game step's and the drawing's, are counted by
// whether the frame had a spawn, a blow, a removal or none of them; the run fails if a frame with
// none of them allocated, and prints where. (The crowd of bench_render_frame has blows only: its
// foes cannot fall.) The game is the process's, so this is a program of its own.
//
//   build/release/bench/bench_played_chapter

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/support/CrowdedBattle.h"
#include "bench/support/PlayedFrames.h"

namespace {

constexpr int FALLING_FOES_CHAPTER = 1;

void BM_PlayedChapterFrame(benchmark::State& state) {
    static auto* battle = [] {
        auto* b = new bench::CrowdedBattle(FALLING_FOES_CHAPTER, true);
        if (const std::string bad = b->Begin(); !bad.empty()) std::fprintf(stderr, "played_chapter: %s\n", bad.c_str());
        return b;
    }();
    bench::PlayAndCountAllocations(state, *battle);
}

BENCHMARK(BM_PlayedChapterFrame)->Args({540, 960})->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
