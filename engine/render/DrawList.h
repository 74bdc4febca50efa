#pragma once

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

class DrawList {
public:
    void Clear() { _items.clear(); }
    DrawItem& Add(DrawItem item);
    // Back to front by sorting order; items of equal order keep the order they were added in.
    void SortByOrder();

    const std::vector<DrawItem>& items() const { return _items; }
    bool empty() const { return _items.empty(); }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<DrawItem> _items;
};

}  // namespace engine
