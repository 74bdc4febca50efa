#pragma once

#include <string_view>

#include "engine/anim/AnimationEventSignal.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

class ActorBase;
class EnemyBase;
struct FoeAttackConfig;

enum class FoeAttackStatus { None = 0, Prepare = 1, Anime = 2, Hold = 3, Over = 4 };
enum class FoeAttackMoveStatus { None = 0, Prepare = 1, Stay = 2, Over = 3 };

// One attack: the foe plays its attack animation once, moves with it between the animation's
// "atk.move.start" and "atk.move.stop" events, and strikes the hero at "event.atk.trigger" when
// the hero is in reach then. An attack cannot be cut short by a flinch nor restart itself.
class EnemyAttack : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
public:
    bool IsValidNextState(Vextor::Framework::Fsm::EnemyState next) override;

    FoeAttackStatus status() const { return _status; }
    // Assigning a different status resets the timer and runs that status's entry action.
    void setStatus(FoeAttackStatus status);
    FoeAttackMoveStatus moveStatus() const { return _moveStatus; }
    void setMoveStatus(FoeAttackMoveStatus status);
    int currentCount() const { return _currentCount; }
    // The attack animation is playing and its strike has not come yet: what the foe's tell shows.
    bool IsWindingUp() const override { return _status == FoeAttackStatus::Anime && !_struck; }

protected:
    using FsmState::OnEnter;
    void OnInit(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm) override;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

    virtual void runPrepareAction();
    virtual void runAtkAction();
    virtual void runHoldAction();
    virtual void runOverAction();
    virtual void updatePrepareAction(float dt);
    virtual void updateAnimeAction(float dt);
    virtual void atkMoveStart();
    virtual void atkMoveStop();
    virtual void eventAtkTrigger();
    // Hits the hero when it is in reach of the current attack; nothing otherwise.
    virtual void triggerAttack();

    // Walks with the attack while the move status is Stay.
    void updateMove(float dt);

    EnemyBase* _enemy = nullptr;
    ActorBase* attackTarget = nullptr;
    const FoeAttackConfig* config = nullptr;
    float _currentDelay = 0.0f;
    float _delay = 0.0f;
    int _currentCount = 0;

private:
    void OnAnimationEvent(std::string_view name);
    void Unsubscribe();

    FoeAttackStatus _status = FoeAttackStatus::None;
    FoeAttackMoveStatus _moveStatus = FoeAttackMoveStatus::None;
    bool _struck = false;  // the current animation's strike has come
    engine::AnimationEventSignal::Handle _eventHandle = 0;
};

}  // namespace flankfist
