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
        std::shared_ptr<Subscriber> entry;
        if (!_spare.empty()) {
            entry = std::move(_spare.back());
            _spare.pop_back();
            *entry = Subscriber{handle, std::move(handler), false, 0};
        } else {
            entry = std::make_shared<Subscriber>(Subscriber{handle, std::move(handler), false, 0});
        }
        entry->slot = _owned.size();
        _order.push_back(entry.get());
        _owned.push_back(std::move(entry));
        return handle;
    }

    // Makes room now for `more` subscriptions to come (each Add then takes a kept entry and the
    // lists have room for it), so that adding them later allocates nothing: a foe that starts
    // watching its target mid-battle. Entries a Remove frees are reused as before.
    void Reserve(std::size_t more) {
        while (_spare.size() < more) {
            _spare.push_back(std::make_shared<Subscriber>(Subscriber{0, nullptr, true, 0}));
        }
        const std::size_t entries = _owned.size() + _spare.size();
        _order.reserve(entries);
        _owned.reserve(entries);
        _spare.reserve(entries);
    }

    void Remove(Handle handle) {
        const auto it = Find(handle);
        if (it == _order.end()) {
            return;
        }
        const std::size_t slot = (*it)->slot;
        _order.erase(it);
        std::shared_ptr<Subscriber> gone = std::move(_owned[slot]);
        if (slot + 1 != _owned.size()) {
            _owned[slot] = std::move(_owned.back());
            _owned[slot]->slot = slot;
        }
        _owned.pop_back();
        gone->removed = true;
        // Kept for the next Add when no Raise holds it, its closure freed now as before:
        // foes re-watch their target on every walk, and this spares them an allocation.
        if (gone.use_count() == 1) {
            gone->handler = nullptr;
            _spare.push_back(std::move(gone));
        }
    }

    bool Contains(Handle handle) const { return Find(handle) != _order.end(); }

    void Clear() {
        for (Subscriber* s : _order) s->removed = true;
        _order.clear();
        _owned.clear();
    }

    std::size_t Count() const { return _order.size(); }

    void Raise(Args... args) const {
        // The subscribers as the raise began, held by the raise itself (shared entries: no closure
        // copies), so that the list may change or the signal go away meanwhile. A few are held
        // without the heap: raising a signal every frame (a foe's move) allocates nothing.
        const std::size_t count = _order.size();
        if (count <= HELD_INLINE) {
            std::array<std::shared_ptr<Subscriber>, HELD_INLINE> held;
            HoldInOrder(held.data());
            Call(held.data(), count, args...);
        } else {
            std::vector<std::shared_ptr<Subscriber>> held(count);
            HoldInOrder(held.data());
            Call(held.data(), count, args...);
        }
    }

private:
    struct Subscriber {
        Handle handle;
        Handler handler;
        bool removed;
        std::size_t slot;  // its place in _owned while subscribed
    };

    static constexpr std::size_t HELD_INLINE = 8;

    // Every Add appends a larger handle than any before it and Remove erases in place, so the
    // order is sorted by handle and a handle is found by halving rather than by a walk (a hero's
    // lists hold one entry per foe waiting on it).
    auto Find(Handle handle) const {
        const auto it = std::lower_bound(_order.begin(), _order.end(), handle,
                                         [](const Subscriber* subscriber, Handle wanted) { return subscriber->handle < wanted; });
        return it != _order.end() && (*it)->handle == handle ? it : _order.end();
    }
    auto Find(Handle handle) {
        const auto found = std::as_const(*this).Find(handle);
        return _order.begin() + (found - _order.cbegin());
    }

    void HoldInOrder(std::shared_ptr<Subscriber>* held) const {
        for (std::size_t i = 0; i < _order.size(); ++i) held[i] = _owned[_order[i]->slot];
    }

    static void Call(const std::shared_ptr<Subscriber>* held, std::size_t count, const Args&... args) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!held[i]->removed && held[i]->handler) held[i]->handler(args...);
        }
    }

    // The subscribers in subscription order, as plain pointers so that a removal in the middle
    // only moves pointers down; _owned holds them, in no particular order (a removal moves the
    // last one into the gap).
    std::vector<Subscriber*> _order;
    std::vector<std::shared_ptr<Subscriber>> _owned;
    std::vector<std::shared_ptr<Subscriber>> _spare;  // removed entries nothing else holds, for reuse
    Handle _lastHandle = 0;
};

}  // namespace engine
