#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace flankfist {

// A countdown driven by its object's per-frame update. Tick mode (`isDuration`) takes `duration`
// off the time left each time that much time has gathered and tells the listener; continuous
// mode takes every frame's time off and tells the listener each frame, pausing itself once the
// time left is below 0. Nothing happens while `isPause` is set, or while the object is inactive
// (hiding the screen stops it). Main thread only.
class CountDownComponent : public engine::Component {
public:
    using Listener = std::function<void(double timeLeft)>;

    float duration = 1.0f;  // seconds per tick in tick mode
    bool isPause = true;
    bool isScale = true;  // scaled game time; false: real frame time
    bool isDuration = true;
    double durationTime = 0.0;  // what the last Play started from

    void Play(double time);
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
    void Stop();
    // Replaces the listener.
    void AddListener(Listener onUpdate) { _onUpdate = std::move(onUpdate); }
    // Adds `time` (negative: takes it off) to the time left, without telling the listener.
    void SetChangeCurTime(double time) { _curTime += time; }

    double curTime() const { return _curTime; }
    // Advances by `elapsed` seconds as one frame would; Update feeds it the frame's time.
    void Advance(float elapsed);

protected:
    void Update() override;

private:
    float _time = 0.0f;
    double _curTime = 0.0;
    Listener _onUpdate;
};

}  // namespace flankfist
