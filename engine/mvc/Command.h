#pragma once

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

// Handles the notifications it is registered under (Facade::RegisterCommand). The facade makes a
// new command object for each notification, runs Execute and drops it, so a command keeps no
// state between notifications.
class Command : public Notifier {
public:
    virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine::mvc
