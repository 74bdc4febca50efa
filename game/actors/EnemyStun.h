#pragma once

#include "game/fsm/FsmState.h"

namespace flankfist {

class EnemyBase;

enum class FoeStunStatus { None = 0, Prepare = 1, Anime = 2, Over = 3 };

// A daze: the hurt animation once, then the stun loop for one cycle, or for the rest of the
// foe's negativeEffectTime when that is set, then back to walking. A foe already dead dies
// instead.
class EnemyStun : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
public:
    bool IsValidNextState(Vextor::Framework::Fsm::EnemyState next) override;

    FoeStunStatus status() const { return _status; }
    void setStatus(FoeStunStatus status);

protected:
    using FsmState::OnEnter;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

private:
    void Advance(float dt, FoeStunStatus next);

    EnemyBase* _enemy = nullptr;
    float _currentDelay = 0.0f;
    float _delay = 0.0f;
    FoeStunStatus _status = FoeStunStatus::None;
};

}  // namespace flankfist
