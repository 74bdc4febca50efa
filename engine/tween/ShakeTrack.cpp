/*
 * Builds a shake as a zigzag of offsets around the start position and moves the transform along
 * it. Making the track only fixes the number of legs; BeginShake records the start and draws the
 * points, and ApplyShake then interpolates between neighbouring points.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/ShakeRandom.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// `duration` must be finite, as lround needs a finite value. With vibrato 10, 0.5 s gives 5 legs.
TweenTrack MakeShakeTrack(Transform& target, float duration, Vec2 strength, int vibrato, float randomness) {
    TweenTrack track;
    track.kind = TweenTrack::Kind::Shake;
    track.transform = &target;
    track.strength = strength;
    // At least two legs, so that even a short shake leaves the start and comes back.
    track.legs = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * duration)));
    track.randomness = std::clamp(randomness, 0.0f, 180.0f);
    return track;
}

void BeginShake(TweenTrack& track, ShakeRandom& random) {
    const Vec3 p = track.transform->localPosition();
    track.origin = {p.x, p.y};
    // Points 0 and legs are the start position; the ones between turn back and shrink.
    track.points.assign(static_cast<std::size_t>(track.legs) + 1, Vec2{});
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < track.legs; ++i) {
        // The first point keeps the drawn angle, so a shake takes legs - 1 draws from the
        // generator.
        if (i > 1) {
            angle += 180.0f + random.Range(-track.randomness, track.randomness);
        }
        // With 5 legs the sizes run 0.8, 0.6, 0.4, 0.2.
        const float size = 1.0f - static_cast<float>(i) / static_cast<float>(track.legs);
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        track.points[static_cast<std::size_t>(i)] = {std::cos(radians) * track.strength.x * size,
                                                     std::sin(radians) * track.strength.y * size};
    }
}

void ApplyShake(TweenTrack& track, float p) {
    if (track.points.empty()) {
        return;  // not begun
    }
    const float along = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(track.legs);
    // At p = 1 with 5 legs `along` is 5; capping the leg at 4 gives f = 1 and keeps leg + 1 on the
    // last point.
    const int leg = std::min(static_cast<int>(along), track.legs - 1);
    const float f = along - static_cast<float>(leg);
    const Vec2 a = track.points[static_cast<std::size_t>(leg)];
    const Vec2 b = track.points[static_cast<std::size_t>(leg) + 1];
    // Read afresh so that z keeps its current value.
    Vec3 position = track.transform->localPosition();
    position.x = track.origin.x + a.x + (b.x - a.x) * f;
    position.y = track.origin.y + a.y + (b.y - a.y) * f;
    track.transform->SetLocalPosition(position);
}

}  // namespace engine
