/*
 * Turns SDL's events into the player's lines and plays rumble pulses. Pump moves the rumble on,
 * then drains SDL's queue through Handle, whose helpers append to the same list in the order of
 * the events. Mouse and finger share one pointer: _mouseHeld and _finger tell which of them holds
 * it, and the holder shuts the other out. _padInUse, set by a button or a stick push, picks the
 * pad that rumbles and the one whose unplugging is told. The hooks set in the constructor capture
 * this object and stay until the destructor clears them.
 */
#include "engine/backend/sdl/SdlDevices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/DisplayMode.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The left stick counts as pushed beyond this, and as back in the middle below the second, so a
// stick resting near the edge of the dead zone does not chatter.
constexpr int STICK_PUSHED = 16000;
constexpr int STICK_BACK = 8000;

std::string PadName(int deviceIndex) {
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    return name != nullptr ? name : "a gamepad";
}

}  // namespace

SdlDevices::SdlDevices(SdlWindow& window) : _window(window) {
    rumble::Install([this](const std::vector<rumble::Segment>& pulse) { Rumble(pulse); });
    display::SetFullscreenApplier([this](bool fullscreen) {
        _window.SetFullscreen(fullscreen);
        // Answers with the state the window is in after the attempt, which need not be the one
        // asked for.
        return _window.fullscreen();
    });
}

SdlDevices::~SdlDevices() {
    // The hooks go first, so that no pulse or fullscreen switch can arrive through them while the
    // pads are being closed.
    display::SetFullscreenApplier(nullptr);
    rumble::Install(nullptr);
    for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
}

void SdlDevices::Rumble(const std::vector<rumble::Segment>& pulse) {
    _rumble.Start(pulse, SDL_GetTicks64());
    // Plays what is due at once instead of at the next Pump.
    PlayRumble();
}

void SdlDevices::PlayRumble() {
    while (const auto segment = _rumble.Due(SDL_GetTicks64())) {
        SDL_GameController* pad = PadToRumble();
        // With no pad to play on, the segment is passed over and the loop asks for the next one.
        if (pad == nullptr) continue;
        // Strength 0.5 gives 32767 of 65535; anything outside 0 to 1 is clamped first, as it would
        // not fit the 16 bits.
        const auto level = static_cast<Uint16>(std::clamp(segment->strength, 0.0f, 1.0f) * 0xFFFF);
        SDL_GameControllerRumble(pad, level, level, static_cast<Uint32>(std::max(segment->ms, 0)));
    }
}

// A pad in use is the only candidate. Before any has been used, a lone pad is taken, but with two
// plugged in neither shakes, as nothing tells which one the player holds.
SDL_GameController* SdlDevices::PadToRumble() const {
    if (_padInUse) {
        const auto it = _pads.find(*_padInUse);
        return it != _pads.end() ? it->second : nullptr;
    }
    return _pads.size() == 1 ? _pads.begin()->second : nullptr;
}

void SdlDevices::Pump(std::vector<DeviceLine>& out) {
    // Segments are timed by the clock but sent from here, so a pulse is only as even as the calls
    // to Pump.
    PlayRumble();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, out);
}

void SdlDevices::Handle(const SDL_Event& event, std::vector<DeviceLine>& out) {
    switch (event.type) {
        case SDL_QUIT: Quit(out); return;
        case SDL_WINDOWEVENT: Window(event, out); return;
        case SDL_KEYDOWN: {
            if (event.key.repeat != 0) return;
            const SDL_Keycode key = event.key.keysym.sym;
            const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || altEnter) {
                display::SetFullscreen(!_window.fullscreen());
                return;
            }
            // As a script line's words: "Left Shift" is two.
            DeviceLine line{"key", {}};
            // A key without a name gives an empty string, hence no words and no line.
            std::istringstream words(SDL_GetKeyName(key));
            for (std::string word; words >> word;) line.args.push_back(word);
            if (!line.args.empty()) out.push_back(std::move(line));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; those are dropped because the finger cases
            // below handle them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _finger) return;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                const std::size_t before = out.size();
                Pointer("down", {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, false, out);
                // Pointer adds nothing for a press on the bars, so the list's growth tells whether
                // the press counted. If it did not, its release is not told either.
                _mouseHeld = out.size() > before;
            } else if (_mouseHeld) {
                _mouseHeld = false;
                _lastPoint.reset();  // the release is always said, even on the pixel of the last move
                Pointer("up", {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, true, out);
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || _finger) return;
            // While the button is held the point is clamped to the surface; a free mouse over the
            // bars says nothing.
            Pointer("move", {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, _mouseHeld, out);
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return;
            // A flipped system reports the opposite sign, so a y of -1 becomes 1 step.
            const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            const Vec2 windowPoint{static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)};
            const std::optional<Vec2> at = _window.letterbox().ToSurface(windowPoint, false);
            if (!at) return;  // over the bars
            out.push_back({"wheel",
                           {std::to_string(std::lround(at->x)), std::to_string(std::lround(at->y)), std::to_string(steps)}});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0;
            int height = 0;
            _window.Size(width, height);
            // SDL gives touches as fractions of the window: 0.5 across a width of 1080 is 540.
            const Vec2 at{event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)};
            const std::int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                if (_finger || _mouseHeld) return;  // one pointer: the first finger
                const std::size_t before = out.size();
                Pointer("down", at, false, out);
                // As with the mouse, a finger that lands on the bars does not become the pointer,
                // and its moves and lift are ignored.
                if (out.size() > before) _finger = finger;
            } else if (_finger == finger) {
                if (event.type == SDL_FINGERUP) {
                    _finger.reset();
                    _lastPoint.reset();
                    Pointer("up", at, true, out);
                } else {
                    Pointer("move", at, true, out);
                }
            }
            return;
        }
        case SDL_JOYDEVICEADDED:
            if (!SDL_IsGameController(event.jdevice.which)) {
                log::PlatformWarning("gamepads: " + PadName(event.jdevice.which) +
                                     " is ignored: its buttons have no known mapping");
            }
            return;
        // Here `which` is a device index, while in the removal, button and axis events it is the
        // joystick's instance id, the key of _pads.
        case SDL_CONTROLLERDEVICEADDED: Plugged(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: Unplugged(event.cdevice.which, out); return;
        case SDL_CONTROLLERBUTTONDOWN: {
            const char* name =
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (name == nullptr) return;
            _padInUse = event.cbutton.which;
            out.push_back({"pad", {name}});
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Stick(event.caxis.which, 0, event.caxis.value, out);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Stick(event.caxis.which, 1, event.caxis.value, out);
            return;
        default: return;
    }
}

// Maps a window point to a surface pixel and appends a line for it. Over the bars there is no
// point unless `clamp` is set. Moves are compared after rounding: going from 540.2 to 540.4 stays
// on pixel 540 and is not told. A press also records its pixel, so a move that stays there is
// silent too.
void SdlDevices::Pointer(const char* phase, Vec2 windowPoint, bool clamp, std::vector<DeviceLine>& out) {
    const std::optional<Vec2> at = _window.letterbox().ToSurface(windowPoint, clamp);
    if (!at) return;
    const std::pair<int, int> pixel{static_cast<int>(std::lround(at->x)), static_cast<int>(std::lround(at->y))};
    if (std::string(phase) == "move" && _lastPoint == pixel) return;
    _lastPoint = pixel;
    out.push_back({"pointer", {phase, std::to_string(pixel.first), std::to_string(pixel.second)}});
}

void SdlDevices::Quit(std::vector<DeviceLine>& out) {
    // Closing the only window also makes SDL ask the application to quit: one quit for both.
    if (_quitSaid) return;
    _quitSaid = true;
    out.push_back({"quit", {}});
}

void SdlDevices::Window(const SDL_Event& event, std::vector<DeviceLine>& out) {
    // Focus and minimising are kept apart and only a change in their combined answer is told.
    // Losing the focus and then being minimised gives one pause-app; being restored without the
    // focus gives nothing yet, and resume-app comes once the focus is back.
    const bool wasPaused = appPaused();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Quit(out); return;
        case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: _minimised = false; break;
        default: return;
    }
    if (appPaused() != wasPaused) out.push_back({appPaused() ? "pause-app" : "resume-app", {}});
}

// Tells a push once, with a gap between the two thresholds. On the x axis 17000 says leftx+,
// falling to 12000 changes nothing, and 7999 makes the axis ready again. Swinging straight from
// 17000 to -17000 says leftx- without a stop in the middle, because the side differs.
void SdlDevices::Stick(std::int32_t pad, std::size_t axis, int value, std::vector<DeviceLine>& out) {
    int& pushed = _stickSide[axis];
    if (std::abs(value) < STICK_BACK) {
        pushed = 0;
        return;
    }
    const int side = value <= -STICK_PUSHED ? -1 : value >= STICK_PUSHED ? 1 : 0;
    if (side == 0 || side == pushed) return;
    pushed = side;
    _padInUse = pad;
    static constexpr const char* NAMES[2][2] = {{"leftx-", "leftx+"}, {"lefty-", "lefty+"}};
    out.push_back({"pad", {NAMES[axis][side < 0 ? 0 : 1]}});
}

void SdlDevices::Plugged(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        log::PlatformWarning("gamepads: cannot open " + PadName(deviceIndex) + ": " + SDL_GetError());
        return;
    }
    // Pads are kept by instance id, which stays the same while a pad is connected; device indices
    // shift as others come and go.
    const std::int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (_pads.contains(id)) {
        // SDL counts how often a pad is opened, so this close returns the extra opening and the
        // stored pointer stays valid.
        SDL_GameControllerClose(pad);  // already open: SDL reports pads present at start twice
        return;
    }
    _pads[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    log::PlatformInfo(std::string("gamepads: ") + (name != nullptr ? name : "a gamepad") + " plugged in");
}

void SdlDevices::Unplugged(std::int32_t pad, std::vector<DeviceLine>& out) {
    if (const auto it = _pads.find(pad); it != _pads.end()) {
        SDL_GameControllerClose(it->second);
        _pads.erase(it);
    }
    // Losing a pad that was not in use is not told. Otherwise the stick sides are cleared too, as
    // the lost pad can no longer report its stick back in the middle, and the next push on another
    // pad must count as new.
    if (_padInUse == pad) {
        _padInUse.reset();
        _stickSide = {0, 0};
        out.push_back({"pad-lost", {}});
    }
}

}  // namespace engine
