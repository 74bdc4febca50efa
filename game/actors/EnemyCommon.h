#pragma once

#include "game/actors/EnemyBase.h"

namespace flankfist {

// The foe every template carries. It paces state switches with a gate run in its own per-frame
// update (independent of the registry, so it keeps running while the game is paused): after a
// switch the gate stays closed for the delay the entered state set, and a switch asked for
// meanwhile only records enemyState. It is in the world's update pass only while the gate is
// closed. It also keeps the health bar.
class EnemyCommon : public EnemyBase {
public:
    void SetDelayTime(float seconds) override { _delayTime = seconds; }
    // Opens the gate and walks on.
    void OnEnterState() override;
    // Refused when the current state declines `state`; otherwise switches at once when the gate
    // is open (closing it), or only records `state` when it is closed.
    void SetEnemyState(EnemyState state) override;
    // Shrinks the bar by the signed change `atk` (never below empty) and shows the short number.
    void BeingHurt(double atk) override;

    float delayTime() const { return _delayTime; }
    float curDelayTime() const { return _curDelayTime; }
    float hpBgWeight() const { return _hpBgWeight; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _delayTime = 0.0f;
    float _curDelayTime = 0.0f;
    float _hpBgWeight = 0.0f;
};

}  // namespace flankfist
