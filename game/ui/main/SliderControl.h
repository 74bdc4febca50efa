#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace flankfist {

// Snaps the main screen's page scroller to a whole page once the finger lets go and names the
// page that came to rest (0 at the start, 1 at the middle). Sits on the scroll area's object, so a
// drag that starts over a row still reaches it through the drag begin and end.
// Main thread only; the snapping runs in Update with the scaled frame time.
class SliderControl : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float MOVE_SPEED = 1.0f;
    static constexpr float SMOOTH_TIME = 0.1f;

    // Stops any snapping.
    void OnPointerDown();
    // Snaps to 0 at or below a quarter, otherwise to the middle.
    void OnPointerUp();
    // Pages 0..4 at value / (itemCount - 1); anything else is logged ("!!!!!") and the target kept.
    void OnButtonClick(int value);
    // As OnButtonClick, but the pages stand at `page` at once, as a snap that has come to rest
    // (the action hears the page). For scripts, which act within one frame.
    void TurnToPageNow(int page);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The scrollbar's value, or the target when there is no scrollbar.
    float value() const;
    bool isSnapping() const { return mNeedMove; }
    float targetValue() const { return mTargetValue; }

    engine::Scrollbar* m_Scrollbar = nullptr;
    engine::ScrollRect* m_ScrollRect = nullptr;
    float itemCount = 3.0f;
    // Page buttons of the template: button i goes to page i (bound once, when the scroller wakes).
    std::vector<engine::Button*> pageButtons;
    // Hears the page once a snap has come to rest.
    std::function<void(int)> action;

protected:
    void Awake() override;
    void Update() override;

private:
    float mTargetValue = 0.0f;
    bool mNeedMove = false;
    float mMoveSpeed = 0.0f;
};

}  // namespace flankfist
