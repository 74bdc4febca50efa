#pragma once

#include "game/services/AdManager.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/InterstitialAdSManager.h"
#include "game/services/SdkUtils.h"
#include "tests/game/flow/FlowGlobals.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// The ad and analytics layer as a fresh process has it: nothing configured, nothing pending.
inline void ResetServicesGlobals() {
    flankfist::Quenbrook::AdManager::Instance().Reset();
    flankfist::Quenbrook::InterstitialAdSManager::Instance().Reset();
    flankfist::AnalyzeSdk::Instance().Reset();
    flankfist::SdkUtils::Instance().Reset();
}
TESTSUPPORT_GLOBALS_RESET(services, ResetServicesGlobals);

}  // namespace testsupport
