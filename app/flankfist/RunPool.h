#pragma once

#include <functional>
#include <vector>

#include "app/flankfist/SimulatedRun.h"

namespace flankfist::app {

// Plays runs in parallel, in at most `jobs` processes forked from this one, each playing one run
// after another. Between two runs a process puts the game's state back as a fresh process has it
// (ResetGameState), so a run's record depends on its setup alone, never on which process played it
// or what ran before. Records come back in the order of `setups`. A run whose process dies comes
// back with `problem` saying so, and a fresh process takes the runs still to play.
// `progress` hears (finished, total) after each run. Call it before the game has started in
// this process (nothing of the game may be running here).
std::vector<RunRecord> PlayRuns(const std::vector<RunSetup>& setups, int jobs,
                                const std::function<void(int finished, int total)>& progress);

}  // namespace flankfist::app
