#pragma once

#include "engine/core/Math.h"

// Component-wise Vec2 arithmetic for the layout code. Named functions rather than operators, so
// that the core may add its own operators one day without a clash.
namespace engine::ui_math {

inline Vec2 Add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vec2 Scale(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace engine::ui_math
