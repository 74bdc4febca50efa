#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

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

// Frame timing of the current world. The frame loop advances it once at the start of each frame;
// everything else reads it. Scaled values follow timeScale; unscaled values are real frame time.
// Read on every component's every frame, so the readers are inline: the current world keeps
// `s_state` pointing at its own timing.
class Time {
public:
    static float deltaTime() { return State().deltaTime; }
    static float unscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float timeScale() { return State().timeScale; }
    static void SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
    // Seconds from the start to the beginning of this frame: scaled and unscaled.
    static double time() { return State().time; }
    static double unscaledTime() { return State().unscaledTime; }
    static std::int64_t frameCount() { return State().frameCount; }
    // Frames per second the window loop holds; the headless loop runs at its fixed step instead.
    static int targetFrameRate() { return State().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

private:
    friend class World;

    static TimeState& State() {
        assert(s_state && "no engine::World exists");
        return *s_state;
    }

    static inline TimeState* s_state = nullptr;
};

}  // namespace engine
