#pragma once

#include <memory>
#include <vector>

#include "game/fsm/FsmState.h"

namespace flankfist {

class FoeData;
class LevelManager;

// The level machine's only state: each tick it releases the wave's due foes, and once the stage
// is clear of foes it hands out the next wave, or ends the stage (next stage at once, or the
// chapter won). Reaches the controller through the LevelManager singleton.
class LevelCommonState : public Vextor::Framework::Fsm::FsmState<LevelManager> {
public:
    // Hands out the next wave when there is none or the current one is over; returns whether the
    // stage has run out of waves.
    bool ChangeWave();
    void createEnemy(const std::vector<std::shared_ptr<FoeData>>& foes);

protected:
    using Vextor::Framework::Fsm::FsmState<LevelManager>::OnEnter;
    void OnEnter(LevelManager& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<LevelManager>& fsm, float elapseSeconds,
                  float realElapseSeconds) override;
};

}  // namespace flankfist
