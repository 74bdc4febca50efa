#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/fsm/FsmManager.h"

namespace flankfist {

// The one top-level component of the game scene. At creation it brings up the game's services
// in a fixed order, each frame it ticks the state-machine registry, and when the application is
// suspended or closed it saves progress. Lives on a root that survives scene loads.
class GameManager : public engine::Component {
public:
    // Set in the scene before the object becomes active.
    bool isTest = false;
    bool withOutSDK = true;

    // The registry every level, hero and foe machine lives in; null before the first GameManager
    // has been created.
    static Vextor::Framework::Fsm::FsmManager* FsmMgr() { return _fsmManager.get(); }

    // Writes all progress to the preferences store.
    void SaveGame();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // A window that loses the focus pauses a battle being fought (the pause overlay); saves nothing.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static inline std::unique_ptr<Vextor::Framework::Fsm::FsmManager> _fsmManager;
};

}  // namespace flankfist
