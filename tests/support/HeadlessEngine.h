#pragma once

#include <functional>
#include <vector>

#include "engine/backend/headless/FixedClock.h"
#include "engine/core/Platform.h"
#include "engine/runtime/Engine.h"

namespace testsupport {

// A whole engine on the headless backend, stepped by hand: each Step() is one frame of `dt`
// seconds. Key presses queued with PressLeft/PressRight arrive in the next frame, as they would
// from the keyboard.
class HeadlessEngine {
public:
    explicit HeadlessEngine(float dt = 1.0f / 60.0f);

    engine::Engine& engine() { return _engine; }
    engine::World& world() { return _engine.world(); }

    void Step(int frames = 1);
    // Steps until `done` holds or `maxFrames` have run; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    // Steps whole frames covering at least `seconds` of game time.
    void StepSeconds(double seconds);

    void PressLeft() { _events.pending.push_back(engine::KeyCode::LeftArrow); }
    void PressRight() { _events.pending.push_back(engine::KeyCode::RightArrow); }
    void PauseApp(bool paused) {
        _events.pauseChanged = true;
        _events.paused = paused;
    }

private:
    struct Events : engine::IEventSource {
        void Poll(engine::InputState& input, engine::AppSignals& signals) override;
        std::vector<engine::KeyCode> pending;
        bool pauseChanged = false;
        bool paused = false;
    };

    float _dt;
    engine::FixedClock _clock;
    Events _events;
    engine::Engine _engine;
};

}  // namespace testsupport
