#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void InputState::Press(KeyCode key) {
    if (!_held.test(Index(key))) {
        _down.set(Index(key));
    }
    _held.set(Index(key));
}

void InputState::Release(KeyCode key) { _held.reset(Index(key)); }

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

bool InputState::HasPointer(PointerEvent::Phase phase) const {
    return std::any_of(_pointerEvents.begin(), _pointerEvents.end(),
                       [phase](const PointerEvent& e) { return e.phase == phase; });
}

void InputState::SetScreenSize(Vec2 pixels) {
    if (pixels.x > 0.0f && pixels.y > 0.0f) {
        _screenSize = pixels;
    }
}

bool Input::GetKeyDown(KeyCode key) { return World::Current().input().IsDown(key); }
bool Input::GetKey(KeyCode key) { return World::Current().input().IsHeld(key); }
bool Input::multiTouchEnabled() { return World::Current().input().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { World::Current().input().multiTouch = enabled; }
Vec2 Input::pointerPosition() { return World::Current().input().pointerPosition(); }
bool Input::GetPointerDown() { return World::Current().input().IsPointerDown(); }
bool Input::GetPointerUp() { return World::Current().input().IsPointerUp(); }
bool Input::GetPointer() { return World::Current().input().IsPointerHeld(); }
Vec2 Input::screenSize() { return World::Current().input().screenSize(); }

}  // namespace engine
