#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object, overriding their own anchors and positions (their
// Transform offsets, rotation and scale still apply). Inactive children keep their own layout and
// take no room. While the component is disabled the children lay themselves out.
class LayoutGroup : public Component {
public:
    Padding padding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    // Where the block of children sits in the padded area when it does not fill it.
    Alignment childAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { _childAlignment = alignment; }

    // `rect` is the group's own rectangle (its own space); `sizes` are the participating
    // children's own sizes, in order. Writes one rectangle per child into `out`, in the group's
    // own space.
    virtual void Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const = 0;
    // The size that holds every child with the padding and spacing, for a ContentSizeFitter.
    virtual Vec2 PreferredSize(const Rect& rect, const std::vector<Vec2>& sizes) const = 0;

protected:
    LayoutGroup() = default;
    Rect Inner(const Rect& rect) const;

private:
    Padding _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
};

}  // namespace engine
