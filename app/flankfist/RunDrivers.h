#pragma once

#include <functional>
#include <string>

#include "app/flankfist/HeadlessRun.h"

namespace engine {
class Engine;
}

namespace flankfist {
class ChapterAutoStart;
}

namespace flankfist::app {

// Puts in the stand-ins a run's options ask for: --chapter's taps on the main screen (which call
// `onBattleOver` a second after the result) and --autopilot's presses in every battle. Returns an
// empty string, or a message for the user; `chapterStart` is the --chapter driver or null.
std::string AddRunDrivers(engine::Engine& engine, const HeadlessOptions& options, std::function<void()> onBattleOver,
                          ChapterAutoStart*& chapterStart);

}  // namespace flankfist::app
