#pragma once

#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Canvas;
class GameObject;

// The layout rules, one level at a time; the canvas walk and the on-demand queries both build
// on these, so what is drawn, what is hit and what a test asks agree. Pure: nothing is cached
// and nothing in the scene changes.
namespace ui_layout {

// The rectangle of every child of `parent` (whose own rectangle is `parentRect`) in the parent's
// own space, in child order: from each child's RectTransform, or from the parent's layout group
// for its active children, with content size fitters applied.
void ChildRects(const GameObject& parent, const Rect& parentRect, std::vector<Rect>& out);
// The placement of a child given its rectangle in its parent's space: the pivot lands on its
// point of the rectangle, then the child's Transform adds its offset, rotation and scale.
UiPlacement PlaceChild(const GameObject& child, const Rect& rectInParent, const Affine2& parentToCanvas);
// A root canvas covers the screen: its rectangle is the canvas size about its centre.
UiPlacement RootPlacement(const Canvas& root);
// The outermost canvas on `object` or above it, enabled or not; nullptr when there is none.
const Canvas* FindRootCanvas(const GameObject& object);

}  // namespace ui_layout
}  // namespace engine
