#pragma once

#include <string>
#include <utility>

#include "engine/mvc/Notification.h"

namespace engine::mvc {

class Facade;

// What commands and mediators share: sending notifications through their facade.
class Notifier {
public:
    virtual ~Notifier() = default;

protected:
    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // The facade that created this command or holds this mediator; Facade::Instance() before that.
    Facade& facade() const;

    void SendNotification(std::string name) const;
    void SendNotification(const Notification& notification) const;
    template <class T>
    void SendNotification(std::string name, T&& body) const {
        SendNotification(Notification(std::move(name), std::forward<T>(body)));
    }

private:
    friend class Facade;
    Facade* _facade = nullptr;
};

}  // namespace engine::mvc
