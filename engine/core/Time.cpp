#include "engine/core/Time.h"

namespace engine {

void TimeState::Advance(float realDelta) {
    // time reads the moment a frame begins: 0 during the first frame, then the sum of the
    // deltas of the frames before.
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    ++frameCount;
}

}  // namespace engine
