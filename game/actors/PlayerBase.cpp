/*
 * Ties the hero to its data and to a state machine held by the shared registry. Init builds both,
 * SetPlayerData then fills in the combat values, and ChangeSkillState turns curState into a
 * machine transition. The registry can free the machine on its own, so access goes through fsm(),
 * which checks the stored pointer first.
 */
#include "game/actors/PlayerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/PlayerAttack.h"
#include "game/actors/PlayerBack.h"
#include "game/actors/PlayerDeath.h"
#include "game/actors/PlayerHold.h"
#include "game/actors/PlayerHurt.h"
#include "game/config/HeroConfig.h"
#include "game/fsm/FsmManager.h"
#include "game/progress/GameGlobalData.h"
#include "game/fsm/FsmRegistry.h"
#include "game/base/MrgLog.h"

namespace flankfist {

// The scene normally destroys the machine through OnDestroy; this catches an object freed without
// it, so the registry never keeps a machine whose owner is gone.
PlayerBase::~PlayerBase() { DestroyMachine(); }

void PlayerBase::Init() {
    // Removes the machine from an earlier Init, freeing the key for CreateFsm. It also deactivates
    // the hero, which therefore stays inactive if either early return below is taken.
    Destroy();
    HeroConfig config;
    config.initialize(GameGlobalData::HeroID);
    heroData = std::make_unique<HeroData>(config);
    // A plain pointer into heroData, so it must be set again whenever heroData is replaced.
    unitData = heroData.get();

    Vextor::Framework::Fsm::FsmManager* registry = FsmRegistry::Get();
    if (registry == nullptr) {
        MrgLog::LogError("hero \"", _fsmKey, "\" has no state-machine registry to run in; it stays inactive");
        return;
    }
    _fsm = registry->CreateFsm<PlayerBase>(*this, _fsmKey, std::make_unique<PlayerHold>(),
                                           std::make_unique<PlayerAttack>(), std::make_unique<PlayerBack>(),
                                           std::make_unique<PlayerHurt>(), std::make_unique<PlayerDeath>());
    if (_fsm == nullptr) return;  // refused and logged by the registry
    _fsm->Start<PlayerHold>(_fsmKey);
    gameObject().SetActive(true);
}

void PlayerBase::SetPlayerData(const PlayerVo& vo) {
    _curPlayerVo = vo;
    if (heroData == nullptr) {
        MrgLog::LogError("hero \"", _fsmKey, "\" got its combat values before Init; they wait for it");
        return;
    }
    const HeroConfig& config = heroData->config();
    _curPlayerVo.AtkRange = config.attackRange;
    // The sums start from the fresh copy of vo, so repeated calls do not pile up: Atk 10 with a
    // row attack of 5 gives 15 each time.
    _curPlayerVo.Atk += static_cast<float>(config.attack);
    _curPlayerVo.Hp += static_cast<float>(config.health);
    _hp = _curPlayerVo.Hp;
    _curHp = _curPlayerVo.Hp;
    heroData->reset(_curPlayerVo.Hp);
    // Must follow the reset, because Player's override reads the health from heroData and ignores
    // the argument.
    SetPlayerHp(0);
}

// The flag and the sign of the scale must agree: targeting reads the flag, while PlayerAttack's
// movement and Player::IsBack read the scale.
void PlayerBase::SetPlayerFace(int dir) {
    _isFaceRight = dir >= 0;
    transform().SetLocalScale({_isFaceRight ? 1.0f : -1.0f, 1.0f, 1.0f});
}

Vextor::Framework::Fsm::IFsm<PlayerBase>* PlayerBase::fsm() const {
    Vextor::Framework::Fsm::FsmManager* registry = FsmRegistry::Get();
    // Compares addresses without dereferencing _fsm, which may already dangle if the registry
    // freed the machine.
    if (_fsm == nullptr || registry == nullptr || registry->GetFsm<PlayerBase>(_fsmKey) != _fsm) return nullptr;
    return _fsm;
}

void PlayerBase::ChangeSkillState() {
    Vextor::Framework::Fsm::IFsm<PlayerBase>* machine = fsm();
    if (machine == nullptr) return;
    switch (curState) {
        case State::Hold:
            machine->ChangeState<PlayerHold>(_fsmKey);
            break;
        case State::Attack:
            machine->ChangeState<PlayerAttack>(_fsmKey);
            break;
        case State::Back:
            machine->ChangeState<PlayerBack>(_fsmKey);
            break;
        case State::Death:
            machine->ChangeState<PlayerDeath>(_fsmKey);
            break;
        case State::Hurt:
            machine->ChangeState<PlayerHurt>(_fsmKey);
            break;
        // Init registers no state class for these values, so the machine stays in its current
        // state.
        case State::Change:
        case State::Charge:
        case State::Skill:
            break;
    }
}

void PlayerBase::Destroy() {
    DestroyMachine();
    gameObject().SetActive(false);
}

void PlayerBase::DestroyMachine() {
    // A non-null fsm() implies that the registry exists, so Get() needs no check of its own.
    // Clearing _fsm makes repeated calls harmless, as when OnDestroy is followed by the
    // destructor.
    if (fsm() != nullptr) FsmRegistry::Get()->DestroyFsm(_fsmKey);
    _fsm = nullptr;
}

EnemyBase* PlayerBase::Target() const {
    // The reference can still be set when the foe's object is already marked destroyed, so both
    // are tested on each call.
    if (!_target || _target->gameObject().isDestroyed()) return nullptr;
    return _target.get();
}

void PlayerBase::SetTarget(EnemyBase* target) {
    _target = target;
}

}  // namespace flankfist
