/*
 * Walks a foe to a target and decides when it attacks. Prepare looks for a target, Stay walks
 * towards it, CheckAttack waits near it and Over asks the machine for Attack; setStatus runs a
 * stage's entry action and OnUpdate its action per frame. setTarget also subscribes to the
 * target's movement and death, and those callbacks can change the status outside OnUpdate.
 */
#include "game/actors/EnemyMove.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/data/FoeData.h"
#include "game/data/HealthData.h"

namespace flankfist {
namespace {

// Seconds between two searches while the foe has nobody to walk at.
constexpr float RETARGET_INTERVAL = 1.0f;
// A foe this fast runs instead of walking, when its art can.
constexpr float RUN_SPEED = 7.0f;

}  // namespace

// The callbacks left with the target capture this state, so they must be gone before it is.
EnemyMove::~EnemyMove() { Unwatch(); }

void EnemyMove::OnEnter(EnemyBase& owner) {
    _enemy = &owner;
    owner.SetDelayTime(0.0f);
    setStatus(FoeMoveStatus::Prepare);
}

void EnemyMove::OnUpdate(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, float elapseSeconds,
                         float /*realElapseSeconds*/) {
    if (_enemy == nullptr) {
        return;
    }
    switch (_status) {
        case FoeMoveStatus::Prepare:
            updatePrepareAction(elapseSeconds);
            break;
        case FoeMoveStatus::Stay:
            updateStayAction(elapseSeconds);
            break;
        case FoeMoveStatus::CheckAttack:
            updateCheckAttackAction(elapseSeconds);
            break;
        case FoeMoveStatus::Over:
            // The attack was asked for while the switch gate was still closed (a switch in the
            // same frame as the last one); ask again rather than stand here for good.
            runOverAction();
            break;
        case FoeMoveStatus::None:
            break;
    }
}

void EnemyMove::OnLeave(Vextor::Framework::Fsm::IFsm<EnemyBase>& /*fsm*/, bool /*isShutdown*/) {
    // Ends the watch as well, so that a target's events no longer reach a state that is not
    // running.
    setTarget(nullptr);
    _status = FoeMoveStatus::None;
}

void EnemyMove::setStatus(FoeMoveStatus status) {
    if (_status == status) {
        return;
    }
    // Set before the entry action runs: runOverAction may leave this state at once, and the None
    // written by OnLeave must not be overwritten afterwards.
    _status = status;
    _currentDelay = 0.0f;
    switch (status) {
        case FoeMoveStatus::Prepare:
            runPrepareAction();
            break;
        case FoeMoveStatus::Stay:
            runStayAction();
            break;
        case FoeMoveStatus::CheckAttack:
            runCheckAttackAction();
            break;
        case FoeMoveStatus::Over:
            runOverAction();
            break;
        case FoeMoveStatus::None:
            break;
    }
}

void EnemyMove::runPrepareAction() {
    // The first search happens right here; the interval spaces the later ones, made while there is
    // no target.
    _delay = RETARGET_INTERVAL;
    getMoveTarget();
}

void EnemyMove::runStayAction() {
    _enemy->resetDirection();
    // Running takes both the animation and the speed: a foe with speed 8 but no "run" walks, and
    // so does one with speed 6 that has it.
    const bool canRun = _enemy->skeleton != nullptr && _enemy->skeleton->HasAnimation("run");
    const bool fast = _enemy->CurFoeData != nullptr && _enemy->CurFoeData->moveConfig().speed >= RUN_SPEED;
    _enemy->PlayAnimation(canRun && fast ? "run" : "walk", true);
}

void EnemyMove::runCheckAttackAction() {
    _enemy->playHoldAnime();
    // The wait is the foe's cooldown; without data it is 0.
    _delay = _enemy->CurFoeData != nullptr ? _enemy->CurFoeData->cooldown : 0.0f;
}

void EnemyMove::runOverAction() { _enemy->SetEnemyState(EnemyBase::EnemyState::Attack); }

void EnemyMove::updatePrepareAction(float dt) {
    if (!_target) {
        _currentDelay += dt;
        if (_delay <= _currentDelay) {
            _currentDelay = 0.0f;
            getMoveTarget();
        }
        return;
    }
    const FoeMoveConfig& move = _enemy->CurFoeData->moveConfig();
    // A target already in range skips the walk altogether.
    setStatus(_enemy->nearbyTarget(*_target.get(), move.range) ? FoeMoveStatus::CheckAttack : FoeMoveStatus::Stay);
}

// Returns true only when the foe took a step.
bool EnemyMove::updateStayAction(float dt) {
    if (!_target) {
        return false;
    }
    const FoeMoveConfig& move = _enemy->CurFoeData->moveConfig();
    // The attack is also checked while walking, so a foe within attackRange need not come to a
    // halt first.
    if (_enemy->nearbyTarget(*_target.get(), move.attackRange)) {
        updateCheckAttackAction(dt);
        // Left for the attack (None), or asked for it (Over): no step this frame.
        if (_status != FoeMoveStatus::Stay || !_target) {
            return false;
        }
    }
    // Within gap the foe stops stepping. If it is not within range as well, it stays in Stay
    // without moving and measures again on the next update.
    if (_enemy->nearbyTarget(*_target.get(), move.gap)) {
        if (_enemy->nearbyTarget(*_target.get(), move.range)) {
            setStatus(FoeMoveStatus::CheckAttack);
        }
        return false;
    }
    _enemy->updateMove(move.speed, *_target.get(), dt);
    return true;
}

void EnemyMove::updateCheckAttackAction(float dt) {
    // Only a live target can be the hero, so the target's lifetime is asked once.
    ActorBase* const target = _target.get();
    // Attacks are meant for the hero alone: a foe that has walked up to another foe goes no
    // further than this, and its attack delay is not advanced here.
    if (target == nullptr || target != EnemyBase::CurrentHero() || !target->isActiveAndEnabled() ||
        !target->active() || !_enemy->canAttack()) {
        return;
    }
    _enemy->updateAttackDelay(dt);
    // The time waited is read from the foe and not from _currentDelay, so the change from Stay to
    // CheckAttack does not restart it.
    if (_delay <= _enemy->currentAttackDelay()) {
        setStatus(FoeMoveStatus::Over);
    }
}

void EnemyMove::getMoveTarget() { setTarget(getMoveTargetBase()); }

ActorBase* EnemyMove::getMoveTargetBase() const {
    // 1 picks the hero, 0 the nearest foe in front or else the hero, and any other value nobody. A
    // foe without data counts as 0.
    const int setting = _enemy->CurFoeData != nullptr ? _enemy->CurFoeData->target : 0;
    if (setting == 1) {
        return EnemyBase::CurrentHero();
    }
    if (setting != 0) {
        return nullptr;
    }
    if (ActorBase* front = getFrontTarget()) {
        return front;
    }
    return EnemyBase::CurrentHero();
}

ActorBase* EnemyMove::getFrontTarget() const {
    const FoeData* own = _enemy->CurFoeData.get();
    if (own == nullptr) {
        return nullptr;
    }
    const float ownX = _enemy->Node().x;
    EnemyBase* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& [key, other] : EnemyManager::Instance().EnemyDict()) {
        if (other == _enemy || other == nullptr || !other->isActiveAndEnabled() || !other->active() ||
            other->CurFoeData == nullptr || other->CurFoeData->ingoreFrontFoe) {
            continue;
        }
        // The product is negative only for foes facing opposite ways: 1 and -1 give -1 and the
        // other is skipped, while 1 and 1 give 1.
        if (own->direction * other->CurFoeData->direction < 0) {
            continue;
        }
        const float otherX = other->Node().x;
        // An equal x counts as ahead. For a foe at 3 walking right with others at 2, 3 and 5, the
        // one at 2 is dropped and the one at 3 wins with distance 0.
        const bool ahead = own->direction > 0 ? otherX >= ownX : otherX <= ownX;
        if (!ahead) {
            continue;
        }
        const float distance = std::fabs(otherX - ownX);
        // Strictly less; with <= a tie would go to the foe registered later.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void EnemyMove::setTarget(ActorBase* target) {
    // A target freed meanwhile reads as none: a new one at its address is watched afresh.
    if (target != nullptr && target == _target.get()) {
        return;
    }
    // Must run before _target changes, because the stored handles belong to the old target's
    // events.
    Unwatch();
    _target = target;
    if (target == nullptr) {
        return;
    }
    _movedHandle = target->onPositionChanged.Add([this] { onUnitPosChanged(); });
    _targetData = target->unitData;
    if (EnemyBase* foe = target->AsFoe()) {
        // Shared ownership keeps the foe's data, and so its death event, in being until Unwatch,
        // even when the foe goes first.
        _targetFoeData = foe->CurFoeData;
    }
    if (_targetData != nullptr) {
        _deadHandle = _targetData->unitDeadEvent.Add([this] { onUnitChanged(); });
    }
}

void EnemyMove::Unwatch() {
    const bool objectAlive = static_cast<bool>(_target);
    if (objectAlive) {
        _target->onPositionChanged.Remove(_movedHandle);
    }
    // The hero's model is reached only while the hero lives and still uses it; a foe's is held.
    const bool dataAlive = _targetFoeData != nullptr || (objectAlive && _target->unitData == _targetData);
    if (_targetData != nullptr && dataAlive) {
        _targetData->unitDeadEvent.Remove(_deadHandle);
    }
    // With everything cleared a second call finds nothing to remove, as when the destructor
    // follows OnLeave.
    _target = nullptr;
    _targetData = nullptr;
    _targetFoeData.reset();
    _deadHandle = 0;
    _movedHandle = 0;
}

void EnemyMove::onUnitChanged() {
    // The target goes first because setStatus(Prepare) searches at once and stores a new one. If
    // the status is Prepare already, setStatus returns early and the next search waits for the
    // timer.
    setTarget(nullptr);
    setStatus(FoeMoveStatus::Prepare);
}

void EnemyMove::onUnitPosChanged() {
    // Only a waiting foe has to react here; a walking one measures the distance on each update
    // anyway.
    if (_status != FoeMoveStatus::CheckAttack || !_target) {
        return;
    }
    if (_enemy->isFrontTarget(*_target.get())) {
        // Repeats the range test of Prepare. In range, CheckAttack is set again and nothing
        // changes; out of range the foe goes back to walking. The 0 is not used, since a target is
        // set.
        updatePrepareAction(0.0f);
    } else {
        // The target is no longer in front, so it is dropped and a new one is looked for.
        onUnitChanged();
    }
}

}  // namespace flankfist
