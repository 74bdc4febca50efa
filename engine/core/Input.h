#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

enum class KeyCode : std::size_t {
    None,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Return,
    Escape,
    A,
    D,
    Count
};

// Keyboard state of the current world. Backends report presses between frames; a key pressed
// before frame N reads GetKeyDown true during frame N only.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

class InputState {
public:
    // Called by the frame loop before the backend reports this frame's events.
    void BeginFrame() { _down.reset(); }
    void Press(KeyCode key);
    void Release(KeyCode key);

    bool IsDown(KeyCode key) const { return _down.test(Index(key)); }
    bool IsHeld(KeyCode key) const { return _held.test(Index(key)); }

    bool multiTouch = false;

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> _down;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> _held;
};

}  // namespace engine
