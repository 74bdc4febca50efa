#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/PadRumble.h"
#include "engine/core/Math.h"

typedef union SDL_Event SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlWindow;

// One thing the player's devices did, as the script line that does it headless: "key Left",
// "pad a", "pad-lost", "pointer down 540 960", "wheel 540 960 -1", "pause-app", "resume-app", "quit".
struct DeviceLine {
    std::string command;
    std::vector<std::string> args;
};

// Reads SDL's events for the window and says what the player did, in order:
// - a key going down is `key <SDL key name>` (its repeats and its release are not presses); F11
//   and Alt+Enter switch the window's fullscreen instead, as the player's window mode
//   (engine/core/DisplayMode.h), which applies through this window while it lives;
// - the left mouse button and the first finger are the pointer, through the letterbox onto the
//   surface in whole pixels (a press on the bars is no press; a held pointer is kept to the
//   surface's edge); a move that stays on the same pixel is no move;
// - the mouse wheel turned vertically is `wheel <x> <y> <notches>` at the mouse's pixel through the
//   letterbox (nothing over the bars), notches positive away from the player whatever way the
//   system flips them; sideways turns are not used;
// - gamepads (SDL game controllers) are opened when plugged in, at any time; a button going down is
//   `pad <SDL button name>`, the left stick pushed past its dead zone `pad leftx-` / `leftx+`
//   sideways and `pad lefty-` (up) / `lefty+` (down), once per push: it goes back inside the dead
//   zone before it steps again, and each axis counts on its own; a device without a known mapping is ignored with one log line; unplugging the
//   pad that was last pressed is `pad-lost`;
// - losing the focus or being minimised is `pause-app`, coming back `resume-app` (each once per
//   change); closing the window is `quit`.
// While it lives it is the platform's rumble (engine/core/Rumble.h): pulses play on the pad in use
// (or the only one plugged in) with SDL_GameControllerRumble, both motors at the segment's
// strength, segment after segment as Pump runs; a pad without rumble ignores them.
// Main thread only.
class SdlDevices {
public:
    explicit SdlDevices(SdlWindow& window);
    ~SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    // Handles every pending event, appending the player's lines to `out`.
    void Pump(std::vector<DeviceLine>& out);
    // Handles one event (tests push their own through Pump as well).
    void Handle(const SDL_Event& event, std::vector<DeviceLine>& out);

    // Starts a rumble pulse (what engine::rumble::Play reaches while this lives).
    void Rumble(const std::vector<rumble::Segment>& pulse);

    // Focus lost or minimised, and not back yet.
    bool appPaused() const { return !_focused || _minimised; }

private:
    void Pointer(const char* phase, Vec2 windowPoint, bool clamp, std::vector<DeviceLine>& out);
    void Window(const SDL_Event& event, std::vector<DeviceLine>& out);
    void Quit(std::vector<DeviceLine>& out);
    // axis 0 is the left stick's x, 1 its y (SDL's y grows downwards).
    void Stick(std::int32_t pad, std::size_t axis, int value, std::vector<DeviceLine>& out);
    void Plugged(int deviceIndex);
    void Unplugged(std::int32_t pad, std::vector<DeviceLine>& out);
    void PlayRumble();
    _SDL_GameController* PadToRumble() const;

    SdlWindow& _window;
    std::map<std::int32_t, _SDL_GameController*> _pads;  // by joystick instance id
    std::optional<std::int32_t> _padInUse;
    // Per axis, -1, 0 or 1: where the left stick was last pushed past the dead zone.
    std::array<int, 2> _stickSide{0, 0};
    bool _mouseHeld = false;
    std::optional<std::int64_t> _finger;  // the finger that holds the pointer
    std::optional<std::pair<int, int>> _lastPoint;  // in surface pixels
    bool _focused = true;
    bool _minimised = false;
    bool _quitSaid = false;
    PadRumble _rumble;
};

}  // namespace engine
