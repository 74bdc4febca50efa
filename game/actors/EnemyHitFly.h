#pragma once

#include <string_view>

#include "engine/anim/AnimationEventSignal.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

class EnemyBase;

enum class FoeHitFlyStatus { None = 0, FlyPrepare = 1, FlyAnime = 2, FlyOver = 3, FlyOverPrepare = 4, FlyOverOver = 5 };
enum class FoeHitFlyMoveStatus { None = 0, Start = 1, Stop = 2 };

// A launch: the health bar hides and the backdrop shakes, "hitfly1" plays once and the foe stays
// in the air for the rest of its negativeEffectTime, then lands ("hitfly2") and walks on. A foe
// that died in the air never lands. Between "hitfly.move.start" and "hitfly.move.stop" it slides
// backwards at its negativeSpeed. The bar stays hidden afterwards.
class EnemyHitFly : public Vextor::Framework::Fsm::FsmState<EnemyBase> {
public:
    bool IsValidNextState(Vextor::Framework::Fsm::EnemyState next) override;

    FoeHitFlyStatus status() const { return _status; }
    void setStatus(FoeHitFlyStatus status);
    FoeHitFlyMoveStatus moveStatus() const { return _moveStatus; }
    void setMoveStatus(FoeHitFlyMoveStatus status);
    float currentMoveDelay() const { return _currentMoveDelay; }

protected:
    using FsmState::OnEnter;
    void OnEnter(EnemyBase& owner) override;
    void OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) override;

private:
    void Advance(float dt, FoeHitFlyStatus next);
    void OnAnimationEvent(std::string_view name);

    EnemyBase* _enemy = nullptr;
    float _currentDelay = 0.0f;
    float _delay = 0.0f;
    FoeHitFlyStatus _status = FoeHitFlyStatus::None;
    float _currentMoveDelay = 0.0f;
    FoeHitFlyMoveStatus _moveStatus = FoeHitFlyMoveStatus::None;
    engine::AnimationEventSignal::Handle _eventHandle = 0;
};

}  // namespace flankfist
