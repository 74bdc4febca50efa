#include "engine/core/Time.h"

#include "engine/core/World.h"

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

float Time::deltaTime() { return World::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float Time::timeScale() { return World::Current().time().timeScale; }
void Time::SetTimeScale(float scale) { World::Current().time().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::time() { return World::Current().time().time; }
double Time::unscaledTime() { return World::Current().time().unscaledTime; }
std::int64_t Time::frameCount() { return World::Current().time().frameCount; }
int Time::targetFrameRate() { return World::Current().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Current().time().targetFrameRate = fps; }

}  // namespace engine
