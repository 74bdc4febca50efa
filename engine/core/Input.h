#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/InputBindings.h"
#include "engine/core/Math.h"
#include "engine/core/Surface.h"

namespace engine {

// One pointer happening (the mouse button or the first finger, or the mouse wheel turned over a
// point), in screen pixels: (0, 0) is the top-left corner, y grows downwards.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Wheel };
    Phase phase = Phase::Down;
    Vec2 position{};
    // Wheel only: notches turned, positive away from the player (what shows the top of a list).
    float wheelSteps = 0.0f;
};

// Action and pointer state of the current world. Backends report presses between frames; an action
// pressed before frame N reads GetActionDown true during frame N only, and so do pointer downs and
// ups.
class Input {
public:
    static bool GetActionDown(InputAction action);
    static bool GetAction(InputAction action);
    // The gamepad the player was using went away before this frame.
    static bool GetPadLost();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Where the pointer was last seen, in screen pixels.
    static Vec2 pointerPosition();
    static bool GetPointerDown();
    static bool GetPointerUp();
    static bool GetPointer();
    // Size in pixels of the screen the pointer positions are measured on.
    static Vec2 screenSize();

    // The current world's bindings (the settings edit them; a loaded binding file replaces them).
    static InputBindings& bindings();
    // From now on the next key or pad button pressed is kept for TakeCaptured and does nothing
    // else (a rebinding listens for it); CancelCapture stops listening.
    static void BeginCapture();
    static void CancelCapture();
    static bool capturing();
    // The button caught since BeginCapture, once; listening stops with it.
    static std::optional<DeviceButton> TakeCaptured();
};

class InputState {
public:
    // Called by the frame loop before the backend reports this frame's events.
    void BeginFrame() {
        _down.reset();
        _pointerEvents.clear();
        _padLost = false;
    }
    // An action pressed or released directly (a script's left and right, tests).
    void Press(InputAction action);
    void Release(InputAction action);

    // A key or gamepad button (by its device name: "Left", "a") went down or up; the actions it is
    // bound to follow. An action stays held while any button bound to it is held.
    void PressButton(InputDevice device, std::string_view button);
    void ReleaseButton(InputDevice device, std::string_view button);
    // While capturing, the first button pressed is kept and bound to nothing (see Input).
    void BeginCapture() {
        _capturing = true;
        _captured.reset();
    }
    void CancelCapture() {
        _capturing = false;
        _captured.reset();
    }
    bool capturing() const { return _capturing; }
    std::optional<DeviceButton> TakeCaptured();
    // The gamepad in use was unplugged.
    void LosePad() { _padLost = true; }
    bool padLost() const { return _padLost; }

    bool IsDown(InputAction action) const { return _down.test(Index(action)); }
    // Some action went down this frame.
    bool IsAnyDown() const { return _down.any(); }
    bool IsHeld(InputAction action) const { return _held.test(Index(action)); }

    // From the devices' buttons to the actions; the defaults unless replaced.
    InputBindings bindings = InputBindings::Defaults();

    // The backend (or a test) reports the pointer. Every call is kept, in order, for this frame, so
    // a press and a release in one frame still make a tap. A press while held, or a move or release
    // while not held, is ignored.
    void PointerPress(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerRelease(Vec2 position);
    // The wheel turned `steps` notches with the pointer at `position` (held or not); the pointer is
    // seen there from now on. No steps, no event.
    void PointerWheel(Vec2 position, float steps);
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
    static std::size_t Index(InputAction action) { return static_cast<std::size_t>(action); }
    bool HasPointer(PointerEvent::Phase phase) const;

    std::bitset<static_cast<std::size_t>(InputAction::Count)> _down;
    std::bitset<static_cast<std::size_t>(InputAction::Count)> _held;
    std::vector<DeviceButton> _heldButtons;
    bool _padLost = false;
    bool _capturing = false;
    std::optional<DeviceButton> _captured;
    std::vector<PointerEvent> _pointerEvents;
    Vec2 _pointerPosition{};
    bool _pointerHeld = false;
    Vec2 _screenSize{static_cast<float>(SURFACE_WIDTH), static_cast<float>(SURFACE_HEIGHT)};
};

}  // namespace engine
