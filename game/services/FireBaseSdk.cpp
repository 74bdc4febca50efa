/*
 * Flattens an event's parameter pairs into two arrays and passes them with the event name to the
 * host activity. A failed call is logged and goes no further, so the caller does not learn of it.
 */
#include "game/services/FireBaseSdk.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/services/SdkUtils.h"
#include "game/base/MrgLog.h"

namespace flankfist {

FireBaseSdk::FireBaseSdk(bool isDebug) : IsDebug(isDebug) {
    if (isDebug) engine::log::Info("FireBaseSdk starting");
}

void FireBaseSdk::OnEvent(const std::string& eventName, const EventParams& dic) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // The pairs gold 5 and level 3 become [gold, level] and [5, 3]; equal indexes belong together.
    for (const auto& [key, value] : dic) {
        keys.push_back(key);
        values.push_back(value);
    }
    if (IsDebug) engine::log::Info("FireBaseSdk OnEvent " + eventName);
    const engine::native::Answer answer =
        SdkUtils::CallActivity("fireBaseOnEvent", {eventName, std::move(keys), std::move(values)}, engine::native::Kind::None);
    if (!answer.ok()) MrgLog::LogError("FireBaseSdk: fireBaseOnEvent failed: ", answer.error);
}

}  // namespace flankfist
