#pragma once

#include "game/fsm/FsmState.h"

namespace flankfist {

class EnemyBase;
struct FoeHurtConfig;

enum class FoeHurtStatus { None = 0, Anime = 1, Over = 2 };

// A flinch: the hurt animation once, then back to walking. A foe whose cooldown has run out and
// that has the hero in reach strikes back at once instead, unless its configuration says it
// never does. A flinch is not restarted by another blow.
class EnemyHurt : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
public:
    bool IsValidNextState(Vextor::Framework::Fsm::EnemyState next) override;

    FoeHurtStatus status() const { return _status; }
    void setStatus(FoeHurtStatus status);

protected:
    using FsmState::OnEnter;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

private:
    void checkStrikeBack(float dt);

    float _currentDelay = 0.0f;
    float _delay = 0.0f;
    FoeHurtStatus _status = FoeHurtStatus::None;
    EnemyBase* _enemy = nullptr;
    const FoeHurtConfig* config = nullptr;
};

}  // namespace flankfist
