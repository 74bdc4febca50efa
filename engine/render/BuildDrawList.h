#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Renderer;
class World;

// Fills `out` (cleared first) with the items of every active, enabled renderer of `world`, in
// scene order (roots in order, each object before its children, components in the order they
// were added), then sorts it by sorting order. Run once per frame after the late updates. The
// list first reserves what all renderers of the world, active or not, may draw.
void BuildDrawList(const World& world, DrawList& out);

// BuildDrawList for a loop that draws frame after frame: it keeps the renderers it found for as
// long as the world's scene version holds, so a steady frame neither walks the scene for them nor,
// with a list that is reused too, allocates.
class DrawListBuilder {
public:
    void Build(const World& world, DrawList& out);

private:
    std::vector<Renderer*> _renderers;
    std::uint64_t _foundAt = 0;  // the scene version _renderers were found at; no scene has 0
};

}  // namespace engine
