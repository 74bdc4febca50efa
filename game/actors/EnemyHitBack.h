#pragma once

#include <string_view>

#include "engine/anim/AnimationEventSignal.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

class EnemyBase;

enum class FoeHitBackStatus { None = 0, Prepare = 1, Anime = 2, Over = 3 };
enum class FoeHitBackMoveStatus { None = 0, Start = 1, Stop = 2 };

// A knock-back: the hitback animation once, then the rest of the foe's negativeEffectTime, then
// back to walking. Between the animation's "hitback.move.start" and "hitback.move.stop" events
// the foe slides backwards at its negativeSpeed.
class EnemyHitBack : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
public:
    bool IsValidNextState(Vextor::Framework::Fsm::EnemyState next) override;

    FoeHitBackStatus status() const { return _status; }
    void setStatus(FoeHitBackStatus status);
    FoeHitBackMoveStatus moveStatus() const { return _moveStatus; }
    void setMoveStatus(FoeHitBackMoveStatus status);
    // Seconds slid since the last move event.
    float currentMoveDelay() const { return _currentMoveDelay; }

protected:
    using FsmState::OnEnter;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

private:
    void Advance(float dt, FoeHitBackStatus next);
    void OnAnimationEvent(std::string_view name);

    EnemyBase* _enemy = nullptr;
    float _currentDelay = 0.0f;
    float _delay = 0.0f;
    FoeHitBackStatus _status = FoeHitBackStatus::None;
    float _currentMoveDelay = 0.0f;
    FoeHitBackMoveStatus _moveStatus = FoeHitBackMoveStatus::None;
    engine::AnimationEventSignal::Handle _eventHandle = 0;
};

}  // namespace flankfist
