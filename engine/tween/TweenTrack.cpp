/*
 * Builds the records that say what a tween animates, reads their start values and picks the
 * function that writes them on a tick. The Make functions here fill in the kind, the target and
 * the end; `from` is filled by BeginTrack from the live target, except for a value track, which is
 * given it. BeginTrack therefore has to run before the first apply. EasedApplyFor takes its
 * pointer from a table built at compile time, with one function for each pair of ease and kind.
 */
#include "engine/tween/TweenTrack.h"

#include <array>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

// Every ease and every kind of track; the last of each enum ends its count.
constexpr std::size_t EASE_COUNT = static_cast<std::size_t>(Ease::InOutBack) + 1;
constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(TweenTrack::Kind::Shake) + 1;

// The kind is a template argument, so the branch in ApplyTrackOfKind is settled at compile time
// and a tick has no switch on the kind.
template <Ease E, TweenTrack::Kind K>
void ApplyEased(TweenTrack& track, float t) {
    ApplyTrackOfKind<K>(track, ApplyEaseInRange(E, t));
}

// Row by ease, column by kind.
template <std::size_t... I>
constexpr std::array<EasedApply, sizeof...(I)> MakeEasedApplies(std::index_sequence<I...>) {
    // Splits a flat index into row and column. With the 9 kinds, index 20 is ease 20 / 9 = 2 and
    // kind 20 % 9 = 2, MoveX.
    return {&ApplyEased<static_cast<Ease>(I / KIND_COUNT), static_cast<TweenTrack::Kind>(I % KIND_COUNT)>...};
}

constexpr auto EASED_APPLIES = MakeEasedApplies(std::make_index_sequence<EASE_COUNT * KIND_COUNT>{});

}  // namespace

EasedApply EasedApplyFor(Ease ease, TweenTrack::Kind kind) {
    // Must mirror the split in MakeEasedApplies: ease 2 and MoveX (2) give 2 * 9 + 2 = 20. Nothing
    // checks the range, so both arguments have to be real enumerators.
    return EASED_APPLIES[static_cast<std::size_t>(ease) * KIND_COUNT + static_cast<std::size_t>(kind)];
}

TweenTrack MakeScaleTrack(Transform& target, Vec3 to) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Scale;
    // The track borrows its target, which must outlive every begin and apply.
    track.transform = &target;
    track.to = to;
    return track;
}

TweenTrack MakeMoveTrack(Transform& target, std::optional<float> toX, std::optional<float> toY) {
    TweenTrack track;
    using Kind = TweenTrack::Kind;
    track.kind = toX && toY ? Kind::MoveXY : toX ? Kind::MoveX : toY ? Kind::MoveY : Kind::None;
    track.transform = &target;
    // The 0 stored for a missing axis is a filler: MoveX writes y back as it finds it, and MoveY
    // does the same with x.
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

// Reads the start when the tween begins and not when the track is made, so a delayed tween leaves
// from where its target is by then. Calling it again midway would move the start to the current
// value.
void BeginTrack(TweenTrack& track, ShakeRandom& random) {
    switch (track.kind) {
        case TweenTrack::Kind::Scale: track.from = track.transform->localScale(); return;
        case TweenTrack::Kind::MoveX:
        case TweenTrack::Kind::MoveY:
        case TweenTrack::Kind::MoveXY: track.from = track.transform->localPosition(); return;
        case TweenTrack::Kind::Alpha: track.from.x = track.color->a; return;
        case TweenTrack::Kind::Float: track.from.x = track.getter(); return;
        case TweenTrack::Kind::Shake: BeginShake(track, random); return;
        case TweenTrack::Kind::Value:  // starts from the value it was given
        case TweenTrack::Kind::None: return;
    }
}

}  // namespace engine
