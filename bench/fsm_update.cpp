// FsmManager::Update over a field of running machines: time per machine, and proof that a
// steady-state tick allocates nothing (global operator new is replaced by a counting one).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "game/fsm/FsmManager.h"

namespace {

std::atomic<long long> g_allocations{0};

void* CountedAlloc(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAlignedAlloc(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size == 0 ? align : (size + align - 1) / align * align);
    return std::aligned_alloc(align, rounded);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = CountedAlloc(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = CountedAlignedAlloc(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
// These replacements pair malloc with free by design; GCC cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace Vextor::Framework::Fsm;

constexpr int kMachines = 1000;
constexpr float kFrame = 1.0f / 60.0f;

struct Walker {
    std::string fsmKey;
    float position = 0.0f;
    float speed = 1.5f;
    int blows = 0;
    bool switches = false;  // whether its states hand over to each other
};

class WalkerAttack;

// A foe-like pair of states: walk for a quarter second, strike for a quarter second.
class WalkerMove final : public FsmState<Walker> {
protected:
    void OnUpdate(IFsm<Walker>& fsm, float elapseSeconds, float) override {
        Walker& walker = fsm.owner();
        walker.position += walker.speed * elapseSeconds;
        if (walker.switches && fsm.currentStateTime() >= 0.25f) {
            ChangeState<WalkerAttack>(fsm, walker.fsmKey);
        }
    }
};

class WalkerAttack final : public FsmState<Walker> {
protected:
    void OnEnter(Walker& walker) override { ++walker.blows; }
    void OnUpdate(IFsm<Walker>& fsm, float, float) override {
        Walker& walker = fsm.owner();
        if (walker.switches && fsm.currentStateTime() >= 0.25f) {
            ChangeState<WalkerMove>(fsm, walker.fsmKey);
        }
    }
};

// `switches`: false ticks machines that stay in their state (the steady state); true makes every
// machine switch states every 15 frames, so switches are measured too.
void RunFsmUpdate(benchmark::State& state, bool switches) {
    const long long allocationsAtStart = g_allocations.load(std::memory_order_relaxed);
    FsmManager manager;
    std::vector<Walker> walkers(kMachines);
    for (int i = 0; i < kMachines; ++i) {
        Walker& walker = walkers[static_cast<std::size_t>(i)];
        walker.fsmKey = "Enemy_3_" + std::to_string(i);
        walker.switches = switches;
        IFsm<Walker>* fsm = manager.CreateFsm(walker, walker.fsmKey, std::make_unique<WalkerMove>(),
                                              std::make_unique<WalkerAttack>());
        if (fsm == nullptr || !(i % 2 == 0 ? fsm->Start<WalkerMove>(walker.fsmKey)
                                           : fsm->Start<WalkerAttack>(walker.fsmKey))) {
            state.SkipWithError("could not build the machines");
            return;
        }
    }
    // Building a thousand machines must have been counted, or a zero below would prove nothing.
    if (g_allocations.load(std::memory_order_relaxed) - allocationsAtStart < kMachines) {
        state.SkipWithError("the counting allocator is not in use");
        return;
    }
    // Warm-up: the first ticks size the scratch list and the lookup buffers once.
    for (int frame = 0; frame < 60; ++frame) {
        manager.Update(kFrame, kFrame);
    }

    const long long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - started;
    const long long allocations = g_allocations.load(std::memory_order_relaxed) - allocationsBefore;

    benchmark::DoNotOptimize(walkers.data());
    const auto updates = static_cast<double>(state.iterations());
    state.counters["machines"] = kMachines;
    state.counters["ns_per_machine"] = elapsed.count() / (updates * kMachines);
    state.counters["allocs_per_update"] = static_cast<double>(allocations) / updates;
    if (!switches && allocations != 0) {
        state.SkipWithError("a steady-state Update allocated on the heap");
    }
}

void BM_FsmUpdateSteady(benchmark::State& state) { RunFsmUpdate(state, false); }
void BM_FsmUpdateSwitching(benchmark::State& state) { RunFsmUpdate(state, true); }

BENCHMARK(BM_FsmUpdateSteady);
BENCHMARK(BM_FsmUpdateSwitching);

}  // namespace

BENCHMARK_MAIN();
