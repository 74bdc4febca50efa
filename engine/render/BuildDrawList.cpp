#include "engine/render/BuildDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

void BuildDrawList(const World& world, DrawList& out) { DrawListBuilder().Build(world, out); }

void DrawListBuilder::Build(const World& world, DrawList& out) {
    out.Clear();
    if (world.sceneVersion() != _foundAt) {
        _renderers.clear();
        // Inactive ones too: the room is reserved for what may be switched on in a later frame.
        for (std::size_t i = 0; i < world.rootCount(); ++i) {
            world.root(i).GetComponentsInChildren(_renderers, true);
        }
        _foundAt = world.sceneVersion();
    }
    DrawRoom room;
    for (const Renderer* r : _renderers) room += r->MostAdded();
    out.Reserve(room);
    for (const Renderer* r : _renderers) {
        if (r->isActiveAndEnabled()) {
            r->AppendTo(out);
        }
    }
    out.SortByOrder();
    out.KeepRoom();
}

}  // namespace engine
