#include "engine/render/BuildDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

void BuildDrawList(const World& world, DrawList& out) { DrawListBuilder().Build(world, out); }

void DrawListBuilder::Build(const World& world, DrawList& out) {
    out.Clear();
    _renderers.clear();
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        world.root(i).GetComponentsInChildren(_renderers);
    }
    for (const Renderer* r : _renderers) {
        if (r->isActiveAndEnabled()) {
            r->AppendTo(out);
        }
    }
    out.SortByOrder();
    out.KeepRoom();
}

}  // namespace engine
