#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The components one per-frame pass of the world visits, kept in the order they were added to
// the world (`order`, a number that only grows). The world adds a component when it starts
// needing the pass, marks it stale when it may no longer, and drops it with Compact, so a frame in
// which nothing joined or left touches the list only to walk it.
//
// A pass walks by index: a component that joins during the pass behind the one being visited is
// visited in that pass too, one that joins ahead of it is not, and one whose order is at or past
// the pass's `limit` (added to the world during the pass) waits for the next pass.
class ComponentList {
public:
    // Adds `component` at its place in the order (Component::_order).
    void Insert(Component& component);

    // Calls visit(component) for each entry below `limit`, in order. Entries may be inserted
    // while it runs; none may be removed.
    template <class Visit>
    void Walk(std::uint64_t limit, Visit&& visit) {
        // Every entry listed now is below `limit` (it is the world's next order), and what joins
        // below it moves the pass's end one on: the walk never reads an entry's order.
        _limit = limit;
        _passEnd = _entries.size();
        for (_cursor = 0; _cursor < _passEnd; ++_cursor) {
            visit(*_entries[_cursor]);
        }
        _cursor = NOT_WALKING;
    }

    // Notes that the entry of `order` may have stopped qualifying for the pass. Compact looks only
    // from the lowest order noted, and stops once it dropped as many entries as were noted.
    void MarkStale(std::uint64_t order) {
        _staleFrom = order < _staleFrom ? order : _staleFrom;
        _staleCount += _staleCount != ALL_STALE ? 1 : 0;
    }
    // Any entry may have stopped qualifying (components were destroyed).
    void MarkAllStale() {
        _staleFrom = 0;
        _staleCount = ALL_STALE;
    }

    // Drops every entry for which keep(component) is false (and calls dropped(component) for it).
    // Only an entry marked since the last Compact can fail `keep`, so entries below the lowest
    // mark, and those after the last of the marked count was dropped, are kept without asking. A
    // frame with nothing marked costs one test.
    template <class Keep, class Dropped>
    void Compact(Keep&& keep, Dropped&& dropped) {
        if (_staleCount == 0) {
            return;
        }
        std::size_t kept = FirstAtOrAfter(_staleFrom);
        std::size_t left = _staleCount;
        std::size_t read = kept;
        for (; read < _entries.size() && left != 0; ++read) {
            Component* const entry = _entries[read];
            if (keep(*entry)) {
                _entries[kept++] = entry;
            } else {
                dropped(*entry);
                --left;
            }
        }
        // Past the last drop nothing failed: the rest moves down in one block.
        const auto rest = _entries.begin() + static_cast<std::ptrdiff_t>(read);
        std::copy(rest, _entries.end(), _entries.begin() + static_cast<std::ptrdiff_t>(kept));
        _entries.resize(kept + static_cast<std::size_t>(_entries.end() - rest));
        _staleFrom = NO_STALE;
        _staleCount = 0;
    }

    std::size_t size() const { return _entries.size(); }

private:
    static constexpr std::size_t NOT_WALKING = std::numeric_limits<std::size_t>::max();
    static constexpr std::uint64_t NO_STALE = std::numeric_limits<std::uint64_t>::max();
    static constexpr std::size_t ALL_STALE = std::numeric_limits<std::size_t>::max();

    static std::uint64_t OrderOf(const Component* component) { return component->_order; }

    // The index of the first entry whose order is `order` or more.
    std::size_t FirstAtOrAfter(std::uint64_t order) const;

    // One pointer an entry, so a walk reads each with one scaled load; an entry's order is its
    // component's.
    std::vector<Component*> _entries;
    // Marks since the last Compact: the lowest order marked and how many marks (an entry marked
    // twice counts twice, so this is never fewer than the entries that stopped qualifying).
    std::uint64_t _staleFrom = NO_STALE;
    std::size_t _staleCount = 0;
    // While a walk runs: the entry being visited, the index the walk stops at, and its limit.
    std::size_t _cursor = NOT_WALKING;
    std::size_t _passEnd = 0;
    std::uint64_t _limit = 0;
};

}  // namespace engine
