/*
 * Puts back process-wide state piece by piece, since none of it ends with a session object. New
 * state of this kind needs its own reset here, or one game's value carries into the next.
 */
#include "app/flankfist/FreshGameState.h"

#include "engine/mvc/Facade.h"
#include "game/base/Singleton.h"
#include "game/config/GameJson.h"
#include "game/feedback/VibrateUtil.h"
#include "game/fsm/FsmRegistry.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/GameSettings.h"
#include "game/shell/GameManager.h"

namespace flankfist::app {

void ResetGameState() {
    engine::mvc::Facade::DestroyInstance();
    FsmRegistry::Reset();
    ForgetSingletons();
    GameJson::ClearTables();
    GameGlobalData::ResetToStart();
    GameSettings::musicVolume = GameSettings::DEFAULT_MUSIC_VOLUME;
    GameSettings::effectsVolume = GameSettings::DEFAULT_EFFECTS_VOLUME;
    VibrateUtil::ResetThrottle();
    GameManager::SceneIsTest = false;
    // GameSession::Start overwrites this from its withoutSdk option.
    GameManager::SceneWithOutSDK = true;
}

}  // namespace flankfist::app
