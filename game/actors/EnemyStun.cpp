/*
 * Runs a timed chain of statuses: entering starts Prepare, updates add up time until the current
 * animation's delay is used up, and setStatus then starts the next step, ending in a request for
 * Move. An inactive foe is sent to Death without starting the chain.
 */
#include "game/actors/EnemyStun.h"

#include <algorithm>

#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyStateSupport.h"

namespace flankfist {

using Vextor::Framework::Fsm::EnemyState;

// Hurt alone is refused; Move and Death, which this state requests itself, pass.
bool EnemyStun::IsValidNextState(EnemyState next) { return next != EnemyState::Hurt; }

void EnemyStun::OnEnter(EnemyBase& owner) {
    _enemy = &owner;
    owner.SetDelayTime(0.0f);
    if (owner.active()) {
        setStatus(FoeStunStatus::Prepare);
    } else {
        owner.SetEnemyState(EnemyState::Death);
    }
}

void EnemyStun::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, float elapseSeconds,
                         float /*realElapseSeconds*/) {
    if (_enemy == nullptr) {
        return;
    }
    switch (_status) {
        case FoeStunStatus::Prepare:
            Advance(elapseSeconds, FoeStunStatus::Anime);
            break;
        case FoeStunStatus::Anime:
            Advance(elapseSeconds, FoeStunStatus::Over);
            break;
        case FoeStunStatus::Over:
            // The walk was asked for while the switch gate was still closed; ask again.
            _enemy->SetEnemyState(EnemyState::Move);
            break;
        case FoeStunStatus::None:
            break;
    }
}

void EnemyStun::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, bool /*isShutdown*/) {
    // setStatus ignores an equal status, so without this reset a stun left during Prepare would
    // not start again on the next entry.
    _status = FoeStunStatus::None;
}

void EnemyStun::setStatus(FoeStunStatus status) {
    if (_status == status) {
        return;
    }
    // Stored before the action runs, so a status change made within it is not overwritten.
    _status = status;
    _currentDelay = 0.0f;
    switch (status) {
        case FoeStunStatus::Prepare:
            _delay = _enemy->PlayAnimation(_enemy->getHurtAnime(), false);
            break;
        case FoeStunStatus::Anime: {
            const float cycle = _enemy->PlayAnimation(_enemy->getStunAnime(), true);
            const float total = NegativeEffectTime(*_enemy);
            // An effect time of 2 with a cycle of 0.5 gives 1.5; one of 0.3 clamps to 0, so the
            // next update ends the loop.
            _delay = total > 0.0f ? std::max(0.0f, total - cycle) : cycle;
            break;
        }
        case FoeStunStatus::Over:
            _enemy->SetEnemyState(EnemyState::Move);
            break;
        case FoeStunStatus::None:
            break;
    }
}

void EnemyStun::Advance(float dt, FoeStunStatus next) {
    _currentDelay += dt;
    if (_delay <= _currentDelay) {
        setStatus(next);
    }
}

}  // namespace flankfist
