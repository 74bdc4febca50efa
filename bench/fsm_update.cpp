// FsmManager::Update over a field of running machines: time per machine, and proof that a
// steady-state tick allocates nothing (global operator new is replaced by a counting one).

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/fsm/FsmManager.h"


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
    const long long allocationsAtStart = bench::HeapAllocations();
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
    if (bench::HeapAllocations() - allocationsAtStart < kMachines) {
        state.SkipWithError("the counting allocator is not in use");
        return;
    }
    // Warm-up: the first ticks size the scratch list and the lookup buffers once.
    for (int frame = 0; frame < 60; ++frame) {
        manager.Update(kFrame, kFrame);
    }

    const long long allocationsBefore = bench::HeapAllocations();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - started;
    const long long allocations = bench::HeapAllocations() - allocationsBefore;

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

// The yardstick FsmManager::Update is held to: as many objects, each on the heap behind a base
// pointer, each making one virtual call per frame that does a walker's walking. Two kinds
// alternate, as the machines' two states do, so the call cannot be turned into a direct one.
class Ticking {
public:
    virtual ~Ticking() = default;
    virtual void Tick(float elapseSeconds) = 0;
    Walker walker;
};

class TickingWalker final : public Ticking {
public:
    void Tick(float elapseSeconds) override { walker.position += walker.speed * elapseSeconds; }
};

class TickingStriker final : public Ticking {
public:
    void Tick(float elapseSeconds) override { walker.position -= walker.speed * elapseSeconds; }
};

void BM_VirtualCallBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<Ticking>> objects;
    objects.reserve(kMachines);
    for (int i = 0; i < kMachines; ++i) {
        if (i % 2 == 0) {
            objects.push_back(std::make_unique<TickingWalker>());
        } else {
            objects.push_back(std::make_unique<TickingStriker>());
        }
    }
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& object : objects) object->Tick(kFrame);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - started;
    state.counters["machines"] = kMachines;
    state.counters["ns_per_machine"] = elapsed.count() / (static_cast<double>(state.iterations()) * kMachines);
}
BENCHMARK(BM_VirtualCallBaseline);

// Both in one process, 200,000 frames each: whole-process timings of the two filters compare
// FsmManager::Update with the yardstick (build/release/bench/bench_fsm_update
// --benchmark_filter=Fixed/fsm against --benchmark_filter=Fixed/virtual).
BENCHMARK(BM_FsmUpdateSteady)->Name("Fixed/fsm")->Iterations(200000);
BENCHMARK(BM_VirtualCallBaseline)->Name("Fixed/virtual")->Iterations(200000);

}  // namespace

BENCHMARK_MAIN();
