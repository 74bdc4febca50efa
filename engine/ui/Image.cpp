#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

constexpr float SEAM_OVERLAP = 1.0f;  // canvas units

}  // namespace

void Image::PopulateGeometry(UiDrawContext& context) const {
    const Rect& area = context.rect();
    if (_sliceBorder <= 0.0f || _picture.empty()) {
        context.AddQuad(area, {0.0f, 0.0f}, {1.0f, 1.0f}, color(), _picture);
        return;
    }
    const float border = std::min({_sliceBorder, area.width * 0.5f, area.height * 0.5f});
    const float uv = std::clamp(_sliceUv, 0.0f, 0.5f);
    // Columns left to right, rows top to bottom (the picture's top is the rectangle's top).
    const std::array<float, 4> xs{area.x, area.x + border, area.x + area.width - border, area.x + area.width};
    const std::array<float, 4> ys{area.y + area.height, area.y + area.height - border, area.y + border, area.y};
    const std::array<float, 4> uvs{0.0f, uv, 1.0f - uv, 1.0f};
    // One item of up to nine quads, each two triangles from its top-left corner (kept on the stack:
    // a sliced panel is drawn every frame it shows).
    std::array<DrawVertex, 9 * 6> vertices;
    std::size_t count = 0;
    const Color tint = color();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row] <= ys[row + 1]) continue;
            // Each piece reaches a unit into its right and lower neighbours: backends that draw
            // rectangles on whole pixels would otherwise leave a hairline between them.
            const float right = xs[column + 1] + (column < 2 ? SEAM_OVERLAP : 0.0f);
            const float bottom = ys[row + 1] - (row < 2 ? SEAM_OVERLAP : 0.0f);
            const DrawVertex tl{{xs[column], ys[row]}, tint, {uvs[column], uvs[row]}};
            const DrawVertex tr{{right, ys[row]}, tint, {uvs[column + 1], uvs[row]}};
            const DrawVertex br{{right, bottom}, tint, {uvs[column + 1], uvs[row + 1]}};
            const DrawVertex bl{{xs[column], bottom}, tint, {uvs[column], uvs[row + 1]}};
            for (const DrawVertex& corner : {tl, tr, br, tl, br, bl}) vertices[count++] = corner;
        }
    }
    context.AddTriangles(std::span<const DrawVertex>(vertices.data(), count), _picture);
}

}  // namespace engine
