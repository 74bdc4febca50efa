#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Component;

// The components one per-frame pass of the world visits, kept in the order they were added to
// the world (`order`, a number that only grows). The world adds a component when it starts
// needing the pass and drops it with Compact when it no longer does, so a frame in which nothing
// joined or left touches the list only to walk it.
//
// A pass walks by index: a component that joins during the pass behind the one being visited is
// visited in that pass too, one that joins ahead of it is not, and one whose order is at or past
// the pass's `limit` (added to the world during the pass) waits for the next pass.
class ComponentList {
public:
    void Insert(Component& component, std::uint64_t order);

    // Calls visit(component) for each entry below `limit`, in order. Entries may be inserted
    // while it runs; none may be removed.
    template <class Visit>
    void Walk(std::uint64_t limit, Visit&& visit) {
        // Every entry listed now is below `limit` (it is the world's next order), and what joins
        // below it moves the pass's end one on: the walk never reads an entry's order.
        _limit = limit;
        _passEnd = _entries.size();
        for (_cursor = 0; _cursor < _passEnd; ++_cursor) {
            visit(*_entries[_cursor].component);
        }
        _cursor = NOT_WALKING;
    }

    // Drops every entry for which keep(component) is false (and calls dropped(component) for it).
    template <class Keep, class Dropped>
    void Compact(Keep&& keep, Dropped&& dropped) {
        std::size_t kept = 0;
        for (const Entry& entry : _entries) {
            if (keep(*entry.component)) {
                _entries[kept++] = entry;
            } else {
                dropped(*entry.component);
            }
        }
        _entries.resize(kept);
    }

    std::size_t size() const { return _entries.size(); }

private:
    static constexpr std::size_t NOT_WALKING = std::numeric_limits<std::size_t>::max();

    struct Entry {
        std::uint64_t order;
        Component* component;
    };

    std::vector<Entry> _entries;
    // While a walk runs: the entry being visited, the index the walk stops at, and its limit.
    std::size_t _cursor = NOT_WALKING;
    std::size_t _passEnd = 0;
    std::uint64_t _limit = 0;
};

}  // namespace engine
