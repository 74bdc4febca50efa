/*
 * Turns device and pointer reports into the per-frame state that game code queries. Buttons pass
 * through the bindings to become actions, whose "went down" bits last until BeginFrame clears
 * them, while the "held" bits last until a release. Pointer reports become an ordered event list
 * that is emptied at the same point. The static Input functions keep nothing themselves: they ask
 * the current world's InputState on every call, so the answers change with the world.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

// The down bit is set only on the change from not held to held, so pressing a held action again
// does not make it read as newly down.
void InputState::Press(InputAction action) {
    if (!_held.test(Index(action))) {
        _down.set(Index(action));
    }
    _held.set(Index(action));
}

// Leaves the down bit alone, so an action pressed and released between two frames still reads as
// down for one frame.
void InputState::Release(InputAction action) { _held.reset(Index(action)); }

void InputState::PressButton(InputDevice device, std::string_view button) {
    // Presses swallowed here never enter _heldButtons, so their later release finds no entry and
    // does nothing. Presses after the first are dropped too, until capturing ends.
    if (_capturing) {
        if (!_captured) _captured = DeviceButton{device, std::string(button)};
        return;
    }
    const auto held = std::find_if(_heldButtons.begin(), _heldButtons.end(), [&](const DeviceButton& b) {
        return b.device == device && b.name == button;
    });
    if (held != _heldButtons.end()) return;  // a held key repeating
    _heldButtons.push_back({device, std::string(button)});
    const InputActions actions = bindings.ActionsOf(device, button);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions.test(i)) Press(static_cast<InputAction>(i));
    }
}

void InputState::ReleaseButton(InputDevice device, std::string_view button) {
    const auto held = std::find_if(_heldButtons.begin(), _heldButtons.end(), [&](const DeviceButton& b) {
        return b.device == device && b.name == button;
    });
    if (held == _heldButtons.end()) return;
    // Erased before the remaining buttons are collected, or the button would count as still
    // holding its own actions. With "Left" and "A" both held for the left action, releasing "A"
    // finds that action in stillHeld and leaves it held.
    _heldButtons.erase(held);
    InputActions stillHeld;
    for (const DeviceButton& b : _heldButtons) stillHeld |= bindings.ActionsOf(b.device, b.name);
    const InputActions released = bindings.ActionsOf(device, button) & ~stillHeld;
    for (std::size_t i = 0; i < released.size(); ++i) {
        if (released.test(i)) Release(static_cast<InputAction>(i));
    }
}

std::optional<DeviceButton> InputState::TakeCaptured() {
    std::optional<DeviceButton> caught = std::move(_captured);
    // Moving from an optional leaves it engaged, so the reset is what makes the button come out
    // only once.
    _captured.reset();
    if (caught) _capturing = false;
    return caught;
}

void InputState::PointerPress(Vec2 position) {
    if (_pointerHeld) {
        return;
    }
    _pointerHeld = true;
    _pointerPosition = position;
    _pointerEvents.push_back({PointerEvent::Phase::Down, position});
}

void InputState::PointerMove(Vec2 position) {
    if (!_pointerHeld) {
        // Without a press only the position changes; Move events are recorded for drags alone.
        _pointerPosition = position;
        return;
    }
    _pointerPosition = position;
    _pointerEvents.push_back({PointerEvent::Phase::Move, position});
}

void InputState::PointerRelease(Vec2 position) {
    if (!_pointerHeld) {
        return;
    }
    _pointerHeld = false;
    _pointerPosition = position;
    _pointerEvents.push_back({PointerEvent::Phase::Up, position});
}

void InputState::PointerWheel(Vec2 position, float steps) {
    if (steps == 0.0f) {
        return;
    }
    _pointerPosition = position;
    _pointerEvents.push_back({PointerEvent::Phase::Wheel, position, steps});
}

// Searches the whole frame's list, so a quick tap answers true for both Down and Up although the
// pointer is no longer held.
bool InputState::HasPointer(PointerEvent::Phase phase) const {
    return std::any_of(_pointerEvents.begin(), _pointerEvents.end(),
                       [phase](const PointerEvent& e) { return e.phase == phase; });
}

void InputState::SetScreenSize(Vec2 pixels) {
    if (pixels.x > 0.0f && pixels.y > 0.0f) {
        _screenSize = pixels;
    }
}

bool Input::GetActionDown(InputAction action) { return World::Current().input().IsDown(action); }
bool Input::GetAction(InputAction action) { return World::Current().input().IsHeld(action); }
bool Input::GetPadLost() { return World::Current().input().padLost(); }
bool Input::multiTouchEnabled() { return World::Current().input().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { World::Current().input().multiTouch = enabled; }
Vec2 Input::pointerPosition() { return World::Current().input().pointerPosition(); }
bool Input::GetPointerDown() { return World::Current().input().IsPointerDown(); }
bool Input::GetPointerUp() { return World::Current().input().IsPointerUp(); }
bool Input::GetPointer() { return World::Current().input().IsPointerHeld(); }
Vec2 Input::screenSize() { return World::Current().input().screenSize(); }
InputBindings& Input::bindings() { return World::Current().input().bindings; }
void Input::BeginCapture() { World::Current().input().BeginCapture(); }
void Input::CancelCapture() { World::Current().input().CancelCapture(); }
bool Input::capturing() { return World::Current().input().capturing(); }
std::optional<DeviceButton> Input::TakeCaptured() { return World::Current().input().TakeCaptured(); }

}  // namespace engine
