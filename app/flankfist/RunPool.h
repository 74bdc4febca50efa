#pragma once

#include <functional>
#include <vector>

#include "app/flankfist/SimulatedRun.h"

namespace flankfist::app {

// Plays runs in parallel, each in a process of its own forked from this one, at most `jobs` at a
// time. Every run starts from the same untouched game state, so a run's record depends on its
// setup alone, never on which process played it or what ran before. Records come back in the
// order of `setups`. A run whose process dies comes back with `problem` saying so.
// `progress` hears (finished, total) after each run. Call it before the game has started in
// this process (nothing of the game may be running here).
std::vector<RunRecord> PlayRuns(const std::vector<RunSetup>& setups, int jobs,
                                const std::function<void(int finished, int total)>& progress);

}  // namespace flankfist::app
