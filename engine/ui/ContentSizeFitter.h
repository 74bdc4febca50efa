#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its object's rectangle to what the layout group on the same object needs for its
// children (padding and spacing included), on the sides set to PreferredSize; the pivot stays
// where the object's own anchors and position put it. A scrolling list's content carries one so
// that it grows with its rows. Without a layout group on the object it changes nothing.
class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    FitMode verticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine
