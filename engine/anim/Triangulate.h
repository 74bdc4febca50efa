#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Splits a simple polygon (no self-crossings, either winding) into triangles by ear clipping.
// Appends three indices into `outline` per triangle to `indices`. Collinear corners are dropped.
// Returns false, appending nothing, when the outline has fewer than three corners, no area, or
// crosses itself.
bool TriangulatePolygon(std::span<const Vec2> outline, std::vector<int>& indices);

}  // namespace engine
