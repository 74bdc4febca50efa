#pragma once

#include "game/fsm/FsmState.h"

namespace flankfist {

class EnemyBase;

enum class FoeDeathStatus { None = 0, Anime = 1, Over = 2 };

// A foe's death: it counts towards the stage's kills, gives the hero back its configured share
// of health, shakes the backdrop, plays its death and is then removed from the stage.
class EnemyDeath : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
public:
    FoeDeathStatus status() const { return _status; }
    void setStatus(FoeDeathStatus status);

protected:
    using FsmState::OnEnter;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

private:
    void CountKill();
    void HealHero();

    float _currentDelay = 0.0f;
    float _delay = 0.0f;
    FoeDeathStatus _status = FoeDeathStatus::None;
    EnemyBase* _enemy = nullptr;
};

}  // namespace flankfist
