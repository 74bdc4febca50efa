#include "game/actors/EnemyBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/ComboEnemyAttack.h"
#include "game/actors/EnemyAttack.h"
#include "game/actors/EnemyDeath.h"
#include "game/actors/EnemyHitBack.h"
#include "game/actors/EnemyHitFly.h"
#include "game/actors/EnemyHold.h"
#include "game/actors/EnemyHurt.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/EnemyMove.h"
#include "game/actors/EnemyStun.h"
#include "game/actors/FoeTell.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/feedback/HitText.h"
#include "game/fsm/Fsm.h"
#include "game/fsm/FsmRegistry.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

using Vextor::Framework::Fsm::Fsm;

// A blow's figure starts this much higher than the template puts it, above the health label.
constexpr float FIGURE_LIFT = 1.0f;

// A float as the bar shows it before the first blow: the shortest text that reads back to the
// same value ("150", "12.5").
std::string PlainFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Distance the hero with its back to a foe must be closer before the foe counts it as near.
constexpr float BACK_TURNED_REACH = 0.28f;
// Walking past its target, a foe turns round at most this often (seconds of walking).
constexpr float RESET_DIRECTION_INTERVAL = 0.2f;

}  // namespace

const std::set<int> EnemyBase::SingleDeadAnimeList = {3, 12, 16, 17};

EnemyBase::EnemyBase() { SetSize({1.3f, 2.0f}); }

EnemyBase::~EnemyBase() = default;

void EnemyBase::ForgetHealth() {
    if (CurFoeData != nullptr && _healthHandle != 0) CurFoeData->changeHealthEvent.Remove(_healthHandle);
    _healthHandle = 0;
}

void EnemyBase::OnDestroy() {
    ForgetHealth();
    Destroy();
    EnemyManager::Instance().Forget(*this);
}

std::string EnemyBase::traceKey() const { return _fsmKey.empty() ? ActorBase::traceKey() : _fsmKey; }

void EnemyBase::Init(std::shared_ptr<FoeData> foeData) {
    Destroy();
    if (foeData == nullptr) {
        MrgLog::LogError("Foe \"", traceKey(), "\" was given no foe data; it is left without a machine");
        return;
    }
    SetEnemyData(std::move(foeData));
    auto* registry = FsmRegistry::Get();
    if (registry == nullptr) {
        MrgLog::LogError("Foe \"", traceKey(), "\" cannot start: the state-machine registry does not exist yet");
        return;
    }
    _fsm = registry->CreateFsm(*this, _fsmKey, std::make_unique<EnemyHold>(), std::make_unique<EnemyAttack>(),
                               std::make_unique<EnemyDeath>(), std::make_unique<EnemyHurt>(),
                               std::make_unique<EnemyMove>(), std::make_unique<EnemyStun>(),
                               std::make_unique<EnemyHitBack>(), std::make_unique<EnemyHitFly>(),
                               std::make_unique<ComboEnemyAttack>());
    _machine = _fsm != nullptr ? registry->GetFsm(std::type_index(typeid(EnemyBase)), _fsmKey) : nullptr;
    if (_fsm != nullptr) {
        _fsm->Start<EnemyHold>(_fsmKey);
    }
}

void EnemyBase::SetEnemyData(std::shared_ptr<FoeData> foeData) {
    ForgetHealth();
    CurFoeData = std::move(foeData);
    Hp = static_cast<float>(CurFoeData->health());
    _curHp = Hp;
    if (hpTxt != nullptr) {
        hpTxt->SetText(PlainFloat(_curHp));
    }
    unitData = CurFoeData.get();
    _currentAttackDelay = 0.0f;
    _currentMoveDelay = 0.0f;
    currentAtkIndex = 1;
    checkResetDirection = true;
    _currentResetDirectionDelay = 0.0f;
    SetSize(CurFoeData->config.basic.size);
    if (HpParent != nullptr) {
        HpParent->SetActive(true);
    }
    if (skeleton != nullptr) {
        for (const FoeSkeletonSlotConfig& slot : CurFoeData->skeletonConfig().slots) {
            if (!slot.slot.empty()) {
                skeleton->SetAttachment(slot.slot, slot.attachment);
            }
        }
    }
    // Told of every change of health from here on, so the registry's spots learn of a fall.
    _liveSeen = active();
    _healthHandle = CurFoeData->changeHealthEvent.Add([this](double) {
        if (active() == _liveSeen) return;
        _liveSeen = !_liveSeen;
        EnemyManager::Instance()._spots.MarkStale();
    });
    EnemyManager::Instance()._spots.MarkStale();
    if (_tell != nullptr) _tell->Wake();  // it draws from the data
}

void EnemyBase::OnEnterState() {}

void EnemyBase::SetFsmKey(const std::string& key) {
    _fsmKey = key;
    _checkedVersion = 0;  // the machine is looked up under the new key
}

const std::string& EnemyBase::GetFsmKey() const { return _fsmKey; }

void EnemyBase::SetEnemyState(EnemyState /*state*/) {}

void EnemyBase::SetEnemyDir(float dir) { transform().SetLocalScale({dir >= 0 ? 1.0f : -1.0f, 1.0f, 1.0f}); }

Vextor::Framework::Fsm::IFsm<EnemyBase>* EnemyBase::fsm() const {
    // Checked against the registry: a registry shut down or replaced frees the machine behind this
    // foe's back. The keyed lookup is made again only when the registry or its set of machines
    // changed since the last one that found this foe's machine.
    auto* registry = FsmRegistry::Get();
    if (_fsm == nullptr || registry == nullptr) {
        return nullptr;
    }
    if (registry->version() == _checkedVersion) {
        return _fsm;
    }
    // Told by the machine's identity, which needs no cast: the one under the key is this foe's.
    if (registry->GetFsm(std::type_index(typeid(EnemyBase)), _fsmKey) != _machine) {
        return nullptr;
    }
    _checkedVersion = registry->version();
    return _fsm;
}

Vextor::Framework::Fsm::FsmState<EnemyBase>* EnemyBase::currentState() const {
    auto* machine = fsm();
    return machine != nullptr ? machine->currentState() : nullptr;
}

bool EnemyBase::IsAttacking() const { return dynamic_cast<EnemyAttack*>(currentState()) != nullptr; }

bool EnemyBase::IsWindingUp() const {
    const auto* state = currentState();
    return state != nullptr && state->IsWindingUp();
}

void EnemyBase::CountWindUpChange() {
    ++_windUpChanges;
    if (_tell != nullptr) _tell->Wake();
}

void EnemyBase::ChangeSkillState() {
    auto* machine = fsm();
    if (machine == nullptr) {
        return;
    }
    switch (enemyState) {
        case EnemyState::Hold:
            machine->ChangeState<EnemyHold>(_fsmKey);
            break;
        case EnemyState::Attack:
            if (CurFoeData != nullptr && CurFoeData->config.basic.category == 2) {
                machine->ChangeState<ComboEnemyAttack>(_fsmKey);
            } else {
                machine->ChangeState<EnemyAttack>(_fsmKey);
            }
            break;
        case EnemyState::Death:
            machine->ChangeState<EnemyDeath>(_fsmKey);
            break;
        case EnemyState::Hurt:
            machine->ChangeState<EnemyHurt>(_fsmKey);
            break;
        case EnemyState::Move:
            machine->ChangeState<EnemyMove>(_fsmKey);
            break;
        case EnemyState::Stun:
            machine->ChangeState<EnemyStun>(_fsmKey);
            break;
        case EnemyState::HitBack:
            machine->ChangeState<EnemyHitBack>(_fsmKey);
            break;
        case EnemyState::HitFly:
            machine->ChangeState<EnemyHitFly>(_fsmKey);
            break;
        case EnemyState::None:
        case EnemyState::Skill:
            break;
    }
}

void EnemyBase::Destroy() {
    // Only this foe's own machine: after a battle reset the key may already name a newer foe's.
    auto* registry = FsmRegistry::Get();
    if (registry != nullptr && !_fsmKey.empty()) {
        auto* machine = registry->GetFsm<EnemyBase>(_fsmKey);
        if (machine != nullptr && &machine->owner() == this) {
            registry->DestroyFsm(_fsmKey);
        }
    }
    _fsm = nullptr;
    _machine = nullptr;
}

void EnemyBase::BeingHurt(double /*atk*/) {}

std::string EnemyBase::deadAnime() const {
    if (CurFoeData != nullptr && SingleDeadAnimeList.contains(CurFoeData->config.basic.character)) {
        return "dead";
    }
    const auto* hero = dynamic_cast<const PlayerBase*>(CurrentHero());
    const int combo = hero != nullptr ? hero->CurAtkId() : 0;
    return "dead" + std::to_string(combo % 2 + 1);
}

HealthObject EnemyBase::changeHealth(ActorBase* sourceUnit, double change, int source, int sourceParam,
                                     bool triggerAnime, bool triggerSound) {
    HealthObject result = ActorBase::changeHealth(sourceUnit, change, source, sourceParam, triggerAnime, triggerSound);
    if (result.isHeal() || unitData == nullptr) {
        return result;
    }
    // Started clear above the topmost label of the foe's spot, however high a crowd has raised it.
    const FoeTell* tell = gameObject().GetComponent<FoeTell>();
    const HitTextLook look{FIGURE_LIFT + (tell != nullptr ? tell->spotLabelRaise() : 0.0f)};
    ShowFigure('-', std::fabs(static_cast<float>(change)), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, look);
    triggerHurt(result);
    return result;
}

void EnemyBase::triggerHurt(const HealthObject& healthObject) {
    if (CurFoeData == nullptr) {
        return;
    }
    // A foe already dying is not killed a second time: its count and heal were given once.
    if (dynamic_cast<EnemyDeath*>(currentState()) != nullptr) {
        return;
    }
    ActorBase* hero = CurrentHero();
    const bool fromHero = hero != nullptr && healthObject.sourceUnit() == static_cast<CombatUnit*>(hero);
    if (active() && fromHero && !IsAttacking()) {
        FoeCounterData& counter = CurFoeData->counter;
        counter.increaseCount();
        if (counter.needCounter()) {
            const auto& countConfig = counter.config().count;
            CurFoeData->setAttack(FoeAttackType::Counter, countConfig ? countConfig->attack : 0);
            SetEnemyState(EnemyState::Attack);
            return;
        }
    }
    if (!active()) {
        if (HpParent != nullptr) {
            HpParent->SetActive(false);
        }
        SetGateOpen(true);
        SetEnemyState(EnemyState::Death);
        return;
    }
    if (healthObject.benumb() || (healthObject.isHurt() && healthObject.triggerAnime)) {
        SetEnemyState(EnemyState::Hurt);
        // The bar follows the change really applied, so it agrees with the foe's health.
        BeingHurt(healthObject.realChange());
    }
}

bool EnemyBase::nearbyTarget(const ActorBase& target, float offset) const {
    if (&target == CurrentHero() && target.direction() == direction()) {
        offset -= BACK_TURNED_REACH;
    }
    const float distance = std::fabs(Node().x - target.Node().x);
    return isFrontTarget(target) && distance <= offset + Size().x * 0.5f + target.Size().x * 0.5f;
}

void EnemyBase::resetDirection() {
    const ActorBase* hero = CurrentHero();
    if (hero == nullptr) {
        return;
    }
    SetDirection(Node().x > hero->Node().x ? -1.0f : 1.0f);
}

void EnemyBase::reloadAtkAniName() {
    if (atkMax < currentAtkIndex) {
        currentAtkIndex = 1;
    }
    // Written into the name's own room: a foe picks a name on every attack.
    atkAniName.clear();
    if (CurFoeData != nullptr && !CurFoeData->skeletonConfig().type.empty()) {
        atkAniName.append(CurFoeData->skeletonConfig().type).append("_");
    }
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, currentAtkIndex);
    atkAniName.append("atk").append(digits, written.ptr);
    ++currentAtkIndex;
}

std::string EnemyBase::attackAnime(const FoeAttackConfig& attackConfig) const {
    return attackConfig.atkName.empty() ? atkAniName : attackConfig.atkName;
}

std::string EnemyBase::RageName(std::string name) const {
    return CurFoeData != nullptr && CurFoeData->isRage ? "rage_" + name : name;
}

float EnemyBase::playHoldAnime() {
    // RageName's two names, without building either: a waiting foe starts its hold many times a second.
    return PlayAnimation(CurFoeData != nullptr && CurFoeData->isRage ? "rage_hold" : "hold", true);
}

void EnemyBase::SetDirection(float scale) {
    transform().SetLocalScale({scale, 1.0f, 1.0f});
    if (HpParent != nullptr) {
        HpParent->transform().SetLocalScale(transform().localScale());
    }
}

bool EnemyBase::isFrontTarget(const ActorBase& unit) const {
    const float travel = CurFoeData != nullptr ? CurFoeData->direction : direction();
    return travel > 0 ? Node().x < unit.Node().x : Node().x > unit.Node().x;
}

bool EnemyBase::inAttackRange(const ActorBase& hero) const {
    if (CurFoeData == nullptr) {
        return false;
    }
    const float d = CurFoeData->direction > 0 ? hero.Node().x - Node().x : Node().x - hero.Node().x;
    const float reach = CurFoeData->atkSkillObj().damageRange() + Size().x * 0.5f + hero.Size().x * 0.5f;
    return d > 0 && d <= reach;
}

void EnemyBase::updateMove(float speed, const ActorBase& target, float dt) {
    updateMoveDistance(transform().localScale().x * speed * dt, target, dt);
}

void EnemyBase::updateMoveDistance(float distance, const ActorBase& target, float dt) {
    const engine::Vec3 position = transform().localPosition();
    float newX = position.x + distance;
    const float travel = CurFoeData != nullptr ? CurFoeData->direction : direction();
    const float targetX = target.Node().x;
    const bool notPassed = travel > 0 ? position.x <= targetX : position.x >= targetX;
    if (notPassed) {
        newX = getTargetX(newX, target);
    } else if (checkResetDirection) {
        _currentResetDirectionDelay += dt;
        if (_currentResetDirectionDelay >= RESET_DIRECTION_INTERVAL) {
            _currentResetDirectionDelay = 0.0f;
            resetDirection();
        }
    }
    transform().SetLocalPosition({newX, position.y, position.z});
    onPositionChanged.Raise();
}

float EnemyBase::getTargetX(float newX, const ActorBase& target) const {
    const float travel = CurFoeData != nullptr ? CurFoeData->direction : direction();
    const float contact = target.Size().x * 0.5f + Size().x * 0.5f;
    return travel > 0 ? std::min(newX, target.Node().x - contact) : std::max(newX, target.Node().x + contact);
}

void EnemyBase::enterStunState() {
    if (active()) {
        SetEnemyState(EnemyState::Stun);
    }
}

void EnemyBase::addNegativeTimeAndSpeed(float time, float speed) {
    if (CurFoeData == nullptr) {
        return;
    }
    CurFoeData->negativeEffectTime = time;
    CurFoeData->negativeSpeed = speed;
}

}  // namespace flankfist
