/*
 * Runs the engine frame by frame on a fixed clock and hands it the queued input when it polls.
 */
#include "tests/support/HeadlessEngine.h"

#include <cmath>

namespace testsupport {

HeadlessEngine::HeadlessEngine(float dt) : _dt(dt), _clock(dt), _engine(_clock, _events) {}

void HeadlessEngine::Events::Poll(engine::InputState& input, engine::AppSignals& signals) {
    // Press and release arrive in the same frame, so a queued key is a tap and is not held.
    for (engine::InputAction key : pending) {
        input.Press(key);
        input.Release(key);
    }
    pending.clear();
    for (const auto& inject : injected) {
        inject(input);
    }
    injected.clear();
    if (pauseChanged) {
        signals.pauseChanged = true;
        signals.paused = paused;
        pauseChanged = false;
    }
}

void HeadlessEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine.Frame();
        if (_afterFrame) _afterFrame();
    }
}

bool HeadlessEngine::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Step();
    }
    return done();
}

void HeadlessEngine::StepSeconds(double seconds) {
    // Rounds up to whole frames, but first takes off a sliver for rounding errors: 3.0000001
    // frames stay 3 instead of becoming 4.
    Step(static_cast<int>(std::ceil(seconds / _dt - 1e-6)));
}

}  // namespace testsupport
