#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners a widget calls when something happens (a click, a new value). Main thread.
// Listeners are called in the order they were added. A listener may add or remove listeners, or
// invoke the event again, while it runs: a listener removed before its turn is not called, and
// one added is called from the next invocation on.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the handle RemoveListener takes; handles are never 0 and never reused.
    int AddListener(Listener listener) {
        const int handle = _nextHandle++;
        _listeners.emplace_back(handle, std::make_shared<Listener>(std::move(listener)));
        return handle;
    }
    // An unknown handle (already removed, or 0) is ignored.
    void RemoveListener(int handle) {
        std::erase_if(_listeners, [handle](const auto& entry) { return entry.first == handle; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t listenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        std::vector<std::pair<int, std::shared_ptr<Listener>>> calling = _listeners;
        for (const auto& [handle, listener] : calling) {
            const bool stillThere = std::any_of(_listeners.begin(), _listeners.end(),
                                                [handle = handle](const auto& entry) { return entry.first == handle; });
            if (stillThere && *listener) {
                (*listener)(args...);
            }
        }
    }

private:
    std::vector<std::pair<int, std::shared_ptr<Listener>>> _listeners;
    int _nextHandle = 1;
};

}  // namespace engine
