/*
 * Lines children up in a row or a column, with one set of code for both by treating x as axis 0
 * and y as axis 1. ControlledSizes first settles each child's size; Arrange places those sizes and
 * PreferredSize adds them up, so both work from the same figures.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/UiMath.h"

namespace engine {

using namespace ui_math;

void LinearLayoutGroup::ControlledSizes(const Rect& inner, const std::vector<Vec2>& sizes,
                                        std::vector<Vec2>& out) const {
    out = sizes;
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = main == 0 ? _controlWidth : _controlHeight;
    const bool controlCross = cross == 0 ? _controlWidth : _controlHeight;
    const auto count = static_cast<float>(sizes.size());
    // Equal shares of what the gaps leave: 3 children in 320 with spacing 10 get (320 - 20) / 3 =
    // 100 each. Gaps wider than the area give 0, not a negative size.
    const float share = sizes.empty()
                            ? 0.0f
                            : std::max(0.0f, (Axis(inner.size(), main) - _spacing * (count - 1.0f)) / count);
    for (Vec2& size : out) {
        if (controlMain) {
            SetAxis(size, main, share);
        }
        if (controlCross) {
            SetAxis(size, cross, Axis(inner.size(), cross));
        }
    }
}

void LinearLayoutGroup::Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const {
    out.clear();
    const Rect inner = Inner(rect);
    std::vector<Vec2> placed;
    ControlledSizes(inner, sizes, placed);
    float total = 0.0f;
    for (const Vec2& size : placed) {
        total += _vertical ? size.y : size.x;
    }
    // The size is unsigned, so size() - 1 would wrap round for an empty list.
    if (!placed.empty()) {
        total += _spacing * static_cast<float>(placed.size() - 1);
    }
    const Vec2 align = AlignmentFactors(childAlignment());
    if (_vertical) {
        // From the top of the block downwards.
        float top = inner.y + inner.height - (inner.height - total) * (1.0f - align.y);
        for (const Vec2& size : placed) {
            const float x = inner.x + (inner.width - size.x) * align.x;
            out.push_back({x, top - size.y, size.x, size.y});
            top -= size.y + _spacing;
        }
    } else {
        // When the children are longer than the area the slack is negative: a factor of 0 lets
        // them spill to the right, 0.5 to both sides equally.
        float left = inner.x + (inner.width - total) * align.x;
        for (const Vec2& size : placed) {
            const float y = inner.y + (inner.height - size.y) * align.y;
            out.push_back({left, y, size.x, size.y});
            left += size.x + _spacing;
        }
    }
}

Vec2 LinearLayoutGroup::PreferredSize(const Rect& rect, const std::vector<Vec2>& sizes) const {
    std::vector<Vec2> placed;
    // On a controlled axis the sizes come from `rect` itself, so the result gives back its present
    // extent: three shares of 100 and two gaps of 10 make 320 again, before padding.
    ControlledSizes(Inner(rect), sizes, placed);
    const int main = _vertical ? 1 : 0;
    float along = 0.0f;
    float across = 0.0f;
    for (const Vec2& size : placed) {
        along += Axis(size, main);
        across = std::max(across, Axis(size, 1 - main));
    }
    if (!placed.empty()) {
        along += _spacing * static_cast<float>(placed.size() - 1);
    }
    const Padding pad = padding();
    const Vec2 extra{pad.left + pad.right, pad.top + pad.bottom};
    Vec2 result;
    SetAxis(result, main, along + Axis(extra, main));
    SetAxis(result, 1 - main, across + Axis(extra, 1 - main));
    return result;
}

}  // namespace engine
