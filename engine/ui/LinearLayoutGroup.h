#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children side by side: left to right (horizontal) or top to bottom (vertical), `spacing` apart.
// A child keeps its own size unless the group controls that side: across the row a controlled
// child fills the padded area; along the row controlled children share it equally.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool control) { _controlWidth = control; }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool control) { _controlHeight = control; }

    void Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const override;
    Vec2 PreferredSize(const Rect& rect, const std::vector<Vec2>& sizes) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    // Child sizes after the group's control of width and height.
    void ControlledSizes(const Rect& inner, const std::vector<Vec2>& sizes, std::vector<Vec2>& out) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
