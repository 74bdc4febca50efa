#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace flankfist {

struct PlayerVo;

// The arithmetic of the hero's blow, shared by the blow itself (the attack state's closing-in and
// Player::AtkEnemy) and by what predicts it (the reach indicator), so the two can never disagree.
// Positions are local stage positions; half widths are half footprints.
namespace HeroReach {

// One wind-up frame of closing in on a target standing at `targetX`: the hero's new x, or nothing
// when this frame does not move it (the target is behind, or already within `gap` of its front).
std::optional<float> Approach(float heroX, bool faceRight, float facing, float heroHalf, float targetX,
                              float targetHalf, const PlayerVo& vo, float gap, float dt);

// The follow-through nudge of one wind-up frame that lasted `moveTime`.
float Nudge(float heroX, float facing, bool hasTarget, const PlayerVo& vo, float moveTime);

// Whether a target at `target` (half footprint `targetHalf`) is within `range` beyond the two half
// footprints in front of a hero at `hero`; a target behind counts as in range, one more than 10
// units apart in height never does.
bool Reaches(engine::Vec2 hero, bool faceRight, float heroHalf, engine::Vec2 target, float targetHalf, float range);

}  // namespace HeroReach
}  // namespace flankfist
