#pragma once

#include "engine/core/ComponentRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A handle `size` long (a fraction of its track, the handle's parent) at `value` 0..1 along it. A
// scroll area sets both from its content; dragging the handle, or pressing the track (which brings
// the handle's middle to the pointer first), sets the value, and a scroll area linked to it
// follows. Without a handle it only holds its value.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float value() const { return _value; }
    // Clamped to 0..1; listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return _size; }
    // Clamped to 0..1.
    void SetSize(float size);
    ScrollbarDirection direction() const { return _direction; }
    void SetDirection(ScrollbarDirection direction);
    RectTransform* handleRect() const { return _handle.get(); }
    void SetHandleRect(RectTransform* handle);

    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(Vec2 screenPoint);
    int axis() const;
    bool reversed() const;

    float _value = 0.0f;
    float _size = 0.2f;
    ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
    ComponentRef<RectTransform> _handle;
    Vec2 _grabOffset{};  // pointer to handle centre, in the track's space
};

}  // namespace engine
