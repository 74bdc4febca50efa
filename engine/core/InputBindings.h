#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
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
//
// The player rebinds the five actions of REBINDABLE: each has up to SLOTS buttons of each device,
// in order (its slots). The rest is fixed: Up/Down and the page turns on both devices, and the
// pad's stick and shoulders. A button may do one thing in a battle (left, right) and one on the
// screens (confirm, back, up, down, the page turns); pause is both, so it shares with nothing.
class InputBindings {
public:
    static constexpr std::size_t SLOTS = 2;
    static constexpr std::array<InputAction, 5> REBINDABLE = {InputAction::Left, InputAction::Right,
                                                              InputAction::Pause, InputAction::Confirm,
                                                              InputAction::Back};

    // Keyboard: Left/A strike left, Right/D strike right, Escape/P pause, Return/Space confirm,
    // Backspace goes back, Up/Down move the focus, Q/E turn pages. Pad: D-pad left/right, the
    // left stick, LB/RB and X/B strike; Start pauses; A confirms and B goes back; D-pad up/down
    // and the stick move the focus; LB/RB turn pages. Only the keys of REBINDABLE are in slots.
    static InputBindings Defaults();

    // A slot binding (or, for an action outside REBINDABLE, a fixed one), no questions asked.
    void Bind(InputDevice device, std::string button, InputAction action);
    InputActions ActionsOf(InputDevice device, std::string_view button) const;

    // The buttons in the action's slots for the device, in order.
    std::vector<std::string> SlotsOf(InputDevice device, InputAction action) const;
    // Puts `button` into slot `slot` of the action (past the last filled slot: after it); an empty
    // button empties the slot. The caller checks TakenBy first; a slot past SLOTS is ignored.
    void SetSlot(InputDevice device, InputAction action, std::size_t slot, const std::string& button);
    // Empties every slot of the action for the device.
    void ClearSlots(InputDevice device, InputAction action);
    // The other action that `button` already does where `action` is used (see above), if any.
    std::optional<InputAction> TakenBy(InputDevice device, std::string_view button, InputAction action) const;

    // The gamepad button names the pad understands (the stick's two directions included).
    static bool IsPadButton(std::string_view name);
    // The keyboard keys that can be bound, by SDL's names: letters, digits, F1-F10, F12, the
    // arrows, Return, Escape, Space, Tab, Backspace, Insert, Delete, Home, End, PageUp, PageDown,
    // the shifts, controls and alts, the punctuation keys, and the keypad's.
    static bool IsKeyName(std::string_view name);
    static bool IsButtonOf(InputDevice device, std::string_view name);
    static bool IsRebindable(InputAction action);
    // "left", "right", "pause", "confirm", "back", "up", "down", "page-left", "page-right".
    static const char* ActionName(InputAction action);
    static std::optional<InputAction> ActionNamed(std::string_view name);
    // For the player: "Left", "Right", "Pause", "Confirm", "Back", "Up", "Down", "Page left", ...
    static const char* ActionTitle(InputAction action);

private:
    struct Binding {
        DeviceButton button;
        InputAction action;
        bool fixed = false;
    };
    void Add(InputDevice device, std::string button, InputAction action, bool fixed);

    std::vector<Binding> _bindings;
};

const char* DeviceName(InputDevice device);  // "key", "pad": the script command of each

}  // namespace engine
