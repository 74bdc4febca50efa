#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where something sits inside a rectangle: a text in its box, the children of a layout group in
// its padded area.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The alignment as fractions of the free space left below and to the left of the thing placed:
// x 0 (left), 0.5, 1 (right); y 0 (lower), 0.5, 1 (upper).
inline Vec2 AlignmentFactors(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

}  // namespace engine
