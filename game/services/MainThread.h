#pragma once

#include <functional>

namespace flankfist {

// Runs `action` on the main thread at the next drain of the engine's dispatcher. Any thread.
// With no dispatcher alive (no frame loop) the action is dropped: nothing would ever run it.
void RunOnMainThread(std::function<void()> action);

}  // namespace flankfist
