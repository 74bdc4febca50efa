#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/feedback/VibrateTypes.h"

namespace flankfist {

// Haptic pulses on the device's vibrator service, reached through the host's side
// (engine/native): Haptic turns a haptic type into a one-shot pulse or a waveform. Devices below
// API level AMPLITUDE_API_LEVEL get the plain timed forms, which take no amplitudes; from that
// level on the pulse is built as a VibrationEffect first. Every pulse Haptic asks of the device is
// traced as `vibrate` {type, ms}. Every pulse also goes, with its durations and its amplitudes as
// shares of 255, to the platform's rumble (engine/core/Rumble.h): on the desktop, the gamepad in
// use.
//
// The player activity and its vibrator service are looked up on first use and kept, with the API
// level, for as long as the host that answered them is current: a replaced host is asked afresh,
// and so is a host that could not answer. A failed call is logged and the pulse skipped.
// Main thread only.
class VibrateAndroid {
public:
    VibrateAndroid() = delete;

    // Milliseconds.
    static constexpr std::int64_t LightDuration = 20;
    static constexpr std::int64_t MediumDuration = 40;
    static constexpr std::int64_t HeavyDuration = 300;
    // 1…255.
    static constexpr int LightAmplitude = 255;
    static constexpr int MediumAmplitude = 255;
    static constexpr int HeavyAmplitude = 255;

    static constexpr int AMPLITUDE_API_LEVEL = 26;
    static constexpr std::string_view VIBRATION_EFFECT_CLASS = "android.os.VibrationEffect";
    // The argument of the activity's "getSystemService" that names the vibrator.
    static constexpr std::string_view VIBRATOR_SERVICE = "vibrator";

    // A value outside VibrateTypes does nothing (logged).
    static void Haptic(VibrateTypes type);

    static void AndroidVibrate(std::int64_t ms);
    // Below AMPLITUDE_API_LEVEL the amplitude is ignored.
    static void AndroidVibrate(std::int64_t ms, int amplitude);
    // Off/on timings in milliseconds, starting with an off time; `repeat` is the index to loop
    // from, -1 for none.
    static void AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat);
    // One amplitude per timing; ignored below AMPLITUDE_API_LEVEL.
    static void AndroidVibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                               int repeat);
    static void AndroidCancelVibrations();
    // A MediumDuration pulse, plain.
    static void Vibrate();
    // The engine's plain device vibration.
    static void Vib();

    // The device's API level, asked once per host; -1 when the host could not tell (logged, and
    // asked again next time), which takes the plain forms.
    static int AndroidSDKVersion();

private:
    static bool SendOneShot(std::int64_t ms, int amplitude);
    static bool SendWaveform(const std::vector<std::int64_t>& pattern, const std::vector<int>* amplitudes,
                             int repeat);

    // Built from the durations and amplitudes above so that they always agree with them.
    static inline const std::vector<std::int64_t> _successPattern = {0, LightDuration, LightDuration, HeavyDuration};
    static inline const std::vector<int> _successPatternAmplitude = {0, LightAmplitude, 0, HeavyAmplitude};
    static inline const std::vector<std::int64_t> _warningPattern = {0, HeavyDuration, LightDuration, MediumDuration};
    static inline const std::vector<int> _warningPatternAmplitude = {0, HeavyAmplitude, 0, MediumAmplitude};
    static inline const std::vector<std::int64_t> _failurePattern = {0, MediumDuration, LightDuration, MediumDuration,
                                                                     LightDuration, HeavyDuration, LightDuration,
                                                                     LightDuration};
    static inline const std::vector<int> _failurePatternAmplitude = {
        0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude};
};

}  // namespace flankfist
