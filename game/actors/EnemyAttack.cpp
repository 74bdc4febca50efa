/*
 * Runs a foe's attack as two small state machines. _status goes from Prepare through Anime and
 * Hold to Over, timed by OnUpdate against the animation's length, and Over asks the foe to walk
 * again. _moveStatus is driven by animation events and decides whether the foe advances on its
 * target meanwhile. The strike itself also comes from an animation event. Subclasses change the
 * course by overriding the run and event methods, which are called from setStatus and
 * OnAnimationEvent.
 */
#include "game/actors/EnemyAttack.h"

#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyStateSupport.h"
#include "game/actors/HitSpot.h"
#include "game/data/FoeData.h"
#include "game/feedback/EffectManager.h"
#include "game/feedback/IEffectAction.h"

namespace flankfist {

using Vextor::Framework::Fsm::EnemyState;

// Turns down Hurt and a second Attack; Move, which runOverAction asks for, is accepted.
bool EnemyAttack::IsValidNextState(EnemyState next) { return next != EnemyState::Hurt && next != EnemyState::Attack; }

void EnemyAttack::OnInit(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/) { attackTarget = EnemyBase::CurrentHero(); }

void EnemyAttack::OnEnter(EnemyBase& owner) {
    _enemy = &owner;
    // Read again on entry: the hero may have arrived (or been replaced) since the machine was built.
    attackTarget = EnemyBase::CurrentHero();
    owner.SetDelayTime(0.0f);
    // Points into the foe's own data, so that data must outlive the attack. Without it the attack
    // has no animation and no charge.
    config = owner.CurFoeData != nullptr ? &owner.CurFoeData->config.attackConfig : nullptr;
    _currentCount = 0;
    owner.resetAttackDelay();
    _eventHandle = SubscribeAnimationEvents(
        owner, [this](const engine::AnimationEvent& event) { OnAnimationEvent(event.name); });
    // Must come last: this call runs through Prepare into Anime and starts the animation, which
    // needs the owner, the config and the event subscription in place.
    setStatus(FoeAttackStatus::Prepare);
}

void EnemyAttack::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, float elapseSeconds,
                           float /*realElapseSeconds*/) {
    if (_enemy == nullptr) {
        return;
    }
    switch (_status) {
        case FoeAttackStatus::Prepare:
            updatePrepareAction(elapseSeconds);
            break;
        case FoeAttackStatus::Anime:
            updateAnimeAction(elapseSeconds);
            break;
        case FoeAttackStatus::Over:
            // The walk back was asked for while the switch gate was still closed; ask again.
            runOverAction();
            break;
        case FoeAttackStatus::Hold:
        case FoeAttackStatus::None:
            break;
    }
    // Runs in whatever status the attack is, since the charge follows _moveStatus alone. If the
    // step above has led to OnLeave, _moveStatus is None and nothing moves.
    updateMove(elapseSeconds);
}

void EnemyAttack::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, bool /*isShutdown*/) {
    if (_enemy != nullptr && _enemy->CurFoeData != nullptr) {
        _enemy->CurFoeData->resetAttack();
    }
    Unsubscribe();
    // Both statuses are cleared directly, without running any step. Were _status left at Prepare
    // or later, events could still act, and a stale value could make the equality check in
    // setStatus swallow a change on the next entry.
    _status = FoeAttackStatus::None;
    if (_enemy != nullptr) _enemy->CountWindUpChange();
    _moveStatus = FoeAttackMoveStatus::None;
}

void EnemyAttack::setStatus(FoeAttackStatus status) {
    if (_status == status) {
        return;
    }
    // The status and the clock are set before the step runs, because a step may call setStatus
    // again. Prepare goes on to Anime, and the base Hold to Over, inside the same call, so on
    // return _status may differ from the argument.
    _status = status;
    _currentDelay = 0.0f;
    if (_enemy != nullptr) _enemy->CountWindUpChange();
    switch (status) {
        case FoeAttackStatus::Prepare:
            runPrepareAction();
            break;
        case FoeAttackStatus::Anime:
            // Comes before runAtkAction, which asks the foe for the animation to play.
            _enemy->reloadAtkAniName();
            runAtkAction();
            break;
        case FoeAttackStatus::Hold:
            runHoldAction();
            break;
        case FoeAttackStatus::Over:
            runOverAction();
            break;
        case FoeAttackStatus::None:
            break;
    }
}

// Prepare and Over are only passed through, so the status rests at Stay or None. With speed 2 a
// start event ends at Stay and a stop event at None; with speed 0 the start itself falls through
// Over to None.
void EnemyAttack::setMoveStatus(FoeAttackMoveStatus status) {
    if (_moveStatus == status) {
        return;
    }
    _moveStatus = status;
    switch (status) {
        case FoeAttackMoveStatus::Prepare:
            setMoveStatus(config != nullptr && config->speed != 0.0f ? FoeAttackMoveStatus::Stay
                                                                     : FoeAttackMoveStatus::Over);
            break;
        case FoeAttackMoveStatus::Over:
            setMoveStatus(FoeAttackMoveStatus::None);
            break;
        case FoeAttackMoveStatus::Stay:
        case FoeAttackMoveStatus::None:
            break;
    }
}

void EnemyAttack::runPrepareAction() { setStatus(FoeAttackStatus::Anime); }

void EnemyAttack::runAtkAction() {
    ++_currentCount;
    _struck = false;
    // The wait is the animation's length. It is 0 without a config or when the animation cannot be
    // played, and the next update then leaves Anime.
    _delay = config != nullptr ? _enemy->PlayAnimation(_enemy->getAttackAnime(*config), false) : 0.0f;
}

// A plain attack has no pause and ends at once; ComboEnemyAttack puts its daze here.
void EnemyAttack::runHoldAction() { setStatus(FoeAttackStatus::Over); }

void EnemyAttack::runOverAction() { _enemy->SetEnemyState(EnemyState::Move); }

void EnemyAttack::updatePrepareAction(float /*dt*/) {}

void EnemyAttack::updateAnimeAction(float dt) {
    _currentDelay += dt;
    // With a length of 0.5 and ticks of 0.2 the clock reads 0.2, 0.4, 0.6, so Hold begins on the
    // third tick.
    if (_delay <= _currentDelay) {
        setStatus(FoeAttackStatus::Hold);
    }
}

void EnemyAttack::updateMove(float dt) {
    if (_moveStatus == FoeAttackMoveStatus::Stay && attackTarget != nullptr && config != nullptr) {
        _enemy->updateMove(config->speed, *attackTarget, dt);
    }
}

void EnemyAttack::atkMoveStart() { setMoveStatus(FoeAttackMoveStatus::Prepare); }

void EnemyAttack::atkMoveStop() { setMoveStatus(FoeAttackMoveStatus::Over); }

void EnemyAttack::eventAtkTrigger() {
    // The index advances whether or not the strike lands, as the range is tested only in
    // triggerAttack.
    if (_enemy->CurFoeData != nullptr) {
        _enemy->CurFoeData->addCooldownIndex();
    }
    triggerAttack();
}

void EnemyAttack::triggerAttack() {
    // Set before the range test, so a strike that misses counts as made too.
    _struck = true;
    _enemy->CountWindUpChange();
    if (attackTarget == nullptr || _enemy->CurFoeData == nullptr || !_enemy->inAttackRange(*attackTarget)) {
        return;
    }
    const auto attack = static_cast<float>(_enemy->CurFoeData->attack());
    // Negated because changeHealth takes a blow as a negative change: an attack of 30 is passed as
    // -30.
    attackTarget->changeHealth(_enemy, -attack, 0, 0, true, true);
    if (IEffectAction* impact = EffectManager::Instance().GetEffAction(2)) {
        // The spark takes the target's scale with its sign, so a target with a negative x scale
        // gets a mirrored spark.
        const engine::Vec3 s = attackTarget->transform().localScale();
        impact->Spawn("impact2", ContactPoint(*_enemy, *attackTarget), {s.x * SPARK_SCALE, s.y * SPARK_SCALE, s.z * SPARK_SCALE});
    }
}

// Names match exactly and others are ignored. The handlers are virtual, so a subclass's versions
// answer the same events.
void EnemyAttack::OnAnimationEvent(std::string_view name) {
    if (_status == FoeAttackStatus::None) {
        return;
    }
    if (name == "atk.move.start") {
        atkMoveStart();
    } else if (name == "atk.move.stop") {
        atkMoveStop();
    } else if (name == "event.atk.trigger") {
        eventAtkTrigger();
    }
}

void EnemyAttack::Unsubscribe() {
    // OnEnter sets the owner before it subscribes, so without an owner there is no subscription to
    // end.
    if (_enemy != nullptr) {
        UnsubscribeAnimationEvents(*_enemy, _eventHandle);
    }
    _eventHandle = 0;
}

}  // namespace flankfist
