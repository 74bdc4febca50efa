/*
 * Cuts a polygon into triangles by repeatedly removing one corner from a ring of indices. The
 * outline is first screened for size, area and crossing edges, then its ring is ordered
 * counter-clockwise, which the corner tests rely on. Each pass drops a flat corner or clips an
 * ear, so the ring shrinks until three corners remain or no corner qualifies. Triangles gather in
 * a local list and reach the caller only on success.
 */
#include "engine/anim/Triangulate.h"

#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Twice the signed area of triangle oab, positive when it turns counter-clockwise: (0,0), (1,0),
// (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(std::span<const Vec2> p) {
    float twice = 0.0f;
    // j trails i by one corner and starts at the last, so the closing edge is summed too.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        twice += p[j].x * p[i].y - p[i].x * p[j].y;
    }
    return twice * 0.5f;
}

// Inside or on the border of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool IsEar(std::span<const Vec2> p, const std::vector<int>& ring, std::size_t at, float epsilon) {
    const std::size_t n = ring.size();
    const int ia = ring[(at + n - 1) % n];
    const int ib = ring[at];
    const int ic = ring[(at + 1) % n];
    const Vec2 a = p[ia], b = p[ib], c = p[ic];
    // A reflex or nearly flat corner cannot be an ear.
    if (Cross(a, b, c) <= epsilon) {
        return false;
    }
    for (const int other : ring) {
        if (other == ia || other == ib || other == ic) {
            continue;
        }
        const Vec2 q = p[other];
        // Another index may sit at the same position as a corner of the ear; counted as a point on
        // the border, it would block the ear.
        if (q == a || q == b || q == c) {
            continue;
        }
        if (InTriangle(q, a, b, c)) {
            return false;
        }
    }
    return true;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // Strict signs on both sides: edges that merely touch or lie along each other do not count as
    // crossing.
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
           ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

// Any two edges that do not share a corner crossing each other. Outlines are a handful of
// corners, so the quadratic walk is fine.
bool CrossesItself(std::span<const Vec2> p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;  // the closing edge touches the first
            }
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool TriangulatePolygon(std::span<const Vec2> outline, std::vector<int>& indices) {
    if (outline.size() < 3) {
        return false;
    }
    const float area = SignedArea(outline);
    // Written as a negated comparison so that a NaN area is rejected along with zero.
    if (!(std::fabs(area) > 0.0f) || CrossesItself(outline)) {
        return false;
    }
    // Work counter-clockwise so that "convex" means a positive cross product.
    std::vector<int> ring(outline.size());
    // A clockwise outline is walked backwards: four corners give 3, 2, 1, 0. The values remain
    // indices into the caller's outline.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = static_cast<int>(area > 0.0f ? i : ring.size() - 1 - i);
    }
    // Scales with the polygon's area, so the flatness test does not depend on the units.
    const float epsilon = std::fabs(area) * 1e-7f;
    std::vector<int> found;
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t at = 0; at < ring.size(); ++at) {
            const std::size_t n = ring.size();
            const Vec2 a = outline[ring[(at + n - 1) % n]];
            const Vec2 b = outline[ring[at]];
            const Vec2 c = outline[ring[(at + 1) % n]];
            if (std::fabs(Cross(a, b, c)) <= epsilon) {
                // A corner on a straight edge: drop it, it adds no area.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
                clipped = true;
                // Erasing shifts the positions after it, so the scan starts again from the front
                // of the smaller ring.
                break;
            }
            if (IsEar(outline, ring, at, epsilon)) {
                found.insert(found.end(), {ring[(at + n - 1) % n], ring[at], ring[(at + 1) % n]});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            return false;  // no ear left: the outline touches itself
        }
    }
    // The last three corners can be collinear, in which case they add no triangle.
    if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > epsilon) {
        found.insert(found.end(), {ring[0], ring[1], ring[2]});
    }
    if (found.empty()) {
        return false;
    }
    indices.insert(indices.end(), found.begin(), found.end());
    return true;
}

}  // namespace engine
