/*
 * Drives a foe's knock-back with two separate trackers: a timed status that goes from Prepare
 * through Anime to Over, and a move status switched by animation events. OnEnter subscribes and
 * then starts the animation, OnUpdate advances the timer and slides the foe while the move status
 * is Start, and OnLeave resets both and gives the subscription back.
 */
#include "game/actors/EnemyHitBack.h"

#include <algorithm>

#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyStateSupport.h"
#include "game/data/FoeData.h"

namespace flankfist {

using Vextor::Framework::Fsm::EnemyState;

// Turns down Hurt alone, so a flinch cannot cut the knock-back short.
bool EnemyHitBack::IsValidNextState(EnemyState next) { return next != EnemyState::Hurt; }

void EnemyHitBack::OnEnter(EnemyBase& owner) {
    _enemy = &owner;
    owner.SetDelayTime(0.0f);
    // Subscribed before Prepare starts the animation, so that an event at its very beginning is
    // heard. The callback captures this state, which is why OnLeave has to remove it.
    _eventHandle = SubscribeAnimationEvents(
        owner, [this](const engine::AnimationEvent& event) { OnAnimationEvent(event.name); });
    setStatus(FoeHitBackStatus::Prepare);
}

void EnemyHitBack::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, float elapseSeconds,
                            float /*realElapseSeconds*/) {
    if (_enemy == nullptr) {
        return;
    }
    switch (_status) {
        case FoeHitBackStatus::Prepare:
            Advance(elapseSeconds, FoeHitBackStatus::Anime);
            break;
        case FoeHitBackStatus::Anime:
            Advance(elapseSeconds, FoeHitBackStatus::Over);
            break;
        case FoeHitBackStatus::Over:
            // The walk was asked for while the switch gate was still closed; ask again.
            _enemy->SetEnemyState(EnemyState::Move);
            break;
        case FoeHitBackStatus::None:
            break;
    }
    // Comes after the status step: if the switch to Move went through there, OnLeave has already
    // cleared the move status and the foe does not slide.
    if (_moveStatus == FoeHitBackMoveStatus::Start) {
        _currentMoveDelay += elapseSeconds;
        SlideBackwards(*_enemy, elapseSeconds);
    }
}

void EnemyHitBack::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, bool /*isShutdown*/) {
    _status = FoeHitBackStatus::None;
    _moveStatus = FoeHitBackMoveStatus::None;
    if (_enemy != nullptr) {
        UnsubscribeAnimationEvents(*_enemy, _eventHandle);
    }
    _eventHandle = 0;
}

void EnemyHitBack::setStatus(FoeHitBackStatus status) {
    if (_status == status) {
        return;
    }
    _status = status;
    _currentDelay = 0.0f;
    switch (status) {
        case FoeHitBackStatus::Prepare:
            _delay = _enemy->PlayAnimation(_enemy->getHitbackAnime(), false);
            break;
        // With an animation of 0.4 s and an effect time of 1 s, 0.6 s remain. With an effect time
        // of 0.3 s the difference is -0.1, which is raised to 0, and the next update moves on to
        // Over.
        case FoeHitBackStatus::Anime:
            // _delay still holds the animation's length: the knock-back lasts negativeEffectTime
            // in all, and never less than the animation.
            _delay = std::max(0.0f, NegativeEffectTime(*_enemy) - _delay);
            break;
        case FoeHitBackStatus::Over:
            _enemy->SetEnemyState(EnemyState::Move);
            break;
        case FoeHitBackStatus::None:
            break;
    }
}

void EnemyHitBack::setMoveStatus(FoeHitBackMoveStatus status) {
    if (_moveStatus == status) {
        return;
    }
    _moveStatus = status;
    // The slide clock restarts on a change only; a repeated event returns above and leaves it
    // running.
    _currentMoveDelay = 0.0f;
}

void EnemyHitBack::Advance(float dt, FoeHitBackStatus next) {
    _currentDelay += dt;
    // Time beyond the delay is dropped, as setStatus zeroes the timer: 0.42 s against a delay of
    // 0.4 s starts the next stage at 0, not at 0.02.
    if (_delay <= _currentDelay) {
        setStatus(next);
    }
}

void EnemyHitBack::OnAnimationEvent(std::string_view name) {
    if (name == "hitback.move.start") {
        setMoveStatus(FoeHitBackMoveStatus::Start);
    } else if (name == "hitback.move.stop") {
        setMoveStatus(FoeHitBackMoveStatus::Stop);
    }
}

}  // namespace flankfist
