#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <utility>

namespace Vextor::Framework::Fsm {

template <typename T>
class IFsm;

// Names one subscription so it can be removed again; std::function cannot be compared, so a
// handler is removed by the id its subscription returned. Ids are unique across the process.
struct FsmEventHandlerId {
    std::uint64_t value = 0;
    friend bool operator==(FsmEventHandlerId, FsmEventHandlerId) = default;
};

// What an event handler receives: the machine, the sender (an identity, may be null) and the user
// data (empty for events fired without any).
template <typename T>
using FsmEventCallback = std::function<void(IFsm<T>& fsm, void* sender, const std::any& userData)>;

FsmEventHandlerId NextFsmEventHandlerId();

// A multicast list of handlers for one event id, called in subscription order.
//
// Re-entrancy: a handler may add or remove handlers (itself included) while the list is being
// invoked. Handlers added during an invocation are first called by the next one; a handler removed
// during an invocation is not called after its removal. Removed handlers are only destroyed once no
// invocation of this list is running, so a handler is never destroyed while it executes.
template <typename T>
class FsmEventHandler {
public:
    FsmEventHandlerId Add(FsmEventCallback<T> callback) {
        const FsmEventHandlerId id = NextFsmEventHandlerId();
        _entries.push_back(Entry{id, std::move(callback), false});
        ++_liveCount;
        return id;
    }

    // Returns false when `id` is not (or no longer) in this list.
    bool Remove(FsmEventHandlerId id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->id == id && !it->removed) {
                Drop(it);
                return true;
            }
        }
        return false;
    }

    // Removes every handler; during an invocation the ones not yet called are skipped.
    void Clear() {
        for (auto it = _entries.begin(); it != _entries.end();) {
            const auto next = std::next(it);
            if (!it->removed) {
                Drop(it);
            }
            it = next;
        }
    }

    bool empty() const { return _liveCount == 0; }

    void Invoke(IFsm<T>& fsm, void* sender, const std::any& userData) {
        if (_entries.empty()) {
            return;
        }
        ++_invoking;
        const auto last = std::prev(_entries.end());
        for (auto it = _entries.begin();; ++it) {
            if (!it->removed) {
                it->callback(fsm, sender, userData);
            }
            if (it == last) {
                break;
            }
        }
        --_invoking;
        if (_invoking == 0) {
            _entries.remove_if([](const Entry& entry) { return entry.removed; });
        }
    }

private:
    struct Entry {
        FsmEventHandlerId id;
        FsmEventCallback<T> callback;
        bool removed;
    };

    void Drop(typename std::list<Entry>::iterator it) {
        --_liveCount;
        if (_invoking > 0) {
            it->removed = true;
        } else {
            _entries.erase(it);
        }
    }

    // A list, not a vector: entries must not move while one of them is executing.
    std::list<Entry> _entries;
    int _liveCount = 0;
    int _invoking = 0;
};

}  // namespace Vextor::Framework::Fsm
