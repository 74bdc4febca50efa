#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "game/actors/PlayerVo.h"

namespace flankfist {

// The arithmetic of the hero's blow, shared by the blow itself (the attack state's closing-in and
// Player::AtkEnemy) and by what predicts it (the reach indicator), so the two can never disagree.
// Positions are local stage positions; half widths are half footprints. The two wind-up steps are
// inline: the reach indicator runs them for every wind-up frame of both sides, every frame.
namespace HeroReach {

// The follow-through nudge per second of wind-up, by whether the hero has a target.
constexpr float NUDGE_WITH_TARGET = 0.01f;
constexpr float NUDGE_WITHOUT_TARGET = 500.0f;

// One wind-up frame of closing in on a target standing at `targetX`: the hero's new x, or nothing
// when this frame does not move it (the target is behind, or already within `gap` of its front).
inline std::optional<float> Approach(float heroX, bool faceRight, float facing, float heroHalf, float targetX,
                                     float targetHalf, const PlayerVo& vo, float gap, float dt) {
    const bool inFront = faceRight ? heroX < targetX : targetX < heroX;
    if (inFront && std::fabs(heroX - targetX) <= heroHalf + targetHalf + gap) return std::nullopt;  // close enough
    const float contact = targetHalf + heroHalf + gap;
    const float x = heroX + facing * vo.MoveSpeed * dt;
    if (faceRight && targetX > heroX) return std::min(x, targetX - contact);
    if (!faceRight && targetX < heroX) return std::max(x, targetX + contact);
    return std::nullopt;  // behind: the wind-up never pulls the hero backwards
}

// The follow-through nudge of one wind-up frame that lasted `moveTime`.
inline float Nudge(float heroX, float facing, bool hasTarget, const PlayerVo& vo, float moveTime) {
    const float factor = hasTarget ? NUDGE_WITH_TARGET : NUDGE_WITHOUT_TARGET;
    return heroX + moveTime * factor * facing * vo.AtkStrength;
}

// Whether a target at `target` (half footprint `targetHalf`) is within `range` beyond the two half
// footprints in front of a hero at `hero`; a target behind counts as in range, one more than 10
// units apart in height never does.
bool Reaches(engine::Vec2 hero, bool faceRight, float heroHalf, engine::Vec2 target, float targetHalf, float range);

}  // namespace HeroReach
}  // namespace flankfist
