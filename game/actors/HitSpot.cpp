#include "game/actors/HitSpot.h"

#include "game/actors/ActorBase.h"

namespace flankfist {
namespace {

// Height of a fist above the feet, world units.
constexpr float FIST_HEIGHT = 1.4f;

}  // namespace

engine::Vec3 ContactPoint(const ActorBase& striker, const ActorBase& struck) {
    const engine::Vec2 from = striker.Node();
    const engine::Vec2 at = struck.Node();
    const float towardStriker = from.x < at.x ? -1.0f : 1.0f;
    return {at.x + towardStriker * struck.Size().x * 0.5f, at.y + FIST_HEIGHT, 0.0f};
}

}  // namespace flankfist
