#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class World;

// The raycast targets under a screen point (pixels, (0, 0) top-left), over every root canvas of
// `world`, topmost first: a higher sorting order is on top, then the canvas later in scene order,
// then the graphic drawn later (children over parents, later siblings over earlier ones). A target
// is an active, enabled graphic with raycastTarget set, under no canvas group that blocks
// raycasts, inside every mask above it. Reads the scene only.
void RaycastAll(const World& world, Vec2 screenPoint, std::vector<Graphic*>& out);
// The topmost of them; nullptr when there is none.
Graphic* RaycastTopmost(const World& world, Vec2 screenPoint);

}  // namespace engine
