/*
 * Carries ad events from whichever thread raises them to the main thread, and holds the completion
 * and retry logic that the ad kinds share. A slot queues its operation through Post, which drops
 * it if the action has died meanwhile. Operations then call Complete to answer the show and
 * RetryAfterError to schedule a reload.
 */
#include "game/services/AdAction.h"

#include "game/services/MainThread.h"
#include "game/base/MrgLog.h"

namespace flankfist::Quenbrook {

AdAction::AdAction() = default;

// The pending reload captures `this`, so it must not outlive the action. At shutdown the scheduler
// may already be gone, hence the check.
AdAction::~AdAction() {
    if (engine::TimerScheduler::HasCurrent()) engine::TimerScheduler::Current().Cancel(requestLoadTimer);
}

void AdAction::OnLoad(const std::string&) {}
void AdAction::OnClick(const std::string&) {}
void AdAction::OnClose(const std::string&) {}
void AdAction::OnCloseVideo(const std::string&, bool) {}
void AdAction::OnShow(const std::string&) {}
void AdAction::OnReward(const std::string&, const std::string&, float) {}
void AdAction::OnError(const std::string&, const std::string&) {}

// Static, so a slot can queue work without touching the action; `alive` is tested when the queued
// work runs, not when it is posted.
void AdAction::Post(std::weak_ptr<int> alive, std::function<void()> run) {
    RunOnMainThread([alive = std::move(alive), run = std::move(run)] {
        if (!alive.expired()) run();
    });
}

std::function<void(const std::string&, bool)> AdAction::OnMainCloseVideo() {
    return [this, alive = std::weak_ptr<int>(_alive)](const std::string& id, bool isReward) {
        Post(alive, [this, id, isReward] { OnCloseVideo(id, isReward); });
    };
}

std::function<void(const std::string&, const std::string&, float)> AdAction::OnMainReward() {
    return [this, alive = std::weak_ptr<int>(_alive)](const std::string& id, const std::string& type, float cost) {
        Post(alive, [this, id, type, cost] { OnReward(id, type, cost); });
    };
}

void AdAction::Complete(bool result) {
    if (!_onComplete) return;
    // The member is emptied before the call, so a callback that starts another show can register a
    // new completion without it being wiped afterwards.
    const std::function<void(bool)> callback = std::move(_onComplete);
    _onComplete = nullptr;
    callback(result);
}

void AdAction::RetryAfterError(const std::string& id, std::function<void(const std::string&)> load) {
    if (!engine::TimerScheduler::HasCurrent()) return;
    engine::TimerScheduler& timers = engine::TimerScheduler::Current();
    timers.Cancel(requestLoadTimer);
    requestLoadTimer = {};
    // The count rises when a reload fires, not when an error arrives: the first error and eight
    // failed reloads make nine errors, and the ninth stops here.
    if (_retriesInARow >= MAX_RETRIES_IN_A_ROW) {
        MrgLog::LogWarning("ads: ", _retriesInARow,
                           " reloads in a row failed; no further retry until the game asks for a load");
        _retriesInARow = 0;
        return;
    }
    requestLoadTimer = timers.Schedule(_reloadTime, [this, id, load = std::move(load)] {
        // The timer has fired, so its handle is cleared before `load` can lead to another error
        // and a new schedule.
        requestLoadTimer = {};
        ++_retriesInARow;
        load(id);
    });
}

}  // namespace flankfist::Quenbrook
