#pragma once

namespace flankfist {

// The haptic kinds VibrateAndroid::Haptic knows. Values are fixed: callers may pass a stored int.
enum class VibrateTypes : int {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    LightMoveImpact = 7,
};

}  // namespace flankfist
