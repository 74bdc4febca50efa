/*
 * Forwards attribution events unchanged to SdkUtils; it holds no state, so calls may come in any
 * order.
 */
#include "game/services/AdjustSdk.h"

#include "game/services/SdkUtils.h"

namespace flankfist {

void AdjustSdk::TrackEvent(const std::string& eventName) { SdkUtils::Instance().AdjustTrackEvent(eventName); }

void AdjustSdk::TrackEventParam(const std::string& eventName, const EventParams& dic) {
    SdkUtils::Instance().AdjustTrackEventParam(eventName, dic);
}

}  // namespace flankfist
