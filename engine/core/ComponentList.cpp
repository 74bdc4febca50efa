#include "engine/core/ComponentList.h"

#include <algorithm>

namespace engine {

void ComponentList::Insert(Component& component, std::uint64_t order) {
    // Almost always a component just added to the world, which goes last.
    auto at = _entries.end();
    if (!_entries.empty() && _entries.back().order > order) {
        at = std::lower_bound(_entries.begin(), _entries.end(), order,
                              [](const Entry& entry, std::uint64_t value) { return entry.order < value; });
    }
    const auto index = static_cast<std::size_t>(at - _entries.begin());
    _entries.insert(at, Entry{order, &component});
    // An entry slipped in at or before the one being visited moves it one place on.
    if (_cursor != NOT_WALKING && index <= _cursor) ++_cursor;
}

}  // namespace engine
