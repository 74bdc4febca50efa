#pragma once

#include <cstdint>

namespace engine {

// Frame timing of the current world. The frame loop advances it once at the start of each frame;
// everything else reads it. Scaled values follow timeScale; unscaled values are real frame time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    // Seconds from the start to the beginning of this frame: scaled and unscaled.
    static double time();
    static double unscaledTime();
    static std::int64_t frameCount();
    // Frames per second the window loop holds; the headless loop runs at its fixed step instead.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = -1;  // 0 during the first frame
    int targetFrameRate = -1;

    // Starts a frame whose real length is `realDelta` seconds.
    void Advance(float realDelta);
};

}  // namespace engine
