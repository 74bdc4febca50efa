#include "engine/core/ComponentList.h"

#include <algorithm>

namespace engine {

void ComponentList::Insert(Component& component, std::uint64_t order) {
    // Almost always a component just added to the world, which goes last.
    const std::size_t index =
        !_entries.empty() && _entries.back().order > order ? FirstAtOrAfter(order) : _entries.size();
    _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(index), Entry{order, &component});
    if (_cursor == NOT_WALKING) return;
    // An entry slipped in at or before the one being visited moves it one place on; one below
    // the walk's limit lands before the walk's end (after it come only those at or past it).
    if (index <= _cursor) ++_cursor;
    if (order < _limit) ++_passEnd;
}

std::size_t ComponentList::FirstAtOrAfter(std::uint64_t order) const {
    const auto at = std::lower_bound(_entries.begin(), _entries.end(), order,
                                     [](const Entry& entry, std::uint64_t value) { return entry.order < value; });
    return static_cast<std::size_t>(at - _entries.begin());
}

}  // namespace engine
