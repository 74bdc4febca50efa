#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"

namespace engine::mvc {

// A mediator that only listens: hands each notification of `interests` to `onHeard`. For objects
// that follow the game's notifications without being a screen (stand-in players, run bookkeeping).
class ListeningMediator : public Mediator {
public:
    using Handler = std::function<void(const Notification&)>;

    ListeningMediator(std::string name, std::vector<std::string> interests, Handler onHeard)
        : Mediator(std::move(name)), _interests(std::move(interests)), _onHeard(std::move(onHeard)) {}

    std::vector<std::string> ListNotificationInterests() const override { return _interests; }
    void HandleNotification(const Notification& notification) override {
        if (_onHeard) _onHeard(notification);
    }

private:
    std::vector<std::string> _interests;
    Handler _onHeard;
};

}  // namespace engine::mvc
