#include "engine/core/ComponentList.h"

#include <algorithm>

namespace engine {

void ComponentList::Insert(Component& component) {
    const std::uint64_t order = OrderOf(&component);
    // Almost always a component just added to the world, which goes last.
    const std::size_t index =
        !_entries.empty() && OrderOf(_entries.back()) > order ? FirstAtOrAfter(order) : _entries.size();
    _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(index), &component);
    if (_cursor == NOT_WALKING) return;
    // An entry slipped in at or before the one being visited moves it one place on; one below
    // the walk's limit lands before the walk's end (after it come only those at or past it).
    if (index <= _cursor) ++_cursor;
    if (order < _limit) ++_passEnd;
}

std::size_t ComponentList::FirstAtOrAfter(std::uint64_t order) const {
    const auto at = std::lower_bound(_entries.begin(), _entries.end(), order,
                                     [](const Component* entry, std::uint64_t value) { return OrderOf(entry) < value; });
    return static_cast<std::size_t>(at - _entries.begin());
}

}  // namespace engine
