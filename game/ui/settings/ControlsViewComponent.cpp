/*
 * Lets the player rebind controls slot by slot. Awake gathers the marked buttons into _slots; a
 * click goes to Listen, which begins an input capture, and Update polls for the captured button
 * and hands it to Take, which binds it, empties the slot or refuses. _listening holds the index of
 * the waiting slot and has to be set and cleared in step with the capture. A change goes into the
 * live bindings first and is then saved, and Refresh redraws the labels from them.
 */
#include "game/ui/settings/ControlsViewComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/MrgLog.h"
#include "game/progress/PlayerBindings.h"
#include "game/ui/settings/BindingSlot.h"

namespace flankfist {
namespace {

using engine::Input;
using engine::InputBindings;
using engine::InputDevice;

constexpr const char* CLEAR_KEY = "Delete";
constexpr const char* HINT = "Choose a slot, then press its new key or button";

const char* Title(engine::InputAction action) { return InputBindings::ActionTitle(action); }

std::string Quoted(const std::string& button) { return "\"" + button + "\""; }

}  // namespace

void ControlsViewComponent::Awake() {
    std::vector<BindingSlot*> marks;
    gameObject().GetComponentsInChildren<BindingSlot>(marks, true);
    for (BindingSlot* mark : marks) {
        const auto action = InputBindings::ActionNamed(mark->action);
        const bool key = mark->device == engine::DeviceName(InputDevice::Keyboard);
        const bool pad = mark->device == engine::DeviceName(InputDevice::Pad);
        auto* button = mark->gameObject().GetComponent<engine::Button>();
        // The order matters: `!action` is tested before *action is read, and a negative slot is
        // turned away before the cast to an unsigned type below.
        if (!action || !InputBindings::IsRebindable(*action) || (!key && !pad) || mark->slot < 0 ||
            mark->slot >= static_cast<int>(InputBindings::SLOTS) || button == nullptr) {
            MrgLog::LogError("controls: ", mark->gameObject().name(), " is no slot (action \"", mark->action,
                             "\", device \"", mark->device, "\", slot ", mark->slot, ", with a Button)");
            continue;
        }
        Slot slot{button, mark->gameObject().GetComponentInChildren<engine::Text>(true), *action,
                  key ? InputDevice::Keyboard : InputDevice::Pad, static_cast<std::size_t>(mark->slot)};
        // Taken before the push, so it is the position this slot will get; rejected marks use up
        // no index. The listener keeps the index, which stays good while _slots grows.
        const std::size_t index = _slots.size();
        button->onClick.AddListener([this, index] { Listen(index); });
        _slots.push_back(slot);
    }
    if (btnDefaults != nullptr) {
        btnDefaults->onClick.AddListener([this] {
            // A slot may still be waiting when the defaults are chosen. Its capture ends first, so
            // the next press is not bound over them.
            Input::CancelCapture();
            _listening.reset();
            Input::bindings() = InputBindings::Defaults();
            Say(PlayerBindings::Save() ? "Every binding is back to its default" : "Defaults set, but they could not be saved");
            Refresh();
        });
    }
}

void ControlsViewComponent::OnEnable() {
    _listening.reset();
    Say(HINT);
    Refresh();
}

void ControlsViewComponent::OnDisable() {
    // The capture is cancelled only while a slot of this screen waits for it.
    if (_listening) Input::CancelCapture();
    _listening.reset();
}

bool ControlsViewComponent::Back() {
    // The result tells the caller whether the call was used up: true means it ended a wait, false
    // that no slot was waiting and nothing changed.
    if (!_listening) return false;
    Input::CancelCapture();
    _listening.reset();
    Say(HINT);
    Refresh();
    return true;
}

std::string ControlsViewComponent::message() const { return txtMessage != nullptr ? txtMessage->text() : std::string(); }

void ControlsViewComponent::Listen(std::size_t slot) {
    // A click on a second slot while one waits moves the wait: the index is overwritten, a capture
    // begins again and Refresh gives the first label its binding back.
    _listening = slot;
    Input::BeginCapture();
    const Slot& s = _slots[slot];
    Say(std::string(s.device == InputDevice::Keyboard ? "Press a key" : "Press a gamepad button") + " for " +
        Title(s.action) + " (Delete empties the slot)");
    Refresh();
}

void ControlsViewComponent::Update() {
    if (!_listening) return;
    if (const auto pressed = Input::TakeCaptured()) Take(*pressed);
}

void ControlsViewComponent::Take(const engine::DeviceButton& pressed) {
    const Slot slot = _slots[*_listening];
    // The slot was copied out above because this empties _listening. With no slot waiting, the
    // Refresh at the end shows real bindings whichever branch runs.
    _listening.reset();
    const std::vector<std::string> slots = Input::bindings().SlotsOf(slot.device, slot.action);
    const bool clearing = pressed.device == InputDevice::Keyboard && pressed.name == CLEAR_KEY;
    // Clearing is tested before the device, so the keyboard's Delete empties gamepad slots too and
    // cannot itself be bound here.
    if (clearing) {
        // With one button bound, index 1 is already empty, while index 0 is the action's last
        // binding on this device and stays.
        if (slot.index >= slots.size()) {
            Say("That slot is already empty");
        } else if (slots.size() == 1) {
            Say(std::string(Title(slot.action)) + " needs at least one " +
                (slot.device == InputDevice::Keyboard ? "key" : "gamepad button"));
        } else {
            Bind(slot, {});
        }
    } else if (pressed.device != slot.device) {
        Say(slot.device == InputDevice::Keyboard ? "That was a gamepad button; this slot takes a key"
                                                 : "That was a key; this slot takes a gamepad button");
    } else if (!InputBindings::IsButtonOf(pressed.device, pressed.name)) {
        Say(Quoted(pressed.name) + " cannot be bound");
    } else if (std::find(slots.begin(), slots.end(), pressed.name) != slots.end()) {
        // The list covers the whole action, this slot included, so pressing the key a slot already
        // has changes nothing.
        Say(Quoted(pressed.name) + " already does " + Title(slot.action));
    } else if (const auto other = Input::bindings().TakenBy(pressed.device, pressed.name, slot.action)) {
        // A button that belongs to another action is refused, not moved, so the player has to free
        // it there first.
        Say(Quoted(pressed.name) + " is already bound to " + Title(*other));
    } else {
        Bind(slot, pressed.name);
    }
    Refresh();
}

void ControlsViewComponent::Bind(const Slot& slot, const std::string& button) {
    Input::bindings().SetSlot(slot.device, slot.action, slot.index, button);
    const std::string done = button.empty() ? std::string("Slot emptied") : Quoted(button) + " now does " + Title(slot.action);
    // The binding is already in force, so a failed save changes only the message.
    Say(PlayerBindings::Save() ? done : done + ", but it could not be saved");
}

void ControlsViewComponent::Refresh() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        if (slot.label == nullptr) continue;
        const std::vector<std::string> slots = Input::bindings().SlotsOf(slot.device, slot.action);
        // An empty optional equals no index, so when no slot waits each label shows its binding.
        if (_listening == i) {
            slot.label->SetText("press...");
        } else {
            slot.label->SetText(slot.index < slots.size() ? slots[slot.index] : std::string("empty"));
        }
    }
}

void ControlsViewComponent::Say(std::string text) {
    // The lambda reads `text` by reference, so the trace comes before the move that gives the
    // string away.
    engine::trace::Emit("controls", [&] {
        engine::trace::Fields f;
        f["said"] = text;
        return f;
    });
    if (txtMessage != nullptr) txtMessage->SetText(std::move(text));
}

}  // namespace flankfist
