#pragma once

#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "tests/game/config/ConfigGlobals.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// The progress holder at its start-of-process values and no upgrades bought. The preferences
// file is the fixture's to choose.
inline void ResetProgressGlobals() {
    using flankfist::GameGlobalData;
    GameGlobalData::gold = 0;
    GameGlobalData::diamond = 0;
    GameGlobalData::isSound = false;
    GameGlobalData::IsShake = false;
    GameGlobalData::isPause = false;
    GameGlobalData::UnLockLevelID = 1;
    GameGlobalData::CurEnterLevelID = 1;
    GameGlobalData::CurLevelIsPass = false;
    GameGlobalData::CurPassLeveList.clear();
    GameGlobalData::CurSelectChapter = 0;
    GameGlobalData::HeroID = 1;
    GameGlobalData::CurWeaponType = 0;
    GameGlobalData::InitAd = false;
    GameGlobalData::WithOutSDK = false;
    GameGlobalData::IsGameTest = false;
    GameGlobalData::IsMatchTopScreen = false;
    auto& upgrades = flankfist::PlayerUpgradeManager::Instance();
    upgrades.upgradeHpTimes = upgrades.upgradeAckTimes = upgrades.upgradeDefTimes = 0;
    upgrades.SetUpgradeReports({}, {});
}
TESTSUPPORT_GLOBALS_RESET(progress, ResetProgressGlobals);

}  // namespace testsupport
