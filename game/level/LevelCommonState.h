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
//
// A battle that cannot go on is ended: when for STALL_LIMIT_SECONDS of game time no foe on the
// stage can walk to the hero (none is there, or none has a speed), the reason is logged and the
// game goes back to the main screen ("GAME_MAIN") with no result, no reward and no unlock, as for
// a chapter entry that has no stage. The loader refuses the tables that would do this; this is
// the backstop for whatever the checks miss, so neither a player nor the simulator waits forever.
class LevelCommonState : public Vextor::Framework::Fsm::FsmState<LevelManager> {
public:
    // Far beyond any battle the shipped campaign plays (its longest stages last about a minute).
    static constexpr float STALL_LIMIT_SECONDS = 600.0F;

    // Hands out the next wave when there is none or the current one is over; returns whether the
    // stage has run out of waves.
    bool ChangeWave();
    void createEnemy(const std::vector<std::shared_ptr<FoeData>>& foes);

protected:
    using Vextor::Framework::Fsm::FsmState<LevelManager>::OnEnter;
    void OnEnter(LevelManager& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<LevelManager>& fsm, float elapseSeconds,
                  float realElapseSeconds) override;

private:
    // Counts the seconds no foe could come for the hero; at the limit ends the battle and returns
    // true (the caller must then touch nothing of the battle).
    bool EndedBecauseStalled(float elapseSeconds);

    float _stalledSeconds = 0.0F;
};

}  // namespace flankfist
