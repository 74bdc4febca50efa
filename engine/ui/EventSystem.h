#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

inline constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

// Turns the pointer into UI events. Each update it takes the frame's pointer happenings from the
// world's input, in order, and for each:
//   any      first, when the topmost raycast target at the happening's position is another than
//            before, the objects the pointer left hear OnPointerExit (innermost first), then those
//            it came over hear OnPointerEnter (outermost first). A pointer that moves with nothing
//            held (a mouse) reports only its position; the update follows that too. The pointer
//            stays over what it was last over until it is seen elsewhere, also after a release.
//   press    raycasts; the object under it that handles presses hears OnPointerDown (if none does,
//            the one that handles clicks takes the press); the one that handles drags is chosen
//            and hears OnInitializePotentialDrag.
//   move     once the pointer has moved `dragThreshold` pixels from the press (or at once when the
//            drag handler asked so), the drag handler hears OnBeginDrag, then OnDrag on each move.
//            When the dragged object is not the pressed one, the pressed one hears OnPointerUp then
//            and no click will follow (a drag on a list does not press the row it started on).
//   release  the pressed object hears OnPointerUp; if the click handler under the release point is
//            the pressed object, it hears OnPointerClick; a drag in progress ends with OnEndDrag.
//   wheel    the object under the point that handles scrolling hears OnScroll; a press or a drag
//            under way is not disturbed.
// Handlers are found as PointerHandlers.h says. An object destroyed or deactivated meanwhile
// hears nothing more. When the event system is disabled, whatever is pressed hears its release
// and whatever the pointer is over hears its exit. Put one in each scene; while one is enabled,
// later ones stay idle.
class EventSystem : public Component {
public:
    // Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

    // The enabled event system that delivers events; nullptr when there is none.
    static EventSystem* current();

    // Delivers one pointer happening now, as Update does for each of the frame's.
    void Process(const PointerEvent& event);
    bool isPointerDown() const { return _down; }
    bool isDragging() const { return _data.dragging; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Target {
        GameObject* object = nullptr;
        std::weak_ptr<const void> lifetime;
        GameObject* get() const;
        void Set(GameObject* target);
    };

    // Enter and exit for the pointer seen at `position`.
    void Hover(Vec2 position);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 position, float steps);
    // Hands the press over to the dragged object: the pressed one hears its release, no click.
    void CancelPress();
    void Reset();

    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;
    bool _down = false;
    PointerEventData _data;
    Target _press;
    Target _drag;
    // The objects the pointer is over: the topmost raycast target, then its parents up to the root.
    std::vector<Target> _hovered;
    std::optional<Vec2> _hoverPosition;  // where that was worked out; none before the first time
    // Where the input's pointer was at the end of the last update, to notice a bare position change.
    Vec2 _inputPointer{};
};

}  // namespace engine
