#pragma once

#include <nlohmann/json.hpp>

namespace engine::mvc {
class Facade;
class Notification;
}  // namespace engine::mvc

namespace flankfist {

// The body of a notification as a trace value: numbers, booleans and text as themselves, no body
// as null, any other type as its description ("<type>"). A float is written with its shortest
// decimal text (1.5, 0.1), not its widened double.
nlohmann::ordered_json NotificationBodyJson(const engine::mvc::Notification& notification);

// Makes `facade` record a "notify" {name, body} trace line for every notification it sends.
void InstallNotificationTrace(engine::mvc::Facade& facade);

}  // namespace flankfist
