// TweenManager::Tick over a field of running tweens (hit numbers rising and growing, backdrop
// shakes): time per tween per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

void BM_TweenTick(benchmark::State& state) {
    engine::World world;
    engine::TweenManager tweens;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = engine::GameObject::Create("hit").transform();
        // Forever loops keep the field the same size over the whole run.
        switch (i % 3) {
            case 0: tweens.Scale(t, 2.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo); break;
            case 1: tweens.MoveY(t, 2.0f, 0.5f).SetLoops(-1); break;
            default: tweens.Shake(t, 0.5f, 0.3f).SetLoops(-1); break;
        }
    }
    for (auto _ : state) {
        tweens.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenTick)->Arg(30)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
