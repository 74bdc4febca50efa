#include "engine/backend/sdl/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PeakLimiter::SetFrequency(int frequency) {
    _release = static_cast<float>(std::exp(-1.0 / (RELEASE_SECONDS * std::max(frequency, 1))));
}

void PeakLimiter::Process(float* samples, std::size_t frames) {
    for (std::size_t f = 0; f < frames; ++f) {
        float& left = samples[2 * f];
        float& right = samples[2 * f + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        const float allowed = peak > CEILING ? CEILING / peak : 1.0f;
        // Attack at once, recover towards what the frame allows; the gain never exceeds it, so the
        // frame never exceeds the ceiling. Snapping the last sliver to 1 gives the untouched
        // signal back bit for bit.
        _gain = allowed < _gain ? allowed : allowed - (allowed - _gain) * _release;
        if (_gain > 0.99999f && allowed == 1.0f) {
            _gain = 1.0f;
        }
        left *= _gain;
        right *= _gain;
    }
}

}  // namespace engine
