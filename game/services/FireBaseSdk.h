#pragma once

#include <string>

#include "game/services/EventParams.h"

namespace flankfist {

// Sends events to the second analytics service through the host activity's "fireBaseOnEvent"
// (the event name, then the parameter names and values as two string arrays in the same order).
class FireBaseSdk {
public:
    explicit FireBaseSdk(bool isDebug);

    bool IsDebug = false;

    void OnEvent(const std::string& eventName, const EventParams& dic);
    void SetDebugLog(bool islog) { IsDebug = islog; }
};

}  // namespace flankfist
