/*
 * Keeps one flat list of bindings, each joining a device button to an action and marked as fixed
 * or as a slot. Nothing stores slot numbers: a slot is the position of a binding among the
 * non-fixed ones of the same action and device, so list order matters. Looking up a button gathers
 * the actions of both kinds, while slot editing touches only the non-fixed ones. The name tables
 * decide which buttons are valid and translate actions to and from text.
 */
#include "engine/core/InputBindings.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The size has to match the number of names. A larger one would compile and pad the array with
// empty views, and IsPadButton would then accept an empty name.
constexpr std::array<std::string_view, 25> PAD_BUTTONS = {
    "a",           "b",          "x",        "y",        "back",     "guide",        "start",  "leftstick",
    "rightstick",  "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",     "dpright", "misc1",
    "paddle1",     "paddle2",    "paddle3",  "paddle4",  "touchpad", "leftx-",       "leftx+",
    "lefty-",      "lefty+"};

// Keys by SDL's names that are not a single letter, digit or F-key. F11 is the window's own.
constexpr std::array<std::string_view, 54> NAMED_KEYS = {
    "Left",       "Right",       "Up",        "Down",       "Return",     "Escape",     "Space",
    "Tab",        "Backspace",   "Insert",    "Delete",     "Home",       "End",        "PageUp",
    "PageDown",   "Left Shift",  "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt",  "Right Alt",
    "CapsLock",   "'",           ",",         "-",          ".",          "/",          ";",
    "=",          "[",           "\\",        "]",          "`",          "Keypad 0",   "Keypad 1",
    "Keypad 2",   "Keypad 3",    "Keypad 4",  "Keypad 5",   "Keypad 6",   "Keypad 7",   "Keypad 8",
    "Keypad 9",   "Keypad Enter", "Keypad +", "Keypad -",   "Keypad *",   "Keypad /",   "Keypad .",
    "Menu",       "F12",         "F10",       "Left GUI",   "Right GUI"};

// One row of the table below: `name` is the text ActionNamed matches, `title` the one shown to the
// player.
struct ActionNames {
    InputAction action;
    const char* name;
    const char* title;
};

// Rows stand in the order of the InputAction enum, because ActionName and ActionTitle index by the
// action's value. A new action needs its row at the same position; a missing row still compiles
// but leaves null names at the end.
constexpr std::array<ActionNames, static_cast<std::size_t>(InputAction::Count)> ACTIONS = {{
    {InputAction::Left, "left", "Left"},
    {InputAction::Right, "right", "Right"},
    {InputAction::Pause, "pause", "Pause"},
    {InputAction::Confirm, "confirm", "Confirm"},
    {InputAction::Back, "back", "Back"},
    {InputAction::Up, "up", "Up"},
    {InputAction::Down, "down", "Down"},
    {InputAction::PagePrevious, "page-left", "Page left"},
    {InputAction::PageNext, "page-right", "Page right"},
}};

// Where an action is used: in a battle, on the screens, or both.
constexpr unsigned BATTLE = 1;
// BATTLE and SCREENS are separate bits, so Pause can carry both (1 | 2 = 3) and an overlap is
// found with a bitwise and.
constexpr unsigned SCREENS = 2;
// An action without a case of its own counts as used on the screens only.
unsigned UsedIn(InputAction action) {
    switch (action) {
        case InputAction::Left:
        case InputAction::Right: return BATTLE;
        case InputAction::Pause: return BATTLE | SCREENS;
        default: return SCREENS;
    }
}

}  // namespace

// The order of the calls sets the slot order: "Left" becomes slot 0 of the left action and "A"
// slot 1.
InputBindings InputBindings::Defaults() {
    InputBindings b;
    using A = InputAction;
    constexpr InputDevice K = InputDevice::Keyboard;
    constexpr InputDevice P = InputDevice::Pad;
    for (const char* key : {"Left", "A"}) b.Bind(K, key, A::Left);
    for (const char* key : {"Right", "D"}) b.Bind(K, key, A::Right);
    for (const char* key : {"Escape", "P"}) b.Bind(K, key, A::Pause);
    for (const char* key : {"Return", "Space"}) b.Bind(K, key, A::Confirm);
    b.Bind(K, "Backspace", A::Back);
    b.Bind(K, "Up", A::Up);
    b.Bind(K, "Down", A::Down);
    b.Bind(K, "Q", A::PagePrevious);
    b.Bind(K, "E", A::PageNext);
    for (const char* button : {"dpleft", "x"}) b.Bind(P, button, A::Left);
    for (const char* button : {"dpright", "b"}) b.Bind(P, button, A::Right);
    // Calls Add directly because Bind would make these slot bindings, Left and Right being
    // rebindable. Both pad slots are already filled by the two Bind calls above.
    for (const char* button : {"leftx-", "leftshoulder"}) b.Add(P, button, A::Left, true);
    for (const char* button : {"leftx+", "rightshoulder"}) b.Add(P, button, A::Right, true);
    b.Bind(P, "start", A::Pause);
    b.Bind(P, "a", A::Confirm);
    b.Bind(P, "b", A::Back);
    for (const char* button : {"dpup", "lefty-"}) b.Bind(P, button, A::Up);
    for (const char* button : {"dpdown", "lefty+"}) b.Bind(P, button, A::Down);
    // The shoulders already strike in battle. This second binding is kept because Add treats the
    // same button with another action as a different binding, and Bind makes it fixed since page
    // turns are not rebindable.
    b.Bind(P, "leftshoulder", A::PagePrevious);
    b.Bind(P, "rightshoulder", A::PageNext);
    return b;
}

void InputBindings::Bind(InputDevice device, std::string button, InputAction action) {
    Add(device, std::move(button), action, !IsRebindable(action));
}

// A button already bound to the action is dropped without notice, and `fixed` is not compared: the
// earlier binding wins. Binding the pad's "leftshoulder" to Left on top of the defaults therefore
// adds no slot.
void InputBindings::Add(InputDevice device, std::string button, InputAction action, bool fixed) {
    Binding binding{{device, std::move(button)}, action, fixed};
    const bool known = std::any_of(_bindings.begin(), _bindings.end(), [&](const Binding& b) {
        return b.action == action && b.button == binding.button;
    });
    if (!known) _bindings.push_back(std::move(binding));
}

// Returns the union over all matching bindings; the default pad "b" gives both Right and Back. An
// unbound button gives an empty set.
InputActions InputBindings::ActionsOf(InputDevice device, std::string_view button) const {
    InputActions actions;
    for (const Binding& b : _bindings) {
        if (b.button.device == device && b.button.name == button) actions.set(static_cast<std::size_t>(b.action));
    }
    return actions;
}

std::vector<std::string> InputBindings::SlotsOf(InputDevice device, InputAction action) const {
    std::vector<std::string> slots;
    for (const Binding& b : _bindings) {
        if (!b.fixed && b.action == action && b.button.device == device) slots.push_back(b.button.name);
    }
    return slots;
}

// Edits a copy of the slots, then rebuilds them. Slots stay packed: emptying slot 0 of {"Left",
// "A"} moves "A" to slot 0, and filling slot 1 when none is filled lands in slot 0. Setting slot 1
// of {"Left", "A"} to "Left" leaves one slot, as Add drops the duplicate.
void InputBindings::SetSlot(InputDevice device, InputAction action, std::size_t slot, const std::string& button) {
    if (slot >= SLOTS) return;
    std::vector<std::string> slots = SlotsOf(device, action);
    if (slot < slots.size()) {
        if (button.empty()) {
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(slot));
        } else {
            slots[slot] = button;
        }
    } else if (!button.empty()) {
        slots.push_back(button);
    }
    // Clearing has to come first, or Add would find the old names and skip them, keeping the
    // replaced button and the old order.
    ClearSlots(device, action);
    for (std::string& name : slots) Add(device, std::move(name), action, false);
}

void InputBindings::ClearSlots(InputDevice device, InputAction action) {
    std::erase_if(_bindings, [&](const Binding& b) { return !b.fixed && b.action == action && b.button.device == device; });
}

// Fixed bindings count as well, and the first conflict in list order is returned. With the
// defaults, asking for pad "b" on Confirm skips Right (1 & 2 = 0) and returns Back (2 & 2 = 2);
// asking on Pause returns Right (1 & 3 = 1).
std::optional<InputAction> InputBindings::TakenBy(InputDevice device, std::string_view button,
                                                  InputAction action) const {
    for (const Binding& b : _bindings) {
        if (b.action != action && b.button.device == device && b.button.name == button &&
            (UsedIn(b.action) & UsedIn(action)) != 0) {
            return b.action;
        }
    }
    return std::nullopt;
}

bool InputBindings::IsPadButton(std::string_view name) {
    return std::find(PAD_BUTTONS.begin(), PAD_BUTTONS.end(), name) != PAD_BUTTONS.end();
}

// Matching is case-sensitive: "A" is a key name, "a" is not. The two-character test covers F1 to
// F9, so F10 and F12 come from the table.
bool InputBindings::IsKeyName(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
    if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') return true;
    return std::find(NAMED_KEYS.begin(), NAMED_KEYS.end(), name) != NAMED_KEYS.end();
}

bool InputBindings::IsButtonOf(InputDevice device, std::string_view name) {
    return device == InputDevice::Keyboard ? IsKeyName(name) : IsPadButton(name);
}

bool InputBindings::IsRebindable(InputAction action) {
    return std::find(REBINDABLE.begin(), REBINDABLE.end(), action) != REBINDABLE.end();
}

// `at` throws std::out_of_range for a value outside the table, such as InputAction::Count.
const char* InputBindings::ActionName(InputAction action) { return ACTIONS.at(static_cast<std::size_t>(action)).name; }

const char* InputBindings::ActionTitle(InputAction action) { return ACTIONS.at(static_cast<std::size_t>(action)).title; }

std::optional<InputAction> InputBindings::ActionNamed(std::string_view name) {
    for (const ActionNames& a : ACTIONS) {
        if (name == a.name) return a.action;
    }
    return std::nullopt;
}

const char* DeviceName(InputDevice device) { return device == InputDevice::Keyboard ? "key" : "pad"; }

}  // namespace engine
