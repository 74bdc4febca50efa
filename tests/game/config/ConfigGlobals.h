#pragma once

#include "game/config/GameJson.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// Every table empty, as before the loader has run.
inline void ResetConfigGlobals() {
    using flankfist::GameJson;
    GameJson::LanguageJson.clear();
    GameJson::ChapterJson.clear();
    GameJson::HeroJson.clear();
    GameJson::WaveJson.clear();
    GameJson::GroupJson.clear();
    GameJson::FoeJson.clear();
    GameJson::FoeMoveJson.clear();
    GameJson::FoeAttackJson.clear();
    GameJson::FoeSkeletonJson.clear();
    GameJson::FoeRageJson.clear();
    GameJson::WeaponMeleeJson.clear();
    GameJson::UpgradeHpJson.clear();
    GameJson::UpgradeAckJson.clear();
    GameJson::UpgradeDefJson.clear();
    GameJson::LvRewardJson.clear();
}
TESTSUPPORT_GLOBALS_RESET(config, ResetConfigGlobals);

}  // namespace testsupport
