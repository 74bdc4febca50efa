/*
 * Lays children out in equal cells, using their sizes only for the count. Arrange and
 * PreferredSize both take the column count from Columns and the block's extent from BlockSize, so
 * the measured size agrees with the placement for the same rectangle.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::Columns(float innerWidth, int count) const {
    const int fixed = std::max(1, _constraintCount);
    int columns = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount: columns = fixed; break;
        // Rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: columns = (count + fixed - 1) / fixed; break;
        case GridConstraint::Flexible: {
            // The last cell has no spacing after it, so one spacing is added to the width: 320
            // holds 330 / 110 = 3 cells of 100 spaced by 10. A step of 0 or less can't divide and
            // puts all in one row.
            const float step = _cellSize.x + _spacing.x;
            // A little slack so that a width of exactly n cells holds n cells despite rounding.
            columns = step > 0.0f ? static_cast<int>(std::floor((innerWidth + _spacing.x + 0.001f) / step)) : count;
            break;
        }
    }
    // At least 1 even without children, as callers divide by it.
    return std::clamp(columns, 1, std::max(1, count));
}

Vec2 GridLayoutGroup::BlockSize(int columns, int count) const {
    // With no rows the formula below would give a height of minus one spacing.
    if (count == 0) {
        return {};
    }
    const int rows = (count + columns - 1) / columns;
    const auto c = static_cast<float>(columns);
    const auto r = static_cast<float>(rows);
    return {c * _cellSize.x + (c - 1.0f) * _spacing.x, r * _cellSize.y + (r - 1.0f) * _spacing.y};
}

void GridLayoutGroup::Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const {
    out.clear();
    const Rect inner = Inner(rect);
    const int count = static_cast<int>(sizes.size());
    const int columns = Columns(inner.width, count);
    const Vec2 block = BlockSize(columns, count);
    const Vec2 align = AlignmentFactors(childAlignment());
    const float left = inner.x + (inner.width - block.x) * align.x;
    const float top = inner.y + inner.height - (inner.height - block.y) * (1.0f - align.y);
    for (int i = 0; i < count; ++i) {
        const auto column = static_cast<float>(i % columns);
        const auto row = static_cast<float>(i / columns);
        // A rectangle starts at its lower edge and y grows upward, hence row + 1 cell heights: row
        // 1 starts at top - 210 for cells of 100 spaced by 10.
        out.push_back({left + column * (_cellSize.x + _spacing.x), top - (row + 1.0f) * _cellSize.y - row * _spacing.y,
                       _cellSize.x, _cellSize.y});
    }
}

Vec2 GridLayoutGroup::PreferredSize(const Rect& rect, const std::vector<Vec2>& sizes) const {
    const Rect inner = Inner(rect);
    const int count = static_cast<int>(sizes.size());
    const Vec2 block = BlockSize(Columns(inner.width, count), count);
    const Padding pad = padding();
    return {block.x + pad.left + pad.right, block.y + pad.top + pad.bottom};
}

}  // namespace engine
