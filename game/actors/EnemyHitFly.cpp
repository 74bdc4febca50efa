/*
 * Takes a launched foe from take-off through its time in the air to the landing, with a timed
 * status beside a move status driven by animation events. Advance moves on once a stage's delay is
 * used up, and setStatus does the work of entering a stage, including setting the delay of the
 * timed ones. FlyOver is the branch point: an active foe goes straight on to the landing, any
 * other stays there.
 */
#include "game/actors/EnemyHitFly.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyStateSupport.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Mediators.h"

namespace flankfist {

using Vextor::Framework::Fsm::EnemyState;

// A flinch is refused for the whole launch, landing included; this check lets the other states
// pass.
bool EnemyHitFly::IsValidNextState(EnemyState next) { return next != EnemyState::Hurt; }

void EnemyHitFly::OnEnter(EnemyBase& owner) {
    _enemy = &owner;
    owner.SetDelayTime(0.0f);
    // The handle is kept because the callback captures this state and must be removed in OnLeave.
    _eventHandle = SubscribeAnimationEvents(
        owner, [this](const engine::AnimationEvent& event) { OnAnimationEvent(event.name); });
    setStatus(FoeHitFlyStatus::FlyPrepare);
}

void EnemyHitFly::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, float elapseSeconds,
                           float /*realElapseSeconds*/) {
    if (_enemy == nullptr) {
        return;
    }
    switch (_status) {
        case FoeHitFlyStatus::FlyPrepare:
            Advance(elapseSeconds, FoeHitFlyStatus::FlyAnime);
            break;
        case FoeHitFlyStatus::FlyAnime:
            Advance(elapseSeconds, FoeHitFlyStatus::FlyOver);
            break;
        case FoeHitFlyStatus::FlyOverPrepare:
            Advance(elapseSeconds, FoeHitFlyStatus::FlyOverOver);
            break;
        case FoeHitFlyStatus::FlyOverOver:
            // The walk was asked for while the switch gate was still closed; ask again.
            _enemy->SetEnemyState(EnemyState::Move);
            break;
        // FlyOver has no timer. setStatus has already sent an active foe on to FlyOverPrepare, so
        // an update that still finds FlyOver belongs to a foe that was not active, and its status
        // is left alone.
        case FoeHitFlyStatus::FlyOver:
        case FoeHitFlyStatus::None:
            break;
    }
    // Does not depend on the stage: a slide that has not been stopped goes on into the landing.
    if (_moveStatus == FoeHitFlyMoveStatus::Start) {
        _currentMoveDelay += elapseSeconds;
        SlideBackwards(*_enemy, elapseSeconds);
    }
}

void EnemyHitFly::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, bool /*isShutdown*/) {
    if (_enemy != nullptr) {
        UnsubscribeAnimationEvents(*_enemy, _eventHandle);
    }
    _eventHandle = 0;
    _status = FoeHitFlyStatus::None;
    _moveStatus = FoeHitFlyMoveStatus::None;
}

void EnemyHitFly::setStatus(FoeHitFlyStatus status) {
    if (_status == status) {
        return;
    }
    // Written before the switch because FlyOver calls setStatus again from inside it; the inner
    // call's status and delay have to be the last ones written.
    _status = status;
    _currentDelay = 0.0f;
    switch (status) {
        case FoeHitFlyStatus::FlyPrepare:
            if (_enemy->HpParent != nullptr) {
                _enemy->HpParent->SetActive(false);
            }
            ApplicationFacade::Instance().SendNotification(Mediators::BG_VIEW_SHAKE);
            _delay = _enemy->PlayAnimation(_enemy->hitflyAnime(), false);
            break;
        // _delay still holds the length of the take-off animation: with 0.5 s of it and an effect
        // time of 1.2 s, the foe stays up for another 0.7 s.
        case FoeHitFlyStatus::FlyAnime:
            _delay = std::max(0.0f, NegativeEffectTime(*_enemy) - _delay);
            break;
        case FoeHitFlyStatus::FlyOver:
            if (_enemy->active()) {
                setStatus(FoeHitFlyStatus::FlyOverPrepare);
            }
            break;
        case FoeHitFlyStatus::FlyOverPrepare:
            _delay = _enemy->PlayAnimation(_enemy->getHitflyOverAnime(), false);
            break;
        case FoeHitFlyStatus::FlyOverOver:
            _enemy->SetEnemyState(EnemyState::Move);
            break;
        case FoeHitFlyStatus::None:
            break;
    }
}

void EnemyHitFly::setMoveStatus(FoeHitFlyMoveStatus status) {
    if (_moveStatus == status) {
        return;
    }
    _moveStatus = status;
    _currentMoveDelay = 0.0f;
}

void EnemyHitFly::Advance(float dt, FoeHitFlyStatus next) {
    _currentDelay += dt;
    // A delay of 0 is met on the first update, so a stage without waiting time still lasts until
    // that update.
    if (_delay <= _currentDelay) {
        setStatus(next);
    }
}

void EnemyHitFly::OnAnimationEvent(std::string_view name) {
    if (name == "hitfly.move.start") {
        setMoveStatus(FoeHitFlyMoveStatus::Start);
    } else if (name == "hitfly.move.stop") {
        setMoveStatus(FoeHitFlyMoveStatus::Stop);
    }
}

}  // namespace flankfist
