#pragma once

#include "engine/core/Math.h"

namespace flankfist {

class ActorBase;

// Scale of the hit sparks: small enough to leave the struck fighter in view.
inline constexpr float SPARK_SCALE = 0.75f;

// Where a blow from `striker` meets `struck`, for the impact spark: the struck fighter's edge that
// faces the striker, at fist height.
engine::Vec3 ContactPoint(const ActorBase& striker, const ActorBase& struck);

}  // namespace flankfist
