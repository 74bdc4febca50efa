#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/autopilot/AutopilotProfile.h"
#include "game/sim/RunRecord.h"
#include "game/sim/UpgradePlan.h"

namespace flankfist::app {

// One attempt at a chapter, played headless from the loading scene through the main screen to the
// result, by the autopilot. Its saved progress stays in memory.
struct RunSetup {
    int chapter = 1;
    int run = 0;
    std::uint64_t seed = 1;  // the autopilot's (and the game's) seed for this run
    AutopilotProfile profile = AutopilotProfile::Casual();
    UpgradePlan upgrades;
    std::string tablesDir;  // empty: the shipped tables
    std::string assetsDir;  // empty: the packed bundles
    std::string bundleDir;  // where the packed bundles are; empty: beside the executable
    double dt = 1.0 / 60.0;
    double maxSeconds = 900.0;        // game seconds before the run is called off (out of time)
    std::filesystem::path tracePath;  // also write the run's trace here; empty: no file
    // When set, hears how much processor time each frame's logic took (the thread's own clock,
    // so the moments a busy machine gives the processor to others do not count) and whether a
    // battle was on (started, no result yet) when the frame began; for benchmarks.
    std::function<void(std::chrono::nanoseconds logic, bool inBattle)> onFrame;
};

// Plays the run in this process. A run that reaches no result comes back with `problem` set.
// Uses the process's game state: run it in a fresh process, or after ResetGameState (see RunPool).
RunRecord PlaySimulatedRun(const RunSetup& setup);

// The seed of run `run` of `chapter` for the seed the user gave: independent of the order and
// the number of processes the runs are spread over.
std::uint64_t RunSeed(std::uint64_t seed, int chapter, int run);

}  // namespace flankfist::app
