#include "engine/tween/TweenTrack.h"

#include <utility>

namespace engine {

TweenTrack MakeScaleTrack(Transform& target, Vec3 to) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Scale;
    track.transform = &target;
    track.to = to;
    return track;
}

TweenTrack MakeMoveTrack(Transform& target, std::optional<float> toX, std::optional<float> toY) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Move;
    track.transform = &target;
    track.moveX = toX.has_value();
    track.moveY = toY.has_value();
    track.to = {toX.value_or(0.0f), toY.value_or(0.0f), 0.0f};
    return track;
}

TweenTrack MakeAlphaTrack(Color& color, float toAlpha) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Alpha;
    track.color = &color;
    track.to.x = toAlpha;
    return track;
}

TweenTrack MakeFloatTrack(FloatGetter getter, FloatSetter setter, float to, bool clampToUnit) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Float;
    track.getter = std::move(getter);
    track.setter = std::move(setter);
    track.to.x = to;
    track.clampToUnit = clampToUnit;
    return track;
}

TweenTrack MakeValueTrack(float from, float to, FloatSetter onUpdate) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Value;
    track.setter = std::move(onUpdate);
    track.from.x = from;
    track.to.x = to;
    return track;
}

void BeginTrack(TweenTrack& track, ShakeRandom& random) {
    switch (track.kind) {
        case TweenTrack::Kind::Scale: track.from = track.transform->localScale(); return;
        case TweenTrack::Kind::Move: track.from = track.transform->localPosition(); return;
        case TweenTrack::Kind::Alpha: track.from.x = track.color->a; return;
        case TweenTrack::Kind::Float: track.from.x = track.getter(); return;
        case TweenTrack::Kind::Shake: BeginShake(track, random); return;
        case TweenTrack::Kind::Value:  // starts from the value it was given
        case TweenTrack::Kind::None: return;
    }
}

}  // namespace engine
