/*
 * Turns the frame's pointer input into calls on the handlers of UI objects. Update feeds each
 * event to Process, which first brings hovering up to date and then runs the press, move, release
 * or wheel step. `_press` and `_drag` hold the objects chosen when the pointer went down, and
 * `_data` carries the state of that press from one event to the next until Reset clears it.
 * Handlers can destroy objects or disable components, so targets are kept with a lifetime token
 * and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// Enabled event systems, in the order they were enabled; the first delivers.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool CanHear(const GameObject& object) { return object.activeInHierarchy() && !object.isDestroyed(); }

// The cast goes from the component to an unrelated interface, which needs dynamic_cast; a disabled
// handler counts as absent, so the search moves on to the parent.
template <class Handler>
bool HasHandler(const GameObject& object) {
    std::vector<Component*> components;
    object.GetComponents(components);
    return std::any_of(components.begin(), components.end(), [](const Component* c) {
        return c->isActiveAndEnabled() && dynamic_cast<const Handler*>(c) != nullptr;
    });
}

// The first object from `start` up its parents with a live handler of that kind.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (CanHear(*o) && HasHandler<Handler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls every live handler of that kind on `target`. Components added meanwhile wait for the
// next event.
template <class Handler, class Call>
void Deliver(GameObject* target, Call call) {
    if (!target || !CanHear(*target)) {
        return;
    }
    std::vector<Component*> components;
    // Walks a copy of the list, so handlers may add components during the loop. Whether a
    // component is enabled is asked just before its call, so one switched off by an earlier
    // handler is skipped.
    target->GetComponents(components);
    for (Component* c : components) {
        if (auto* handler = dynamic_cast<Handler*>(c); handler && c->isActiveAndEnabled()) {
            call(*handler);
        }
    }
}

GameObject* RaycastObject(Vec2 position) {
    Graphic* hit = RaycastTopmost(World::Current(), position);
    return hit ? &hit->gameObject() : nullptr;
}

template <class Targets>
bool HasObject(const Targets& targets, const GameObject* object) {
    return std::any_of(targets.begin(), targets.end(), [object](const auto& t) { return t.get() == object; });
}

}  // namespace

GameObject* EventSystem::Target::get() const { return lifetime.expired() ? nullptr : object; }

// The token is taken together with the pointer, so that get() can turn null once the object is
// freed without touching it.
void EventSystem::Target::Set(GameObject* target) {
    object = target;
    lifetime = target ? target->lifetimeToken() : std::weak_ptr<const void>();
}

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    // Taking the present position as known keeps the next Update from treating it as a movement.
    _inputPointer = World::Current().input().pointerPosition();
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Ends the press before Reset, which would forget whom to tell. No click is sent.
    if (_down) {
        // Nothing stays pressed or dragged once events stop coming.
        _data.pointerPress = _press.get();
        _data.pointerDrag = _drag.get();
        Deliver<IPointerUpHandler>(_press.get(), [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        if (_data.dragging) {
            Deliver<IEndDragHandler>(_drag.get(), [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
        }
    }
    Reset();
    // Fresh data, as Reset has just cleared the press; the exits report the last hover position,
    // or (0, 0) if there was none.
    PointerEventData data;
    data.position = _hoverPosition.value_or(Vec2{});
    for (const Target& left : _hovered) {
        Deliver<IPointerExitHandler>(left.get(), [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    _hovered.clear();
}

void EventSystem::Update() {
    if (current() != this) {
        return;
    }
    // A copy: a handler may report more input, which waits for the next frame.
    const InputState& input = World::Current().input();
    const std::vector<PointerEvent> events = input.pointerEvents();
    for (const PointerEvent& event : events) {
        Process(event);
    }
    // A pointer moved with nothing held changes only the input's position.
    const Vec2 now = input.pointerPosition();
    // Hovers only if the position changed since the last frame and the events above have not
    // already brought hovering there.
    if (!(now == _inputPointer) && !(_hoverPosition && now == *_hoverPosition)) {
        Hover(now);
    }
    _inputPointer = now;
}

void EventSystem::Process(const PointerEvent& event) {
    // Comes before the phase is handled, so an object hears that the pointer entered before it
    // hears of the press.
    Hover(event.position);
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            // A second down without an up between them first ends the old press where it last was,
            // so that its target still gets its up.
            if (_down) {
                Release(_data.position);
            }
            Press(event.position);
            break;
        case PointerEvent::Phase::Move:
            if (_down) {
                Move(event.position);
            }
            break;
        case PointerEvent::Phase::Up:
            if (_down) {
                Release(event.position);
            }
            break;
        case PointerEvent::Phase::Wheel: Wheel(event.position, event.wheelSteps); break;
    }
}

void EventSystem::Wheel(Vec2 position, float steps) {
    // Its own data: a wheel turned during a press or a drag leaves them as they were.
    PointerEventData data;
    data.position = position;
    data.pointerCurrentRaycast = RaycastObject(position);
    data.wheelSteps = steps;
    Deliver<IScrollHandler>(FindHandler<IScrollHandler>(data.pointerCurrentRaycast),
                            [&data](IScrollHandler& h) { h.OnScroll(data); });
}

// Compares the chain of objects under the pointer, from the one hit up through its parents, with
// the previous chain. Moving from a button to its neighbour in the same panel exits the first and
// enters the second, while the panel hears nothing. Exits run from the innermost object outwards,
// enters from the outermost inwards.
void EventSystem::Hover(Vec2 position) {
    _hoverPosition = position;
    GameObject* over = RaycastObject(position);
    std::vector<Target> now;
    for (GameObject* o = over; o; o = o->parent()) {
        now.emplace_back().Set(o);
    }
    PointerEventData data = _data;
    data.position = position;
    data.pointerCurrentRaycast = over;
    // Replaced before any handler runs: one that delivers a pointer happening of its own (a tap
    // made from code) starts from where the pointer is now.
    std::vector<Target> before = std::move(_hovered);
    // Copied and not moved, because the loops below still read `now`.
    _hovered = now;
    for (const Target& left : before) {
        if (GameObject* o = left.get(); o && !HasObject(now, o)) {
            Deliver<IPointerExitHandler>(o, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (GameObject* o = it->get(); o && !HasObject(before, o)) {
            Deliver<IPointerEnterHandler>(o, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::Press(Vec2 position) {
    Reset();
    _down = true;
    _data.position = position;
    _data.pressPosition = position;
    _data.eligibleForClick = true;
    GameObject* over = RaycastObject(position);
    _data.pointerCurrentRaycast = over;

    GameObject* pressed = FindHandler<IPointerDownHandler>(over);
    // An object that handles clicks but not downs can still hold the press; it just gets no down
    // call. A down handler found first wins, even if a click handler sits on another object.
    _press.Set(pressed ? pressed : FindHandler<IPointerClickHandler>(over));
    _drag.Set(FindHandler<IDragHandler>(over));
    _data.pointerPress = _press.get();
    _data.pointerDrag = _drag.get();
    if (pressed) {
        Deliver<IPointerDownHandler>(pressed, [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    }
    // Read again, since the down handlers may have freed either object or ended the press.
    _data.pointerPress = _press.get();
    _data.pointerDrag = _drag.get();
    Deliver<IInitializePotentialDragHandler>(
        _drag.get(), [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

// Keeps the position and delta current even when nothing can be dragged; the rest runs only with a
// drag target.
void EventSystem::Move(Vec2 position) {
    _data.delta = {position.x - _data.position.x, position.y - _data.position.y};
    _data.position = position;
    GameObject* dragged = _drag.get();
    if (!dragged) {
        return;
    }
    _data.pointerCurrentRaycast = RaycastObject(position);
    if (!_data.dragging) {
        // Measured from where the press began, not from the last event, so slow movements add up.
        // With a threshold of 10, a pointer 6 across and 8 down has travelled 10 and starts the
        // drag.
        const float travelled = std::hypot(position.x - _data.pressPosition.x, position.y - _data.pressPosition.y);
        if (_data.useDragThreshold && travelled < _dragThreshold) {
            return;
        }
        _data.dragging = true;
        _data.pointerPress = _press.get();
        _data.pointerDrag = dragged;
        Deliver<IBeginDragHandler>(dragged, [this](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // A drag that belongs to another object takes the press away, so dragging a list by one of
        // its buttons does not click the button. If one object holds both, its press stays.
        if (_press.get() != dragged) {
            CancelPress();
        }
    }
    // Taken anew because the begin handlers and CancelPress may have changed both targets.
    _data.pointerPress = _press.get();
    _data.pointerDrag = _drag.get();
    Deliver<IDragHandler>(_drag.get(), [this](IDragHandler& h) { h.OnDrag(_data); });
}

// Sends the up without a click, then forgets the target so that Release does not send a second
// one.
void EventSystem::CancelPress() {
    if (GameObject* pressed = _press.get()) {
        _data.pointerPress = pressed;
        Deliver<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    }
    _data.eligibleForClick = false;
    _press.Set(nullptr);
    _data.pointerPress = nullptr;
}

void EventSystem::Release(Vec2 position) {
    // The last stretch goes through Move first. A quick swipe whose up is the first event past the
    // threshold still gets its begin and its drag before the end.
    if (!(position == _data.position)) {
        Move(position);
    }
    _data.delta = {};
    GameObject* over = RaycastObject(position);
    _data.pointerCurrentRaycast = over;
    GameObject* pressed = _press.get();
    _data.pointerPress = pressed;
    _data.pointerDrag = _drag.get();
    Deliver<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // The nearest click handler under the pointer must be the object that took the press.
    // Releasing over a button's label still clicks the button, while releasing beside it does not.
    if (pressed && _data.eligibleForClick && FindHandler<IPointerClickHandler>(over) == pressed) {
        Deliver<IPointerClickHandler>(pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    // Sent after the up and the click, and while `_data` still says that a drag is on.
    if (_data.dragging) {
        Deliver<IEndDragHandler>(_drag.get(), [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    Reset();
}

// Leaves the hover state alone, since the pointer stays over its objects when a press ends.
void EventSystem::Reset() {
    _down = false;
    _data = PointerEventData{};
    _press.Set(nullptr);
    _drag.Set(nullptr);
}

}  // namespace engine
