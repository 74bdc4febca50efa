#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of `cellSize`, filled row by row from the upper-left, `spacing` apart. The
// number of columns is as many as fit across the padded area (Flexible), or fixed, or follows
// from a fixed number of rows. Every child is made the cell's size.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    Vec2 spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }
    GridConstraint constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
    // Columns or rows for the fixed constraints; values below 1 count as 1.
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = count; }

    void Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const override;
    Vec2 PreferredSize(const Rect& rect, const std::vector<Vec2>& sizes) const override;

private:
    // Columns used for `count` children in a padded area `innerWidth` wide (at least 1, at most count).
    int Columns(float innerWidth, int count) const;
    Vec2 BlockSize(int columns, int count) const;

    Vec2 _cellSize{100.0f, 100.0f};
    Vec2 _spacing{};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
