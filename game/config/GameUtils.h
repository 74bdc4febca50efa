#pragma once

#include <chrono>
#include <map>
#include <string>

namespace engine {
class Transform;
}

namespace flankfist {

// Number texts for the screens and analytics, the wall-clock seconds of the ad pacing, and two
// small index helpers. Pure functions apart from GetCurrentTime.
class GameUtils {
public:
    GameUtils() = delete;

    // Suffix by power of ten, and back: 3 "K", 6 "M", 9 "B", 12 "T", 15 "P", 18 "E", 21 "Z",
    // 24 "Y", 27 "S"; 0 has the empty suffix.
    static const std::map<int, std::string> _numberDic;
    static const std::map<std::string, int> _unitDic;

    // Short number text of health bars, hit texts and gold, in single precision: floored, then
    // one decimal cut, not rounded: 1234 -> "1.2K", 999999 -> "999.9K", 12345678 -> "12.3M".
    static std::string FloatToUnit(float value);
    // Compact number of analytics parameters, in double precision: two decimals cut from 100 of
    // the unit up, three below: 1234 -> "1.234K", 123456 -> "123.45K".
    static std::string DoubleToUnit3(double value);
    // DoubleToUnit3 in single precision.
    static std::string FloatToUnit3(float value);
    // Reads a short number text back: "1.5K" -> 1500. A text that is no number gives 0.
    static float UnitToFloat(const std::string& valueStr);

    // Whole seconds since 1970-01-01 00:00 UTC, remainder dropped, of the engine's wall clock: the
    // system clock in a window, game seconds from a fixed start in headless runs.
    static double GetCurrentTime();
    // The same for a given instant, so the rule can be checked without the clock.
    static double SecondsSinceEpoch(std::chrono::system_clock::time_point now);

    // `val` wrapped into [0, max), also for negative `val`; 0 when max < 1.
    static int RepeatIndex(int val, int max);
    // 1 - 2 * index: +1 for 0, -1 for 1.
    static int GetDir(int index);
    static float GetDir(float index);
    // Local position zero, scale one, rotation none.
    static void InitTranLocal(engine::Transform& tran);
};

}  // namespace flankfist
