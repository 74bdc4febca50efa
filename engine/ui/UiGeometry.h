#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

// Where an object of a canvas is laid out.
struct UiPlacement {
    Rect rect;  // in the object's own space, its pivot at (0, 0)
    Affine2 toCanvas;  // from the object's own space to its root canvas's units
};

// Questions about where UI objects are, answered by laying out the path from the root canvas
// down to the object. Each returns false, leaving `out` untouched, when the object is under no
// canvas. They read the scene only, and need the world the object lives in to be current (the
// screen size comes from its input state).

// `root` receives the root canvas when given.
bool ResolvePlacement(const GameObject& object, UiPlacement& out, const Canvas** root = nullptr);
// The object's rectangle as axis-aligned bounds in its root canvas's units ((0, 0) bottom-left).
bool CanvasBounds(const GameObject& object, Rect& out);
// The centre of the object's rectangle in screen pixels ((0, 0) top-left, y down).
bool ScreenCenter(const GameObject& object, Vec2& out);
// A screen point in the object's own space (its pivot at (0, 0), y up).
bool ScreenToLocal(const GameObject& object, Vec2 screenPoint, Vec2& out);
// When the screen point lies on `handle`'s rectangle: the point's offset from the handle's centre,
// in the space of the handle's parent (the track a slider or scrollbar handle moves along).
// False when the point is off the handle or the handle has no parent.
bool HandleGrabOffset(const GameObject& handle, Vec2 screenPoint, Vec2& out);

}  // namespace engine
