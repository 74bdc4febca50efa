#pragma once

#include "game/actors/PlayerBase.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

// One blow of the combo. On entry it plays the next "atk<n>" animation and closes the hero's
// input gate for PlayerVo.AtkDelay seconds (the wind-up); during the wind-up the hero closes in on
// its target. The blow itself lands when the gate reopens (Player's own update); the rest of the
// animation then plays out and the hero returns to hold, unless a new command cuts it short.
class PlayerAttack : public Vextor::Framework::Fsm::FsmState<PlayerBase> {
public:
    // Whether `target` stands in front of the hero within the two half footprints plus `offset`.
    bool nearbyTarget(const ActorBase& target, float offset) const;
    // Facing right: the unit is right of the hero; facing left: left of it.
    bool isFrontTarget(const ActorBase& unit) const;

protected:
    using FsmState::OnEnter;
    void OnEnter(PlayerBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<PlayerBase>& fsm, float elapseSeconds,
                  float realElapseSeconds) override;

    // Time the approach uses this frame; also counts the time spent closing in.
    virtual float getMoveTime(float dt);
    // The gap kept to the target when closing in.
    virtual float moveGap() const;

private:
    // Closing in on the target, then the follow-through nudge.
    void SetMove(float dt);
    void StateFinish();

    bool _isFinish = false;
    PlayerBase* _player = nullptr;
    float _curDelay = 0;
    float _atkDelay = 1.0f;
    float _animDelay = 0;
    bool _isMove = false;
    float _currentMoveDelay = 0;  // time spent closing in, counted by getMoveTime
};

}  // namespace flankfist
