/*
 * Stateless float arithmetic for zero tests and unit conversion; toV2 and toV3 turn an angle in
 * radians into a unit direction. NaN fails both zero tests, as its comparisons are false.
 */
#include "game/config/FloatConvert.h"

#include "game/config/Mathd.h"

#include <cmath>
#include <limits>

namespace flankfist {

bool FloatConvert::isZero(float f) { return f <= std::numeric_limits<float>::denorm_min(); }
bool FloatConvert::isAbsZero(float f) { return std::fabs(f) <= std::numeric_limits<float>::denorm_min(); }
float FloatConvert::toMP(float f) { return f * PTM_RATIO; }
float FloatConvert::toDP(float f) { return f / PTM_RATIO; }
float FloatConvert::toRadian(float f) { return f * 0.017453292f; }
float FloatConvert::toAngle(float f) { return f * 57.29578f; }
float FloatConvert::toPI(float f) { return f * 3.1415927f; }
engine::Vec2 FloatConvert::toV2(float radians) { return {std::cos(radians), std::sin(radians)}; }
engine::Vec3 FloatConvert::toV3(float radians) { return {std::cos(radians), std::sin(radians), 0.0f}; }

float FloatConvert::toRound(float f, int round) {
    // For f = 1.234 and round = 10, scaled is about 123.4, rounds to 123 and is divided by 100.
    // round must not be 0, as it is also the divisor.
    const float scaled = f * 10.0f * static_cast<float>(round);
    return static_cast<float>(Mathd::Round(scaled)) / static_cast<float>(round * 10);
}

}  // namespace flankfist
