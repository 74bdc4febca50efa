#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/feedback/AttackEffect1.h"
#include "game/feedback/AttackEffect2.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/EffectManager.h"
#include "game/flow/StageLayers.h"
#include "game/fsm/FsmRegistry.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameGlobalData.h"

namespace flankfist::test {

// What the game's start-up brings up that the actors stand on, in its order, without the layers
// above them (screens, the level, the controller): saved progress, the stage's layers bound to the
// scene's "MainCamera" and "MainCanvas", audio, a fresh machine registry and the hit-effect
// actions. Call it once the scene has its camera and canvas; tick the registry with RegistryTicker.
inline void BringUpActorsStage() {
    GameGlobalData::IsGameTest = false;
    GameGlobalData::WithOutSDK = true;
    engine::Time::SetTargetFrameRate(60);
    GameDataManager::Instance().InitData();
    GameGlobalData::IsMatchTopScreen = false;
    StageLayers& layers = StageLayers::Instance();
    layers.Reset();
    layers.BindScene();
    layers.LayerInit();
    AudioManager::Instance().Init();
    FsmRegistry::Renew();
    EffectManager::Instance().AddEffAction(1, std::make_unique<AttackEffect1>());
    EffectManager::Instance().AddEffAction(2, std::make_unique<AttackEffect2>());
}

// Ticks the state-machine registry each frame, as the game's top-level component does.
class RegistryTicker : public engine::Component {
protected:
    void Update() override {
        if (auto* registry = FsmRegistry::Get()) {
            registry->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        }
    }
};

}  // namespace flankfist::test
