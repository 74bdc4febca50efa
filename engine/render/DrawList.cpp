/*
 * Collects a frame's draw items while reusing the storage of earlier frames. _items keeps its
 * slots after Clear, _order lists the positions in use and _vertices holds the vertices of all of
 * them. A frame runs Clear, Reserve, Add with its vertices, SortByOrder and KeepRoom. Vertices go
 * to the item at the back of _order, so they must follow their own Add before the next one and
 * precede the sort.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

// Items made at once when the list runs out: at least this many, or a quarter more.
constexpr std::size_t BATCH = 16;

// An item's strings, in the order DrawList::_characters keeps their room.
std::array<std::string*, 4> StringsOf(DrawItem& item) {
    return {&item.source, &item.part, &item.picture, &item.text.text};
}

}  // namespace

DrawList::DrawList(const DrawList& other)
    : _items(other._items), _order(other._order), _vertices(other._vertices), _characters(other._characters),
      _mostInOneItem(other._mostInOneItem) {
    Adopt();
}

DrawList& DrawList::operator=(const DrawList& other) {
    if (this != &other) {
        _items = other._items;
        _order = other._order;
        _vertices = other._vertices;
        _characters = other._characters;
        _mostInOneItem = other._mostInOneItem;
        Adopt();
    }
    return *this;
}

DrawList::DrawList(DrawList&& other) noexcept
    : _items(std::move(other._items)),
      _order(std::move(other._order)),
      _vertices(std::move(other._vertices)),
      _characters(other._characters),
      _mostInOneItem(other._mostInOneItem) {
    // The moved items still point at the other list's buffer until Adopt. Clearing the other's
    // order and vertices then leaves it an empty list, with no positions of items it gave away.
    Adopt();
    other._order.clear();
    other._vertices.clear();
}

DrawList& DrawList::operator=(DrawList&& other) noexcept {
    if (this != &other) {
        _items = std::move(other._items);
        _order = std::move(other._order);
        _vertices = std::move(other._vertices);
        _characters = other._characters;
        _mostInOneItem = other._mostInOneItem;
        Adopt();
        other._order.clear();
        other._vertices.clear();
    }
    return *this;
}

void DrawList::Adopt() {
    for (DrawItem& item : _items) item._buffer = &_vertices;
}

void DrawList::Reserve(const DrawRoom& room) {
    // Counts slots made, not slots in use: with 24 made, room for 40 makes 16 more and room for 20
    // makes none.
    if (room.items > _items.size()) MakeItems(room.items - _items.size());
    _vertices.reserve(room.vertices);
    _mostInOneItem = std::max(_mostInOneItem, room.mostInOneItem);
}

void DrawList::KeepRoom() {
    // Starting from the present room means it never shrinks. With 40 kept for sources, one of 30
    // characters changes nothing and one of 200 raises it to 128.
    std::array<std::size_t, 4> characters = _characters;
    for (const std::size_t at : _order) {
        const std::array<std::string*, 4> strings = StringsOf(_items[at]);
        for (std::size_t s = 0; s < strings.size(); ++s) {
            characters[s] = std::max(characters[s], std::min(strings[s]->size(), ROOM_CHARACTERS));
        }
    }
    if (characters == _characters) return;
    _characters = characters;
    for (DrawItem& item : _items) MakeRoom(item);
}

void DrawList::MakeRoom(DrawItem& item) const {
    // reserve does nothing once there is room.
    const std::array<std::string*, 4> strings = StringsOf(item);
    for (std::size_t s = 0; s < strings.size(); ++s) strings[s]->reserve(_characters[s]);
}

void DrawList::MakeItems(std::size_t count) {
    // The items move when their vector grows; the buffer they point at does not.
    _items.reserve(_items.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        DrawItem& item = _items.emplace_back();
        item._buffer = &_vertices;
        MakeRoom(item);
    }
    _order.reserve(_items.size());
}

DrawItem& DrawList::Next() {
    const std::size_t at = _order.size();
    // With 40 slots a quarter is 10, so 16 are made; with 100 it is 25.
    if (at == _items.size()) MakeItems(std::max(BATCH, _items.size() / 4));
    _order.push_back(at);
    DrawItem& item = _items[at];
    item._first = _vertices.size();
    item._count = 0;
    return item;
}

DrawItem& DrawList::Add(DrawItem::Kind kind, int sortingOrder) {
    DrawItem& item = Next();
    item.kind = kind;
    item.sortingOrder = sortingOrder;
    item.source.clear();
    item.part.clear();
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

DrawItem& DrawList::Add(DrawItem item, std::span<const DrawVertex> vertices) {
    DrawItem& slot = Next();
    // The move assignment below also overwrites the slot's private fields with those of the given
    // item, so the start is saved and then put back.
    const std::size_t first = slot._first;
    slot = std::move(item);
    slot._buffer = &_vertices;
    slot._first = first;
    slot._count = 0;
    AddVertices(vertices);
    return slot;
}

// The list must hold an item, and the given vertices must not lie in this list's own buffer, which
// insert may reallocate while reading.
void DrawList::AddVertices(std::span<const DrawVertex> vertices) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    Last()._count += vertices.size();
}

// Sorting orders 5, 0, 0 at positions 0, 1, 2 give 1, 2, 0. The back is then no longer the item
// added last.
void DrawList::SortByOrder() {
    // Positions are sorted by (order, position): stable without the buffer a stable sort takes.
    std::sort(_order.begin(), _order.end(), [this](std::size_t a, std::size_t b) {
        const int orderA = _items[a].sortingOrder;
        const int orderB = _items[b].sortingOrder;
        return orderA != orderB ? orderA < orderB : a < b;
    });
}

}  // namespace engine
