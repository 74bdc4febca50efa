#pragma once

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class MovementType {
    Unrestricted,  // the content goes wherever it is dragged
    Clamped  // the content always covers the viewport (or keeps to its pivot's side when smaller)
};

// A scroll area: dragging moves `content` (a child of the viewport, as a rule) by its anchored
// position, on the enabled axes, seen through `viewport` (its own object when not set, usually
// with a RectMask). The normalised position is 0..1 per axis: 0 shows the content's left or
// bottom edge, 1 its right or top edge. With inertia the content keeps moving after a release and
// slows down (decelerationRate is the share of speed kept after one second); a tap stops it.
// Linked scrollbars show the position and the visible share, and move the content when dragged.
// Time is real time, so a paused game still scrolls. The content's parent must not place it with
// a layout group. The mouse wheel scrolls a vertical one, `scrollSensitivity` canvas units a notch,
// within the movement rule; a horizontal-only one leaves the wheel alone.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content);
    RectTransform* viewport() const { return _viewport.get(); }
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool enabled) { _horizontal = enabled; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool enabled) { _vertical = enabled; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float decelerationRate() const { return _decelerationRate; }
    // Clamped to 0..1.
    void SetDecelerationRate(float rate);

    float scrollSensitivity() const { return _scrollSensitivity; }
    // Negative counts as 0 (the wheel does nothing).
    void SetScrollSensitivity(float unitsPerStep) { _scrollSensitivity = std::max(0.0f, unitsPerStep); }
    // A list the keyboard focus walks through: an element inside it counts as on the screen while
    // the list itself is, and one that gets the focus is scrolled into view (FocusNavigator).
    // Off for a paged view, whose other pages stay out of reach.
    bool followsFocus() const { return _followsFocus; }
    void SetFollowsFocus(bool follows) { _followsFocus = follows; }

    Scrollbar* horizontalScrollbar() const { return _horizontalBar.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return _verticalBar.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // Setting a position stops any glide on that axis; with Clamped movement it is clamped to 0..1.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    // Canvas units per second.
    Vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    // The least move, on the enabled axes and within the movement rule, that shows all of `item`
    // (a descendant of the content) in the viewport; its top (or right) part when it is larger. Stops
    // any glide. False when nothing moved.
    bool ScrollIntoView(const RectTransform& item);

    // Hears the normalised position whenever the content moves.
    UiEvent<Vec2> onValueChanged;

    // Public so that a nested scroll area can hand a drag on to its enclosing one.
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The viewport and the content's bounds in the content's parent's space, the content's made at
    // least as large as the viewport on each side (towards the side its pivot keeps).
    struct Bounds {
        Rect view;
        Rect content;
    };
    bool ComputeBounds(Bounds& out) const;
    // The bounds of `object`'s rectangle in the content's parent's space.
    bool BoundsInContentParent(const GameObject& object, Rect& out) const;
    // What the content must move by, after moving by `delta`, to keep within the movement rule.
    Vec2 ClampOffset(const Bounds& bounds, Vec2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float position, int axis);
    // Moves the content, brings the scrollbars up to date and tells the listeners.
    void MoveContentTo(Vec2 anchoredPosition);
    void UpdateScrollbars();
    bool PointerInContentParent(Vec2 screenPoint, Vec2& out) const;
    // Scrollbar listeners are held only while the scroll area is live (OnEnable to OnDisable),
    // so a scrollbar never calls into a scroll area that is gone.
    void Link(int axis);
    void Unlink(int axis);

    ComponentRef<RectTransform> _content;
    ComponentRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 100.0f;
    bool _followsFocus = false;
    ComponentRef<Scrollbar> _horizontalBar;
    ComponentRef<Scrollbar> _verticalBar;
    int _horizontalListener = 0;
    int _verticalListener = 0;

    bool _dragging = false;
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    Vec2 _previousPosition{};
    Vec2 _velocity{};
};

}  // namespace engine
