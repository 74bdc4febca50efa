/*
 * Insets the group's rectangle by its padding; y grows upward from the bottom edge.
 */
#include "engine/ui/LayoutGroup.h"

namespace engine {

Rect LayoutGroup::Inner(const Rect& rect) const {
    return {rect.x + _padding.left, rect.y + _padding.bottom, rect.width - _padding.left - _padding.right,
            rect.height - _padding.top - _padding.bottom};
}

}  // namespace engine
