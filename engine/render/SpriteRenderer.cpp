/*
 * Draws one quad with a picture or a flat colour. AppendTo works out the corners from size and
 * pivot, takes them to world space and, when a clip rectangle is set, cuts the quad with four
 * ClipEdge calls, each working on the result of the one before. The item is added only after
 * clipping, so a sprite wholly outside leaves nothing in the list.
 */
#include "engine/render/SpriteRenderer.h"

#include <vector>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The colour is not mixed, because all corners of a sprite carry the same one.
DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            a.color,
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// Keeps the part of the convex polygon on the inner side of one edge: coordinate `axis` of each
// point compared with `limit`, kept when at most it (`keepBelow`) or at least it.
std::vector<DrawVertex> ClipEdge(const std::vector<DrawVertex>& polygon, int axis, float limit, bool keepBelow) {
    auto coord = [axis](const DrawVertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto inside = [&](const DrawVertex& v) { return keepBelow ? coord(v) <= limit : coord(v) >= limit; };
    std::vector<DrawVertex> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& a = polygon[i];
        // The modulo joins the last point to the first, so the closing edge is cut too.
        const DrawVertex& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) {
            out.push_back(a);
        }
        if (inside(a) != inside(b)) {
            // One end is inside and the other is not, so their coordinates differ and the divisor
            // is not 0. From x 0 to x 4 with a lower limit of 1, t is 0.25, and the uv moves a
            // quarter of the way as well, so the picture is cut rather than squeezed.
            out.push_back(Between(a, b, (limit - coord(a)) / (coord(b) - coord(a))));
        }
    }
    return out;
}

}  // namespace

void SpriteRenderer::SetClipRect(Vec2 min, Vec2 max) {
    _clipped = true;
    _clipMin = min;
    _clipMax = max;
}

void SpriteRenderer::AppendTo(DrawList& list) const {
    const Affine2 world = transform().worldMatrix();
    // A size of (2, 1) with pivot (0, 0.5) spans x from 0 to 2 and y from -0.5 to 0.5.
    const float left = -_pivot.x * _size.x;
    const float bottom = -_pivot.y * _size.y;
    const float right = left + _size.x;
    const float top = bottom + _size.y;
    auto corner = [&](float x, float y, Vec2 uv) { return DrawVertex{world.Apply({x, y}), _color, uv}; };
    const DrawVertex tl = corner(left, top, {0, 0});
    const DrawVertex tr = corner(right, top, {1, 0});
    const DrawVertex br = corner(right, bottom, {1, 1});
    const DrawVertex bl = corner(left, bottom, {0, 1});

    std::vector<DrawVertex> polygon;
    if (_clipped) {
        polygon = {tl, tr, br, bl};
        // The corners are already in world space, so a rotated sprite is cut along the world's
        // axes. Each cut adds at most one point to a convex polygon: 4 can become 8, which is six
        // triangles or the 18 vertices of MOST_CLIPPED_VERTICES.
        polygon = ClipEdge(polygon, 0, _clipMin.x, false);
        polygon = ClipEdge(polygon, 0, _clipMax.x, true);
        polygon = ClipEdge(polygon, 1, _clipMin.y, false);
        polygon = ClipEdge(polygon, 1, _clipMax.y, true);
        if (polygon.size() < 3) {
            return;
        }
    }
    DrawItem& item = list.Add(DrawItem::Kind::Triangles, sortingOrder());
    gameObject().WritePath(item.source);
    item.picture = _picture;
    // An animator without a current frame leaves the sprite's own picture in place.
    if (const auto* animator = gameObject().GetComponent<FrameAnimator>(); animator && !animator->currentFrame().empty()) {
        item.picture = animator->currentFrame();
    }
    if (!_clipped) {
        list.AddVertices({tl, tr, br, tl, br, bl});
    } else {
        // A fan from the first point fills the polygon because clipping keeps it convex; 5 points
        // give 3 triangles.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            list.AddVertices({polygon[0], polygon[i], polygon[i + 1]});
        }
    }
}

}  // namespace engine
