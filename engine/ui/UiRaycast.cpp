/*
 * Answers which graphics lie under a screen point. For each active root canvas the point is
 * converted to canvas units, the laid-out tree is walked, and each graphic that passes the filters
 * is tested in its own space. The hits of all canvases are then sorted together, topmost first,
 * and RaycastTopmost takes the head of that list.
 */
#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct Hit {
    int sortingOrder;
    std::size_t canvas;
    std::size_t sequence;  // drawing order within the canvas
    Graphic* graphic;
};

}  // namespace

void RaycastAll(const World& world, Vec2 screenPoint, std::vector<Graphic*>& out) {
    out.clear();
    std::vector<Canvas*> canvases;
    // Canvases pile up over all roots in scene order, so an index into this list gives a canvas's
    // place in that order.
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        world.root(i).GetComponentsInChildren(canvases);
    }
    std::vector<Hit> hits;
    std::vector<UiNode> nodes;
    std::vector<Graphic*> graphics;
    for (std::size_t c = 0; c < canvases.size(); ++c) {
        const Canvas& canvas = *canvases[c];
        if (!canvas.isActiveAndEnabled() || !canvas.isRootCanvas()) {
            continue;
        }
        const Vec2 point = canvas.ScreenToCanvas(screenPoint);
        CollectCanvasTree(canvas, nodes);
        std::size_t sequence = 0;
        for (const UiNode& node : nodes) {
            graphics.clear();
            node.object->GetComponents(graphics);
            for (Graphic* graphic : graphics) {
                // Counted before the filters, so the number is the graphic's place in the whole
                // walk; gaps do no harm.
                ++sequence;
                if (!node.raycastable || !graphic->raycastTarget() || !graphic->isActiveAndEnabled()) {
                    continue;
                }
                if (node.clipped && !node.clip.Contains(point)) {
                    continue;
                }
                const Affine2& m = node.placement.toCanvas;
                if (m.a * m.d - m.b * m.c == 0.0f) {
                    continue;  // scaled to nothing: covers no point
                }
                const Vec2 local = m.Inverse().Apply(point);
                if (graphic->IsRaycastHit(local, node.placement.rect)) {
                    hits.push_back({node.sortingOrder, c, sequence, graphic});
                }
            }
        }
    }
    // Greater-than on the tuples sorts descending: (5, 0, 1) comes before (0, 1, 2), which comes
    // before (0, 0, 9). No two hits tie, since a sequence number is used once per canvas.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.sortingOrder, a.canvas, a.sequence) > std::tie(b.sortingOrder, b.canvas, b.sequence);
    });
    for (const Hit& hit : hits) {
        out.push_back(hit.graphic);
    }
}

Graphic* RaycastTopmost(const World& world, Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    RaycastAll(world, screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
