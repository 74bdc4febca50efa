#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue, shown by a fill (stretched from the start to the value)
// and a handle (anchored at the value), both optional. A press on the slider moves the value to
// the pointer, and it follows the pointer from the first movement; a press on the handle itself
// keeps the handle where it was grabbed. The pointer is measured against the handle's parent's
// rectangle (else the fill's parent's, else the slider's own).
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float value() const { return _value; }
    // Clamped to the range (and rounded with wholeNumbers); listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    float minValue() const { return _min; }
    void SetMinValue(float min);
    float maxValue() const { return _max; }
    void SetMaxValue(float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    RectTransform* fillRect() const { return _fill.get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return _handle.get(); }
    void SetHandleRect(RectTransform* handle);

    // Hears the new value after every change.
    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void FollowPointer(Vec2 screenPoint);
    int axis() const;
    bool reversed() const;

    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    ComponentRef<RectTransform> _fill;
    ComponentRef<RectTransform> _handle;
    Vec2 _grabOffset{};  // pointer to handle centre, in the track's space, while dragging the handle
};

}  // namespace engine
