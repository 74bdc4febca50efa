#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks raised together, in subscription order (the game's events, the UI's
// listeners). Add returns a handle for Remove;
// removing a handle that is not subscribed (or was removed already) does nothing.
//
// Re-entrancy: a subscriber may add or remove subscribers (itself included) or clear the list
// while the event is being raised. Subscribers added meanwhile are first called by the next
// Raise; subscribers removed meanwhile are not called again, not even later in the same Raise,
// so an owner that unsubscribes before it goes away is never called after. Main thread only.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = int;

    Signal() = default;
    // A subscriber may destroy the event's owner while it is raised; the rest are then skipped.
    ~Signal() { Clear(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Handle Add(Handler handler) {
        const Handle handle = ++_lastHandle;
        if (!_spare.empty()) {
            std::shared_ptr<Subscriber> reused = std::move(_spare.back());
            _spare.pop_back();
            *reused = Subscriber{handle, std::move(handler), false};
            _subscribers.push_back(std::move(reused));
            return handle;
        }
        _subscribers.push_back(std::make_shared<Subscriber>(Subscriber{handle, std::move(handler), false}));
        return handle;
    }

    void Remove(Handle handle) {
        for (auto it = _subscribers.begin(); it != _subscribers.end(); ++it) {
            if ((*it)->handle == handle) {
                std::shared_ptr<Subscriber> gone = std::move(*it);
                _subscribers.erase(it);
                gone->removed = true;
                // Kept for the next Add when no Raise holds it, its closure freed now as before:
                // foes re-watch their target on every walk, and this spares them an allocation.
                if (gone.use_count() == 1) {
                    gone->handler = nullptr;
                    _spare.push_back(std::move(gone));
                }
                return;
            }
        }
    }

    bool Contains(Handle handle) const {
        for (const auto& s : _subscribers) {
            if (s->handle == handle) return true;
        }
        return false;
    }

    void Clear() {
        for (const auto& s : _subscribers) s->removed = true;
        _subscribers.clear();
    }

    std::size_t Count() const { return _subscribers.size(); }

    void Raise(Args... args) const {
        const auto snapshot = _subscribers;  // shared entries: copying costs no closure copies
        for (const auto& s : snapshot) {
            if (!s->removed && s->handler) s->handler(args...);
        }
    }

private:
    struct Subscriber {
        Handle handle;
        Handler handler;
        bool removed;
    };

    std::vector<std::shared_ptr<Subscriber>> _subscribers;
    std::vector<std::shared_ptr<Subscriber>> _spare;  // removed entries nothing else holds, for reuse
    Handle _lastHandle = 0;
};

}  // namespace engine
