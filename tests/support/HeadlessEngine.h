#pragma once

#include <functional>
#include <utility>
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

    // Runs `inject` on the input state of the next frame, as the backend's own events would arrive
    // (a tap with engine::InjectTapOn).
    void QueueInput(std::function<void(engine::InputState&)> inject) { _events.injected.push_back(std::move(inject)); }
    void PressLeft() { _events.pending.push_back(engine::InputAction::Left); }
    void PressRight() { _events.pending.push_back(engine::InputAction::Right); }
    // Runs after every stepped frame, as a front end's per-frame work (the house ad network's pump).
    void SetAfterFrame(std::function<void()> afterFrame) { _afterFrame = std::move(afterFrame); }
    void PauseApp(bool paused) {
        _events.pauseChanged = true;
        _events.paused = paused;
    }

private:
    struct Events : engine::IEventSource {
        void Poll(engine::InputState& input, engine::AppSignals& signals) override;
        std::vector<engine::InputAction> pending;
        std::vector<std::function<void(engine::InputState&)>> injected;
        bool pauseChanged = false;
        bool paused = false;
    };

    float _dt;
    std::function<void()> _afterFrame;
    engine::FixedClock _clock;
    Events _events;
    engine::Engine _engine;
};

}  // namespace testsupport
