// A played chapter, drawn as a window without a GPU draws it: the game's own chapter 1 from its
// first foe on, fought by the perfect autopilot, waves walking in from both sides, foes falling
// and leaving and new ones coming. Each frame's heap allocations (the
// allocator is replaced by a counting one), the game step's and the drawing's, are counted by
// whether the frame had a spawn, a blow, a removal, a stage's start (the chapter has three
// stages), no battle (the chapter won, its result screen) or none of them; the run fails if a
// frame with none of them allocated, and prints where. (The crowd of bench_render_frame has blows
// only: its foes cannot fall.) It is counted twice: from the battle's first foe on, and again
// after a battle's worth of frames played and drawn, which separates what grows on first use from
// what repeats (that count reaches the chapter's end). The game is the process's, so this is a
// program of its own.
//
//   build/release/bench/bench_played_chapter

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/support/CrowdedBattle.h"
#include "bench/support/PlayedFrames.h"

namespace {

constexpr int FALLING_FOES_CHAPTER = 1;
constexpr int COUNTED_FRAMES = 1200;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// The chapter's battle and what it is drawn with, one for the process (the game is the
// process's): both counts play it on.
struct Played {
    bench::CrowdedBattle battle{FALLING_FOES_CHAPTER, true};
    std::string problem = battle.Begin();
    bench::PlayedDrawing drawing{WIDTH, HEIGHT};
};

Played& TheBattle() {
    static auto* played = new Played;
    return *played;
}

// From the battle's first foe on: what grows on first use counts with the frames.
void BM_PlayedChapterFrame(benchmark::State& state) {
    Played& played = TheBattle();
    if (!played.problem.empty()) return state.SkipWithError(played.problem.c_str());
    bench::PlayAndCountAllocations(state, played.battle, played.drawing);
}

// The battle played on after at least as many frames as the first count has, played and drawn by
// the same drawer: what repeats once the process has drawn a battle's worth of frames, without
// what grew on their first use.
void BM_PlayedChapterFrameAfterWarmUp(benchmark::State& state) {
    Played& played = TheBattle();
    if (!played.problem.empty()) return state.SkipWithError(played.problem.c_str());
    bench::PlayUncounted(played.battle, played.drawing, COUNTED_FRAMES);
    bench::PlayAndCountAllocations(state, played.battle, played.drawing);
}

BENCHMARK(BM_PlayedChapterFrame)->Args({WIDTH, HEIGHT})->Iterations(COUNTED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayedChapterFrameAfterWarmUp)
    ->Args({WIDTH, HEIGHT})
    ->Iterations(COUNTED_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
