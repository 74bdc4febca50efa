/*
 * Works out where an object lies on its root canvas and converts points between the screen and its
 * own space. ResolvePlacement lays out the path from the canvas down on every call and keeps no
 * result, so answers follow the current layout but cost a walk. The other functions build on it,
 * and they return false with their output untouched when there is no root canvas.
 */
#include "engine/ui/UiGeometry.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiMath.h"

namespace engine {

bool ResolvePlacement(const GameObject& object, UiPlacement& out, const Canvas** root) {
    const Canvas* canvas = ui_layout::FindRootCanvas(object);
    if (!canvas) {
        return false;
    }
    std::vector<const GameObject*> path;  // from the object up to the root canvas's object
    for (const GameObject* o = &object; o != &canvas->gameObject(); o = o->parent()) {
        path.push_back(o);
    }
    UiPlacement placement = ui_layout::RootPlacement(*canvas);
    std::vector<Rect> rects;
    const GameObject* parent = &canvas->gameObject();
    // Walked from the canvas down, since a child's rectangle depends on its parent's. For the
    // canvas's own object the path is empty and the root placement is the answer.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const GameObject* child = *it;
        // Gives the rectangles of the parent's children, so the child's index is needed to pick
        // its own.
        ui_layout::ChildRects(*parent, placement.rect, rects);
        std::size_t index = 0;
        while (index < parent->childCount() && &parent->child(index) != child) {
            ++index;
        }
        placement = ui_layout::PlaceChild(*child, rects.at(index), placement.toCanvas);
        parent = child;
    }
    out = placement;
    if (root) {
        *root = canvas;
    }
    return true;
}

bool CanvasBounds(const GameObject& object, Rect& out) {
    UiPlacement placement;
    if (!ResolvePlacement(object, placement)) {
        return false;
    }
    out = Rect::Bounds(placement.rect, placement.toCanvas);
    return true;
}

bool ScreenCenter(const GameObject& object, Vec2& out) {
    UiPlacement placement;
    const Canvas* root = nullptr;
    if (!ResolvePlacement(object, placement, &root)) {
        return false;
    }
    out = root->CanvasToScreen(placement.toCanvas.Apply(placement.rect.center()));
    return true;
}

bool ScreenToLocal(const GameObject& object, Vec2 screenPoint, Vec2& out) {
    UiPlacement placement;
    const Canvas* root = nullptr;
    if (!ResolvePlacement(object, placement, &root)) {
        return false;
    }
    // Runs the drawing path backwards: screen to canvas, then canvas to the object's own space.
    out = placement.toCanvas.Inverse().Apply(root->ScreenToCanvas(screenPoint));
    return true;
}

bool HandleGrabOffset(const GameObject& handle, Vec2 screenPoint, Vec2& out) {
    const GameObject* track = handle.parent();
    UiPlacement trackAt;
    UiPlacement handleAt;
    Vec2 pointer;
    if (!track || !ResolvePlacement(*track, trackAt) || !ResolvePlacement(handle, handleAt) ||
        !ScreenToLocal(*track, screenPoint, pointer)) {
        return false;
    }
    // Goes from handle to canvas to track, so a handle with its own scale or rotation is still hit
    // correctly.
    const Affine2 handleToTrack = trackAt.toCanvas.Inverse() * handleAt.toCanvas;
    if (!handleAt.rect.Contains(handleToTrack.Inverse().Apply(pointer))) {
        return false;
    }
    // A pointer at 50 on a handle centred at 40 gives 10; the slider subtracts it, so the handle
    // does not jump when grabbed.
    out = ui_math::Sub(pointer, handleToTrack.Apply(handleAt.rect.center()));
    return true;
}

}  // namespace engine
