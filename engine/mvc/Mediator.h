#pragma once

#include <string>
#include <vector>

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

// Glue between one view and the rest of the game: hears the notifications it lists and drives
// its view in response. Registered with a facade under its name, which owns it from then on.
// A derived mediator keeps its own typed reference to its view component.
class Mediator : public Notifier {
public:
    explicit Mediator(std::string name) : _name(std::move(name)) {}

    const std::string& mediatorName() const { return _name; }

    // Read once, when the mediator is registered.
    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification& /*notification*/) {}
    // Right after the mediator joined the facade, and right after it left it.
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string _name;
};

}  // namespace engine::mvc
