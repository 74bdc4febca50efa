#include "engine/core/Input.h"

#include "engine/core/World.h"

namespace engine {

void InputState::Press(KeyCode key) {
    if (!_held.test(Index(key))) {
        _down.set(Index(key));
    }
    _held.set(Index(key));
}

void InputState::Release(KeyCode key) { _held.reset(Index(key)); }

bool Input::GetKeyDown(KeyCode key) { return World::Current().input().IsDown(key); }
bool Input::GetKey(KeyCode key) { return World::Current().input().IsHeld(key); }
bool Input::multiTouchEnabled() { return World::Current().input().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { World::Current().input().multiTouch = enabled; }

}  // namespace engine
