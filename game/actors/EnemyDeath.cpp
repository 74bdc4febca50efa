/*
 * Runs a foe's last state: entry raises the kill, heals the hero and starts the death animation,
 * updates add up time until the animation's length has passed, and the foe is then taken out of
 * the EnemyManager registry. Entry stores the owner first, because the helpers and setStatus reach
 * the foe through that pointer.
 */
#include "game/actors/EnemyDeath.h"

#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/PlayerBase.h"
#include "game/config/FloatConvert.h"
#include "game/data/FoeData.h"
#include "game/feedback/VibrateUtil.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Mediators.h"

namespace flankfist {

void EnemyDeath::OnEnter(EnemyBase& owner) {
    _enemy = &owner;
    VibrateUtil::Light();
    owner.SetDelayTime(0.0f);
    CountKill();
    HealHero();
    setStatus(FoeDeathStatus::Anime);
}

void EnemyDeath::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, float elapseSeconds,
                          float /*realElapseSeconds*/) {
    // Once the status is Over, time is no longer added up, so the foe is recycled once per death.
    if (_enemy == nullptr || _status != FoeDeathStatus::Anime) {
        return;
    }
    _currentDelay += elapseSeconds;
    if (_delay <= _currentDelay) {
        setStatus(FoeDeathStatus::Over);
    }
}

void EnemyDeath::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, bool /*isShutdown*/) {
    // Back to None, or setStatus would take a later entry's Anime for a repeat and return early.
    _status = FoeDeathStatus::None;
}

void EnemyDeath::setStatus(FoeDeathStatus status) {
    if (_status == status) {
        return;
    }
    _status = status;
    _currentDelay = 0.0f;
    if (status == FoeDeathStatus::Anime) {
        ApplicationFacade::Instance().SendNotification(Mediators::BG_VIEW_SHAKE);
        // The length returned is the time to wait; a length of 0 ends the death on the next
        // update.
        _delay = _enemy->PlayAnimation(_enemy->deadAnime(), false);
    } else if (status == FoeDeathStatus::Over) {
        // Leaves the registry at once; the object (and with it this machine) goes at frame end.
        EnemyManager::Instance().RecyleEnemy(_enemy->GetFsmKey());
    }
}

void EnemyDeath::CountKill() { EnemyManager::Instance().enemyKilledEvent.Raise(); }

void EnemyDeath::HealHero() {
    if (_enemy->CurFoeData == nullptr) {
        return;
    }
    const float rate = _enemy->CurFoeData->deathConfig().heathRate;
    auto* hero = dynamic_cast<PlayerBase*>(EnemyBase::CurrentHero());
    if (FloatConvert::isZero(rate) || hero == nullptr || hero->heroData == nullptr) {
        return;
    }
    // The share is taken from the hero's base health: a rate of 0.1 on a base of 500 gives back
    // 50.
    hero->changeHealth(_enemy, hero->heroData->baseHealth() * rate, 0, 0, true, true);
}

}  // namespace flankfist
