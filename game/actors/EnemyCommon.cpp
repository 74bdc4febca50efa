#include "game/actors/EnemyCommon.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/config/GameUtils.h"
#include "game/fsm/FsmState.h"

namespace flankfist {

void EnemyCommon::Awake() {
    EnemyBase::Awake();
    if (HpBg != nullptr) {
        _hpBgWeight = HpBg->size().x;
    }
}

void EnemyCommon::Update() {
    // Only a closed gate has work here: SetEnemyState brings the foe back into the update pass as
    // it closes the gate, so the delay is counted in the same frames as if it never left.
    if (CanNextState()) {
        LeaveUpdatePass();  // open from the start, or opened by a fall
        return;
    }
    _curDelayTime += engine::Time::deltaTime();
    if (_delayTime <= _curDelayTime) {
        SetGateOpen(true);
        _curDelayTime = 0.0f;
        LeaveUpdatePass();
    }
}

void EnemyCommon::OnEnterState() {
    SetGateOpen(true);
    SetEnemyState(EnemyState::Move);
}

void EnemyCommon::SetEnemyState(EnemyState state) {
    if (auto* current = currentState(); current != nullptr && !current->IsValidNextState(state)) {
        return;
    }
    const bool wasOpen = CanNextState();
    enemyState = state;
    if (wasOpen) {
        // The entered state may itself switch on from its entry (hold walks on at once, a stun of
        // a dead foe dies), so the gate closes only after the switch.
        ChangeSkillState();
        SetGateOpen(false);
        RejoinUpdatePass();
    }
}

void EnemyCommon::BeingHurt(double atk) {
    _curHp = std::max(0.0f, _curHp + static_cast<float>(atk));
    if (HpSprit != nullptr) {
        const float share = Hp > 0.0f ? _curHp / Hp : 0.0f;
        HpSprit->SetSize({_hpBgWeight * share, HpSprit->size().y});
    }
    if (hpTxt != nullptr) {
        hpTxt->SetText(GameUtils::FloatToUnit(_curHp));
    }
}

}  // namespace flankfist
