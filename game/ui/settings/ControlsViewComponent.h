#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InputBindings.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace flankfist {

// The settings' controls page: for each rebindable action two keyboard slots and two gamepad slots
// (BindingSlot buttons in its asset). Pressing a slot (click, Return, the pad's A) listens for the
// next key or pad button, which goes into the slot and is saved at once. Refused, with the reason
// in the message line: a button that already does another action ("P is already bound to Pause"),
// one of the other device, a key that cannot be bound, and emptying an action's last slot of a
// device. Delete empties the slot listened to. Defaults puts every binding back and saves. Each
// message is traced as `controls` {`said`}.
class ControlsViewComponent : public engine::Component {
public:
    engine::Text* txtMessage = nullptr;
    engine::Button* btnDefaults = nullptr;
    engine::Button* btnDone = nullptr;  // the settings page wires it: back to the settings

    // Stops listening if it is (true); false when there was nothing to stop (the page may go).
    bool Back();
    // The line the player reads (tests, screenshots).
    std::string message() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Slot {
        engine::Button* button = nullptr;
        engine::Text* label = nullptr;
        engine::InputAction action{};
        engine::InputDevice device{};
        std::size_t index = 0;
    };
    void Listen(std::size_t slot);
    void Take(const engine::DeviceButton& pressed);
    void Bind(const Slot& slot, const std::string& button);
    void Refresh();
    void Say(std::string text);

    std::vector<Slot> _slots;
    std::optional<std::size_t> _listening;
};

}  // namespace flankfist
