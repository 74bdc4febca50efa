#pragma once

#include <functional>

#include "engine/timer/TimerScheduler.h"

namespace flankfist {

// Timer commands that tolerate a timer that already fired or was cancelled: each acts on the
// current scheduler's timer only when it is in a state the command applies to, then runs
// `onComplete` (when set). Returns whether it acted. Main thread only.
struct PluginExtensions {
    static bool CancelGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete = {});
    static bool PauseGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete = {});
    // Only a paused timer resumes.
    static bool ResumeGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete = {});
};

}  // namespace flankfist
