/*
 * Plays a foe's flinch and ends it in one of two ways: the animation runs out and the foe is sent
 * to Move, or checkStrikeBack finds it ready and sends it to Attack first. The hurt configuration
 * is fetched on entry, before the animation starts.
 */
#include "game/actors/EnemyHurt.h"

#include "game/actors/EnemyBase.h"
#include "game/data/FoeData.h"

namespace flankfist {

using Vextor::Framework::Fsm::EnemyState;

bool EnemyHurt::IsValidNextState(EnemyState next) { return next != EnemyState::Hurt; }

void EnemyHurt::OnEnter(EnemyBase& owner) {
    _enemy = &owner;
    owner.SetDelayTime(0.0f);
    // Points into the foe's own data and is not owned here. Null, for a foe without data, just
    // turns strike-backs off.
    config = owner.CurFoeData != nullptr ? &owner.CurFoeData->config.hurt : nullptr;
    setStatus(FoeHurtStatus::Anime);
}

void EnemyHurt::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, float elapseSeconds,
                         float /*realElapseSeconds*/) {
    if (_enemy == nullptr) {
        return;
    }
    EnemyBase& enemy = *_enemy;
    if (_status == FoeHurtStatus::Anime) {
        _currentDelay += elapseSeconds;
        // Tested before the animation's end, so on the last frame an attack that goes through wins
        // over the walk.
        checkStrikeBack(elapseSeconds);
        // A strike-back has left this state already.
        if (_status == FoeHurtStatus::Anime && _delay <= _currentDelay) {
            setStatus(FoeHurtStatus::Over);
        }
    } else if (_status == FoeHurtStatus::Over) {
        // The walk was asked for while the switch gate was still closed; ask again.
        enemy.SetEnemyState(EnemyState::Move);
    }
    // Also runs in a frame where another state has been asked for above.
    enemy.updateMoveDelay(elapseSeconds);
}

void EnemyHurt::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, bool /*isShutdown*/) {
    _status = FoeHurtStatus::None;
}

void EnemyHurt::setStatus(FoeHurtStatus status) {
    if (_status == status) {
        return;
    }
    _status = status;
    _currentDelay = 0.0f;
    if (status == FoeHurtStatus::Anime) {
        _delay = _enemy->PlayAnimation(_enemy->getHurtAnime(), false);
    } else if (status == FoeHurtStatus::Over) {
        _enemy->SetEnemyState(EnemyState::Move);
    }
}

void EnemyHurt::checkStrikeBack(float dt) {
    if (config == nullptr || config->ignoreAttack) {
        return;
    }
    EnemyBase& enemy = *_enemy;
    // Updated before the test below, so the cooldown is compared with a delay that takes in this
    // frame.
    enemy.updateAttackDelay(dt);
    ActorBase* hero = EnemyBase::CurrentHero();
    if (hero != nullptr && enemy.active() && hero->active() && enemy.CurFoeData != nullptr &&
        enemy.currentAttackDelay() >= enemy.CurFoeData->cooldown && enemy.inAttackRange(*hero)) {
        enemy.SetEnemyState(EnemyState::Attack);
    }
}

}  // namespace flankfist
