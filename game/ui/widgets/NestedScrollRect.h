#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class ScrollRect;
}

namespace flankfist {

class SliderControl;

// An inner scroll area inside an outer page scroller, so that one drag moves only one of them:
// the drag is handed to the outer one as well, and the first clear direction decides which one
// stays enabled until the finger lifts. Any vertical movement decides vertical; a horizontal
// decision needs more than LRDistance pixels sideways. Sits on the inner area's object.
// Main thread only.
class NestedScrollRect : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::ScrollRect* anotherScrollRect = nullptr;
    bool thisIsUpAndDown = true;
    engine::ScrollRect* thisScrollRect = nullptr;
    SliderControl* scrCtrl = nullptr;
    float LRDistance = 5.0f;

    bool isUp = false;
    bool isLR = false;

protected:
    // Finds the two scroll areas; without an enclosing one it logs the error and stays idle.
    void Awake() override;

private:
    void EnableAreas(bool thisEnabled, bool anotherEnabled);

    engine::Vec2 _firstPos{};
};

}  // namespace flankfist
