#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawItem& DrawList::Add(DrawItem item) {
    _items.push_back(std::move(item));
    return _items.back();
}

void DrawList::SortByOrder() {
    std::stable_sort(_items.begin(), _items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
}

}  // namespace engine
