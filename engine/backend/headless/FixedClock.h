#pragma once

#include "engine/core/Platform.h"

namespace engine {

// Every frame lasts exactly `delta` seconds and the loop never waits: the headless game runs as
// fast as the machine allows and the same inputs always give the same frames.
class FixedClock : public IFrameClock {
public:
    explicit FixedClock(float delta) : _delta(delta) {}
    float NextFrameDelta(int /*targetFrameRate*/) override { return _delta; }

private:
    float _delta;
};

}  // namespace engine
