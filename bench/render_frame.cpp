// One rendered frame of a crowded battle (fifty foes, hit texts, effects, the battle screen) with
// SDL's software renderer, as a window without a GPU draws it: the frame's draw list built and
// drawn at 540 × 960 and at 1080 × 1920. Beside it, in the same run, a raw SDL2 loop drawing the
// same triangles (the same vertices and textures, prepared once) into the same target: the ratio
// of the two is what the engine's drawing costs over SDL's own. The rendered frames count the
// heap allocations of building and drawing the list (the allocator is replaced by a counting
// one): a still frame must make none. The battle playing on is counted too, step and drawing, by
// what each frame had (bench/support/PlayedFrames.h): a frame without a spawn, a blow or a
// removal must make none.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/flankfist/GameDrawing.h"
#include "bench/support/CountingAllocator.h"
#include "bench/support/CrowdedBattle.h"
#include "bench/support/PlayedFrames.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelMapping.h"

namespace {

bench::CrowdedBattle& Battle() {
    static auto* battle = [] {
        auto* b = new bench::CrowdedBattle();
        if (const std::string bad = b->Gather(); !bad.empty()) std::fprintf(stderr, "render_frame: %s\n", bad.c_str());
        return b;
    }();
    return *battle;
}

// Frames drawn before counting, so that textures, fonts and the list's storage are all made.
constexpr int WARM_UP_FRAMES = 3;

void BM_RenderedBattleFrame(benchmark::State& state) {
    engine::Engine& engine = Battle().engine();
    bench::SoftwareTarget target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::SdlDrawer drawer(target.renderer, flankfist::app::GameDrawing());
    engine::DrawList list;
    engine::DrawListBuilder builder;
    const auto draw = [&] {
        builder.Build(engine.world(), list);
        drawer.Draw(list, bench::CameraViewOf(engine.world()), target.width, target.height);
        SDL_RenderFlush(target.renderer);
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) draw();
    const long long before = bench::HeapAllocations();
    for (auto _ : state) draw();
    const long long allocations = bench::HeapAllocations() - before;
    state.counters["items"] = static_cast<double>(list.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (list.empty()) state.SkipWithError("the battle drew nothing");
    if (allocations > 0) state.SkipWithError("a still frame allocated on the heap");
}

// The crowd of fifty sparring foes: blows every few frames, nobody falls.
void BM_PlayedBattleFrame(benchmark::State& state) { bench::PlayAndCountAllocations(state, Battle()); }

// The same triangles, mapped and coloured once, drawn by SDL alone each frame.
void BM_RawSdlSameTriangles(benchmark::State& state) {
    engine::Engine& engine = Battle().engine();
    bench::SoftwareTarget target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::SdlDrawer drawer(target.renderer, flankfist::app::GameDrawing());
    engine::DrawList list;
    engine::BuildDrawList(engine.world(), list);
    const engine::CameraView view = bench::CameraViewOf(engine.world());
    drawer.Draw(list, view, target.width, target.height);  // loads every texture the drawer would use
    const engine::PixelMapping mapping(view, target.width, target.height);
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };
    std::vector<Batch> batches;
    for (const engine::DrawItem& item : list.items()) {
        if (item.kind != engine::DrawItem::Kind::Triangles || item.vertices().size() < 3) continue;
        Batch batch{item.picture.empty() ? nullptr : drawer.TextureOf(item), {}};
        for (const engine::DrawVertex& v : item.vertices()) {
            const engine::Vec2 p = mapping.ToPixels(v.position);
            const auto c = [](float f) { return static_cast<Uint8>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f); };
            batch.vertices.push_back({{p.x, p.y}, {c(v.color.r), c(v.color.g), c(v.color.b), c(v.color.a)}, {v.uv.x, v.uv.y}});
        }
        batch.vertices.resize(batch.vertices.size() - batch.vertices.size() % 3);
        batches.push_back(std::move(batch));
    }
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (const Batch& batch : batches) {
            SDL_RenderGeometry(target.renderer, batch.texture, batch.vertices.data(),
                               static_cast<int>(batch.vertices.size()), nullptr, 0);
        }
        SDL_RenderFlush(target.renderer);
    }
    state.counters["batches"] = static_cast<double>(batches.size());
}

BENCHMARK(BM_RenderedBattleFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayedBattleFrame)->Args({540, 960})->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlSameTriangles)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
