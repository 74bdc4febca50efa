#pragma once

#include "engine/core/Math.h"

// Single-precision helpers: zero tests, pixel/metre and angle conversions.
namespace flankfist {

class FloatConvert {
public:
    FloatConvert() = delete;

    static constexpr float PTM_RATIO = 32.0f;

    // f <= the smallest positive float: in effect f <= 0.
    static bool isZero(float f);
    static bool isAbsZero(float f);
    static float toMP(float f);      // f * PTM_RATIO
    static float toDP(float f);      // f / PTM_RATIO
    static float toRadian(float f);  // degrees to radians
    static float toAngle(float f);   // radians to degrees
    static float toPI(float f);      // f * pi
    static engine::Vec2 toV2(float radians);
    static engine::Vec3 toV3(float radians);
    // Rounds f (halves to even) on a grid of 1 / (10 * round): toRound(1.234f, 10) is 1.23f.
    static float toRound(float f, int round);
};

}  // namespace flankfist
