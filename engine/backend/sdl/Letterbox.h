#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// Where the 9:16 surface sits in a window of any shape: as large as fits, centred, the rest dark
// bars. Sizes are the window's drawable pixels (HiDPI aware); window points arrive in the window's
// own coordinates, which may be fewer than its drawable pixels.
class Letterbox {
public:
    // A window with a side of 0 or less shows nothing (a minimised window).
    Letterbox(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);

    // The surface's rectangle in drawable pixels; width or height 0 when nothing is shown.
    int x() const { return _x; }
    int y() const { return _y; }
    int width() const { return _width; }
    int height() const { return _height; }

    // A point of the window (mouse coordinates) on the surface, in surface pixels (1080 × 1920,
    // y down). Points on the bars come back clamped to the surface's edge when `clamp`, else none.
    std::optional<Vec2> ToSurface(Vec2 windowPoint, bool clamp) const;

private:
    int _x = 0;
    int _y = 0;
    int _width = 0;
    int _height = 0;
    float _drawablePerWindowX = 1.0f;
    float _drawablePerWindowY = 1.0f;
};

}  // namespace engine
