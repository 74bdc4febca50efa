#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace flankfist {

// Hands its object's pointer events to whichever callbacks are set; an event without a callback
// is ignored. Main thread, during the event system's update.
class CustomEventHandler : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    using Action = std::function<void(engine::PointerEventData&)>;

    void OnPointerDown(engine::PointerEventData& data) override { Forward(ActionPointerDown, data); }
    void OnPointerUp(engine::PointerEventData& data) override { Forward(ActionPointerUp, data); }
    void OnPointerClick(engine::PointerEventData& data) override { Forward(ActionPointerClick, data); }
    void OnPointerEnter(engine::PointerEventData& data) override { Forward(ActionPointerEnter, data); }
    void OnPointerExit(engine::PointerEventData& data) override { Forward(ActionPointerExit, data); }
    void OnDrag(engine::PointerEventData& data) override { Forward(ActionDrag, data); }
    void OnEndDrag(engine::PointerEventData& data) override { Forward(ActionEndDrag, data); }

    Action ActionDrag;
    Action ActionEndDrag;
    Action ActionPointerClick;
    Action ActionPointerDown;
    Action ActionPointerUp;
    // The pointer came over the object (or one of its children), or left it.
    Action ActionPointerEnter;
    Action ActionPointerExit;

private:
    static void Forward(const Action& action, engine::PointerEventData& data) {
        if (action) {
            action(data);
        }
    }
};

}  // namespace flankfist
