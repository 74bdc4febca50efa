#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/fsm/FsmRegistry.h"
#include "game/services/SDKManager.h"

namespace flankfist {

// The one top-level component of the game scene. At creation it brings up the game's services
// in a fixed order, each frame it ticks the state-machine registry, and when the application is
// suspended or closed it saves progress. Lives on a root that survives scene loads.
class GameManager : public engine::Component {
public:
    // What the game scene gives a new GameManager: the app sets them before the scene loads.
    // Without an app (tests that load the scene themselves) the services stay off.
    static inline bool SceneIsTest = false;
    static inline bool SceneWithOutSDK = true;

    // Set in the scene before the object becomes active.
    bool isTest = SceneIsTest;
    bool withOutSDK = SceneWithOutSDK;

    // The registry every level, hero and foe machine lives in; null before the first GameManager
    // has been created. The layers below reach the same registry through FsmRegistry.
    static Vextor::Framework::Fsm::FsmManager* FsmMgr() { return FsmRegistry::Get(); }

    // Writes all progress to the preferences store.
    void SaveGame();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Saves; a battle being fought also pauses (the window reports a lost focus this way too).
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Steps 7 and 8 of start-up: analytics, then advertising, each from the bridge's switches.
    void InitAnalytics();
    void InitAdvertising();

    static inline std::unique_ptr<SDKManager> _sdkMgr;
};

}  // namespace flankfist
