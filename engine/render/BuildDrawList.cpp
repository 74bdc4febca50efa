#include "engine/render/BuildDrawList.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

void BuildDrawList(const World& world, DrawList& out) {
    out.Clear();
    std::vector<Renderer*> renderers;
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        world.root(i).GetComponentsInChildren(renderers);
    }
    for (const Renderer* r : renderers) {
        if (r->isActiveAndEnabled()) {
            r->AppendTo(out);
        }
    }
    out.SortByOrder();
}

}  // namespace engine
