#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace flankfist {

// The game's vibration entry. Each strength has a channel; a pulse is sent (VibrateAndroid::Haptic)
// only when the player's switch GameGlobalData::IsShake is on and at least `_interval` seconds of
// game time have passed since the last pulse sent on its channel, so a burst of foe deaths in one
// frame is felt once. Heavy and LightDelay share channel 2 and so hold each other back.
// Main thread only; needs a running world for its game time.
class VibrateUtil {
public:
    static void Light();       // channel 0, LightImpact
    static void Medium();      // channel 1, MediumImpact
    static void Heavy();       // channel 2, HeavyImpact
    static void LightDelay();  // channel 2, LightMoveImpact

    // Does nothing: the switch is GameGlobalData::IsShake. Kept for callers that still set it here.
    static void SetIsVibrate(bool isVibrate);

    // The app activity's own vibration methods (its answers are ignored). The activity is looked
    // up afresh on each call. Nothing in the game calls these; the switch does not apply to them.
    void ShowVibrator(const std::vector<std::int64_t>& pattern);
    void ShowVibratorNoDelay(std::int64_t ms);
    void CancelVibrator();

    // Every channel as at process start. For tests that bring up a fresh engine, whose game time
    // starts again from 0.
    static void ResetThrottle();

private:
    static bool IsCan(int i);

    static constexpr float _interval = 0.05f;
    // Game time of the last pulse per channel. Doubles, as the engine's game time: a float loses
    // the 0.05 s step to rounding after a few minutes of play.
    static inline std::array<double, 3> _time = {0.0, 0.0, 0.0};
};

}  // namespace flankfist
