#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class World;

// Fills `out` (cleared first) with the items of every active, enabled renderer of `world`, in
// scene order (roots in order, each object before its children, components in the order they
// were added), then sorts it by sorting order. Run once per frame after the late updates.
void BuildDrawList(const World& world, DrawList& out);

}  // namespace engine
