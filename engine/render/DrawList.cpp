#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawItem& DrawList::Next() {
    const std::size_t at = _order.size();
    if (at == _items.size()) _items.emplace_back();
    _order.push_back(at);
    return _items[at];
}

DrawItem& DrawList::Add(DrawItem::Kind kind, int sortingOrder) {
    DrawItem& item = Next();
    item.kind = kind;
    item.sortingOrder = sortingOrder;
    item.source.clear();
    item.part.clear();
    item.vertices.clear();
    item.picture.clear();
    item.greyscale = false;
    item.text.text.clear();
    item.text.position = {};
    item.text.size = 0.0f;
    item.text.color = {};
    item.text.align = TextAlign::Center;
    item.text.spans.clear();
    return item;
}

DrawItem& DrawList::Add(DrawItem item) {
    DrawItem& slot = Next();
    slot = std::move(item);
    return slot;
}

void DrawList::SortByOrder() {
    // Positions are sorted by (order, position): stable without the buffer a stable sort takes.
    std::sort(_order.begin(), _order.end(), [this](std::size_t a, std::size_t b) {
        const int orderA = _items[a].sortingOrder;
        const int orderB = _items[b].sortingOrder;
        return orderA != orderB ? orderA < orderB : a < b;
    });
}

}  // namespace engine
