#pragma once

#include <cstddef>

namespace engine {

// Keeps the mixed output under a ceiling without clipping it: when the louder side of a frame
// would pass the ceiling, the gain of both sides drops at once to just what brings it to the
// ceiling, then recovers smoothly (exponentially, over the release time) once the peak has gone.
// Below the ceiling, and once recovered, the gain is exactly 1, so every volume set by the game is
// heard as set. State carries from one buffer to the next; not thread-safe (the mixer owns it).
class PeakLimiter {
public:
    // Just under full scale (-1 dBFS): the output never reaches ±1.
    static constexpr float CEILING = 0.891f;
    static constexpr double RELEASE_SECONDS = 0.08;

    explicit PeakLimiter(int frequency) { SetFrequency(frequency); }

    void SetFrequency(int frequency);

    // Limits `frames` stereo frames of `samples` (left then right) in place.
    void Process(float* samples, std::size_t frames);

    // The gain the last frame was played at (1 when nothing is being held down).
    float gain() const { return _gain; }

private:
    float _release = 0.0f;  // how much of the gap to 1 is left after one frame
    float _gain = 1.0f;
};

}  // namespace engine
