#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Moves work from other threads onto the main thread. Any thread may Post; the frame loop calls
// Drain once per frame on the main thread, which runs the actions in the order they were posted.
// An action posted while a Drain runs (from an action or from another thread) waits for the next
// Drain, so a Drain always ends. The dispatcher must outlive every thread that posts to it;
// actions still queued when it is destroyed are dropped without running.
class Dispatcher {
public:
    using Action = std::function<void()>;

    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // The dispatcher made most recently and still alive. Safe to call from any thread while the
    // frame loop's dispatcher exists.
    static Dispatcher& Current();
    static bool HasCurrent();

    // Any thread.
    void Post(Action action);
    std::size_t pendingCount() const;

    // Main thread. Runs the actions queued before the call and returns how many ran. An empty
    // action is skipped (logged); a Drain from inside an action is refused (logged).
    std::size_t Drain();

private:
    Dispatcher* _previous = nullptr;
    mutable std::mutex _mutex;
    std::vector<Action> _queue;    // guarded by _mutex
    std::vector<Action> _running;  // main thread only; kept to reuse its storage
    bool _draining = false;        // main thread only
};

}  // namespace engine
