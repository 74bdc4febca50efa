/*
 * Cuts each triangle against the four sides of a rectangle in turn, one half-plane at a time. The
 * polygon left by one side is the input for the next, and what survives all four is split back
 * into triangles. Two buffers are reused for every triangle and swapped after each cut.
 */
#include "engine/ui/PolygonClip.h"

#include <array>

namespace engine {
namespace {

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// Keeps the part of `polygon` where sign * (coordinate - edge) >= 0 (one half-plane).
void ClipAgainst(std::vector<DrawVertex>& polygon, int axis, float edge, float sign, std::vector<DrawVertex>& scratch) {
    scratch.clear();
    auto distance = [&](const DrawVertex& v) { return sign * ((axis == 0 ? v.position.x : v.position.y) - edge); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& current = polygon[i];
        // The modulo joins the last vertex to the first, so the closing edge is cut too.
        const DrawVertex& next = polygon[(i + 1) % polygon.size()];
        const float dc = distance(current);
        const float dn = distance(next);
        if (dc >= 0.0f) {
            scratch.push_back(current);
        }
        // Exactly one end is inside, so dc and dn differ and the division is defined. With dc = 3
        // and dn = -1, t is 0.75, three quarters of the way to `next`.
        if ((dc >= 0.0f) != (dn >= 0.0f)) {
            scratch.push_back(Lerp(current, next, dc / (dc - dn)));
        }
    }
    polygon.swap(scratch);
}

}  // namespace

void ClipTriangles(const std::vector<DrawVertex>& triangles, const Rect& clip, std::vector<DrawVertex>& out) {
    std::vector<DrawVertex> polygon;
    std::vector<DrawVertex> scratch;
    struct Plane {
        int axis;
        float edge;
        float sign;
    };
    const std::array<Plane, 4> planes{{{0, clip.x, 1.0f},
                                       {0, clip.x + clip.width, -1.0f},
                                       {1, clip.y, 1.0f},
                                       {1, clip.y + clip.height, -1.0f}}};
    // One or two vertices left over at the end are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        polygon.assign(triangles.begin() + static_cast<std::ptrdiff_t>(t),
                       triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
        for (const Plane& plane : planes) {
            ClipAgainst(polygon, plane.axis, plane.edge, plane.sign, scratch);
            if (polygon.size() < 3) {
                break;
            }
        }
        // The polygon is convex, so a fan from vertex 0 covers it: five vertices give (0,1,2),
        // (0,2,3), (0,3,4).
        for (std::size_t i = 1; polygon.size() >= 3 && i + 1 < polygon.size(); ++i) {
            out.push_back(polygon[0]);
            out.push_back(polygon[i]);
            out.push_back(polygon[i + 1]);
        }
    }
}

}  // namespace engine
