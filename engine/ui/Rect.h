#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle: `x`, `y` is the corner with the smallest coordinates (bottom-left in
// UI space, where y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so that neighbouring buttons leave no gap between them.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // The common part of two rectangles; zero-sized (at a's corner) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
    // The smallest rectangle holding `a` mapped through `m`.
    static Rect Bounds(const Rect& a, const Affine2& m);

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
