#include "engine/timer/TimerScheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

TimerScheduler* g_current = nullptr;

// A timer is due once less than this is left, so that a delay that is a sum of frame deltas
// (0.1 s = 6 frames of 1/60 s) does not slip a frame on rounding.
constexpr double DUE_TOLERANCE = 1e-6;

float SafeDelta(float delta) { return std::isfinite(delta) && delta > 0.0f ? delta : 0.0f; }

// Clears the flag however the callbacks leave the Tick.
struct TickGuard {
    bool& flag;
    explicit TickGuard(bool& f) : flag(f) { flag = true; }
    ~TickGuard() { flag = false; }
};

}  // namespace

TimerScheduler::TimerScheduler() : _previous(g_current) { g_current = this; }

TimerScheduler::~TimerScheduler() {
    if (g_current == this) {
        g_current = _previous;
    }
}

TimerScheduler& TimerScheduler::Current() {
    assert(g_current && "no engine::TimerScheduler exists");
    return *g_current;
}

bool TimerScheduler::HasCurrent() { return g_current != nullptr; }

TimerHandle TimerScheduler::Schedule(float delaySeconds, Callback callback, TimerClock clock) {
    if (!callback) {
        log::Error("TimerScheduler: Schedule with an empty callback; nothing scheduled");
        return {};
    }
    if (!std::isfinite(delaySeconds) || delaySeconds < 0.0f) {
        log::Warning("TimerScheduler: delay " + std::to_string(delaySeconds) + " s is not a valid delay; using 0");
        delaySeconds = 0.0f;
    }
    const std::uint64_t id = _nextId++;
    _timers.emplace(id, Timer{std::move(callback), delaySeconds, clock, false});
    return TimerHandle{id};
}

TimerScheduler::Timer* TimerScheduler::Find(TimerHandle handle) {
    const auto it = _timers.find(handle.id);
    return it == _timers.end() ? nullptr : &it->second;
}

const TimerScheduler::Timer* TimerScheduler::Find(TimerHandle handle) const {
    const auto it = _timers.find(handle.id);
    return it == _timers.end() ? nullptr : &it->second;
}

bool TimerScheduler::Cancel(TimerHandle handle) { return _timers.erase(handle.id) > 0; }

bool TimerScheduler::Pause(TimerHandle handle) {
    Timer* timer = Find(handle);
    if (!timer || timer->paused) {
        return false;
    }
    timer->paused = true;
    return true;
}

bool TimerScheduler::Resume(TimerHandle handle) {
    Timer* timer = Find(handle);
    if (!timer || !timer->paused) {
        return false;
    }
    timer->paused = false;
    return true;
}

void TimerScheduler::CancelAll() { _timers.clear(); }

bool TimerScheduler::IsActive(TimerHandle handle) const { return Find(handle) != nullptr; }

bool TimerScheduler::IsPaused(TimerHandle handle) const {
    const Timer* timer = Find(handle);
    return timer && timer->paused;
}

float TimerScheduler::Remaining(TimerHandle handle) const {
    const Timer* timer = Find(handle);
    return timer ? static_cast<float>(std::max(0.0, timer->remaining)) : 0.0f;
}

void TimerScheduler::Tick(float scaledDelta, float unscaledDelta) {
    if (_ticking) {
        log::Error("TimerScheduler: Tick called from inside a timer callback; ignored");
        return;
    }
    TickGuard guard(_ticking);
    const double game = SafeDelta(scaledDelta);
    const double real = SafeDelta(unscaledDelta);

    // Advance every timer first, so that what a callback schedules waits for the next Tick.
    struct Due {
        double when;  // share of this frame that had passed when the timer fell due
        std::uint64_t id;
    };
    std::vector<Due> due;
    for (auto& [id, timer] : _timers) {
        if (timer.paused) {
            continue;
        }
        const double delta = timer.clock == TimerClock::Game ? game : real;
        const double before = timer.remaining;
        timer.remaining -= delta;
        if (timer.remaining <= DUE_TOLERANCE) {
            due.push_back({before > 0.0 && delta > 0.0 ? before / delta : 0.0, id});
        }
    }
    // Ids come in creation order; the stable sort keeps it among timers due at the same moment.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.when < b.when; });

    for (const Due& d : due) {
        const auto it = _timers.find(d.id);
        if (it == _timers.end() || it->second.paused) {
            continue;  // cancelled or paused by an earlier callback of this Tick
        }
        Callback callback = std::move(it->second.callback);
        _timers.erase(it);
        callback();
    }
}

}  // namespace engine
