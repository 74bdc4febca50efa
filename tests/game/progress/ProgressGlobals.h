#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "tests/game/config/ConfigGlobals.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// The progress holder at its start-of-process values and no upgrades bought. The preferences
// file is the fixture's to choose.
inline void ResetProgressGlobals() {
    flankfist::GameGlobalData::ResetToStart();
    auto& upgrades = flankfist::PlayerUpgradeManager::Instance();
    upgrades.upgradeHpTimes = upgrades.upgradeAckTimes = upgrades.upgradeDefTimes = 0;
    upgrades.SetUpgradeReports({}, {});
}
TESTSUPPORT_GLOBALS_RESET(progress, ResetProgressGlobals);

}  // namespace testsupport
