#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

class ShakeRandom;

using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;

// What one tween animates: which value, its start (read once, when the tween starts) and its end.
// A plain record kept inside the tween's own, applied through a switch, so a tick makes no virtual
// call and a tween owns no separate object. Internal to the tween module. The registry only
// applies a track while its linked object lives, and only after BeginTrack.
struct TweenTrack {
    // A move names the axes it moves; the others are left to whoever else moves the object.
    enum class Kind : std::uint8_t { None, Scale, MoveX, MoveY, MoveXY, Alpha, Float, Value, Shake };

    // What a tick reads first: the kind, its flags, its target and its two ends.
    Kind kind = Kind::None;
    bool clampToUnit = false;        // Float
    Transform* transform = nullptr;  // Scale, the moves and Shake
    Color* color = nullptr;          // Alpha
    // Scale uses all three axes, the moves x and y, the single-value kinds x alone.
    Vec3 from{};
    Vec3 to{};
    FloatGetter getter;  // Float
    FloatSetter setter;  // Float and Value
    // Shake: `legs` turns along `points` (0 and `legs` are the start), around `origin`.
    Vec2 strength{};
    int legs = 0;
    float randomness = 0.0f;
    Vec2 origin{};
    std::vector<Vec2> points;
};

TweenTrack MakeScaleTrack(Transform& target, Vec3 to);
// Moves the local x and/or y (neither: a track that moves nothing).
TweenTrack MakeMoveTrack(Transform& target, std::optional<float> toX, std::optional<float> toY);
// Alpha is kept in [0, 1] even where the ease overshoots.
TweenTrack MakeAlphaTrack(Color& color, float toAlpha);
TweenTrack MakeFloatTrack(FloatGetter getter, FloatSetter setter, float to, bool clampToUnit);
TweenTrack MakeValueTrack(float from, float to, FloatSetter onUpdate);
// Offsets the local x/y along a path drawn at Begin: `vibrato` turns per second, each turn
// `randomness` degrees (0-180) off the reverse of the previous one, its size falling linearly
// from `strength` to 0; progress 1 is the start position again.
TweenTrack MakeShakeTrack(Transform& target, float duration, Vec2 strength, int vibrato, float randomness);

// Reads the start value; called once, when the tween starts (after its delay).
void BeginTrack(TweenTrack& track, ShakeRandom& random);
void BeginShake(TweenTrack& track, ShakeRandom& random);
void ApplyShake(TweenTrack& track, float p);

inline float TweenLerp(float from, float to, float p) { return from + (to - from) * p; }

// Writes the value of a track of kind K at eased progress p: 0 is the start value, 1 the end
// value; eases that overshoot pass values outside [0, 1].
template <TweenTrack::Kind K>
inline void ApplyTrackOfKind(TweenTrack& track, float p) {
    using Kind = TweenTrack::Kind;
    if constexpr (K == Kind::Scale) {
        track.transform->SetLocalScale(
            {TweenLerp(track.from.x, track.to.x, p), TweenLerp(track.from.y, track.to.y, p), TweenLerp(track.from.z, track.to.z, p)});
    } else if constexpr (K == Kind::MoveX || K == Kind::MoveY || K == Kind::MoveXY) {
        Vec3 position = track.transform->localPosition();
        if constexpr (K != Kind::MoveY) {
            position.x = TweenLerp(track.from.x, track.to.x, p);
        }
        if constexpr (K != Kind::MoveX) {
            position.y = TweenLerp(track.from.y, track.to.y, p);
        }
        track.transform->SetLocalPosition(position);
    } else if constexpr (K == Kind::Alpha) {
        track.color->a = std::clamp(TweenLerp(track.from.x, track.to.x, p), 0.0f, 1.0f);
    } else if constexpr (K == Kind::Float) {
        const float value = TweenLerp(track.from.x, track.to.x, p);
        track.setter(track.clampToUnit ? std::clamp(value, 0.0f, 1.0f) : value);
    } else if constexpr (K == Kind::Value) {
        track.setter(TweenLerp(track.from.x, track.to.x, p));
    } else if constexpr (K == Kind::Shake) {
        ApplyShake(track, p);
    }
}

// The same for a track of any kind.
inline void ApplyTrack(TweenTrack& track, float p) {
    using Kind = TweenTrack::Kind;
    switch (track.kind) {
        case Kind::Scale: ApplyTrackOfKind<Kind::Scale>(track, p); return;
        case Kind::MoveX: ApplyTrackOfKind<Kind::MoveX>(track, p); return;
        case Kind::MoveY: ApplyTrackOfKind<Kind::MoveY>(track, p); return;
        case Kind::MoveXY: ApplyTrackOfKind<Kind::MoveXY>(track, p); return;
        case Kind::Alpha: ApplyTrackOfKind<Kind::Alpha>(track, p); return;
        case Kind::Float: ApplyTrackOfKind<Kind::Float>(track, p); return;
        case Kind::Value: ApplyTrackOfKind<Kind::Value>(track, p); return;
        case Kind::Shake: ApplyTrackOfKind<Kind::Shake>(track, p); return;
        case Kind::None: return;
    }
}

// Writes the value at linear progress t, which the caller keeps in [0, 1], shaped by an ease:
// ApplyTrack(track, ApplyEaseInRange(ease, t)) for one ease and one kind of track, so that a tick
// makes one call through a pointer kept with the tween instead of two switches.
using EasedApply = void (*)(TweenTrack& track, float t);
EasedApply EasedApplyFor(Ease ease, TweenTrack::Kind kind);

}  // namespace engine
