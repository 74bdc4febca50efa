#pragma once

#include <algorithm>

namespace engine {

// Shapes of a tween's progress. Every ease maps 0 to 0 and 1 to 1; the Back eases overshoot
// in between (below 0 or above 1).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

namespace ease_detail {
// The customary overshoot of the Back eases (about 10 %), and its in-out counterpart.
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
}  // namespace ease_detail

// Eased progress for linear progress t, which the caller has kept in [0, 1]. Inline: every live
// tween asks it on every tick.
inline float ApplyEaseInRange(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) {
                return 2.0f * t * t;
            }
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u / 2.0f;
        }
        case Ease::InBack: return (ease_detail::BACK + 1.0f) * t * t * t - ease_detail::BACK * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (ease_detail::BACK + 1.0f) * u * u * u + ease_detail::BACK * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((ease_detail::BACK_IN_OUT + 1.0f) * u - ease_detail::BACK_IN_OUT) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((ease_detail::BACK_IN_OUT + 1.0f) * u + ease_detail::BACK_IN_OUT) + 2.0f) / 2.0f;
        }
    }
    return t;
}

// Eased progress for linear progress t in [0, 1]; t outside is clamped.
inline float ApplyEase(Ease ease, float t) { return ApplyEaseInRange(ease, std::clamp(t, 0.0f, 1.0f)); }

}  // namespace engine
