#pragma once

#include <cstddef>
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

struct DrawItem {
    enum class Kind { Triangles, Text };

    Kind kind = Kind::Triangles;
    int sortingOrder = 0;
    std::string source;  // path of the object that drew it ("Layer85/Player")
    std::string part;  // what of it: a skeleton's slot name; empty for sprites and texts

    std::vector<DrawVertex> vertices;  // Triangles: three per triangle
    std::string picture;  // Triangles: asset key of the picture; empty for flat colour
    bool greyscale = false;  // Triangles: the picture is drawn desaturated (the UI's grey look)
    TextRun text;  // Text
};

// The list keeps the storage of its items when cleared: the next frame's items reuse their
// vectors and strings where they were built the frame before. With KeepRoom after each frame's
// build, every item's storage is as large as the largest item the list has held (within ROOM_*
// caps), and items are made a batch at a time, so that items moving between positions as others
// come and go, or a list a few items longer than the last frame's, allocate nothing: only a frame
// with an item larger than any before, or many more items, does. Sorting orders the items'
// positions, not the items.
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

    // Vertices and characters (of each of an item's strings) an item keeps room for at most.
    static constexpr std::size_t ROOM_VERTICES = 256;
    static constexpr std::size_t ROOM_CHARACTERS = 128;

    void Clear() { _order.clear(); }
    // Gives every item room for the largest item of this frame's, when it is larger than any
    // before (so the storage grows in the frame that needed it, not in the frames after).
    void KeepRoom();
    // A new item at the end, emptied (kind and sorting order set, the rest cleared) but keeping
    // the storage an earlier frame gave it. The reference holds until the next Add.
    DrawItem& Add(DrawItem::Kind kind, int sortingOrder);
    DrawItem& Add(DrawItem item);
    // Back to front by sorting order; items of equal order keep the order they were added in.
    void SortByOrder();

    Items items() const { return {_items.data(), _order.data(), _order.size()}; }
    bool empty() const { return _order.empty(); }
    std::size_t size() const { return _order.size(); }

private:
    struct Room {
        std::size_t vertices = 0;
        std::size_t characters = 0;
    };

    DrawItem& Next();
    void MakeRoom(DrawItem& item) const;

    std::vector<DrawItem> _items;  // built this frame (as many as _order holds), then kept for reuse
    std::vector<std::size_t> _order;  // positions in _items, in drawing order
    Room _room;  // what every item keeps room for
};

}  // namespace engine
