#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class ShakeRandom;
class Transform;

// What one tween animates: reads its start value once and writes the value for a progress.
// Internal to the tween module. The registry only calls a track while its linked object lives.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Called once, when the tween starts (after its delay).
    virtual void Begin(ShakeRandom& random) = 0;
    // Writes the value at eased progress p: 0 is the start value, 1 the end value; eases that
    // overshoot pass values outside [0, 1].
    virtual void Apply(float p) = 0;
};

using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;

std::unique_ptr<TweenTrack> MakeScaleTrack(Transform& target, Vec3 to);
// Moves the local x and/or y; the other axes are left to whoever else moves the object.
std::unique_ptr<TweenTrack> MakeMoveTrack(Transform& target, std::optional<float> toX, std::optional<float> toY);
// Alpha is kept in [0, 1] even where the ease overshoots.
std::unique_ptr<TweenTrack> MakeAlphaTrack(Color& color, float toAlpha);
std::unique_ptr<TweenTrack> MakeFloatTrack(FloatGetter getter, FloatSetter setter, float to, bool clampToUnit);
std::unique_ptr<TweenTrack> MakeValueTrack(float from, float to, FloatSetter onUpdate);
// Offsets the local x/y along a path drawn at Begin: `vibrato` turns per second, each turn
// `randomness` degrees (0-180) off the reverse of the previous one, its size falling linearly
// from `strength` to 0; progress 1 is the start position again.
std::unique_ptr<TweenTrack> MakeShakeTrack(Transform& target, float duration, Vec2 strength, int vibrato,
                                           float randomness);

}  // namespace engine
