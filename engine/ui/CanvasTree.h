#pragma once

#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Canvas;
class GameObject;

// One laid-out object of a canvas, with what its ancestors impose on it.
struct UiNode {
    const GameObject* object = nullptr;
    UiPlacement placement;
    int sortingOrder = 0;  // of the nearest canvas that sets one
    float alpha = 1.0f;  // product of the canvas groups over it
    bool raycastable = true;  // no canvas group over it turns raycasts off
    bool clipped = false;  // a mask above it clips it to `clip`
    Rect clip;  // canvas units
};

// Every active object of a root canvas's tree, the root first, parents before children and
// siblings in order (the drawing order within one sorting order). Subtrees of disabled nested
// canvases are left out. Reads the scene only.
void CollectCanvasTree(const Canvas& root, std::vector<UiNode>& out);
// The same with the children's rectangles kept in `rectsByDepth` (one list per depth) between
// calls, for a caller that collects the tree every frame.
void CollectCanvasTree(const Canvas& root, std::vector<UiNode>& out, std::vector<std::vector<Rect>>& rectsByDepth);

}  // namespace engine
