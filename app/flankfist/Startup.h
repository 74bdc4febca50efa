#pragma once

#include <functional>
#include <string>

#include "app/flankfist/HeadlessRun.h"

namespace engine {
class Engine;
}

namespace flankfist::app {

// Opens the preferences store, picks the asset sources and starts the loading scene. Returns an
// empty string, or a message for the user when an option points at something unusable.
// `onLoadProblem` hears a loading failure on a later frame.
std::string StartGame(engine::Engine& engine, const HeadlessOptions& options,
                      std::function<void(const std::string& problem)> onLoadProblem);

}  // namespace flankfist::app
