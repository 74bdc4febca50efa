/*
 * Stores a rectangle either as position and size or as two corner offsets, in the same two fields,
 * with _byOffsets saying which. Getters convert when the other form is stored; setters switch to
 * their own form, first reading the value that must survive the switch.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiMath.h"

namespace engine {

using namespace ui_math;

Vec2 RectTransform::anchoredPosition() const {
    // With offsets 10 and 110 and pivot 0.5, the size is 100 and the position 60.
    return _byOffsets ? Add(_first, Mul(Sub(_second, _first), _pivot)) : _first;
}

Vec2 RectTransform::sizeDelta() const { return _byOffsets ? Sub(_second, _first) : _second; }

Vec2 RectTransform::offsetMin() const { return _byOffsets ? _first : Sub(_first, Mul(_second, _pivot)); }

Vec2 RectTransform::offsetMax() const {
    return _byOffsets ? _second : Add(_first, Mul(_second, Sub({1.0f, 1.0f}, _pivot)));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Must be read before _byOffsets changes, as the getter interprets both fields by that flag;
    // the other setters depend on the same order.
    const Vec2 size = sizeDelta();
    _byOffsets = false;
    _first = position;
    _second = size;
}

void RectTransform::SetSizeDelta(Vec2 size) {
    const Vec2 position = anchoredPosition();
    _byOffsets = false;
    _first = position;
    _second = size;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The opposite corner is held, so moving one offset resizes the rectangle.
    const Vec2 upper = offsetMax();
    _byOffsets = true;
    _first = offset;
    _second = upper;
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 lower = offsetMin();
    _byOffsets = true;
    _first = lower;
    _second = offset;
}

void RectTransform::Stretch() {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _byOffsets = true;
    _first = {};
    _second = {};
}

Rect RectTransform::rect() const {
    UiPlacement placement;
    if (ResolvePlacement(gameObject(), placement)) {
        return placement.rect;
    }
    const Vec2 size = sizeDelta();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The qualifier is needed: inside the class the plain name would find this member instead of the
// free function.
bool RectTransform::CanvasBounds(Rect& out) const { return engine::CanvasBounds(gameObject(), out); }

bool RectTransform::ScreenCenter(Vec2& out) const { return engine::ScreenCenter(gameObject(), out); }

}  // namespace engine
