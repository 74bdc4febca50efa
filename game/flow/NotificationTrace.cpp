/*
 * Turns the notifications a facade sends into "notify" trace lines. InstallNotificationTrace sets
 * an observer that first asks whether the trace wants the name, then builds the fields, with
 * NotificationBodyJson converting the body by its type. The observer captures nothing, so it holds
 * no reference to the facade.
 */
#include "game/flow/NotificationTrace.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/mvc/Facade.h"
#include "engine/mvc/Notification.h"
#include "engine/trace/Trace.h"
#include "game/base/LoggedId.h"
#include "game/flow/Mediators.h"

namespace flankfist {
namespace {

double ShortestDouble(float value) {
    char buffer[64];
    // One byte is held back for the terminator, which to_chars does not write and strtod needs.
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
        // Built only when the trace wants this one: some notifications are sent every frame.
        if (!engine::trace::Wanted("notify", notification.name())) return;
        engine::trace::Fields fields;
        fields["name"] = notification.name();
        // A loaded video's notice carries its placement id, an account setting: shortened.
        const std::string* placement =
            notification.name() == Mediators::AD_VIDEO_ONLOAD_NOTICE && notification.HasBodyOf<std::string>()
                ? notification.Body<std::string>()
                : nullptr;
        // The explicit JSON conversion gives both branches one type. A video notice without a text
        // body takes the ordinary path.
        fields["body"] = placement != nullptr ? nlohmann::ordered_json(LoggedId(*placement))
                                              : NotificationBodyJson(notification);
        engine::trace::EmitFields("notify", std::move(fields));
    });
}

}  // namespace flankfist
