#pragma once

#include <memory>

#include "engine/core/ComponentRef.h"
#include "engine/core/Signal.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

class ActorBase;
class EnemyBase;
class FoeData;
class HealthData;

enum class FoeMoveStatus { None = 0, Prepare = 1, Stay = 2, Over = 3, CheckAttack = 4 };

// A foe finds whom to walk at (the hero, or the nearest foe ahead of it on its way), walks up to
// it and waits out its attack cooldown there, then attacks. Against another foe it only waits:
// it follows when that foe moves on and chooses again when it dies.
class EnemyMove final : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
public:
    ~EnemyMove() override;

    FoeMoveStatus status() const { return _status; }
    // Assigning a different status resets the timer and runs that status's entry action.
    void setStatus(FoeMoveStatus status);
    ActorBase* target() const { return _target.get(); }
    // Watches the new target's death and movement instead of the old one's.
    void setTarget(ActorBase* target);

private:
    using FsmState::OnEnter;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

    void runPrepareAction();
    void onUnitChanged();
    void onUnitPosChanged();
    void runStayAction();
    void runOverAction();
    void runCheckAttackAction();
    void updateCheckAttackAction(float dt);
    // Returns whether the foe walked.
    bool updateStayAction(float dt);
    void updatePrepareAction(float dt);

    // The target by the foe's "target" setting: 1 the hero; 0 the nearest blocking foe ahead,
    // else the hero; anything else nobody.
    ActorBase* getMoveTargetBase() const;
    ActorBase* getFrontTarget() const;
    void getMoveTarget();

    void Unwatch();

    float _currentDelay = 0.0f;
    float _delay = 0.0f;
    EnemyBase* _enemy = nullptr;

    // A target whose object is gone is not touched again.
    engine::ComponentRef<ActorBase> _target;
    // The health model whose death is watched; a foe target's is held so that it can always be
    // unsubscribed from, even once that foe's object is gone.
    HealthData* _targetData = nullptr;
    std::shared_ptr<FoeData> _targetFoeData;
    engine::Signal<>::Handle _deadHandle = 0;
    engine::Signal<>::Handle _movedHandle = 0;
    FoeMoveStatus _status = FoeMoveStatus::None;
};

}  // namespace flankfist
