/*
 * Walks a root canvas's objects depth first and writes one node for each, holding its placement
 * and what its ancestors impose: sorting order, alpha, raycasts and clipping. An object is added
 * before its children, so the output is in drawing order. Each depth has its own list of child
 * rectangles, which a caller can keep between calls to save allocations.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// `inherited` comes by value, so what a node changes reaches its own subtree and not its siblings.
void Visit(const GameObject& object, const UiPlacement& placement, UiNode inherited, std::vector<UiNode>& out,
           std::vector<std::vector<Rect>>& rectsByDepth, std::size_t depth) {
    UiNode node = inherited;
    node.object = &object;
    node.placement = placement;
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->overrideSorting()) {
        node.sortingOrder = canvas->sortingOrder();
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Ignoring the parents replaces what was inherited instead of combining with it: under a
        // group of alpha 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its parents.
        if (group->ignoreParentGroups()) {
            node.alpha = group->alpha();
            node.raycastable = group->blocksRaycasts();
        } else {
            node.alpha *= group->alpha();
            node.raycastable = node.raycastable && group->blocksRaycasts();
        }
    }
    out.push_back(node);

    // The mask goes into a separate copy because it clips the children and not its own object,
    // whose node is already stored.
    UiNode forChildren = node;
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        const Rect bounds = Rect::Bounds(placement.rect, placement.toCanvas);
        // Nested masks narrow each other: a child shows only where all the masks above it overlap.
        forChildren.clip = node.clipped ? Rect::Intersect(node.clip, bounds) : bounds;
        forChildren.clipped = true;
    }
    if (rectsByDepth.size() <= depth) rectsByDepth.resize(depth + 1);
    std::vector<Rect>& rects = rectsByDepth[depth];  // deeper calls use the lists after it
    ui_layout::ChildRects(object, placement.rect, rects);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const GameObject& child = object.child(i);
        if (!child.activeSelf() || child.isDestroyed()) {
            continue;
        }
        // Tested on the child before the descent, so a disabled canvas takes its whole subtree
        // out. The root passes no such test here.
        if (const Canvas* canvas = child.GetComponent<Canvas>(); canvas && !canvas->enabled()) {
            continue;
        }
        // Looks the list up again instead of using `rects`: a deeper call may resize
        // `rectsByDepth`, which moves the lists and leaves that reference dangling. The rectangles
        // are matched by child index, so skipped children still count.
        Visit(child, ui_layout::PlaceChild(child, rectsByDepth[depth][i], placement.toCanvas), forChildren, out,
              rectsByDepth, depth + 1);
    }
}

}  // namespace

void CollectCanvasTree(const Canvas& root, std::vector<UiNode>& out) {
    std::vector<std::vector<Rect>> rectsByDepth;
    CollectCanvasTree(root, out, rectsByDepth);
}

void CollectCanvasTree(const Canvas& root, std::vector<UiNode>& out, std::vector<std::vector<Rect>>& rectsByDepth) {
    out.clear();
    UiNode start;
    // The root's order applies whether or not it overrides sorting.
    start.sortingOrder = root.sortingOrder();
    Visit(root.gameObject(), ui_layout::RootPlacement(root), start, out, rectsByDepth, 0);
}

}  // namespace engine

