#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// What one frame draws, in world space and in drawing order, independent of any backend. Built
// from the scene's renderers (BuildDrawList), then handed to a backend, which maps world units
// to pixels through the camera.
namespace engine {

struct DrawVertex {
    Vec2 position{};  // world units, y up
    Color color{};
    Vec2 uv{};  // picture coordinates, (0, 0) top-left; unused without a picture
};

enum class TextAlign { Left, Center, Right };

// A stretch of a line of text in its own colour (a colour tag of a UI text).
struct TextSpan {
    std::string text;
    Color color{};
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// A line of text. It is drawn upright whatever the rotation or mirroring of its object.
struct TextRun {
    std::string text;
    Vec2 position{};  // world units: the left end, middle or right end per `align`, vertical middle
    float size = 0.0f;  // font size (the em) in world units; a line is a little taller
    Color color{};
    TextAlign align = TextAlign::Center;
    // How many times its present size the line may yet grow to (a size that is being animated), or
    // 1: a drawer that renders letters into textures renders them that much larger once and draws
    // them scaled, instead of rendering every size the line passes through.
    float growth = 1.0f;
    // When not empty the line is these spans side by side, each in its own colour, `text` is
    // their concatenation and `color` is unused.
    std::vector<TextSpan> spans{};
};

class DrawList;

struct DrawItem {
    enum class Kind { Triangles, Text };

    Kind kind = Kind::Triangles;
    int sortingOrder = 0;
    std::string source;  // path of the object that drew it ("Layer85/Player")
    std::string part;  // what of it: a skeleton's slot name; empty for sprites and texts

    std::string picture;  // Triangles: asset key of the picture; empty for flat colour
    bool greyscale = false;  // Triangles: the picture is drawn desaturated (the UI's grey look)
    TextRun text;  // Text

    // Triangles: three vertices per triangle, kept in the buffer of the list that holds the item
    // (added through DrawList::AddVertex and AddVertices). Empty for an item of no list. The span
    // holds until the list adds vertices again.
    std::span<const DrawVertex> vertices() const {
        return _buffer == nullptr ? std::span<const DrawVertex>{} : std::span(_buffer->data() + _first, _count);
    }

private:
    friend class DrawList;
    const std::vector<DrawVertex>* _buffer = nullptr;
    std::size_t _first = 0;
    std::size_t _count = 0;
};

// The most a renderer may add to one frame's draw list.
struct DrawRoom {
    std::size_t items = 0;
    std::size_t vertices = 0;
    std::size_t mostInOneItem = 0;  // vertices: what a backend's scratch for one item needs
    DrawRoom& operator+=(const DrawRoom& other) {
        items += other.items;
        vertices += other.vertices;
        mostInOneItem = std::max(mostInOneItem, other.mostInOneItem);
        return *this;
    }
    friend bool operator==(const DrawRoom&, const DrawRoom&) = default;
};

// The list keeps the storage of its items when cleared: the next frame's items reuse their
// strings where they were built the frame before. Every item's vertices lie in one buffer the
// list owns, in the order they were added. Reserve makes room for a number of items and vertices
// at once (BuildDrawList reserves what the renderers in the world may draw, so the list grows in
// the frame a renderer arrives, not in a later one that draws more); past that, items are made a
// batch at a time and the vertex buffer doubles. With KeepRoom after each frame's build, every
// item's strings keep room for the longest of their kind the list has held (a source for the
// longest source, and so on, within ROOM_CHARACTERS), so
// items moving between positions as others come and go allocate nothing. Sorting orders the
// items' positions, not the items.
class DrawList {
public:
    // The items in drawing order.
    class Items {
    public:
        class Iterator {
        public:
            Iterator(const DrawItem* items, const std::size_t* at) : _items(items), _at(at) {}
            const DrawItem& operator*() const { return _items[*_at]; }
            const DrawItem* operator->() const { return &_items[*_at]; }
            Iterator& operator++() {
                ++_at;
                return *this;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            const DrawItem* _items;
            const std::size_t* _at;
        };

        Items(const DrawItem* items, const std::size_t* order, std::size_t count)
            : _items(items), _order(order), _count(count) {}
        const DrawItem& operator[](std::size_t i) const { return _items[_order[i]]; }
        const DrawItem& front() const { return (*this)[0]; }
        const DrawItem& back() const { return (*this)[_count - 1]; }
        std::size_t size() const { return _count; }
        bool empty() const { return _count == 0; }
        Iterator begin() const { return {_items, _order}; }
        Iterator end() const { return {_items, _order + _count}; }

    private:
        const DrawItem* _items;
        const std::size_t* _order;
        std::size_t _count;
    };

    // Characters (of each of an item's strings) an item keeps room for at most.
    static constexpr std::size_t ROOM_CHARACTERS = 128;

    DrawList() = default;
    // A copy's items show the copy's vertices.
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&& other) noexcept;
    DrawList& operator=(DrawList&& other) noexcept;
    ~DrawList() = default;

    void Clear() {
        _order.clear();
        _vertices.clear();
    }
    // Room for `room` items and vertices in all, kept from then on; allocates only when that is
    // more than the list has room for.
    void Reserve(const DrawRoom& room);
    // What the list has room for without allocating, and the most vertices in one item reserved for.
    DrawRoom capacity() const { return {_items.size(), _vertices.capacity(), _mostInOneItem}; }
    // Gives every item's strings room for the longest of their kind this frame, when it is longer
    // than any before (so the storage grows in the frame that needed it, not in the frames after).
    void KeepRoom();
    // A new item at the end, emptied (kind and sorting order set, the rest cleared, no vertices)
    // but keeping the storage an earlier frame gave it. The reference holds until the next Add.
    DrawItem& Add(DrawItem::Kind kind, int sortingOrder);
    // `item` at the end, with `vertices` (whatever vertices it showed before are not taken).
    DrawItem& Add(DrawItem item, std::span<const DrawVertex> vertices = {});
    DrawItem& Add(DrawItem item, std::initializer_list<DrawVertex> vertices) {
        return Add(std::move(item), std::span(vertices.begin(), vertices.size()));
    }
    // Vertices of the item added last.
    void AddVertex(const DrawVertex& vertex) {
        _vertices.push_back(vertex);
        ++Last()._count;
    }
    void AddVertices(std::span<const DrawVertex> vertices);
    void AddVertices(std::initializer_list<DrawVertex> vertices) {
        AddVertices(std::span(vertices.begin(), vertices.size()));
    }
    // Back to front by sorting order; items of equal order keep the order they were added in.
    void SortByOrder();

    Items items() const { return {_items.data(), _order.data(), _order.size()}; }
    bool empty() const { return _order.empty(); }
    std::size_t size() const { return _order.size(); }
    // The vertices of this frame's items.
    std::size_t vertexCount() const { return _vertices.size(); }

private:
    DrawItem& Next();
    DrawItem& Last() { return _items[_order.back()]; }
    // Makes `count` more items, their strings with room for `_characters`.
    void MakeItems(std::size_t count);
    void MakeRoom(DrawItem& item) const;
    // Points every item at this list's vertex buffer (after a copy or a move).
    void Adopt();

    std::vector<DrawItem> _items;  // built this frame (as many as _order holds), then kept for reuse
    std::vector<std::size_t> _order;  // positions in _items, in drawing order
    std::vector<DrawVertex> _vertices;  // the vertices of this frame's items, in the order added
    // What every item's source, part, picture and text keep room for, each its own.
    std::array<std::size_t, 4> _characters{};
    std::size_t _mostInOneItem = 0;
};

}  // namespace engine
