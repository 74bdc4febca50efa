/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel, scrollbars and code.
 * Positions are compared in the space of the content's parent: ComputeBounds measures view and
 * content there, ClampOffset says how far a planned move must be corrected, and MoveContentTo
 * applies the result, refreshes the bars and tells listeners. Drag handlers place the content
 * directly, while LateUpdate measures the drag's speed and, after release, turns it into a glide.
 * A linked bar feeds its value back through SetNormalizedOnAxis.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiMath.h"

namespace engine {

using namespace ui_math;

namespace {

// Below this many canvas units per second a glide stops.
constexpr float MIN_SPEED = 1.0f;
// Movements smaller than this are not worth a change.
constexpr float EPSILON = 0.001f;

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
    UpdateScrollbars();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    UpdateScrollbars();
}

// A rate above 1 would make a glide gain speed, since LateUpdate multiplies the speed by a power
// of it.
void ScrollRect::SetDecelerationRate(float rate) { _decelerationRate = std::clamp(rate, 0.0f, 1.0f); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old bar must be unlinked before the field changes, because Unlink finds the bar through
    // that field; afterwards its listener could no longer be reached.
    Unlink(0);
    _horizontalBar = scrollbar;
    Link(0);
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    Unlink(1);
    _verticalBar = scrollbar;
    Link(1);
    UpdateScrollbars();
}

// Does nothing while the component is not live, so a bar assigned then is hooked up later by
// OnEnable. Axis 0 is horizontal, 1 vertical.
void ScrollRect::Link(int axis) {
    Scrollbar* bar = axis == 0 ? _horizontalBar.get() : _verticalBar.get();
    if (!bar || !isActiveAndEnabled()) {
        return;
    }
    // The listener captures this, so it has to be removed by Unlink before the component goes
    // away.
    const int handle = bar->onValueChanged.AddListener([this, axis](float value) { SetNormalizedOnAxis(value, axis); });
    (axis == 0 ? _horizontalListener : _verticalListener) = handle;
}

void ScrollRect::Unlink(int axis) {
    int& handle = axis == 0 ? _horizontalListener : _verticalListener;
    if (Scrollbar* bar = axis == 0 ? _horizontalBar.get() : _verticalBar.get()) {
        bar->onValueChanged.RemoveListener(handle);
    }
    handle = 0;
}

void ScrollRect::OnEnable() {
    Link(0);
    Link(1);
    UpdateScrollbars();
}

// Ending the drag here means that later OnDrag calls are ignored until a new OnBeginDrag, and
// clearing the speed keeps an old glide from resuming on the next enable.
void ScrollRect::OnDisable() {
    Unlink(0);
    Unlink(1);
    _dragging = false;
    _velocity = {};
}

bool ScrollRect::BoundsInContentParent(const GameObject& object, Rect& out) const {
    RectTransform* content = _content.get();
    const GameObject* parent = content ? content->gameObject().parent() : nullptr;
    UiPlacement parentAt;
    UiPlacement objectAt;
    if (!parent || !ResolvePlacement(*parent, parentAt) || !ResolvePlacement(object, objectAt)) {
        return false;
    }
    // The matrix takes the object's local space to the canvas and from there into the parent's
    // space, which lets objects at different depths of the hierarchy be compared.
    out = Rect::Bounds(objectAt.rect, parentAt.toCanvas.Inverse() * objectAt.toCanvas);
    return true;
}

// Fails without a content, without a parent for it, or when a placement cannot be resolved;
// callers then leave the content where it is.
bool ScrollRect::ComputeBounds(Bounds& out) const {
    RectTransform* content = _content.get();
    const GameObject& view = _viewport.get() ? _viewport.get()->gameObject() : gameObject();
    Rect c;
    if (!content || !BoundsInContentParent(view, out.view) || !BoundsInContentParent(content->gameObject(), c)) {
        return false;
    }
    const Vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float viewSize = Axis(out.view.size(), axis);
        const float excess = viewSize - Axis(c.size(), axis);
        if (excess > 0.0f) {
            // A content smaller than the view counts as view-sized, grown away from its pivot.
            const float centre = Axis(c.center(), axis) - excess * (Axis(pivot, axis) - 0.5f);
            if (axis == 0) {
                c = {centre - viewSize * 0.5f, c.y, viewSize, c.height};
            } else {
                c = {c.x, centre - viewSize * 0.5f, c.width, viewSize};
            }
        }
    }
    out.content = c;
    return true;
}

// Looks for a gap between view and content once delta is applied. With a view of 0..100 and a
// content of 0..300, a delta of 20 leaves a gap at the low edge, and the result is -20. Disabled
// axes get no correction.
Vec2 ScrollRect::ClampOffset(const Bounds& bounds, Vec2 delta) const {
    Vec2 offset{};
    if (_movementType == MovementType::Unrestricted) {
        return offset;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) {
            continue;
        }
        const float lo = Axis(bounds.content.min(), axis) + Axis(delta, axis);
        const float hi = Axis(bounds.content.max(), axis) + Axis(delta, axis);
        const float towardsLow = Axis(bounds.view.min(), axis) - lo;
        const float towardsHigh = Axis(bounds.view.max(), axis) - hi;
        // ComputeBounds makes the content at least view-sized, so apart from rounding there cannot
        // be a gap at both edges and one correction is enough.
        if (towardsLow < -EPSILON) {
            SetAxis(offset, axis, towardsLow);
        } else if (towardsHigh > EPSILON) {
            SetAxis(offset, axis, towardsHigh);
        }
    }
    return offset;
}

// The share of the hidden length that lies before the view: view 0..100 and content -50..250 give
// 50 / 200 = 0.25. Unrestricted movement can take the result outside 0..1.
float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds b;
    if (!ComputeBounds(b)) {
        return 0.0f;
    }
    const float contentSize = Axis(b.content.size(), axis);
    const float viewSize = Axis(b.view.size(), axis);
    const float viewMin = Axis(b.view.min(), axis);
    const float contentMin = Axis(b.content.min(), axis);
    // With nothing hidden the division would be by zero or nearly so; the answer is then 1 if the
    // content starts before the view, else 0.
    if (contentSize - viewSize <= EPSILON) {
        return viewMin > contentMin + EPSILON ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis: at 0.25 with 200 hidden, the content's low edge belongs 50
// before the view's. The difference from the present edge is added to the anchored position. The
// axis's enabled flag is not consulted, so code and bars can move a disabled axis.
void ScrollRect::SetNormalizedOnAxis(float position, int axis) {
    RectTransform* content = _content.get();
    Bounds b;
    if (!content || !ComputeBounds(b)) {
        return;
    }
    if (_movementType == MovementType::Clamped) {
        position = std::clamp(position, 0.0f, 1.0f);
    }
    const float hidden = Axis(b.content.size(), axis) - Axis(b.view.size(), axis);
    const float wantedMin = Axis(b.view.min(), axis) - position * hidden;
    Vec2 anchored = content->anchoredPosition();
    const float moved = wantedMin - Axis(b.content.min(), axis);
    // The glide stops even when the move below turns out too small to apply.
    SetAxis(_velocity, axis, 0.0f);
    if (std::abs(moved) > 0.01f) {
        SetAxis(anchored, axis, Axis(anchored, axis) + moved);
        MoveContentTo(anchored);
    }
}

Vec2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

// Each axis measures the bounds afresh and moves separately, so listeners can hear two changes for
// one call.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedOnAxis(position, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(position, 1); }

void ScrollRect::MoveContentTo(Vec2 anchoredPosition) {
    RectTransform* content = _content.get();
    // Unchanged positions end here, so listeners are not called for a move that was wholly clamped
    // away.
    if (!content || content->anchoredPosition() == anchoredPosition) {
        return;
    }
    content->SetAnchoredPosition(anchoredPosition);
    // Bars are refreshed before the event, so listeners see them already matching the new
    // position.
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
    Scrollbar* bars[2] = {_horizontalBar.get(), _verticalBar.get()};
    if (!bars[0] && !bars[1]) {
        return;
    }
    Bounds b;
    if (!ComputeBounds(b)) {
        return;
    }
    const Vec2 overshoot = ClampOffset(b, {});
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* bar = bars[axis]) {
            const float contentSize = Axis(b.content.size(), axis);
            // A view of 100 over a content of 400 gives a handle of 0.25; if the content lies 20
            // past its edge, the handle shrinks to 80 / 400 = 0.2.
            bar->SetSize(contentSize > 0.0f
                             ? (Axis(b.view.size(), axis) - std::abs(Axis(overshoot, axis))) / contentSize
                             : 1.0f);
            // Setting the value silently keeps the bar from calling back into SetNormalizedOnAxis,
            // which would stop a glide on that axis.
            bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
        }
    }
}

bool ScrollRect::PointerInContentParent(Vec2 screenPoint, Vec2& out) const {
    RectTransform* content = _content.get();
    const GameObject* parent = content ? content->gameObject().parent() : nullptr;
    return parent && ScreenToLocal(*parent, screenPoint, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = _content.get();
    // Measured from the press, not from where the drag threshold was crossed, so the content
    // stays under the finger.
    if (!isActiveAndEnabled() || !content || !PointerInContentParent(data.pressPosition, _pointerStart)) {
        return;
    }
    _contentStart = content->anchoredPosition();
    // Gives LateUpdate a fresh base, so movement from before the drag does not count towards its
    // speed.
    _previousPosition = _contentStart;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = _content.get();
    Vec2 pointer;
    Bounds b;
    if (!_dragging || !isActiveAndEnabled() || !content || !PointerInContentParent(data.position, pointer) ||
        !ComputeBounds(b)) {
        return;
    }
    const Vec2 current = content->anchoredPosition();
    // Worked out from the start of the drag rather than step by step, so clamped movement does not
    // add up: after overshooting an edge, the pointer must come back to where the edge was met
    // before the content follows again.
    Vec2 wanted = Add(_contentStart, Sub(pointer, _pointerStart));
    if (!_horizontal) {
        wanted.x = current.x;
    }
    if (!_vertical) {
        wanted.y = current.y;
    }
    // The bounds were measured at the current position, so the correction takes the move from
    // there, not from the drag's start.
    wanted = Add(wanted, ClampOffset(b, Sub(wanted, current)));
    MoveContentTo(wanted);
}

// The velocity is kept, and LateUpdate carries on with it as the glide.
void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = _content.get();
    Bounds b;
    if (!_vertical || _dragging || !isActiveAndEnabled() || !content || !ComputeBounds(b)) {
        return;
    }
    // A notch away from the player shows what is above: the content goes down.
    const Vec2 delta{0.0f, -data.wheelSteps * _scrollSensitivity};
    _velocity = {};
    // The correction is added to the step, so a notch that would pass the edge stops exactly at
    // it.
    MoveContentTo(Add(content->anchoredPosition(), Add(delta, ClampOffset(b, delta))));
}

bool ScrollRect::ScrollIntoView(const RectTransform& item) {
    RectTransform* content = _content.get();
    Bounds b;
    Rect shown;
    if (!content || !ComputeBounds(b) || !BoundsInContentParent(item.gameObject(), shown)) {
        return false;
    }
    Vec2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) {
            continue;
        }
        // The low edge first, then the high one, so an item larger than the view shows its top
        // (or right) edge.
        const float below = Axis(b.view.min(), axis) - Axis(shown.min(), axis);
        float move = below > 0.0f ? below : 0.0f;
        const float above = Axis(shown.max(), axis) + move - Axis(b.view.max(), axis);
        if (above > 0.0f) {
            move -= above;
        }
        SetAxis(delta, axis, move);
    }
    _velocity = {};
    const Vec2 before = content->anchoredPosition();
    MoveContentTo(Add(before, Add(delta, ClampOffset(b, delta))));
    return !(content->anchoredPosition() == before);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.get();
    Bounds b;
    if (!content || !ComputeBounds(b)) {
        return;
    }
    const float dt = World::Current().time().unscaledDeltaTime;
    const Vec2 current = content->anchoredPosition();
    const bool gliding = _velocity.x != 0.0f || _velocity.y != 0.0f;
    // Also entered without any speed when the content breaks the movement rule, for instance after
    // it or the viewport was resized.
    if (!_dragging && dt > 0.0f && (gliding || !(ClampOffset(b, {}) == Vec2{}))) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Axis(_velocity, axis);
            if (_inertia && (axis == 0 ? _horizontal : _vertical)) {
                // The power of dt makes the slowdown independent of the frame rate: at a rate of
                // 0.25, half a second halves the speed, whether taken in one frame or several.
                speed *= std::pow(_decelerationRate, dt);
                if (std::abs(speed) < MIN_SPEED) {
                    speed = 0.0f;
                }
                SetAxis(position, axis, Axis(position, axis) + speed * dt);
            } else {
                speed = 0.0f;
            }
            SetAxis(_velocity, axis, speed);
        }
        const Vec2 offset = ClampOffset(b, Sub(position, current));
        for (int axis = 0; axis < 2; ++axis) {
            if (Axis(offset, axis) != 0.0f) {
                SetAxis(position, axis, Axis(position, axis) + Axis(offset, axis));
                SetAxis(_velocity, axis, 0.0f);  // ran into the edge
            }
        }
        MoveContentTo(position);
    }
    if (_dragging && _inertia && dt > 0.0f) {
        const Vec2 measured = Scale(Sub(content->anchoredPosition(), _previousPosition), 1.0f / dt);
        // Smooths out uneven frames: at dt 0.02 the speed moves a fifth of the way to the measured
        // one, and from 0.1 up it takes it over entirely. Holding the pointer still lets the speed
        // fade, so a late release does not fling the content.
        const float blend = std::min(1.0f, dt * 10.0f);
        _velocity = Add(_velocity, Scale(Sub(measured, _velocity), blend));
    }
    _previousPosition = content->anchoredPosition();
    // Repeated even without a move, since a change in the size of content or view alters the bars
    // too.
    UpdateScrollbars();
}

}  // namespace engine
