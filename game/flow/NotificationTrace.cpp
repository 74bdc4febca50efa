#include "game/flow/NotificationTrace.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/mvc/Facade.h"
#include "engine/mvc/Notification.h"
#include "engine/trace/Trace.h"

namespace flankfist {
namespace {

double ShortestDouble(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace

nlohmann::ordered_json NotificationBodyJson(const engine::mvc::Notification& notification) {
    if (!notification.hasBody()) {
        return nullptr;
    }
    if (notification.HasBodyOf<int>()) {
        return *notification.Body<int>();
    }
    if (notification.HasBodyOf<float>()) {
        return ShortestDouble(*notification.Body<float>());
    }
    if (notification.HasBodyOf<double>()) {
        return *notification.Body<double>();
    }
    if (notification.HasBodyOf<bool>()) {
        return *notification.Body<bool>();
    }
    if (notification.HasBodyOf<std::string>()) {
        return *notification.Body<std::string>();
    }
    return notification.DescribeBody();
}

void InstallNotificationTrace(engine::mvc::Facade& facade) {
    facade.SetSendObserver([](const engine::mvc::Notification& notification) {
        engine::trace::Emit("notify", [&] {
            engine::trace::Fields fields;
            fields["name"] = notification.name();
            fields["body"] = NotificationBodyJson(notification);
            return fields;
        });
    });
}

}  // namespace flankfist
