/*
 * Cancels, pauses or resumes a timer if its state allows it, and reports whether that happened.
 * Each operation fetches the current scheduler, checks the timer, acts on it and then runs the
 * optional callback. With no scheduler, or a timer in the wrong state, the result is false and the
 * callback does not run.
 */
#include "game/ui/widgets/PluginExtensions.h"

namespace flankfist {
namespace {

engine::TimerScheduler* Scheduler() {
    return engine::TimerScheduler::HasCurrent() ? &engine::TimerScheduler::Current() : nullptr;
}

// True even without a callback: the result says that the timer was acted on, not that something
// was called.
bool Finish(const std::function<void()>& onComplete) {
    if (onComplete) {
        onComplete();
    }
    return true;
}

}  // namespace

bool PluginExtensions::CancelGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete) {
    engine::TimerScheduler* scheduler = Scheduler();
    if (scheduler == nullptr || !scheduler->IsActive(timer)) {
        return false;
    }
    scheduler->Cancel(timer);
    return Finish(onComplete);
}

bool PluginExtensions::PauseGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete) {
    engine::TimerScheduler* scheduler = Scheduler();
    if (scheduler == nullptr || !scheduler->IsActive(timer)) {
        return false;
    }
    scheduler->Pause(timer);
    return Finish(onComplete);
}

bool PluginExtensions::ResumeGracefully(engine::TimerHandle timer, const std::function<void()>& onComplete) {
    engine::TimerScheduler* scheduler = Scheduler();
    // Asks for a paused timer where the other two ask for an active one, so resuming a timer that
    // is not paused returns false.
    if (scheduler == nullptr || !scheduler->IsPaused(timer)) {
        return false;
    }
    scheduler->Resume(timer);
    return Finish(onComplete);
}

}  // namespace flankfist
