#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

// Items made at once when the list runs out: at least this many, or a quarter more.
constexpr std::size_t BATCH = 16;

}  // namespace

void DrawList::KeepRoom() {
    Room room = _room;
    for (const std::size_t at : _order) {
        const DrawItem& item = _items[at];
        room.vertices = std::max(room.vertices, std::min(item.vertices.size(), ROOM_VERTICES));
        for (const std::string* text : {&item.source, &item.part, &item.picture, &item.text.text}) {
            room.characters = std::max(room.characters, std::min(text->size(), ROOM_CHARACTERS));
        }
    }
    if (room.vertices == _room.vertices && room.characters == _room.characters) return;
    _room = room;
    for (DrawItem& item : _items) MakeRoom(item);
}

void DrawList::MakeRoom(DrawItem& item) const {
    // reserve does nothing once there is room.
    item.vertices.reserve(_room.vertices);
    item.source.reserve(_room.characters);
    item.part.reserve(_room.characters);
    item.picture.reserve(_room.characters);
    item.text.text.reserve(_room.characters);
}

DrawItem& DrawList::Next() {
    const std::size_t at = _order.size();
    if (at == _items.size()) {
        const std::size_t more = std::max(BATCH, _items.size() / 4);
        _items.reserve(_items.size() + more);
        for (std::size_t i = 0; i < more; ++i) MakeRoom(_items.emplace_back());
        _order.reserve(_items.size());
    }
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
    item.text.growth = 1.0f;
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
