#pragma once

#include <functional>
#include <string>

#include "app/flankfist/HeadlessRun.h"

namespace engine {
class Engine;
}

namespace flankfist::app {

// Opens the preferences store, picks the asset sources and starts the loading scene. Returns an
// empty string, or a message for the user when an option points at something unusable or the
// saved progress cannot be read.
// `onLoadProblem` hears a loading failure on a later frame.
std::string StartGame(engine::Engine& engine, const HeadlessOptions& options,
                      std::function<void(const std::string& problem)> onLoadProblem);

// Opens the packed bundles the game would read with `options` once, and keeps them in memory for
// this process and the processes forked from it, so each simulated run starts without reading
// and checking them again. Does nothing when the options load a folder of assets instead; a
// bundle that fails here is simply opened (and reported) by each run as usual.
void KeepBundlesOpen(const HeadlessOptions& options);

}  // namespace flankfist::app
