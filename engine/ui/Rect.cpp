/*
 * Computes the overlap of two rectangles and the bounds of a transformed one, both from their
 * extreme coordinates.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Keeps sizes from going negative: spans 0..10 and 20..25 give left 20, right 10. Rectangles
    // that merely touch pass on, with zero extent.
    if (right < left || top < bottom) {
        return {left, bottom, 0.0f, 0.0f};
    }
    return {left, bottom, right - left, top - bottom};
}

Rect Rect::Bounds(const Rect& a, const Affine2& m) {
    // Under rotation any corner may become the extreme one, so all four are mapped.
    const Vec2 corners[4] = {m.Apply({a.x, a.y}), m.Apply({a.x + a.width, a.y}),
                             m.Apply({a.x + a.width, a.y + a.height}), m.Apply({a.x, a.y + a.height})};
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return FromMinMax(lo, hi);
}

}  // namespace engine
