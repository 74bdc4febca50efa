#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Signal.h"

namespace engine {

// A list of listeners a widget calls when something happens (a click, a new value): a Signal
// under the names the widgets use. Main thread. Listeners are called in the order they were added.
// A listener may add or remove listeners, or invoke the event again, while it runs: a listener
// removed before its turn is not called, and one added is called from the next invocation on.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the handle RemoveListener takes; handles are never 0 and never reused.
    int AddListener(Listener listener) { return _signal.Add(std::move(listener)); }
    // An unknown handle (already removed, or 0) is ignored.
    void RemoveListener(int handle) { _signal.Remove(handle); }
    void RemoveAllListeners() { _signal.Clear(); }
    std::size_t listenerCount() const { return _signal.Count(); }

    void Invoke(Args... args) { _signal.Raise(args...); }

private:
    Signal<Args...> _signal;
};

}  // namespace engine
