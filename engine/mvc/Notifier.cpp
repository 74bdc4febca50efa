/*
 * Routes both sends through facade(), which uses the shared Facade::Instance() as long as _facade
 * is null.
 */
#include "engine/mvc/Notifier.h"

#include "engine/mvc/Facade.h"

namespace engine::mvc {

Facade& Notifier::facade() const { return _facade ? *_facade : Facade::Instance(); }

void Notifier::SendNotification(std::string name) const { facade().SendNotification(std::move(name)); }

void Notifier::SendNotification(const Notification& notification) const { facade().SendNotification(notification); }

}  // namespace engine::mvc
