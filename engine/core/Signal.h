#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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

    // Makes room now for `more` subscriptions to come (each Add then takes a kept entry and the
    // list has room for it), so that adding them later allocates nothing: a foe that starts
    // watching its target mid-battle. Entries a Remove frees are reused as before.
    void Reserve(std::size_t more) {
        while (_spare.size() < more) {
            _spare.push_back(std::make_shared<Subscriber>(Subscriber{0, nullptr, true}));
        }
        const std::size_t entries = _subscribers.size() + _spare.size();
        _subscribers.reserve(entries);
        _spare.reserve(entries);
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
        // The subscribers as the raise began, held by the raise itself (shared entries: no closure
        // copies), so that the list may change or the signal go away meanwhile. A few are held
        // without the heap: raising a signal every frame (a foe's move) allocates nothing.
        const std::size_t count = _subscribers.size();
        if (count <= HELD_INLINE) {
            std::array<std::shared_ptr<Subscriber>, HELD_INLINE> held;
            std::copy(_subscribers.begin(), _subscribers.end(), held.begin());
            Call(held.data(), count, args...);
        } else {
            const std::vector<std::shared_ptr<Subscriber>> held = _subscribers;
            Call(held.data(), count, args...);
        }
    }

private:
    struct Subscriber {
        Handle handle;
        Handler handler;
        bool removed;
    };

    static constexpr std::size_t HELD_INLINE = 8;

    static void Call(const std::shared_ptr<Subscriber>* held, std::size_t count, const Args&... args) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!held[i]->removed && held[i]->handler) held[i]->handler(args...);
        }
    }

    std::vector<std::shared_ptr<Subscriber>> _subscribers;
    std::vector<std::shared_ptr<Subscriber>> _spare;  // removed entries nothing else holds, for reuse
    Handle _lastHandle = 0;
};

}  // namespace engine
