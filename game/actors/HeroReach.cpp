#include "game/actors/HeroReach.h"

#include <cmath>

namespace flankfist::HeroReach {
namespace {

// Beyond this height difference a target is never in reach.
constexpr float REACH_HEIGHT_LIMIT = 10.0f;

}  // namespace

bool Reaches(engine::Vec2 hero, bool faceRight, float heroHalf, engine::Vec2 target, float targetHalf, float range) {
    if (std::fabs(hero.y - target.y) > REACH_HEIGHT_LIMIT) return false;
    const float ahead = faceRight ? target.x - hero.x : hero.x - target.x;
    return ahead <= heroHalf + targetHalf + range;
}

}  // namespace flankfist::HeroReach
