#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

// Cuts triangles (three vertices each) to the part inside `clip`, interpolating colour and uv
// along the cut edges, and appends the result as triangles to `out`. Triangles wholly outside
// leave nothing.
void ClipTriangles(const std::vector<DrawVertex>& triangles, const Rect& clip, std::vector<DrawVertex>& out);

}  // namespace engine
