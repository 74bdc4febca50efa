/*
 * Turns a value and a size into the handle's anchors on its track, and pointer positions back into
 * a value. Setters store the clamped state and let UpdateVisuals place the handle; presses and
 * drags go through FollowPointer to SetValue, which notifies listeners. The grip offset taken on a
 * press is kept for the drag that follows.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiMath.h"

namespace engine {

using namespace ui_math;

int Scrollbar::axis() const {
    return _direction == ScrollbarDirection::LeftToRight || _direction == ScrollbarDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::Set(float value, bool notify) {
    // Clamping comes before the comparison, so asking for 1.5 when the value is already 1 raises
    // no event.
    const float v = std::clamp(value, 0.0f, 1.0f);
    const bool changed = v != _value;
    _value = v;
    // State and handle are settled before listeners run, as a linked scroll area may set the value
    // again, silently, from inside the event.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(v);
    }
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handle.get();
    if (!handle) {
        return;
    }
    // Value 0.25 with size 0.2 travels 0.25 * 0.8 = 0.2, so the handle spans 0.2..0.4, or 0.6..0.8
    // when reversed. Across the axis it fills the track.
    const float travel = _value * (1.0f - _size);
    const float start = reversed() ? 1.0f - travel - _size : travel;
    Vec2 lo{0.0f, 0.0f};
    Vec2 hi{1.0f, 1.0f};
    SetAxis(lo, axis(), start);
    SetAxis(hi, axis(), start + _size);
    handle->SetAnchors(lo, hi);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) {
        return;
    }
    // A leftover offset from an earlier grip would put the handle off-centre after a press on the
    // track.
    _grabOffset = {};
    // A press on the handle keeps its grip point; anywhere else on the track jumps there.
    RectTransform* handle = _handle.get();
    if (handle && HandleGrabOffset(handle->gameObject(), data.position, _grabOffset)) {
        return;
    }
    FollowPointer(data.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        FollowPointer(data.position);
    }
}

void Scrollbar::FollowPointer(Vec2 screenPoint) {
    RectTransform* handle = _handle.get();
    const GameObject* track = handle ? handle->gameObject().parent() : nullptr;
    UiPlacement placement;
    Vec2 local;
    if (!track || !ResolvePlacement(*track, placement) || !ScreenToLocal(*track, screenPoint, local)) {
        return;
    }
    const int a = axis();
    const float length = Axis(placement.rect.size(), a);
    const float handleLength = length * _size;
    const float room = length - handleLength;
    // A handle as long as its track has nowhere to go, so the value stays as it is and the
    // division below is avoided.
    if (!(room > 0.0f)) {
        return;
    }
    const float centre = Axis(Sub(local, _grabOffset), a);
    // On a track of 200 starting at 0, with size 0.2, the handle is 40 long and has 160 of room; a
    // centre at 100 gives (100 - 20) / 160 = 0.5.
    const float t = std::clamp((centre - Axis(placement.rect.min(), a) - handleLength * 0.5f) / room, 0.0f, 1.0f);
    SetValue(reversed() ? 1.0f - t : t);
}

}  // namespace engine
