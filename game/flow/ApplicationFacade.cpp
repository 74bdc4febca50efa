/*
 * Installs the notification trace while the facade is being constructed.
 */
#include "game/flow/ApplicationFacade.h"

#include "game/flow/NotificationTrace.h"

namespace flankfist {

ApplicationFacade::ApplicationFacade() { InstallNotificationTrace(*this); }

}  // namespace flankfist
