#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Surface.h"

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

// One pointer happening (the mouse button or the first finger), in screen pixels: (0, 0) is the
// top-left corner, y grows downwards.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    Vec2 position{};
};

// Keyboard and pointer state of the current world. Backends report presses between frames; a key
// pressed before frame N reads GetKeyDown true during frame N only, and so do pointer downs and ups.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Where the pointer was last seen, in screen pixels.
    static Vec2 pointerPosition();
    static bool GetPointerDown();
    static bool GetPointerUp();
    static bool GetPointer();
    // Size in pixels of the screen the pointer positions are measured on.
    static Vec2 screenSize();
};

class InputState {
public:
    // Called by the frame loop before the backend reports this frame's events.
    void BeginFrame() {
        _down.reset();
        _pointerEvents.clear();
    }
    void Press(KeyCode key);
    void Release(KeyCode key);

    bool IsDown(KeyCode key) const { return _down.test(Index(key)); }
    bool IsHeld(KeyCode key) const { return _held.test(Index(key)); }

    // The backend (or a test) reports the pointer. Every call is kept, in order, for this frame, so
    // a press and a release in one frame still make a tap. A press while held, or a move or release
    // while not held, is ignored.
    void PointerPress(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerRelease(Vec2 position);
    const std::vector<PointerEvent>& pointerEvents() const { return _pointerEvents; }
    Vec2 pointerPosition() const { return _pointerPosition; }
    bool IsPointerHeld() const { return _pointerHeld; }
    bool IsPointerDown() const { return HasPointer(PointerEvent::Phase::Down); }
    bool IsPointerUp() const { return HasPointer(PointerEvent::Phase::Up); }

    Vec2 screenSize() const { return _screenSize; }
    // Sides of 0 or less are refused (the size is kept).
    void SetScreenSize(Vec2 pixels);

    bool multiTouch = false;

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    bool HasPointer(PointerEvent::Phase phase) const;

    std::bitset<static_cast<std::size_t>(KeyCode::Count)> _down;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> _held;
    std::vector<PointerEvent> _pointerEvents;
    Vec2 _pointerPosition{};
    bool _pointerHeld = false;
    Vec2 _screenSize{static_cast<float>(SURFACE_WIDTH), static_cast<float>(SURFACE_HEIGHT)};
};

}  // namespace engine
