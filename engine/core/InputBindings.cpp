#include "engine/core/InputBindings.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 25> PAD_BUTTONS = {
    "a",           "b",          "x",        "y",        "back",     "guide",        "start",  "leftstick",
    "rightstick",  "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",     "dpright", "misc1",
    "paddle1",     "paddle2",    "paddle3",  "paddle4",  "touchpad", "leftx-",       "leftx+",
    "lefty-",      "lefty+"};

}  // namespace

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
    for (const char* button : {"dpleft", "leftx-", "leftshoulder", "x"}) b.Bind(P, button, A::Left);
    for (const char* button : {"dpright", "leftx+", "rightshoulder", "b"}) b.Bind(P, button, A::Right);
    b.Bind(P, "start", A::Pause);
    b.Bind(P, "a", A::Confirm);
    b.Bind(P, "b", A::Back);
    for (const char* button : {"dpup", "lefty-"}) b.Bind(P, button, A::Up);
    for (const char* button : {"dpdown", "lefty+"}) b.Bind(P, button, A::Down);
    b.Bind(P, "leftshoulder", A::PagePrevious);
    b.Bind(P, "rightshoulder", A::PageNext);
    return b;
}

void InputBindings::Bind(InputDevice device, std::string button, InputAction action) {
    Binding binding{{device, std::move(button)}, action};
    const bool known = std::any_of(_bindings.begin(), _bindings.end(), [&](const Binding& b) {
        return b.action == action && b.button == binding.button;
    });
    if (!known) _bindings.push_back(std::move(binding));
}

InputActions InputBindings::ActionsOf(InputDevice device, std::string_view button) const {
    InputActions actions;
    for (const Binding& b : _bindings) {
        if (b.button.device == device && b.button.name == button) actions.set(static_cast<std::size_t>(b.action));
    }
    return actions;
}

bool InputBindings::IsPadButton(std::string_view name) {
    return std::find(PAD_BUTTONS.begin(), PAD_BUTTONS.end(), name) != PAD_BUTTONS.end();
}

const char* DeviceName(InputDevice device) { return device == InputDevice::Keyboard ? "key" : "pad"; }

}  // namespace engine
