#pragma once

#include <string>

#include "game/services/EventParams.h"
#include "game/base/Singleton.h"

namespace flankfist {

// Attribution events through the host activity ("adjustEvent", "adjustEventParam").
class AdjustSdk : public Singleton<AdjustSdk> {
public:
    void TrackEvent(const std::string& eventName);
    void TrackEventParam(const std::string& eventName, const EventParams& dic);

private:
    friend class Singleton<AdjustSdk>;
    AdjustSdk() = default;
};

}  // namespace flankfist
