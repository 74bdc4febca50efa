/*
 * Repeats the base attack as a chain: attack, daze, turn round, attack again, until each entry of
 * holdTime has been used. The base class times the attack animation and enters Hold; OnUpdate here
 * times the daze, and runSkillOverAction then chooses between another attack and the end.
 * _holdIndex carries the progress between these steps.
 */
#include "game/actors/ComboEnemyAttack.h"

#include "game/actors/EnemyBase.h"
#include "game/data/FoeData.h"

namespace flankfist {

void ComboEnemyAttack::OnEnter(EnemyBase& owner) {
    EnemyAttack::OnEnter(owner);
    owner.checkResetDirection = false;
    // The base entry has already started the first attack, but the index is first needed when that
    // attack reaches Hold, so resetting it here is in time.
    _holdIndex = 0;
}

void ComboEnemyAttack::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, float elapseSeconds,
                                float realElapseSeconds) {
    EnemyAttack::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    if (status() != FoeAttackStatus::Hold) {
        return;
    }
    // The base update may have entered Hold in this same tick, in which case the tick's time
    // already counts towards the daze.
    _currentDelay += elapseSeconds;
    if (_delay <= _currentDelay) {
        // The daze ends whatever the skill status reads: an attack animation without its move
        // events leaves it at Over from the previous daze, and the chain must still go on.
        _skillStatus = ComboFoeAttackStatus::Over;
        runSkillOverAction();
    }
}

void ComboEnemyAttack::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& fsm, bool isShutdown) {
    EnemyAttack::OnLeave(fsm, isShutdown);
    _skillStatus = ComboFoeAttackStatus::None;
    if (_enemy != nullptr) {
        _enemy->checkResetDirection = true;
    }
}

void ComboEnemyAttack::setSkillStatus(ComboFoeAttackStatus status) {
    if (_skillStatus == status) {
        return;
    }
    _skillStatus = status;
    if (status == ComboFoeAttackStatus::Over) {
        runSkillOverAction();
    }
}

void ComboEnemyAttack::runSkillOverAction() {
    // The index counts dazes begun. With two entries it is 1 after the first daze, so the foe
    // turns and attacks again; after the second it is 2 and the chain ends.
    const std::size_t holdCount = config != nullptr ? config->holdTime.size() : 0;
    if (static_cast<std::size_t>(_holdIndex) >= holdCount) {
        setStatus(FoeAttackStatus::Over);
        return;
    }
    _enemy->SetDirection(-_enemy->direction());
    setStatus(FoeAttackStatus::Anime);
}

void ComboEnemyAttack::runHoldAction() {
    _enemy->PlayAnimation("yun", true);
    const std::size_t holdCount = config != nullptr ? config->holdTime.size() : 0;
    if (static_cast<std::size_t>(_holdIndex) >= holdCount) {
        _holdIndex = 0;
    }
    // A combo without daze lengths makes one attack and no daze.
    _delay = holdCount > 0 ? static_cast<float>(config->holdTime[static_cast<std::size_t>(_holdIndex)]) : 0.0f;
    ++_holdIndex;
}

void ComboEnemyAttack::atkMoveStart() {
    EnemyAttack::atkMoveStart();
    // The cooldown index advances here, at the start of the move, and not at the strike as in the
    // base class.
    if (_enemy->CurFoeData != nullptr) {
        _enemy->CurFoeData->addCooldownIndex();
    }
    setSkillStatus(ComboFoeAttackStatus::Attack);
}

void ComboEnemyAttack::atkMoveStop() {
    EnemyAttack::atkMoveStop();
    setSkillStatus(ComboFoeAttackStatus::Hold);
}

// Leaves out the base's addCooldownIndex: with atkMoveStart also calling it, one attack would
// advance the index twice.
void ComboEnemyAttack::eventAtkTrigger() { triggerAttack(); }

}  // namespace flankfist
