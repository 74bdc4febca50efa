#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/CrowdedBattle.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class World;
}

namespace bench {

// A software renderer drawing into a surface of its own, as a window without a GPU draws.
struct SoftwareTarget {
    SoftwareTarget(int w, int h);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    int width;
    int height;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// What the world's main camera sees (the default view when it has none).
engine::CameraView CameraViewOf(const engine::World& world);

// What a played battle is drawn with: a software target, its drawer and the draw list, kept from
// one battle to the next when a bench plays more than one in the process.
struct PlayedDrawing {
    PlayedDrawing(int w, int h);

    SoftwareTarget target;
    engine::SdlDrawer drawer;
    engine::DrawList list;
    engine::DrawListBuilder builder;
};

// Plays and draws `frames` frames of `battle` as PlayAndCountAllocations does, counting nothing:
// a warm-up battle, after which the drawing's caches and lists hold what that battle needed.
void PlayUncounted(CrowdedBattle& battle, PlayedDrawing& drawing, int frames);

// Frames PlayAndCountAllocations plays and draws before counting: the draw list's items, the text
// and picture caches and the drawer's scratch reach the sizes the battle needs.
constexpr int PLAYED_WARM_UP_FRAMES = 60;

// Plays `battle` on, the hero striking both ways (or as its autopilot fights), each frame stepped and drawn at the
// benchmark's two arguments (width, height) as a window plays it; time is the step and the
// drawing together. Each frame's allocations, the game's and the drawing's, are counted by what
// the frame had, as the game tells its trace: a spawn, a blow, a removal (a fallen foe leaving);
// or beside the trace, a stage's start or the battle's end, or no battle at all (the chapter is
// over: the result screen); or none of them. What a spawn or a blow starts and a later frame
// finishes counts with it: the frame a foe is asked for is a spawn's, the frame a blow's hit
// effect is made a blow's. A frame with none of them must allocate nothing: when one does, the
// run fails and prints the call stacks of what it allocated (FLANKFIST_ALLOCATION_SITES=1 prints
// those of every kind of frame).
void PlayAndCountAllocations(benchmark::State& state, CrowdedBattle& battle);
// The same, drawn with `drawing` (sized as the benchmark's arguments say).
void PlayAndCountAllocations(benchmark::State& state, CrowdedBattle& battle, PlayedDrawing& drawing);

}  // namespace bench
