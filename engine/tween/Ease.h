#pragma once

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

// Eased progress for linear progress t in [0, 1]; t outside is clamped.
float ApplyEase(Ease ease, float t);

}  // namespace engine
