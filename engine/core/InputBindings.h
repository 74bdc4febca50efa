#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the player's presses mean to the game, whatever device made them.
enum class InputAction : std::size_t {
    Left,     // strike (or slide) left
    Right,    // strike (or slide) right
    Pause,    // pause or resume the battle
    Confirm,  // the shown screen's default button
    Back,     // the shown screen's way back
    Up,       // the focus to the element before (screens)
    Down,     // the focus to the element after (screens)
    PagePrevious,  // the main screen's page to the left
    PageNext,      // the main screen's page to the right
    Count
};

using InputActions = std::bitset<static_cast<std::size_t>(InputAction::Count)>;

enum class InputDevice { Keyboard, Pad };

// A key by its name ("Left", "Escape", "P", "Return", "Left Shift") or a gamepad button by its
// name ("a", "b", "x", "start", "dpleft", "leftshoulder"); the left stick pushed past its dead zone
// counts as the buttons "leftx-" and "leftx+" sideways, "lefty-" (up) and "lefty+" (down).
struct DeviceButton {
    InputDevice device = InputDevice::Keyboard;
    std::string name;
    friend bool operator==(const DeviceButton&, const DeviceButton&) = default;
};

// From device buttons to actions. A button may serve several actions (the pad's B strikes right
// in a battle and goes back on screens); an action may have several buttons.
class InputBindings {
public:
    // Keyboard: Left/A strike left, Right/D strike right, Escape/P pause, Return/Space confirm,
    // Backspace goes back, Up/Down move the focus, Q/E turn pages. Pad: D-pad left/right, the
    // left stick, LB/RB and X/B strike; Start pauses; A confirms and B goes back; D-pad up/down
    // and the stick move the focus; LB/RB turn pages.
    static InputBindings Defaults();

    void Bind(InputDevice device, std::string button, InputAction action);
    InputActions ActionsOf(InputDevice device, std::string_view button) const;

    // The gamepad button names the pad understands (the stick's two directions included).
    static bool IsPadButton(std::string_view name);

private:
    struct Binding {
        DeviceButton button;
        InputAction action;
    };
    std::vector<Binding> _bindings;
};

const char* DeviceName(InputDevice device);  // "key", "pad": the script command of each

}  // namespace engine
