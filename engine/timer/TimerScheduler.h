#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace engine {

// Names one timer of one scheduler. A default-made handle names no timer; every query on it
// answers "not active" and every command on it does nothing.
struct TimerHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    friend bool operator==(const TimerHandle&, const TimerHandle&) = default;
};

// Which of the frame's deltas drives a timer: game time follows the time scale, real time does not.
enum class TimerClock { Game, Real };

// One-shot timers counted in frame time. The frame loop owns one scheduler and ticks it once per
// frame; TimerScheduler::Current() reaches it from game code. Main thread only.
//
// Contracts:
// - A timer fires once, on the first Tick at which its clock has advanced by at least its delay
//   while it was not paused. A delay of 0 fires on the next Tick, never inside Schedule.
// - Timers that fall due in the same Tick fire in the order they fell due within that frame, ties
//   by creation order.
// - Callbacks may schedule, cancel, pause and resume timers. A timer scheduled during a Tick starts
//   counting on the next Tick; a timer cancelled or paused before its turn in this Tick does not fire.
class TimerScheduler {
public:
    using Callback = std::function<void()>;

    TimerScheduler();
    ~TimerScheduler();
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    // The scheduler made most recently and still alive.
    static TimerScheduler& Current();
    static bool HasCurrent();

    // A negative or non-finite delay counts as 0 (logged); an empty callback schedules nothing and
    // returns an invalid handle (logged).
    TimerHandle Schedule(float delaySeconds, Callback callback, TimerClock clock = TimerClock::Game);

    // Each returns whether it changed anything: false for a timer that already fired, was
    // cancelled, or (Pause/Resume) already is in the asked state.
    bool Cancel(TimerHandle handle);
    bool Pause(TimerHandle handle);
    bool Resume(TimerHandle handle);
    void CancelAll();

    // Scheduled and neither fired nor cancelled; a paused timer is active.
    bool IsActive(TimerHandle handle) const;
    bool IsPaused(TimerHandle handle) const;
    // Seconds of its clock still to run; 0 for a timer that is not active.
    float Remaining(TimerHandle handle) const;
    std::size_t activeCount() const { return _timers.size(); }

    // Advances game timers by `scaledDelta` and real-time timers by `unscaledDelta`, then fires the
    // due ones. A Tick from inside a timer callback is refused (logged).
    void Tick(float scaledDelta, float unscaledDelta);

private:
    struct Timer {
        Callback callback;
        double remaining = 0.0;  // double: long frame sums must not drift past a due time
        TimerClock clock = TimerClock::Game;
        bool paused = false;
    };

    Timer* Find(TimerHandle handle);
    const Timer* Find(TimerHandle handle) const;

    TimerScheduler* _previous = nullptr;
    // Keyed by id, so iteration is creation order.
    std::map<std::uint64_t, Timer> _timers;
    std::uint64_t _nextId = 1;
    bool _ticking = false;
};

}  // namespace engine
