/*
 * Keeps a number within a range and shows it by anchoring a fill and a handle. Value and range
 * changes go through Set, which clamps, stores, redraws and then notifies; a new direction, fill
 * or handle just redraws. Pointer input runs the other way: FollowPointer turns a screen point
 * into a fraction of the track and passes it to SetNormalizedValue, so a drag reaches listeners as
 * SetValue does.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiMath.h"

namespace engine {

using namespace ui_math;

int Slider::axis() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const {
    // std::clamp needs its low bound first, so the limits are sorted here and min 10 with max 0 is
    // accepted.
    const float lo = std::min(_min, _max);
    const float hi = std::max(_min, _max);
    float v = std::clamp(value, lo, hi);
    if (_wholeNumbers) {
        v = std::round(v);
    }
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamped(value);
    const bool changed = v != _value;
    _value = v;
    // Redrawn even when the value stays the same, because a new limit moves the fraction: 5 is at
    // 0.5 of 0 to 10 but at 0.25 of 0 to 20. Listeners run afterwards and find the visuals up to
    // date.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(v);
    }
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: min 10, max 0 and value 2.5 give
    // -7.5 / -10 = 0.75.
    return _max == _min ? 0.0f : std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(_min + (_max - _min) * normalized); }

void Slider::SetMinValue(float min) {
    _min = min;
    Set(_value, true);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    if (RectTransform* fill = _fill.get()) {
        Vec2 lo{0.0f, 0.0f};
        Vec2 hi{1.0f, 1.0f};
        // With t = 0.25 a forward fill covers 0 to 0.25 of the axis and a reversed one 0.75 to 1.
        if (reversed()) {
            SetAxis(lo, a, 1.0f - t);
        } else {
            SetAxis(hi, a, t);
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = _handle.get()) {
        Vec2 lo{0.0f, 0.0f};
        Vec2 hi{1.0f, 1.0f};
        const float at = reversed() ? 1.0f - t : t;
        SetAxis(lo, a, at);
        SetAxis(hi, a, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) {
        return;
    }
    // Cleared first, since an offset left from an earlier grab would shift a jump to the pointer.
    _grabOffset = {};
    // A press on the handle keeps its grip point; anywhere else on the track jumps there.
    RectTransform* handle = _handle.get();
    if (handle && handle->gameObject().activeInHierarchy() &&
        HandleGrabOffset(handle->gameObject(), data.position, _grabOffset)) {
        return;
    }
    FollowPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        FollowPointer(data.position);
    }
}

void Slider::FollowPointer(Vec2 screenPoint) {
    const GameObject* track = &gameObject();
    if (RectTransform* handle = _handle.get(); handle && handle->gameObject().parent()) {
        track = handle->gameObject().parent();
    } else if (RectTransform* fill = _fill.get(); fill && fill->gameObject().parent()) {
        track = fill->gameObject().parent();
    }
    UiPlacement placement;
    Vec2 local;
    if (!ResolvePlacement(*track, placement) || !ScreenToLocal(*track, screenPoint, local)) {
        return;
    }
    const int a = axis();
    const float length = Axis(placement.rect.size(), a);
    if (!(length > 0.0f)) {
        return;
    }
    // A track 200 long starting at -100, a pointer at 50 and a grab offset of 10 give (40 + 100) /
    // 200 = 0.7, or 0.3 when reversed.
    const float t = std::clamp((Axis(Sub(local, _grabOffset), a) - Axis(placement.rect.min(), a)) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

}  // namespace engine
