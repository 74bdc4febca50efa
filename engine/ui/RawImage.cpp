#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

constexpr int MAX_TILES = 64;

using Tile = RawImage::Tile;

// Splits the texture range start..start+length at whole pictures. False when it would take more
// than MAX_TILES tiles.
bool Tiles(float start, float length, std::vector<Tile>& out) {
    out.clear();
    if (length == 0.0f) {
        return false;
    }
    const float end = start + length;
    const float lo = std::min(start, end);
    const float hi = std::max(start, end);
    if (hi - lo > static_cast<float>(MAX_TILES)) {
        return false;
    }
    // As many as the range may ever need at this length, wherever it starts: a scrolling picture
    // then never grows the list.
    out.reserve(static_cast<std::size_t>(std::ceil(hi - lo)) + 1);
    float a = lo;
    while (a < hi) {
        float b = std::floor(a) + 1.0f;
        if (b > hi) {
            b = hi;
        }
        const float whole = std::floor((a + b) * 0.5f);
        // Fractions of the rectangle, measured from the rectangle's low end; a negative length
        // mirrors the picture.
        out.push_back({(a - start) / length, (b - start) / length, a - whole, b - whole});
        a = b;
    }
    return true;
}

}  // namespace

void RawImage::PopulateGeometry(UiDrawContext& context) const {
    const Rect area = context.rect();
    std::vector<Tile>& across = _across;
    std::vector<Tile>& down = _down;
    if (_picture.empty() || !Tiles(_uvRect.x, _uvRect.width, across) || !Tiles(_uvRect.y, _uvRect.height, down)) {
        context.AddQuad(area, {0.0f, 0.0f}, {1.0f, 1.0f}, color(), _picture);
        return;
    }
    std::vector<DrawVertex>& vertices = _vertices;
    vertices.clear();
    vertices.reserve(6 * across.capacity() * down.capacity());
    for (const Tile& ty : down) {
        for (const Tile& tx : across) {
            const float x0 = area.x + tx.from * area.width;
            const float x1 = area.x + tx.to * area.width;
            const float y0 = area.y + ty.from * area.height;
            const float y1 = area.y + ty.to * area.height;
            // Texture y runs up from the picture's bottom; picture coordinates run down from its top.
            const DrawVertex a{{x0, y0}, color(), {tx.uvFrom, 1.0f - ty.uvFrom}};
            const DrawVertex b{{x1, y0}, color(), {tx.uvTo, 1.0f - ty.uvFrom}};
            const DrawVertex c{{x1, y1}, color(), {tx.uvTo, 1.0f - ty.uvTo}};
            const DrawVertex d{{x0, y1}, color(), {tx.uvFrom, 1.0f - ty.uvTo}};
            vertices.insert(vertices.end(), {a, b, c, a, c, d});
        }
    }
    context.AddTriangles(vertices, _picture);
}

}  // namespace engine
