/*
 * Takes frame time off the time left, in ticks or continuously, and reports to one listener. Play
 * sets the time left but keeps any part of a tick already gathered; Stop is what clears that.
 */
#include "game/ui/result/CountDownComponent.h"

#include "engine/core/Time.h"

namespace flankfist {

void CountDownComponent::Play(double time) {
    isPause = false;
    durationTime = time;
    _curTime = time;
}

void CountDownComponent::Stop() {
    isPause = true;
    _time = 0.0f;
}

void CountDownComponent::Update() { Advance(isScale ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime()); }

void CountDownComponent::Advance(float elapsed) {
    if (isPause) {
        return;
    }
    if (isDuration) {
        _time += elapsed;
        if (_time >= duration && _curTime >= 0.0) {
            _curTime -= duration;
            // The excess is dropped: with `duration` 1, a 2.5 s frame takes off one second.
            _time = 0.0f;
            if (_onUpdate) {
                _onUpdate(_curTime);
            }
        }
        return;
    }
    _curTime -= elapsed;
    if (_onUpdate) {
        _onUpdate(_curTime);
    }
    if (_curTime < 0.0) {
        isPause = true;
    }
}

}  // namespace flankfist
