// FsmManager::Update over a field of running machines against its yardstick: time per machine,
// and proof that a steady-state tick allocates nothing (global operator new is replaced by a
// counting one).
//
// The goal is a ratio: a tick of a thousand machines costs at most 1.5 times a thousand objects
// making one virtual call each. Timed one after the other, the two sides meet different neighbours
// on a shared machine, and the ratio swings with the load. Paired/ratio times them in turns instead:
// short blocks of a few frames, fsm and yardstick alternating (which one goes first alternates
// too), in one process with both fields built and warm. It reports the median of the per-block
// ratios, which a burst of load spoils for a few blocks only, and each side's fastest block, the
// nearest to an unloaded run of it. A whole run can still land beside a busy neighbour, which has
// slowed the machines more than the yardstick in every such run seen: read a few runs.
//
//   build/release/bench/bench_fsm_update --benchmark_filter=Paired
//
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "bench/support/Median.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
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

// A thousand walkers, each driven by its machine, half of them starting in each state. `switches`:
// false leaves every machine in its state (the steady state); true makes every machine switch
// states every 15 frames, so switches are measured too.
class WalkerField {
public:
    explicit WalkerField(bool switches) : _walkers(kMachines) {
        const long long allocationsAtStart = bench::HeapAllocations();
        for (int i = 0; i < kMachines; ++i) {
            Walker& walker = _walkers[static_cast<std::size_t>(i)];
            walker.fsmKey = "Enemy_3_" + std::to_string(i);
            walker.switches = switches;
            IFsm<Walker>* fsm = _manager.CreateFsm(walker, walker.fsmKey, std::make_unique<WalkerMove>(),
                                                   std::make_unique<WalkerAttack>());
            if (fsm == nullptr || !(i % 2 == 0 ? fsm->Start<WalkerMove>(walker.fsmKey)
                                               : fsm->Start<WalkerAttack>(walker.fsmKey))) {
                _error = "could not build the machines";
                return;
            }
        }
        // Building a thousand machines must have been counted, or a zero below would prove nothing.
        if (bench::HeapAllocations() - allocationsAtStart < kMachines) {
            _error = "the counting allocator is not in use";
            return;
        }
        // Warm-up: the first ticks size the scratch list and the lookup buffers once.
        for (int frame = 0; frame < 60; ++frame) {
            Tick();
        }
    }

    // Empty when the field is ready to tick.
    const char* error() const { return _error; }
    void Tick() { _manager.Update(kFrame, kFrame); }
    const Walker* walkers() const { return _walkers.data(); }

private:
    FsmManager _manager;
    std::vector<Walker> _walkers;
    const char* _error = "";
};

void RunFsmUpdate(benchmark::State& state, bool switches) {
    WalkerField field(switches);
    if (*field.error() != '\0') {
        state.SkipWithError(field.error());
        return;
    }
    const long long allocationsBefore = bench::HeapAllocations();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        field.Tick();
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - started;
    const long long allocations = bench::HeapAllocations() - allocationsBefore;

    benchmark::DoNotOptimize(field.walkers());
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

// The yardstick's objects, half of each kind, in the order the machines' states alternate.
class TickingField {
public:
    TickingField() {
        _objects.reserve(kMachines);
        for (int i = 0; i < kMachines; ++i) {
            if (i % 2 == 0) {
                _objects.push_back(std::make_unique<TickingWalker>());
            } else {
                _objects.push_back(std::make_unique<TickingStriker>());
            }
        }
    }

    void Tick() {
        for (const auto& object : _objects) object->Tick(kFrame);
        benchmark::ClobberMemory();
    }

private:
    std::vector<std::unique_ptr<Ticking>> _objects;
};

void BM_VirtualCallBaseline(benchmark::State& state) {
    TickingField objects;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        objects.Tick();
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

constexpr int kBlocks = 1600;
constexpr int kFramesPerBlock = 5;

template <typename TField>
double TimeBlock(TField& field) {
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFramesPerBlock; ++frame) {
        field.Tick();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count();
}

// The ratio in turns (see the top of the file): kBlocks blocks of kFramesPerBlock frames (some ten
// microseconds) on each side. One iteration is the whole series.
void BM_PairedRatio(benchmark::State& state) {
    WalkerField machines(false);
    if (*machines.error() != '\0') {
        state.SkipWithError(machines.error());
        return;
    }
    TickingField objects;
    for (int frame = 0; frame < 60; ++frame) {
        objects.Tick();
    }
    std::vector<double> fsmBlocks(kBlocks);
    std::vector<double> virtualBlocks(kBlocks);
    std::vector<double> ratios(kBlocks);
    const long long allocationsBefore = bench::HeapAllocations();
    for (auto _ : state) {
        for (std::size_t block = 0; block < kBlocks; ++block) {
            if (block % 2 == 0) {
                fsmBlocks[block] = TimeBlock(machines);
                virtualBlocks[block] = TimeBlock(objects);
            } else {
                virtualBlocks[block] = TimeBlock(objects);
                fsmBlocks[block] = TimeBlock(machines);
            }
        }
    }
    const long long allocations = bench::HeapAllocations() - allocationsBefore;
    benchmark::DoNotOptimize(machines.walkers());
    for (std::size_t block = 0; block < kBlocks; ++block) {
        ratios[block] = fsmBlocks[block] / virtualBlocks[block];
    }
    constexpr double kTicksPerBlock = static_cast<double>(kFramesPerBlock) * kMachines;
    const double fsmFastest = *std::min_element(fsmBlocks.begin(), fsmBlocks.end());
    const double virtualFastest = *std::min_element(virtualBlocks.begin(), virtualBlocks.end());
    state.counters["blocks"] = kBlocks;
    state.counters["ratio_median"] = bench::Median(ratios);
    state.counters["ratio_fastest"] = fsmFastest / virtualFastest;
    state.counters["fsm_fastest_ns_per_machine"] = fsmFastest / kTicksPerBlock;
    state.counters["virtual_fastest_ns_per_machine"] = virtualFastest / kTicksPerBlock;
    if (allocations != 0) {
        state.SkipWithError("a steady-state Update allocated on the heap");
    }
}
BENCHMARK(BM_PairedRatio)->Name("Paired/ratio")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
