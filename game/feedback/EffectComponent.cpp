/*
 * Times an effect in unscaled seconds, so it still finishes when game time is slowed or stopped.
 */
#include "game/feedback/EffectComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace flankfist {

void EffectComponent::OnPlay() { isDirty = true; }

void EffectComponent::OnClear() {
    isDirty = false;
    _timer = 0.0f;
    gameObject().SetActive(false);
}

void EffectComponent::OnAwake() { _tran = &transform(); }

void EffectComponent::OnStart() {}

void EffectComponent::Update() {
    if (duration < 0.0f) {
        return;
    }
    _timer += engine::Time::unscaledDeltaTime();
    if (_timer >= duration) {
        // The callback runs before OnClear, so it sees the object still shown and the timer not
        // yet reset.
        if (_onComplete) {
            _onComplete(gameObject());
        }
        OnClear();
    }
}

}  // namespace flankfist
