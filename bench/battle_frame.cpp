// One frame of a crowded battle: the whole game on the headless engine with fifty foes on stage
// walking in and striking, and the hero striking back at both sides. Frames are told apart by
// kind: quiet (nobody spawned, struck or switched state), switch (some machine switched state) and
// eventful (a spawn or a blow). Reports microseconds per frame over all frames, and the mean and
// the median of the quiet and of the switch frames (the median is what a busy machine's
// preemptions leave alone), and the heap allocations of quiet and switch frames (global operator
// new is replaced by a counting one); the run fails if either kind allocated at all. Uses the
// scenario fixtures (chapter 4: fifty foes that cannot fall).

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "bench/support/CrowdedBattle.h"
#include "bench/support/Median.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DirectorySource.h"
#include "engine/backend/headless/FixedClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/data/HealthData.h"
#include "game/fsm/FsmManager.h"
#include "game/progress/GamePrefsHelper.h"
#include "game/shell/AssetSetup.h"
#include "app/drivers/ChapterAutoStart.h"
#include "game/shell/GameComponents.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameScenes.h"
#include "game/level/LevelManager.h"


namespace {

using namespace flankfist;

constexpr int kTapEveryFrames = 15;

// Markers a profiler dumps after (valgrind --dump-after=*CountedQuietFrame*). Each stores its own
// kind, so the compiler neither drops them nor folds them into one function.
volatile int lastCountedKind = 0;
[[gnu::noinline]] void CountedQuietFrame() { lastCountedKind = 1; }
[[gnu::noinline]] void CountedSwitchFrame() { lastCountedKind = 2; }
[[gnu::noinline]] void CountedEventfulFrame() { lastCountedKind = 3; }

// Everything that tells a spawn or a blow from the outside: the foe count and every health value.
struct Snapshot {
    std::size_t foes = 0;
    double health = 0.0;
    void Take() {
        const EnemyManager::Registry& registry = EnemyManager::Instance().EnemyDict();
        foes = registry.size();
        health = PlayerManager::Instance().CurPlayer()->unitData->health();
        for (const auto& entry : registry) {
            health += entry.second->unitData->health();
        }
    }
};

double Mean(const std::vector<double>& micros) {
    double sum = 0.0;
    for (const double m : micros) {
        sum += m;
    }
    return micros.empty() ? 0.0 : sum / static_cast<double>(micros.size());
}

void BM_BattleFrame(benchmark::State& state) {
    const long long allocationsAtStart = bench::HeapAllocations();
    bench::CrowdedBattle battle;
    if (const std::string bad = battle.Gather(); !bad.empty()) {
        state.SkipWithError(bad.c_str());
        return;
    }
    engine::Engine& engine = battle.engine();
    bench::Keys& keys = battle.keys;
    // Setting up the battle must have been counted, or a zero below would prove nothing.
    if (bench::HeapAllocations() - allocationsAtStart < bench::CrowdedBattle::FOES) {
        state.SkipWithError("the counting allocator is not in use");
        return;
    }

    std::vector<Vextor::Framework::Fsm::FsmBase*> machines;
    std::vector<std::string_view> statesBefore;
    machines.reserve(bench::CrowdedBattle::FOES + 8);
    statesBefore.reserve(bench::CrowdedBattle::FOES + 8);
    long long quietAllocs = 0;
    long long switchAllocs = 0;
    // Each kind's frame times, room made up front so the bookkeeping stays out of the frames.
    std::vector<double> quietMicros;
    std::vector<double> switchMicros;
    quietMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    switchMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    long long eventfulFrames = 0;
    int frame = 0;
    Snapshot before;
    Snapshot after;
    double elapsedMicros = 0.0;
    for (auto _ : state) {
        if (++frame % kTapEveryFrames == 0) {
            keys.pending = (frame / kTapEveryFrames) % 2 == 0 ? engine::InputAction::Left : engine::InputAction::Right;
        }
        before.Take();
        GameManager::FsmMgr()->GetAllFsms(machines);
        statesBefore.clear();
        for (const auto* machine : machines) {
            statesBefore.push_back(machine->currentStatePlainName());
        }
        const long long allocsBefore = bench::HeapAllocations();
        const auto started = std::chrono::steady_clock::now();
        engine.Frame();
        const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
        elapsedMicros += micros;
        const long long allocs = bench::HeapAllocations() - allocsBefore;
        after.Take();

        if (after.foes != before.foes || after.health != before.health) {
            ++eventfulFrames;
            CountedEventfulFrame();
            continue;
        }
        bool switched = false;
        for (std::size_t i = 0; i < machines.size() && i < statesBefore.size(); ++i) {
            switched = switched || machines[i]->currentStatePlainName().data() != statesBefore[i].data();
        }
        if (switched) {
            CountedSwitchFrame();
            switchAllocs += allocs;
            switchMicros.push_back(micros);
        } else {
            CountedQuietFrame();
            quietAllocs += allocs;
            quietMicros.push_back(micros);
        }
    }

    const auto iterations = static_cast<double>(state.iterations());
    state.counters["foes"] = static_cast<double>(EnemyManager::Instance().EnemyDict().size());
    state.counters["us_per_frame"] = elapsedMicros / iterations;
    // The ordinary frames of a battle: quiet ones, and those where some foe or the hero moved on to
    // its next state.
    const auto quietFrames = static_cast<long long>(quietMicros.size());
    const auto switchFrames = static_cast<long long>(switchMicros.size());
    state.counters["us_per_quiet_frame"] = Mean(quietMicros);
    state.counters["us_quiet_median"] = bench::Median(quietMicros);
    state.counters["us_per_switch_frame"] = Mean(switchMicros);
    state.counters["us_switch_median"] = bench::Median(switchMicros);
    state.counters["spawn_or_blow_frames"] = static_cast<double>(eventfulFrames);
    state.counters["switch_frames"] = static_cast<double>(switchFrames);
    state.counters["switch_frame_allocs"] = static_cast<double>(switchAllocs);
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["quiet_frame_allocs"] = static_cast<double>(quietAllocs);
    // Zero for both kinds, or the run fails: a frame with no spawn and no blow allocates nothing.
    if (quietAllocs + switchAllocs > 0) {
        const std::string miss = "frames without spawn or blow allocated on the heap: " +
                                 std::to_string(switchAllocs) + " times in " + std::to_string(switchFrames) +
                                 " switch frames, " + std::to_string(quietAllocs) + " times in " +
                                 std::to_string(quietFrames) + " quiet frames";
        state.SkipWithError(miss.c_str());
    } else if (!PlayerManager::Instance().CurPlayer()->active()) {
        state.SkipWithError("the hero fell during the measurement; shorten it");
    }
}

BENCHMARK(BM_BattleFrame)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
